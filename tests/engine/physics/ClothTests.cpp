// A hanging cloth: it keeps its threads, settles under gravity and swings after its anchors.

#include "PhysicsScene.h"

#include "engine/physics/Cloth.h"

#include <cmath>

using namespace ng;
using ng::testing::PhysicsScene;

namespace {

class ClothTest : public PhysicsScene {
protected:
    GameObject* owner = nullptr;
    Cloth* cloth = nullptr;

    // Three columns 0.1 m apart hanging five particles, 0.1 m apart, from y = 1.
    void SetUp() override {
        owner = scene().CreateGameObject("Hem");
        owner->transform().SetPosition({0, 1, 0});
        cloth = owner->AddComponent<Cloth>();
        cloth->Build({{-0.1f, 0, 0}, {0, 0, 0}, {0.1f, 0, 0}}, 5, 0.1f, false);
    }
    // Returns the largest difference from the 0.1 m rest length over the links down each column. A
    // squashed link counts as much as a stretched one; spacing between columns is not measured.
    float LongestStretch() const {
        float worst = 0;
        for (int c = 0; c < cloth->Columns(); ++c) {
            for (int r = 1; r < cloth->Rows(); ++r) {
                worst = std::max(worst, std::fabs(Vector3::Distance(cloth->Particle(c, r), cloth->Particle(c, r - 1)) - 0.1f));
            }
        }
        return worst;
    }
};

TEST_F(ClothTest, HangsStillFromItsAnchorsUnderGravity) {
    Run(120);
    EXPECT_NEAR(cloth->Particle(1, 0).y, 1.0f, 1e-5f);
    // Row 4 is the fifth particle, four links of 0.1 m below the anchor at y = 1.
    EXPECT_NEAR(cloth->Particle(1, 4).y, 0.6f, 0.02f) << "hanging straight down, links at their length";
    EXPECT_LT(LongestStretch(), 0.01f);
}

TEST_F(ClothTest, SwingsBehindItsMovingAnchorsAndCatchesUp) {
    Run(60);
    owner->transform().SetPosition({0.5f, 1, 0}); // a sharp tug, not a warp
    // Two steps are enough to move the anchors but too few for the hem to follow; the long run
    // further down gives it ten seconds to settle.
    Run(2);
    EXPECT_NEAR(cloth->Particle(1, 0).x, 0.5f, 1e-5f) << "the top row moves with the object";
    EXPECT_LT(cloth->Particle(1, 4).x, 0.45f) << "the hem lags behind";
    EXPECT_LT(LongestStretch(), 0.05f) << "a jerk of half a metre in one frame stretches it little";
    Run(600);
    EXPECT_NEAR(cloth->Particle(1, 4).x, 0.5f, 0.02f) << "and settles under it again";
}

TEST_F(ClothTest, PutElsewhereItHangsThereAtOnce) {
    Run(60);
    // Over five metres in one frame counts as a warp, unlike the half metre tug above: after a
    // single step the hem must already hang 0.4 m below the new anchors.
    owner->transform().SetPosition({5, 3, 0});
    Run(1);
    EXPECT_NEAR(cloth->Particle(1, 4).x, 5.0f, 1e-3f);
    EXPECT_NEAR(cloth->Particle(1, 4).y, 2.6f, 0.01f);
}

TEST(Cloth, RefusesAShapeItCannotHang) {
    Engine engine;
    auto* cloth = engine.ActiveScene().CreateGameObject("Bad")->AddComponent<Cloth>();
    // No anchors means no columns, and below, a single row would be anchors with nothing hanging
    // from them. Both leave Columns() at 0.
    cloth->Build({}, 5, 0.1f, false);
    EXPECT_EQ(cloth->Columns(), 0);
    cloth->Build({{0, 0, 0}}, 1, 0.1f, false);
    EXPECT_EQ(cloth->Columns(), 0);
    engine.Step(1.0 / 60.0); // nothing to simulate, nothing breaks
}

} // namespace
