// Looking through the monster's eyes, driven through the HUD the level's prefab builds:
// the eye button, the cancel button, the cameras it switches and the messages it posts.

#include "app/common/GameServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/Vision.h"
#include "game/pickups/EyesManager.h"
#include "game/prefabs/EyePrefabs.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ng;

namespace {

// Exercises the temporary switch from the player's camera to the monsters' cameras. SetUp only
// registers a scene builder; Load runs it, which makes a player camera, two monsters with cameras
// of their own, and the eye HUD, then attaches observers and waits out the eye stock's reset.
// Tests press the HUD's buttons or post messages, then check which cameras are on, how many eyes
// are left, and the list in `posted`. That list keeps the order of arrival, so comparing it whole
// also checks the sequence. Level and enemy are set in GameSession before loading.
constexpr double Frame = 1.0 / 60.0;

// The HUD and camera pointers belong to the loaded scene, so they are valid only after Load and
// are filled anew by the next one.
class VisionTest : public ::testing::Test {
protected:
    test::ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    Prefabs::EyeHud hud;
    Camera* playerCamera = nullptr;
    std::vector<Camera*> monsterCameras;
    std::vector<std::string> posted;
    std::vector<std::string> feedback;
    bool paused = false;
    bool mapOpen = false;
    int moreEyesOffers = 0;

    void SetUp() override {
        GameSession::Reset();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::make_unique<ScriptedInput>());
        // The builder runs at each scene load, not here. That lets one test load several times and
        // get fresh objects under the current session settings.
        services->scenes().RegisterScene("VisionTest", [this](Scene& scene) {
            GameObject* camera = scene.CreateGameObject("PlayerCamera");
            camera->SetTag("MainCamera");
            playerCamera = camera->AddComponent<Camera>();
            for (const char* name : {"Enemy_Daruro", "Enemy_Charlie"}) {
                GameObject* monster = scene.CreateGameObject(name);
                monster->SetTag("Enemy");
                auto* view = scene.CreateGameObject("EnemyCamera", monster)->AddComponent<Camera>();
                // Monster views start switched off; ExpectPlayerView relies on this for the
                // resting state.
                view->SetEnabled(false);
                monsterCameras.push_back(view);
            }
            Prefabs::AddEnemyCameras(scene);
            Prefabs::AddEyes(scene);
            hud = Prefabs::AddEyeHud(scene.CreateGameObject("HUD"));
            hud.vision->openMoreEyesWindow = [this] { ++moreEyesOffers; };
            // These callbacks read the fixture's flags when they are called, so a test can flip
            // `paused` or `mapOpen` after the scene is loaded.
            hud.vision->isGamePaused = [this] { return paused; };
            hud.vision->isMapOpen = [this] { return mapOpen; };
        });
    }
    void TearDown() override {
        services.reset();
        GameSession::Reset();
    }
    void Load() {
        GameSession::SetTutorialFinished(true); // the eye button shows from the start
        // The builder appends to this list. Without the clear, a second load would leave four
        // entries, the first two pointing at cameras of the previous scene.
        monsterCameras.clear();
        services->scenes().LoadSceneNow("VisionTest");
        Messenger::AddObserver(MessageIds::ActivateEnemy, [this] { posted.push_back("ActivateEnemy"); });
        Messenger::AddObserver(MessageIds::InputDisabled, [this] { posted.push_back("InputDisabled"); });
        Messenger::AddObserver(MessageIds::InputEnabled, [this] { posted.push_back("InputEnabled"); });
        Messenger::AddObserver(MessageIds::EnemyVisionChanged, [this](bool on) { posted.push_back(on ? "VisionOn" : "VisionOff"); });
        Messenger::AddObserver(MessageIds::ShowFeedback, [this](std::string_view line) { feedback.emplace_back(line); });
        Run(1.1); // past the stock's reset
    }
    // Eyes are handed out by message, one for each post, and only after Load, because the stock's
    // reset about a second into the level would take them away again. `posted` is emptied last so
    // that a test sees just the messages its own actions cause.
    void LoadWithEyes(int count) {
        Load();
        for (int i = 0; i < count; ++i) Messenger::Post(MessageIds::EyePickedUp);
        posted.clear();
    }
    void Run(double seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.2 seconds becomes 12 steps
        // even if the division falls slightly short.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) services->engine().Step(Frame);
    }
    int Eyes() { return EyesManager::Instance()->GetAvailableEyes(); }
    bool Viewing() const { return hud.vision->isVisionActive; }
    // The full resting state: no look running, the player's camera on, the monsters' cameras off
    // and the cancel button hidden. Tests use it both after a look and where none may have
    // started.
    void ExpectPlayerView() const {
        EXPECT_FALSE(hud.vision->isVisionActive);
        EXPECT_TRUE(playerCamera->enabled());
        for (const Camera* view : monsterCameras) EXPECT_FALSE(view->enabled());
        EXPECT_FALSE(hud.cancelButton->gameObject().activeSelf());
    }
};

