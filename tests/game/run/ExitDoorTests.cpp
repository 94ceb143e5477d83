// The exit: what it says before enough bags, and the escape after.

#include "RunScene.h"

#include "game/frontend/ScreenFader.h"
#include "game/run/ExitDoor.h"

using namespace ng;

namespace {

// Plays short runs up to the exit door and checks its answer on both sides of the goal. Play sets
// the session, loads the level, lets time pass and takes the bags; the test then uses the door and
// reads the feedback, the escape posts, the session and the next scene.
class ExitDoorTest : public test::RunScene {
protected:
    ExitDoor& exit() { return *scene().Find("ExitDoor")->GetComponent<ExitDoor>(); }
    // A Casual run (6 bags to collect) with `bags` of them picked up after `seconds`.
    void Play(Mode mode, Enemy enemy, int bags, double seconds) {
        // The session is filled in before the load, because the level reads its mode, monster and
        // difficulty as it starts.
        GameSession::mode = mode;
        GameSession::enemy = enemy;
        GameSession::difficulty = Difficulty::Casual;
        Load("Mansion", {12, 6, 12});
        Run(seconds);
        TapBags(bags);
    }
};

TEST_F(ExitDoorTest, BeforeEnoughBagsItSaysWhatIsMissing) {
    struct Case {
        Mode mode;
        int bags;
        const char* term;
    };
    // Five bags is one short of the Casual goal of six, the closest a run gets without opening the
    // door.
    const Case cases[] = {
        {Mode::STANDARD, 0, "QuitCondition"},
        {Mode::STANDARD, 5, "QuitCondition"},
        {Mode::PIXEL, 5, "QuitCondition"},
        {Mode::HALLOWEEN, 5, "QuitConditionHalloween"},
        {Mode::ENDLESS, 8, "ExitDoorEndless"}, // more than the goal: endless has no way out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", " << c.bags << " bags");
        feedback.clear();
        Play(c.mode, Enemy::Daruro, c.bags, 0.5);
        exit().TryInteract();
        // A scene change takes effect on the next step, as the escape test shows, so the step is
        // needed before the scene check means anything.
        Step();
        EXPECT_EQ(feedback, std::vector<std::string>{Localization::Get(c.term)});
        EXPECT_EQ(escapedPosts, 0);
        EXPECT_FALSE(GameSession::escaped);
        EXPECT_EQ(ActiveScene(), "Mansion");
        EXPECT_FALSE(Interactable::isAnyActive) << "the interaction has ended";
    }
}

TEST_F(ExitDoorTest, WithEnoughBagsThePlayerEscapesToTheStoryEndingOrTheResults) {
    struct Case {
        Mode mode;
        Enemy enemy;
        const char* next;
    };
    // The story ending needs both the standard mode and one of the first three monsters; Daruro in
    // another mode goes to PostGameAd.
    const Case cases[] = {
        {Mode::STANDARD, Enemy::Daruro, "Outro"},     {Mode::STANDARD, Enemy::Charlie, "Outro"},
        {Mode::STANDARD, Enemy::Dog, "Outro"},        {Mode::STANDARD, Enemy::Custom, "PostGameAd"},
        {Mode::STANDARD, Enemy::Double, "PostGameAd"}, {Mode::HALLOWEEN, Enemy::Daruro, "PostGameAd"},
        {Mode::PIXEL, Enemy::Daruro, "PostGameAd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", monster " << static_cast<int>(c.enemy));
        // The counts run on across loads, so they are reset for each case to be judged alone.
        escapedPosts = 0;
        feedback.clear();
        Play(c.mode, c.enemy, 6, 2.0);
        ASSERT_TRUE(manager().canEscape);
        exit().TryInteract();

        EXPECT_TRUE(GameSession::escaped);
        EXPECT_NEAR(GameSession::runTime, 2.0, 0.05) << "seconds since the level loaded";
        EXPECT_EQ(escapedPosts, 1);
        // Read before the step below, which replaces the scene.
        EXPECT_FALSE(ScreenFader::Instance()->fadeIn) << "the screen fades out";
        EXPECT_TRUE(feedback.empty());
        EXPECT_FALSE(Interactable::isAnyActive);
        Step();
        EXPECT_EQ(ActiveScene(), c.next);
    }
}

} // namespace
