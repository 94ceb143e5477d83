/*
 * Places one mesh with a highlight component near the player's heart and checks after a few frames
 * whether it is outlined. The result is read in two places, the component's own flag and the
 * outline width it writes to the mesh's material. Difficulty and distance together decide it, so
 * the tests vary the one through the session and the other through the object's position.
 */
#include "TestLevel.h"

#include "engine/render/MeshRenderer.h"
#include "game/player/InteractableHighlight.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

// The heart sits 1.2 m up the rig at the origin.
constexpr float HeartY = 1.2f;

TEST(InteractableHighlight, OutlinesNearThingsOnlyOnTheEasiestDifficulties) {
    struct Case {
        Difficulty difficulty;
        float distance;
        bool outlined;
        float width;
    };
    const Case cases[] = {
        {Difficulty::Casual, 5, true, 0.0045f},
        {Difficulty::Easy, 1, true, 0.0069f},
        {Difficulty::Easy, 8.5f, false, 0},
        {Difficulty::Normal, 1, false, 0},
        {Difficulty::Nightmare, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.difficulty) << " at " << c.distance);
        test::TestLevel level;
        // Set after the TestLevel is built, since its constructor resets the session.
        GameSession::difficulty = c.difficulty;
        MeshRenderer* mesh = nullptr;
        InteractableHighlight* highlight = nullptr;
        level.Load("Glow", [&](Scene& scene) {
            GameObject* thing = scene.CreateGameObject("Thing");
            // At the heart's height and straight ahead, so z alone is the distance.
            thing->transform().SetPosition({0, HeartY, c.distance});
            mesh = thing->AddComponent<MeshRenderer>();
            highlight = thing->AddComponent<InteractableHighlight>();
        });
        level.Run(0.05);
        EXPECT_EQ(highlight->IsHighlighted(), c.outlined);
        EXPECT_NEAR(mesh->material.GetFloat(InteractableHighlight::OutlineProperty), c.width, 1e-4f);
    }
}

TEST(InteractableHighlight, TheOutlineGoesWhenThePlayerWalksAway) {
    test::TestLevel level;
    GameSession::difficulty = Difficulty::Casual;
    MeshRenderer* mesh = nullptr;
    InteractableHighlight* highlight = nullptr;
    level.Load("Glow", [&](Scene& scene) {
        GameObject* thing = scene.CreateGameObject("Thing");
        thing->transform().SetPosition({0, HeartY, 2});
        mesh = thing->AddComponent<MeshRenderer>();
        highlight = thing->AddComponent<InteractableHighlight>();
    });
    level.Run(0.05);
    ASSERT_TRUE(highlight->IsHighlighted());
    highlight->transform().SetPosition({0, HeartY, 20});
    level.Run(0.05);
    EXPECT_FALSE(highlight->IsHighlighted());
    // The default of -1 tells a width set to 0 from a property that is missing.
    EXPECT_EQ(mesh->material.GetFloat(InteractableHighlight::OutlineProperty, -1), 0);
}

} // namespace