TEST_F(VisionTest, AStandardRunDoesNotWakeTheMonsterAtTheStart) {
    Load();
    Run(3);
    // Load does not clear `posted`, so this also covers the 1.1 seconds that Load itself ran.
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(hud.vision->enabled());
    ExpectPlayerView();
}

TEST_F(VisionTest, AnEyeBuysFourSecondsOfTheMonstersViewWithInputOff) {
    LoadWithEyes(2);
    hud.button->Click();
    // The press wakes the monster first, then announces the view, and only then takes input away;
    // the end of the look mirrors this with the view off before input returns.
    EXPECT_EQ(posted, (std::vector<std::string>{"ActivateEnemy", "VisionOn", "InputDisabled"}));
    EXPECT_EQ(Eyes(), 1);
    EXPECT_TRUE(GameSession::eyeUsedThisRun);
    EXPECT_TRUE(Viewing());
    EXPECT_FALSE(playerCamera->enabled());
    for (const Camera* view : monsterCameras) EXPECT_TRUE(view->enabled());
    EXPECT_TRUE(hud.cancelButton->gameObject().activeSelf());

    // 3.9 seconds and then 0.2 more bracket the end of the look, which has to fall between 3.9 and
    // 4.1 seconds after the press.
    Run(3.9);
    EXPECT_TRUE(Viewing()) << "the monster waking switched the component on without cutting the look short";
    Run(0.2);
    ExpectPlayerView();
    EXPECT_EQ(posted, (std::vector<std::string>{"ActivateEnemy", "VisionOn", "InputDisabled", "VisionOff", "InputEnabled"}));
}

TEST_F(VisionTest, TheLookEndsAtOnceByCancelOrByACatch) {
    for (bool caught : {false, true}) {
        LoadWithEyes(1);
        hud.button->Click();
        Run(1);
        ASSERT_TRUE(Viewing());
        posted.clear();
        if (caught) {
            Messenger::Post(MessageIds::PlayerCaught);
        } else {
            hud.cancelButton->Click();
        }
        ExpectPlayerView();
        EXPECT_EQ(posted, (std::vector<std::string>{"VisionOff", "InputEnabled"})) << (caught ? "caught" : "cancelled");
        // One second of the look had passed, so four more go beyond its natural end. A timer still
        // running after the cancel or the catch would add messages here.
        Run(4);
        EXPECT_EQ(posted.size(), 2u) << "the stopped look does not end a second time";
        hud.cancelButton->Click();
        EXPECT_EQ(posted.size(), 2u) << "cancel without a look does nothing";
    }
}

TEST_F(VisionTest, WithoutEyesTheMoreEyesWindowOpensInstead) {
    Load();
    // No eyes were given, so the press takes the other path: one offer, with no message posted and
    // the run not marked as having used an eye.
    hud.button->Click();
    EXPECT_EQ(moreEyesOffers, 1);
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(GameSession::eyeUsedThisRun);
    ExpectPlayerView();
}

TEST_F(VisionTest, PressesWhilePausedOrAlreadyLookingAreIgnored) {
    LoadWithEyes(3);
    paused = true;
    hud.button->Click();
    EXPECT_EQ(Eyes(), 3);
    EXPECT_FALSE(Viewing());
    paused = false;
    hud.button->Click();
    // Asks for the look directly instead of through the button, so the refusal has to come from
    // the look already running. One accepted press out of three eyes leaves two.
    hud.vision->EnemyVision();
    EXPECT_EQ(Eyes(), 2);
}

