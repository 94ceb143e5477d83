// The player's camera sees into the storey it stands on, and into the next one only near
// a staircase between them.

#include "game/render/StoreyCulling.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// Checks which storeys an eye position sees, first by asking StoreyCulling directly and then
// through the volume it hands to the camera on each engine step. Both tests use the house laid out
// by Fill, and a result is a pair: the lowest and the highest storey seen.
constexpr double Frame = 1.0 / 60.0;

// Two storeys of a 20 x 10 m house, a staircase along x = 8..10 between them.
void Fill(StoreyCulling& culling) {
    // The storeys leave a gap between 2.65 and 3.15 m, the thickness of the floor between them.
    culling.storeys = {{{-1, -0.05f, -1}, {21, 2.65f, 11}}, {{-1, 3.15f, -1}, {21, 5.85f, 11}}};
    // The stairwell box reaches 3 m beyond the stairs along x and spans both storeys in height;
    // the last two numbers are the storeys it joins.
    culling.stairwells = {{{{5, -0.05f, 0}, {13, 5.85f, 8}}, 0, 1}};
}

TEST(StoreyCulling, TheEyeSeesItsOwnStoreyAndTheNextOneOnlyNearTheStairs) {
    StoreyCulling culling;
    EXPECT_EQ(culling.SeenFrom({1, 1.6f, 1}), (std::pair{-1, -1})) << "without storeys nothing is left out";
    Fill(culling);
    struct Case {
        const char* what;
        Vector3 eye;
        std::pair<int, int> seen;
    };
    // At x = 18 the eye is outside the stairwell's 5 to 13, so one storey shows. Heights outside
    // the house fall to the nearest storey: -2 gives 0 and 40 gives 1.
    const Case cases[] = {
        {"on the ground floor, far from the stairs", {18, 1.6f, 9}, {0, 0}},
        {"upstairs, far from the stairs", {18, 4.8f, 9}, {1, 1}},
        {"at the foot of the stairs", {9, 1.6f, 7}, {0, 1}},
        {"half way up", {9, 3.2f, 4}, {0, 1}},
        {"at the top, looking down the stairwell", {9, 4.8f, 1}, {0, 1}},
        {"under the lowest storey's floor", {18, -2, 9}, {0, 0}},
        {"over the roof", {18, 40, 9}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(culling.SeenFrom(c.eye), c.seen);
    }
}

TEST(StoreyCulling, TheCameraIsToldTheStoreysItSeesEachFrame) {
    Engine engine;
    GameObject* eyes = engine.ActiveScene().CreateGameObject("MainCamera");
    auto* camera = eyes->AddComponent<Camera>();
    Fill(*eyes->AddComponent<StoreyCulling>());

    eyes->transform().SetPosition({18, 1.6f, 9});
    engine.Step(Frame);
    ASSERT_TRUE(camera->visibleVolume);
    EXPECT_FLOAT_EQ(camera->visibleVolume->low.y, -0.05f);
    EXPECT_FLOAT_EQ(camera->visibleVolume->high.y, 2.65f);

    eyes->transform().SetPosition({9, 3.2f, 4});
    engine.Step(Frame);
    // Checked again before the volume is dereferenced. It now runs from the lower storey's floor
    // to the upper one's ceiling.
    ASSERT_TRUE(camera->visibleVolume);
    EXPECT_FLOAT_EQ(camera->visibleVolume->low.y, -0.05f);
    EXPECT_FLOAT_EQ(camera->visibleVolume->high.y, 5.85f) << "on the stairs both storeys show";
}

} // namespace
