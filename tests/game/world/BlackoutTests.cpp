// The lights of a level flicker while the monster shares the player's floor and come back
// as soon as it leaves; staircase volumes switch whole floors.

#include "engine/messaging/MessageBus.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/prefabs/WorldLightPrefabs.h"
#include "game/world/LightSwitchBlackoutHandler.h"
#include "game/world/toggleFloorLights.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ng;

namespace {

// Builds a small lit scene and checks that a posted floor message makes its lamps and the
// brightness global flicker together, and that the opposite message restores both at once. The
// fixture keeps pointers to the three lamps and to a separate light on the monster's camera, which
// has to stay out of the flicker. The staircase test calls the trigger by hand and looks at which
// floor's light group is active. Steps are a fixed sixtieth of a second, so frame counts stand for
// time.
constexpr double Frame = 1.0 / 60.0;

class BlackoutTest : public ::testing::Test {
protected:
    Engine engine;
    // Built on engine, so it has to stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    SceneManager scenes{engine};
    std::vector<Light*> lamps;
    Light* monsterViewLight = nullptr;

    void SetUp() override {
        GameSession::Reset();
        ShaderGlobals::Clear();
        scenes.RegisterScene("Lit", [this](Scene& scene) {
            // The pointers are collected while the scene is built, so the tests count exactly
            // these three lamps and not every light in the scene.
            for (float x : {0.0f, 8.0f, 16.0f}) lamps.push_back(Prefabs::Light(scene, {x, 2.8f, 0}, 9)->GetComponent<Light>());
            GameObject* view = scene.CreateGameObject("EnemyCamera");
            view->AddComponent<Camera>();
            monsterViewLight = view->AddComponent<Light>();
            // Starts switched off, so a blackout that switched every light back on would be caught
            // by the check in the flicker test.
            monsterViewLight->SetEnabled(false);
            Prefabs::Blackout(scene);
        });
        scenes.LoadSceneNow("Lit");
        engine.Step(Frame);
    }
    // The message tables and shader globals are shared by the whole process and would otherwise
    // carry over into the next test.
    void TearDown() override {
        MessageBus::Global().ClearAllMessageTables();
        ShaderGlobals::Clear();
    }
    int LitLamps() const {
        int lit = 0;
        for (const Light* lamp : lamps) lit += lamp->enabled() ? 1 : 0;
        return lit;
    }
    // The fallback of -1 matches neither the lit value 1 nor the dark value 0.15, so a brightness
    // that was never set fails the checks.
    float Brightness() const { return ShaderGlobals::GetFloat(LightSwitchBlackoutHandler::BrightnessGlobal, -1); }
};

TEST_F(BlackoutTest, TheLevelStartsLit) {
    EXPECT_EQ(LitLamps(), 3);
    EXPECT_FLOAT_EQ(Brightness(), 1.0f);
}

TEST_F(BlackoutTest, LightsFlickerWhileTheMonsterSharesTheFloorAndReturnWhenItLeaves) {
    Messenger::Post(MessageIds::FloorChanged, true);
    int darkFrames = 0, litFrames = 0, switches = 0;
    // The level starts lit, so a first dark frame counts as a switch.
    bool wasLit = true;
    for (int i = 0; i < 120; ++i) {
        engine.Step(Frame);
        const bool lit = LitLamps() == 3;
        ASSERT_TRUE(LitLamps() == 0 || lit) << "the lamps switch together";
        // Lamps and brightness are compared after the same step, so one lagging a frame behind the
        // other fails.
        EXPECT_FLOAT_EQ(Brightness(), lit ? 1.0f : 0.15f);
        (lit ? litFrames : darkFrames)++;
        switches += lit != wasLit ? 1 : 0;
        wasLit = lit;
    }
    // The loop covers 120 frames, or two seconds. Lower bounds leave the rhythm open but still
    // demand a real flicker: more than 20 switches means a change at least every 6 frames on
    // average.
    EXPECT_GT(darkFrames, 20);
    EXPECT_GT(litFrames, 20);
    EXPECT_GT(switches, 20);
    EXPECT_FALSE(monsterViewLight->enabled()) << "the monster view's own light is not the level's";

    // Leave it dark, whatever the last flicker did, then the monster goes.
    while (LitLamps() != 0) engine.Step(Frame);
    Messenger::Post(MessageIds::FloorChanged, false);
    // Checked without a step in between, so the lamps must come back during the post itself and
    // not on a later flicker.
    EXPECT_EQ(LitLamps(), 3);
    EXPECT_FLOAT_EQ(Brightness(), 1.0f);
    for (int i = 0; i < 120; ++i) engine.Step(Frame);
    EXPECT_EQ(LitLamps(), 3) << "no flicker once it left";
}

TEST_F(BlackoutTest, TheStaircaseVolumeSwitchesFloorsOnlyForThePlayer) {
    Scene& scene = engine.ActiveScene();
    GameObject* upstairs = scene.CreateGameObject("Floor1Lights");
    GameObject* downstairs = scene.CreateGameObject("Floor0Lights");
    // The lower floor's lights begin on and the upper ones off, so a switch shows as both groups
    // changing places.
    upstairs->SetActive(false);
    auto* toggle = Prefabs::FloorLightsToggle(scene, {0, 1, 0}, {2, 2, 2}, upstairs, downstairs)->GetComponent<toggleFloorLights>();

    GameObject* monster = scene.CreateGameObject("Enemy_Daruro");
    monster->SetTag("Enemy");
    // The trigger is called directly, so no physics step or overlap is needed. Both visitors get
    // the same kind of collider, which leaves the object's identity, such as its tag, to decide.
    toggle->OnTriggerEnter(*monster->AddComponent<SphereCollider>(0.4f));
    EXPECT_FALSE(upstairs->activeSelf());
    EXPECT_TRUE(downstairs->activeSelf());

    GameObject* player = scene.CreateGameObject("Player");
    player->SetTag("Player");
    toggle->OnTriggerEnter(*player->AddComponent<SphereCollider>(0.4f));
    EXPECT_TRUE(upstairs->activeSelf());
    EXPECT_FALSE(downstairs->activeSelf());
}

} // namespace
