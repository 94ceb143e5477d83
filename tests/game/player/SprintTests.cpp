/*
 * Drives the sprint button and the potion's message against a HUD built in SetUp, steps time, and
 * reads the result from the player's Run state, the counter's text and the manager's flags. The
 * button and the potion start sprints of different lengths on the same counter. What happened
 * earlier in the level decides what a press does and whether a cooldown follows, so the order of
 * presses and messages in a test matters.
 */
#include "TestLevel.h"

#include "engine/animation/Animator.h"
#include "engine/character/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"
#include "game/player/SprintManager.h"
#include "game/prefabs/ObjectivePrefabs.h"

#include <gtest/gtest.h>

using namespace ng;

namespace {

class SprintTest : public ::testing::Test {
protected:
    test::TestLevel level;
    SprintManager* sprint = nullptr;

    void SetUp() override {
        level.Load("Run", [this](Scene& scene) { sprint = Prefabs::AddSprint(scene.CreateGameObject("HUD")); });
        level.Run(0.05);
    }
    const std::string& CounterText() const { return sprint->counter->text; }
    bool Running() { return PlayerManager::Instance()->playerHandler()->IsStateActive("Run"); }
    bool Press() { return sprint->buttonSprint->Click(); }
};

TEST_F(SprintTest, TheFirstPressRunsSevenSecondsAndNeedsNoCooldown) {
    ASSERT_TRUE(Press());
    EXPECT_TRUE(Running());
    // With a whole number of seconds left the counter reads one less: 7 s shows 0:06. Half a
    // second left shows 0:00 while the player still runs.
    EXPECT_EQ(CounterText(), "0:06");
    level.Run(6.5);
    EXPECT_EQ(CounterText(), "0:00");
    EXPECT_TRUE(Running());
    level.Run(0.6);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(sprint->isActive);
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_TRUE(CounterText().empty());
    EXPECT_TRUE(sprint->buttonSprint->interactable);
}

TEST_F(SprintTest, ALaterPressOffersAVideoAndTheRewardRunsEightSeconds) {
    Press();
    level.Run(2);
    Press();
    EXPECT_TRUE(sprint->MENU->activeSelf());
    EXPECT_TRUE(PlayerManager::Instance()->playerHandler()->IsPaused());
    EXPECT_EQ(CounterText(), "0:04") << "the running sprint is not extended";

    sprint->VideoWatched();
    EXPECT_FALSE(sprint->MENU->activeSelf());
    EXPECT_FALSE(sprint->plus->activeSelf());
    EXPECT_FALSE(PlayerManager::Instance()->playerHandler()->IsPaused());
    // With the 2 s before the menu this makes 7.5 s, past the seven of the first sprint.
    level.Run(5.5);
    ASSERT_FALSE(Running());
    Press();
    EXPECT_TRUE(Running());
    EXPECT_EQ(CounterText(), "0:07");
    EXPECT_FALSE(sprint->alive);
    level.Run(8.1);
    EXPECT_FALSE(Running());
}

TEST_F(SprintTest, ThePotionReplacesAButtonSprintWithFortyFiveSeconds) {
    Press();
    level.Run(3);
    Messenger::Post(MessageIds::SprintChanged, true);
    // Four seconds were left; the 45 s replace them and read 0:44, where adding would have given
    // 0:48.
    EXPECT_EQ(CounterText(), "0:44");
    level.Run(44.5);
    EXPECT_EQ(CounterText(), "0:00");
    EXPECT_TRUE(Running());
    level.Run(0.6);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(sprint->isCooldownActive) << "the button was pressed in this level";
}

TEST_F(SprintTest, APotionSprintBeforeAnyPressIsFollowedByAFiftyNineSecondCooldown) {
    Messenger::Post(MessageIds::SprintChanged, true);
    EXPECT_EQ(sprint->buttonSprint->gameObject().GetComponent<Animator>()->LastTrigger(), "highlight");
    level.Run(45.1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(sprint->isCooldownActive);
    EXPECT_EQ(CounterText(), "0:58");
    EXPECT_FALSE(Press()) << "the button cannot be pressed while it cools down";
    // The cooldown had run for 0.1 s at the last check, so this reaches 58.6 s of 59 and the next
    // run 59.2.
    level.Run(58.5);
    EXPECT_TRUE(sprint->isCooldownActive);
    level.Run(0.6);
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_TRUE(sprint->buttonSprint->interactable);
    EXPECT_TRUE(CounterText().empty());
    // The potion did not use up the first press, which still gives its seven seconds.
    EXPECT_TRUE(Press());
    EXPECT_EQ(CounterText(), "0:06");
}

TEST_F(SprintTest, ThePotionOffSwitchChangesNothing) {
    Messenger::Post(MessageIds::SprintChanged, false);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(CounterText().empty());
}

} // namespace
