// Pausing a level: from the button, by the game, and when the application loses focus or
// goes to the background; quitting from the pause menu.

#include "RunScene.h"

#include "engine/character/FirstPersonController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "game/monsters/DeadPoint.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/SprintManager.h"
#include "game/progress/ReviveManager.h"
#include "game/run/PauseManager.h"
#include "game/run/TutorialManager.h"

using namespace ng;

namespace {

// Builds a one-bag level around a real PauseManager and judges a pause by its effects: the
// player's handler, the sound, the HUD's sorting order, the screen's sleep setting and the posted
// messages. Calls on the manager are checked with no frame in between, so PauseOn, PauseOff and
// Toggle have to finish their work before they return. Taps and scene changes do need frames, and
// a Run or Step follows them. The second fixture, ThirdPersonHudTest, loads a fresh level for each
// case, opens one window and reads the HUD's order a few frames later.
class PauseManagerTest : public test::RunScene {
protected:
    Canvas* hud = nullptr;
    Canvas* menu = nullptr;
    MoneyBag* bagAhead = nullptr; // within reach, straight ahead of the camera

    void SetUp() override {
        RunScene::SetUp();
        Load("Mansion", {0, 0, 0}, [this](Scene& scene) {
            GameObject* ui = scene.CreateGameObject("HUD");
            // Nothing here hands the HUD canvas to the PauseManager, which is given only the menu,
            // so the set-up has to keep this tag on it.
            ui->SetTag("ui");
            hud = ui->AddComponent<Canvas>();
            hud->sortingOrder = PauseManager::HudOnTop;
            GameObject* window = scene.CreateGameObject("PauseMenu", ui);
            menu = window->AddComponent<Canvas>();
            // Starts hidden, so that MenuShown() can only turn true through the manager.
            window->SetActive(false);
            scene.CreateGameObject("PauseManager")->AddComponent<PauseManager>()->pauseMenu = Handle<Canvas>(menu);
            Prefabs::MoneyBag(scene, {0, Prefabs::EyeHeight - 0.25f, 1.0f});
        });
        // Load was asked for no bags on any floor, so the one placed in the lambda is the one
        // found here.
        bagAhead = ActiveBags().front();
        Run(0.5); // past the first quarter second, when taps are taken
    }
    PauseManager& pause() { return *PauseManager::Instance(); }
    bool Muted() { return AudioManager::TryCurrent()->IsMuted(); }
    bool MenuShown() { return menu->IsActiveAndEnabled(); }
    // Asks the player's side instead of the PauseManager, so a pause that never reached the player
    // would show up.
    bool ControllerPaused() { return PlayerManager::Instance()->playerHandler()->IsPaused(); }
    // A tap at the centre of the screen, where the bag is.
    void Tap() {
        // Half of a 1280 by 720 screen. The touch only takes effect in the frames run next, 6 of
        // them for 0.1 s.
        input->TapTouch(0, {640, 360});
        Run(0.1);
    }
};

// The same tap is made twice, during the pause and after it. The second one collecting the bag
// proves that the tap does reach it, so the first one failed because of the pause and not because
// of a bad aim.
TEST_F(PauseManagerTest, APauseStopsThePlayerBlocksTapsAndMutesTheSound) {
    pause().PauseOn(false);
    EXPECT_TRUE(pause().IsPaused());
    EXPECT_FALSE(pause().IsPauseMenuOpen()) << "the game's own pause shows no menu";
    EXPECT_TRUE(ControllerPaused());
    EXPECT_TRUE(Muted());
    // Counted from before the level's first frame, so 1 also means that nothing had disabled the
    // input earlier.
    EXPECT_EQ(inputDisabled, 1);
    EXPECT_EQ(pauseChanges, std::vector<bool>{true});
    Tap();
    EXPECT_TRUE(bagAhead->gameObject().activeSelf()) << "taps are not taken";
    EXPECT_EQ(manager().bagsCollected, 0);

    pause().PauseOff();
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(ControllerPaused());
    EXPECT_FALSE(Muted());
    EXPECT_EQ(inputEnabled, 1);
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ((pauseChanges), (std::vector<bool>{true, false}));
    Tap();
    EXPECT_EQ(manager().bagsCollected, 1) << "taps are taken again";
}

TEST_F(PauseManagerTest, ThePauseButtonOpensAndClosesTheMenu) {
    EXPECT_TRUE(Application::GetNeverSleep()) << "the screen never sleeps during play";
    pause().Toggle();
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    EXPECT_TRUE(pause().IsPaused());
    EXPECT_TRUE(MenuShown());
    // The order has to change within Toggle itself, as no frame has run since the call.
    EXPECT_EQ(hud->sortingOrder, PauseManager::HudUnderMenu);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(Application::GetNeverSleep()) << "the screen may sleep while the menu is up";

    pause().Toggle();
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(hud->sortingOrder, PauseManager::HudOnTop);
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(Application::GetNeverSleep());
    EXPECT_EQ((pauseChanges), (std::vector<bool>{true, false}));
}

// The cases share one level and run in order, so each one that opens the menu has to close it
// again before the next. The two returning events are therefore sent to a running game, where they
// must open nothing.
TEST_F(PauseManagerTest, LosingFocusOrGoingToTheBackgroundOpensThePauseMenu) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> event;
        bool opens;
    };
    // The two flags have opposite senses: false means focus was lost, but true means the
    // application went to the background.
    const Case cases[] = {
        {"focus lost", [](Engine& e) { e.SendApplicationFocus(false); }, true},
        {"sent to the background", [](Engine& e) { e.SendApplicationPause(true); }, true},
        {"focus back", [](Engine& e) { e.SendApplicationFocus(true); }, false},
        {"back from the background", [](Engine& e) { e.SendApplicationPause(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.event(services->engine());
        EXPECT_EQ(pause().IsPauseMenuOpen(), c.opens);
        EXPECT_EQ(pause().IsPaused(), c.opens);
        EXPECT_EQ(MenuShown(), c.opens);
        EXPECT_EQ(Muted(), c.opens);
        if (c.opens) {
            // The list grows across the cases, so only its last entry belongs to this one. After
            // the second event it holds true, false, true.
            EXPECT_EQ(pauseChanges.back(), true);
            pause().Toggle(); // resume
        }
        // A pause left over here would let the next opening case pass without its event doing
        // anything.
        EXPECT_FALSE(pause().IsPaused());
    }
}

// Both events arrive during the same pause. The counts staying at 1 show that neither paused a
// second time, which a check of IsPaused() alone would miss.
TEST_F(PauseManagerTest, GoingToTheBackgroundWhileAlreadyPausedChangesNothing) {
    pause().PauseOn(false); // a tip, an offer or the revive window
    services->engine().SendApplicationPause(true);
    services->engine().SendApplicationFocus(false);
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(inputDisabled, 1);
    EXPECT_EQ(pauseChanges, std::vector<bool>{true});
}

TEST_F(PauseManagerTest, QuittingFromTheMenuRecordsTheTimePlayedAndLeaves) {
    Run(1.5);
    pause().Toggle();
    pause().QuitToMenu();
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(Muted());
    // Load steps 1 frame, SetUp 30 and this test 90. That makes 121 frames, or about 2.02 s,
    // within the tolerance.
    EXPECT_NEAR(GameSession::runTime, 2.0, 0.05) << "seconds since the level loaded";
    EXPECT_TRUE(GameSession::quitToMenu);
    EXPECT_TRUE(GameSession::fromLevel);
    EXPECT_FALSE(GameSession::escaped);
    // The change of scene is looked for only after a frame; the results above are already there
    // when QuitToMenu returns.
    Step();
    EXPECT_EQ(ActiveScene(), "PostGameAd");
}

// In third-person play the HUD canvas is drawn over the windows unless it is pushed back.
class ThirdPersonHudTest : public test::RunScene {
public: // the cases reach the windows
    // A marker value that shows whether anything has written the order since Load set it.
    static constexpr int Untouched = 7;
    Canvas* hud = nullptr;
    DeadPoint* deadPoint = nullptr;
    ReviveManager* revive = nullptr;
    TutorialManager* tutorial = nullptr;
    SprintManager* sprint = nullptr;

    // Hides the base class's Load, hence the qualified call inside. Each call builds a new level
    // and refills all the pointers, so none may be kept from an earlier one.
    void Load(bool thirdPerson) {
        RunScene::Load("Mansion", {1, 0, 0}, [this, thirdPerson](Scene& scene) {
            GameObject* ui = scene.CreateGameObject("HUD");
            ui->SetTag("ui");
            hud = ui->AddComponent<Canvas>();
            GameObject* window = scene.CreateGameObject("PauseMenu", ui);
            Canvas* menu = window->AddComponent<Canvas>();
            window->SetActive(false);
            sprint = Prefabs::AddSprint(ui);
            scene.CreateGameObject("PauseManager")->AddComponent<PauseManager>()->pauseMenu = Handle<Canvas>(menu);
            deadPoint = scene.CreateGameObject("DeadPoint")->AddComponent<DeadPoint>();
            deadPoint->thirdperson = thirdPerson; // as the monster set-up leaves it
            revive = scene.CreateGameObject("ReviveManager")->AddComponent<ReviveManager>();
            tutorial = scene.CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        });
        // Set after the first frame, so whatever that frame did to the order is wiped out. With
        // nothing open in third person, the manager still has to bring 7 back to HudOnTop.
        hud->sortingOrder = Untouched;
    }
};

TEST_F(ThirdPersonHudTest, TheHudGoesBehindEveryOpenWindow) {
    using Self = ThirdPersonHudTest;
    struct Case {
        const char* name;
        bool thirdPerson;
        // Called after Load, so it reads the window pointers of the level just built.
        std::function<void(Self&)> open;
        int order;
        bool paused;
    };
    // Most windows are faked by setting the flag or object that marks them as open. In third
    // person, isOpen alone makes IsPaused() true, while isOpen2 and isTipOpen do not. The last
    // case sets the same isOpen in first person and expects no pause and an order still at 7.
    const Case cases[] = {
        {"nothing open", true, [](Self&) {}, PauseManager::HudOnTop, false},
        {"the pause menu", true, [](Self&) { PauseManager::Instance()->Toggle(); }, PauseManager::HudBehindWindows, true},
        {"a tutorial tip", true, [](Self& t) { t.tutorial->isTipOpen = true; }, PauseManager::HudBehindWindows, false},
        {"the revive window", true, [](Self& t) { t.revive->isOpen = true; }, PauseManager::HudBehindWindows, true},
        {"the more-eyes window", true, [](Self& t) { t.revive->isOpen2 = true; }, PauseManager::HudBehindWindows, false},
        {"the monster's-eye view", true, [](Self&) { Messenger::Post(MessageIds::EnemyVisionChanged, true); },
         PauseManager::HudBehindWindows, false},
        {"the sprint offer", true, [](Self& t) { t.sprint->MENU->SetActive(true); }, PauseManager::HudBehindWindows, false},
        {"first-person play", false, [](Self& t) { t.revive->isOpen = true; }, Untouched, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu's camera choice does not matter: DeadPoint says which play it is.
        GameSession::cameraMode = c.thirdPerson ? cam::fps : cam::third;
        // Starting afresh saves closing the last window: the pause menu's pause must not leak into
        // the tip case, which expects none.
        Load(c.thirdPerson);
        c.open(*this);
        // Setting a flag calls nothing, so the manager can only notice the window while frames
        // run.
        Run(0.1);
        EXPECT_EQ(hud->sortingOrder, c.order);
        EXPECT_EQ(PauseManager::Instance()->IsPaused(), c.paused);
    }
}

} // namespace
