/*
 * Plays touches, keys and mouse clicks through the scripted input and counts what reaches probes
 * hung around the player's eye. Load adds an InteractionManager to the level; TapAt scripts a
 * touch and steps a few frames, in which the manager can find what lies under it and have it
 * clicked. A probe may hold its interaction open through the shared isAnyActive flag, which keeps
 * others out until InteractionEnd. Taps must also lie a quarter second apart, so the waits between
 * them matter to the results.
 */
#include "TestLevel.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/core/MessageIds.h"
#include "game/player/InteractionManager.h"
#include "game/player/TouchInputStatus.h"

#include <gtest/gtest.h>

using namespace ng;
using ng::test::Probe;

namespace {

constexpr float Eye = 1.6f; // the rig's camera height
// The middle of the 1280 x 720 screen, where a probe straight ahead at eye height appears.
const Vector2 Centre{640, 360};

class InteractionTest : public ::testing::Test {
protected:
    test::TestLevel level;
    InteractionManager* manager = nullptr;

    void Load(std::function<void(Scene&)> extra) {
        level.Load("Taps", [extra](Scene& scene) {
            scene.CreateGameObject("InteractionManager")->AddComponent<InteractionManager>();
            extra(scene);
        });
        manager = InteractionManager::Instance();
        level.Run(0.5); // past the first quarter second of the level
    }
    void TapAt(Vector2 point) {
        // The touch is scripted first and acted on in the six frames that follow. Those 0.1 s are
        // less than the quarter-second gap, so two taps in a row need a longer run between them.
        level.input->TapTouch(0, point);
        level.Run(0.1);
    }
};

TEST_F(InteractionTest, TheCastReachesOnlyWhatIsWithinReachUnderTheTouch) {
    // A probe straight ahead is taken at 1.6 m and missed at 1.9, so the reach ends between the
    // two.
    struct Case {
        Vector3 probe;
        // At 1.2 m, half of the 60 degree view spans 1.2 * tan 30 = 0.69 m over 360 px, so 0.5 m
        // is about 260 px and the touch belongs at 640 + 260 = 900.
        Vector2 touch;
        bool taken;
    };
    // 0.5 m right at 1.2 m ahead lands at x = 900 px on a 1280 x 720 screen with a 60 degree view.
    const Case cases[] = {
        {{0, Eye, 1.0f}, Centre, true},
        {{0, Eye, 1.6f}, Centre, true},
        {{0, Eye, 1.9f}, Centre, false},
        {{0.5f, Eye, 1.2f}, {900, 360}, true},
        {{0.5f, Eye, 1.2f}, Centre, false},
        {{0, Eye, -1.0f}, Centre, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "probe at " << c.probe.x << ", " << c.probe.z);
        Probe* probe = nullptr;
        Load([&](Scene& scene) { probe = test::AddProbe(scene, c.probe); });
        TapAt(c.touch);
        EXPECT_EQ(probe->clicks, c.taken ? 1 : 0);
    }
}

TEST_F(InteractionTest, WallsAndBlockersHideWhatLiesBehindThem) {
    struct Case {
        const char* name;
        const char* tag;
        const char* layer;
    };
    // The wall stands on another layer than the probe; the blocker shares the probe's layer and is
    // marked by its tag.
    const Case cases[] = {{"wall", "Untagged", "Default"}, {"blocker", "InteractableBlocker", "Interactable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* probe = nullptr;
        Load([&](Scene& scene) {
            probe = test::AddProbe(scene, {0, Eye, 1.2f});
            GameObject* wall = scene.CreateGameObject(c.name);
            wall->SetTag(c.tag);
            wall->SetLayer(c.layer);
            wall->transform().SetPosition({0, Eye, 0.6f});
            wall->AddComponent<BoxCollider>(Vector3{2, 2, 0.1f});
        });
        TapAt(Centre);
        EXPECT_EQ(probe->clicks, 0);
    }
}

TEST_F(InteractionTest, OnlyOneInteractionRunsAtATime) {
    Probe* first = nullptr;
    Probe* second = nullptr;
    Load([&](Scene& scene) {
        first = test::AddProbe(scene, {0, Eye, 1.0f});
        second = test::AddProbe(scene, {0.5f, Eye, 1.2f});
    });
    // With this off, Clicked does not call InteractionEnd, so the interaction runs until the test
    // ends it.
    first->endAtOnce = false;
    TapAt(Centre);
    ASSERT_EQ(first->clicks, 1);
    EXPECT_TRUE(Interactable::isAnyActive);
    // Passes the quarter-second gap, so the next refusal comes from the running interaction and
    // not from the timing.
    level.Run(0.5);
    TapAt({900, 360});
    EXPECT_EQ(second->clicks, 0) << "the first interaction has not ended";

    Interactable::InteractionEnd();
    level.Run(0.3); // the refused tap still counts for the quarter-second gap
    TapAt({900, 360});
    EXPECT_EQ(second->clicks, 1);
}

TEST_F(InteractionTest, ASecondTapWithinAQuarterSecondIsDropped) {
    Probe* first = nullptr;
    Probe* second = nullptr;
    Load([&](Scene& scene) {
        first = test::AddProbe(scene, {0, Eye, 1.0f});
        second = test::AddProbe(scene, {0.5f, Eye, 1.2f});
    });
    level.input->TapTouch(0, Centre);
    level.input->AfterFrames(12, [](ScriptedInput& in) { in.TapTouch(1, {900, 360}); }); // 0.2 s later
    level.Run(0.5);
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(second->clicks, 0);
}

TEST_F(InteractionTest, KeyAndMouseTapTheCentreOfTheScreen) {
    const std::function<void(ScriptedInput&)> taps[] = {
        [](ScriptedInput& in) { in.Tap(KeyCode::E); }, // the Use action's default key
        [](ScriptedInput& in) { in.ClickMouseButton(0); },
    };
    for (const auto& tap : taps) {
        Probe* probe = nullptr;
        Load([&](Scene& scene) { probe = test::AddProbe(scene, {0, Eye, 1.0f}); });
        Input::SetCursorLocked(true);
        tap(*level.input);
        level.Run(0.1);
        EXPECT_EQ(probe->clicks, 1);
    }
}

TEST_F(InteractionTest, TapsAndTheOnScreenStickAreOffWhileInputIsDisabled) {
    Probe* probe = nullptr;
    Button* stick = nullptr;
    Button* pad = nullptr;
    Load([&](Scene& scene) {
        probe = test::AddProbe(scene, {0, Eye, 1.0f});
        stick = scene.CreateGameObject("Joystick")->AddComponent<Button>();
        pad = scene.CreateGameObject("TouchPad")->AddComponent<Button>();
        auto* status = scene.CreateGameObject("TouchInputStatus")->AddComponent<TouchInputStatus>();
        status->joystick = Handle<Component>(stick);
        status->touchPad = Handle<Component>(pad);
    });
    // One message reaches both the interaction manager and TouchInputStatus; the stick's object
    // goes inactive, while the pad's component is disabled.
    Messenger::Post(MessageIds::InputDisabled);
    EXPECT_FALSE(manager->isInputOn);
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_FALSE(pad->enabled());
    TapAt(Centre);
    EXPECT_EQ(probe->clicks, 0);

    Messenger::Post(MessageIds::InputEnabled);
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_TRUE(stick->enabled());
    EXPECT_TRUE(pad->enabled());
    TapAt(Centre);
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(InteractionTest, TouchesAreMappedAcrossTheApplicationsScreen) {
    Probe* probe = nullptr;
    Load([&](Scene& scene) { probe = test::AddProbe(scene, {0.5f, Eye, 1.2f}); });
    Application::SetScreenSize(640, 360);
    // 450 of 640 is the same share of the width as 900 of 1280, and 180 of 360 the same as 360 of
    // 720, so this matches the touch that hits the probe at full size.
    TapAt({450, 180});
    EXPECT_EQ(probe->clicks, 1);
    // The screen size is static and would otherwise carry over into later tests.
    Application::Reset();
}

TEST_F(InteractionTest, ATapOrAClickOnTheInterfaceStaysOffTheLevel) {
    Probe* probe = nullptr;
    Button* button = nullptr;
    Load([&](Scene& scene) {
        probe = test::AddProbe(scene, {0, Eye, 1.0f});
        GameObject* hud = scene.CreateGameObject("HUD");
        hud->AddComponent<Canvas>();
        GameObject* widget = scene.CreateGameObject("Button", hud);
        widget->AddComponent<RectLayout>()->Place({0.5f, 0.5f}, {200, 100});
        widget->AddComponent<Image>();
        button = widget->AddComponent<Button>();
    });
    int clicks = 0;
    button->AddListener([&clicks] { ++clicks; });

    TapAt(Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->clicks, 0) << "the button lies over the probe";
    // With the cursor unlocked the click counts at the pointer's position, which is put over the
    // button.
    Input::SetCursorLocked(false);
    level.input->SetMousePosition(Centre);
    level.input->ClickMouseButton(0);
    // Long enough also to pass the quarter-second gap before the last tap.
    level.Run(0.5);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(probe->clicks, 0);

    // Without the button the same tap reaches the probe.
    button->gameObject().SetActive(false);
    TapAt(Centre);
    EXPECT_EQ(probe->clicks, 1);
}

} // namespace