TEST_F(VisionTest, SomeLevelsRefuseTheLookWithoutSpendingAnEye) {
    struct Case {
        Level level;
        bool mapOpen;
        bool allowed;
    };
    // Metro and School refuse even with the map closed, and Mansion only while it is open.
    // Hospital allows the look in spite of an open map, and Schoolv2 does not share School's
    // refusal.
    const Case cases[] = {
        {Level::Metro, false, false},   {Level::School, false, false}, {Level::Mansion, true, false},
        {Level::Mansion, false, true},  {Level::Hospital, true, true}, {Level::Schoolv2, false, true},
    };
    for (const Case& c : cases) {
        GameSession::level = c.level;
        mapOpen = c.mapOpen;
        LoadWithEyes(2);
        hud.button->Click();
        EXPECT_EQ(Viewing(), c.allowed) << ToString(c.level) << (c.mapOpen ? " with the map open" : "");
        EXPECT_EQ(Eyes(), c.allowed ? 1 : 2) << ToString(c.level);
        // A refused press must leave no trace: not even the message that wakes the monster goes
        // out.
        EXPECT_EQ(posted.empty(), !c.allowed) << ToString(c.level);
    }
}

TEST_F(VisionTest, TheSandboxMonsterOnlyExplains) {
    GameSession::enemy = Enemy::Sandbox;
    // Eyes are in stock on purpose, so the refusal cannot be put down to an empty stock; the
    // player gets one line of feedback and keeps both eyes.
    LoadWithEyes(2);
    hud.button->Click();
    EXPECT_EQ(feedback, std::vector<std::string>{Localization::Get("SandboxEye")});
    EXPECT_EQ(Eyes(), 2);
    EXPECT_FALSE(Viewing());
    EXPECT_EQ(moreEyesOffers, 0);
}

TEST_F(VisionTest, WakingTheMonsterBlinksItsViewOnceAndKeepsTheEyes) {
    LoadWithEyes(2);
    Messenger::Post(MessageIds::ActivateEnemy); // the third bag
    Run(0.2);
    EXPECT_TRUE(hud.vision->enabled());
    // The first entry is the message posted by the test; the second comes from the look that the
    // waking starts, which posts it just as a button press does. A whole look, on and off, then
    // fits into 0.2 seconds.
    EXPECT_EQ(posted, (std::vector<std::string>{"ActivateEnemy", "ActivateEnemy", "VisionOn", "InputDisabled", "VisionOff",
                                                "InputEnabled"}));
    EXPECT_TRUE(playerCamera->enabled()) << "the player's camera stays on through the blink";
    ExpectPlayerView();
    EXPECT_EQ(Eyes(), 2);
    EXPECT_FALSE(GameSession::eyeUsedThisRun);

    Messenger::Post(MessageIds::ActivateEnemy);
    Run(0.2);
    // Six messages so far plus the one just posted make seven, so the second waking started no
    // look.
    EXPECT_EQ(posted.size(), 7u) << "the blink runs once per level";
}

TEST_F(VisionTest, TwoMonstersKeepTheirOwnViewportOffsets) {
    for (Enemy enemy : {Enemy::Double, Enemy::Daruro}) {
        GameSession::enemy = enemy;
        Load();
        ASSERT_EQ(monsterCameras.size(), 2u);
        const bool two = enemy == Enemy::Double;
        // With a width of 1, the offsets make the first view span -0.5 to 0.5 and the second 0.5
        // to 1.5, so they meet at 0.5 without overlapping. For a single enemy both rects start at
        // 0, although the scene still holds two monsters.
        EXPECT_FLOAT_EQ(monsterCameras[0]->rect.x, two ? -0.5f : 0.0f);
        EXPECT_FLOAT_EQ(monsterCameras[1]->rect.x, two ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(monsterCameras[0]->rect.width, 1.0f);
        EXPECT_FALSE(monsterCameras[0]->replacementShader.empty()) << "the monster view has its night-vision look";
    }
}

} // namespace
