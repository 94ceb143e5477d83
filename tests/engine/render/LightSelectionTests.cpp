// Which lights a view keeps: those that reach into what it sees, short of where the fog
// swallows everything, nearest first, at most the cap.

#include "engine/render/LightSelection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ng;

namespace {

// An eye at the origin looking down +Z, 60 degrees high, 16:9.
Frustum ViewAlongZ() {
    // The view matrix is the right-hand factor, so a world point reaches eye space before it is
    // projected. The far plane at 100 lies beyond every light below, leaving the fog to drop the
    // distant one.
    return Frustum::FromViewProjection(Matrix4::Perspective(60, 16.0f / 9.0f, 0.05f, 100) *
                                       Matrix4::View({0, 0, 0}, Quaternion::Identity()));
}

LightView LightAt(Vector3 position, float range) { return {position, Color::White(), range}; }

TEST(LightSelection, AViewKeepsTheLightsThatReachWhatItSeesThroughTheFog) {
    const float reach = FogReach(0.1f);
    struct Case {
        const char* what;
        LightView light;
        bool kept;
    };
    // Half the view's width is tan 30° times 16/9, about 1.03 per unit of depth. At depth 5 the
    // edge is near x = 5.1, so the light at x = 7 sits some 1.3 from the side plane and its range
    // of 3 crosses it. The two fog cases need a reach between 33 (38 - 5) and 55 (60 - 5).
    const Case cases[] = {
        {"ahead", LightAt({0, 0, 10}, 2), true},
        {"behind the eye", LightAt({0, 0, -10}, 2), false},
        {"behind the eye, its light reaching past it into the view", LightAt({0, 0, -1.5f}, 3), true},
        {"to the side, out of sight", LightAt({30, 0, 5}, 2), false},
        {"just outside the edge of the view, reaching over it", LightAt({7, 0, 5}, 3), true},
        {"ahead, its light coming out of the fog", LightAt({0, 0, 38}, 5), true},
        {"ahead, deep in the fog", LightAt({0, 0, 60}, 5), false},
        {"with no range", LightAt({0, 0, 5}, 0), false},
    };
    std::vector<int> chosen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each light goes in alone, so the cap of 12 never decides. The vector is reused, so the
        // call must replace its contents.
        SelectLights({c.light}, ViewAlongZ(), {0, 0, 0}, reach, 12, chosen);
        EXPECT_EQ(chosen.size(), c.kept ? 1u : 0u);
    }
}

TEST(LightSelection, TheCapKeepsTheNearestFirstByTheEdgeOfTheirLight) {
    const std::vector<LightView> lights{
        LightAt({0, 0, 20}, 2),  // edge at 18
        LightAt({0, 0, 6}, 2),   // 4
        LightAt({0, 0, 30}, 20), // 10: far, but its light comes near
        LightAt({0, 0, -20}, 2), // behind: never
        LightAt({0, 0, 9}, 1),   // 8
    };
    std::vector<int> chosen;
    // Sorting by centre would put light 0 (20 away) before light 2 (30 away), and this cap would
    // then cut light 2.
    SelectLights(lights, ViewAlongZ(), {0, 0, 0}, FogReach(0), 3, chosen);
    EXPECT_EQ(chosen, (std::vector<int>{1, 4, 2}));
    SelectLights(lights, ViewAlongZ(), {0, 0, 0}, FogReach(0), 12, chosen);
    EXPECT_EQ(chosen, (std::vector<int>{1, 4, 2, 0})) << "under the cap, every light in view";
}

TEST(LightSelection, TheFogReachIsWhereItLeavesThreePercent) {
    EXPECT_NEAR(std::exp(-0.1f * FogReach(0.1f)), FogLeavesLittle, 1e-6f);
    EXPECT_TRUE(std::isinf(FogReach(0))) << "no fog: nothing is out of reach";
}

} // namespace
