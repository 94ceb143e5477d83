// The tutorial gate: the first level marks the tutorial finished before asking, so no tip
// ever opens; what woke before that still sees it pending.

#include "RunScene.h"

#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/run/PauseManager.h"
#include "game/run/TutorialManager.h"

using namespace ng;

namespace {

// Tests the gate ShouldPlayTutorial, the state a first level leaves behind, and CloseTip. The
// gate's answer depends on when it is asked: EarlyAsker gets true while the level is being built,
// and the same call after Load gets false. As no tip opens by itself, the closing test sets up the
// open state by hand.
class TutorialManagerTest : public test::RunScene {};

// Asks the gate as it wakes, as the eye button does.
class EarlyAsker : public Component {
public:
    bool sawPending = false;
    // The answer is kept because it cannot be had again once the first frame has run.
    void Awake() override { sawPending = TutorialManager::ShouldPlayTutorial(); }
};

// The gate is static, so no level is loaded. Each case sets both the flag and the level, which
// leaves nothing over from the case before.
TEST_F(TutorialManagerTest, TheTutorialPlaysOnlyInTheMansionUntilFinished) {
    struct Case {
        bool finished;
        Level level;
        bool plays;
    };
    const Case cases[] = {
        {false, Level::Mansion, true}, {false, Level::Hospital, false}, {false, Level::School, false}, {true, Level::Mansion, false}};
    for (const Case& c : cases) {
        GameSession::SetTutorialFinished(c.finished);
        GameSession::level = c.level;
        EXPECT_EQ(TutorialManager::ShouldPlayTutorial(), c.plays) << c.finished << " " << static_cast<int>(c.level);
    }
}

TEST_F(TutorialManagerTest, OnAFreshInstallTheFirstLevelStoresTheTutorialAsFinishedAndOpensNoTip) {
    EarlyAsker* asker = nullptr;
    GameObject* tip = nullptr;
    // The locals are captured by reference, and the registered scene keeps the lambda. That holds
    // only because the scene is built inside this call.
    Load("Mansion", {1, 0, 0}, [&](Scene& scene) {
        asker = scene.CreateGameObject("EyeButton")->AddComponent<EarlyAsker>();
        tip = scene.CreateGameObject("MovementTip");
        tip->SetActive(false);
        scene.CreateGameObject("TutorialManager")->AddComponent<TutorialManager>()->tipPanels.emplace_back(tip);
    });
    EXPECT_TRUE(asker->sawPending) << "created before the level start: still pending";
    // The fallback is false, so a missing key fails the check.
    EXPECT_TRUE(PlayerPrefz::GetBool(PreferenceKeys::TutorialFinished, false)) << "stored";
    EXPECT_FALSE(TutorialManager::ShouldPlayTutorial());
    EXPECT_FALSE(TutorialManager::Instance()->IsOpen());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(PauseManager::Instance()->IsPaused());
    // Recording began before the first frame, so even a pause that had already ended would be
    // listed here.
    EXPECT_TRUE(pauseChanges.empty());
}

TEST_F(TutorialManagerTest, ClosingATipEndsThePauseAndHidesEveryTip) {
    std::vector<GameObject*> tips;
    Load("Mansion", {1, 0, 0}, [&](Scene& scene) {
        auto* tutorial = scene.CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        for (const char* name : {"EyeTip", "MapTip"}) {
            tips.push_back(scene.CreateGameObject(name));
            tutorial->tipPanels.emplace_back(tips.back());
        }
    });
    TutorialManager& tutorial = *TutorialManager::Instance();
    // An open tip is two things, this flag and a pause, and CloseTip has to undo both.
    tutorial.isTipOpen = true; // as a tip would be
    PauseManager::Instance()->PauseOn(false);

    tutorial.CloseTip();
    EXPECT_FALSE(tutorial.IsOpen());
    EXPECT_FALSE(PauseManager::Instance()->IsPaused());
    EXPECT_EQ((pauseChanges), (std::vector<bool>{true, false}));
    // Both panels have to be hidden, as nothing tells CloseTip which one was showing.
    for (GameObject* tip : tips) EXPECT_FALSE(tip->activeSelf());
}

} // namespace
