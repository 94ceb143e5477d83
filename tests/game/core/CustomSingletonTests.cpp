/*
 * Checks how a scene-bound singleton gets its object: it takes the one placed in the scene, or
 * creates one named after the class in the active scene. The object is forgotten when its scene
 * goes.
 */
#include "engine/scene/SceneManager.h"
#include "game/core/CustomSingleton.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

class FloorService : public CustomSingleton<FloorService> {};

TEST(CustomSingleton, FindsTheScenesOwnOrMakesOneAndForgetsItWithTheScene) {
    Engine engine;
    SceneManager scenes(engine);
    FloorService* placed = nullptr;
    scenes.RegisterScene("WithManager", [&](Scene& scene) { placed = scene.CreateGameObject("Floors")->AddComponent<FloorService>(); });
    scenes.RegisterScene("Bare", [](Scene&) {});

    scenes.LoadSceneNow("WithManager");
    EXPECT_EQ(FloorService::Instance(), placed);
    EXPECT_EQ(FloorService::Instance(), placed) << "cached";

    scenes.LoadScene("Bare");
    engine.Step(1.0 / 60.0);
    // Must come before the next Instance() call, which would create a new object and hide a stale
    // one.
    EXPECT_FALSE(FloorService::HasInstance());
    FloorService* made = FloorService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "FloorService");
    EXPECT_EQ(&made->gameObject().scene(), &engine.ActiveScene());
    EXPECT_EQ(FloorService::Instance(), made);
}

} // namespace
