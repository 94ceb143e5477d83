// The level selection as the player meets it in the menu: its strips turned with real
// clicks and keys, locked entries on show but never played, the store one click away,
// and Play on to the stop before the level.

#include "MenuScreenTest.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScroll.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/LevelScrollViewCell.h"

#include <string>
#include <vector>

using namespace ng;

namespace {

// Drives the level selection through its widgets and compares three things that must agree: what
// the strips show, what the Play button allows and what GameSession holds.
class MenuLevelSelectionTest : public test::MenuScreenTest {
protected:
    void OpenLevels() {
        ClickOn(MenuNames::PlayButton);
        ASSERT_TRUE(Shown(MenuNames::ChooseLevelWindow));
    }
    PagedScroll* Strip(std::string_view name) { return Widget(name)->GetComponent<PagedScroll>(); }
    // Turns a strip with its own buttons and lets it come to rest.
    void Turn(std::string_view strip, int pages) {
        // The sign picks the button and the size the number of clicks: -3 clicks the strip's
        // "Previous" button three times, and 0 clicks nothing. The strip then gets time to settle,
        // because a choice is taken from where it comes to rest.
        for (int i = 0; i < std::abs(pages); ++i) ClickOn(std::string(strip) + (pages > 0 ? "Next" : "Previous"));
        Run(1);
        ASSERT_FALSE(Strip(strip)->IsMoving());
    }
    Button* Play() { return Widget(MenuNames::ChooseLevelPlayButton)->GetComponent<Button>(); }
    ChooseLevelManager* Levels() { return Manager<ChooseLevelManager>("ChooseLevelManager"); }
    LevelScrollViewCell* Cell(std::string_view strip, int cell) {
        return Widget(std::string(strip) + "Cell" + std::to_string(cell))->GetComponentInChildren<LevelScrollViewCell>(true);
    }
    // The padlock of a strip's cell is up.
    bool Locked(std::string_view strip, int cell) { return Cell(strip, cell)->padlock->activeSelf(); }
    // Writes the store's list of 38 entries straight to its save file, as if the given ones had
    // been bought. Call it before OpenMenu, so the menu finds the file when it loads.
    static void Bought(const std::vector<int>& entries) {
        std::vector<bool> list(38, false);
        for (int entry : entries) list[static_cast<size_t>(entry)] = true;
        ASSERT_TRUE(SaveFile::WriteBools(SaveFile::PathFor("savedGame99.gd"), list));
    }
    // Being playable shows in three places that must change together: the button reacts, its
    // background has the play colour and its animation runs.
    void ExpectPlayable(bool playable) {
        EXPECT_EQ(Play()->interactable, playable);
        const Color background = Widget(MenuNames::ChooseLevelPlayButton)->GetComponent<Image>()->color;
        EXPECT_EQ(background, playable ? Levels()->playButtonColor : Levels()->playButtonGrey);
        EXPECT_EQ(Levels()->animator->enabled(), playable) << "the attention beat";
    }
};

// Opening the menu puts four of the choices back to their defaults. level2 is the exception and
// must survive.
TEST_F(MenuLevelSelectionTest, OpeningTheMenuPutsTheChoicesBackButLeavesLevel2) {
    GameSession::difficulty = Difficulty::Hard;
    GameSession::enemy = Enemy::Charlie;
    GameSession::level = Level::Hospital;
    GameSession::mode = Mode::ENDLESS;
    GameSession::level2 = Level2::FOREST;
    OpenMenu();
    EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
    EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
    EXPECT_EQ(GameSession::level, Level::Mansion);
    EXPECT_EQ(GameSession::mode, Mode::STANDARD);
    EXPECT_EQ(GameSession::level2, Level2::FOREST);
}

// Normal is page 2 of the difficulty strip. Closing and reopening the window has to put back both
// the strip and the session, otherwise the page on show and the difficulty played would disagree.
TEST_F(MenuLevelSelectionTest, TheWindowAlwaysOpensOnNormal) {
    OpenMenu();
    OpenLevels();
    EXPECT_EQ(Strip(MenuNames::DifficultyStrip)->CurrentPage(), 2);
    Turn(MenuNames::DifficultyStrip, 1);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Hard);
    ClickOn(MenuNames::ChooseLevelBackButton);
    EXPECT_FALSE(Shown(MenuNames::ChooseLevelWindow));
    OpenLevels();
    EXPECT_EQ(Strip(MenuNames::DifficultyStrip)->CurrentPage(), 2);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
}

// Turning to either mode hides the difficulty, but an unowned mode never reaches the session: it
// stays at STANDARD, and the difficulty picked before stays too.
TEST_F(MenuLevelSelectionTest, EndlessAndTrickOrTreatHideTheDifficultyAndForceNormalOnlyWhenOwned) {
    struct Case {
        const char* what;
        int page;
        bool owned;
        Mode mode;
    };
    const Case cases[] = {
        {"endless, owned", 1, true, Mode::ENDLESS},
        {"trick or treat, owned", 2, true, Mode::HALLOWEEN},
        {"endless, locked", 1, false, Mode::STANDARD},
        {"trick or treat, locked", 2, false, Mode::STANDARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ownership already known to the session wins over the store, so without the reset the
        // first case's flags would still count in the locked cases.
        GameSession::Reset();
        Obscured().SetInt("MODE_ENDLESS", c.owned ? 1 : 0);
        Obscured().SetInt("MODE_TRICK_OR_TREAT", c.owned ? 1 : 0);
        OpenMenu();
        OpenLevels();
        // Hard is picked first, while the strip is still visible. Starting from Normal, the test
        // could not tell a forced Normal from a difficulty left alone.
        Turn(MenuNames::DifficultyStrip, 1);
        Turn(MenuNames::ModeStrip, c.page);
        EXPECT_FALSE(Shown(MenuNames::DifficultySelect)) << "hidden, owned or not";
        EXPECT_EQ(GameSession::mode, c.mode);
        EXPECT_EQ(GameSession::difficulty, c.owned ? Difficulty::Normal : Difficulty::Hard);
        ExpectPlayable(c.owned);
        // Back on the first mode page the difficulty returns and Play works again, whether or not
        // the mode was owned.
        Turn(MenuNames::ModeStrip, -c.page);
        EXPECT_TRUE(Shown(MenuNames::DifficultySelect));
        ExpectPlayable(true);
    }
}

// The strip and the session part ways on a locked entry: the Hospital is on show while
// GameSession::level keeps Mansion, the last playable choice.
TEST_F(MenuLevelSelectionTest, ALockedEntryStaysInViewButDisablesPlayAndNeverReachesTheSession) {
    OpenMenu();
    OpenLevels();
    ExpectPlayable(true);
    EXPECT_FALSE(Locked(MenuNames::LevelStrip, 0));
    Turn(MenuNames::LevelStrip, 1); // the Hospital, not owned
    EXPECT_TRUE(Locked(MenuNames::LevelStrip, 1));
    ExpectPlayable(false);
    EXPECT_TRUE(Shown(MenuNames::UnlockInStoreButton));
    EXPECT_EQ(TextOf(MenuNames::ChooseLevelHint), Localization::Get("ChooseLevelLockedHint"));
    EXPECT_EQ(GameSession::level, Level::Mansion);
    // The click goes through the real button, so this checks that a disabled Play ignores input
    // and does not merely look grey.
    ClickOn(MenuNames::ChooseLevelPlayButton);
    EXPECT_EQ(ActiveScene(), "Menu") << "Play does nothing";

    Turn(MenuNames::LevelStrip, -1);
    ExpectPlayable(true);
    EXPECT_FALSE(Shown(MenuNames::UnlockInStoreButton));
    EXPECT_EQ(TextOf(MenuNames::ChooseLevelHint), "");

    Turn(MenuNames::LevelStrip, 15); // the coming-soon cell: nothing to buy
    EXPECT_TRUE(Locked(MenuNames::LevelStrip, 15));
    EXPECT_EQ(Cell(MenuNames::LevelStrip, 15)->label->text, Localization::Get("moreLevelsComingSoon"));
    ExpectPlayable(false);
    // The cell has a padlock like a locked level, but the store button stays away because there is
    // no product behind it.
    EXPECT_FALSE(Shown(MenuNames::UnlockInStoreButton));
    EXPECT_EQ(GameSession::level, Level::Mansion);
}

// Both ways to the store close the level window. Clicking a cell that is not locked must not open
// anything.
TEST_F(MenuLevelSelectionTest, ALockedCellOrTheButtonBesideItOpensTheStore) {
    OpenMenu();
    OpenLevels();
    ClickOn("EnemyStripCell0"); // Daruro, unlocked: nothing to sell
    EXPECT_FALSE(Shown(MenuNames::StoreWindow));
    Turn(MenuNames::EnemyStrip, 1); // Charlie
    ClickOn("EnemyStripCell1");
    EXPECT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_FALSE(Shown(MenuNames::ChooseLevelWindow));

    // Closing the store does not bring the level window back, so it has to be opened again from
    // the main menu.
    ClickOn(MenuNames::StoreCloseButton);
    OpenLevels();
    // The enemy strip keeps its page between openings, unlike the difficulty strip, which goes
    // back to Normal.
    EXPECT_EQ(Strip(MenuNames::EnemyStrip)->CurrentPage(), 1) << "the strips stay where they were";
    ClickOn(MenuNames::UnlockInStoreButton);
    EXPECT_TRUE(Shown(MenuNames::StoreWindow));
    EXPECT_FALSE(Shown(MenuNames::ChooseLevelWindow));
}

// Charlie costs 300, so the 350 saved plus the 50 of the streak leave 100.
TEST_F(MenuLevelSelectionTest, AMonsterBoughtFromItsCellIsTheOneThatPlays) {
    CoinBalance::Save(350); // 400 with today's streak
    OpenMenu();
    OpenLevels();
    Turn(MenuNames::EnemyStrip, 1);
    ClickOn(MenuNames::UnlockInStoreButton);
    ClickOn(MenuNames::StoreNextButton); // Charlie's page
    ClickOn("charlieBuyWithCoins");
    EXPECT_EQ(CoinBalance::Load(), 100);
    EXPECT_FALSE(Locked(MenuNames::EnemyStrip, 1)) << "the purchase lifts the padlock at once";
    ClickOn(MenuNames::StoreCloseButton);

    // The strip already rests on Charlie and does not move again, so no new settling can pick him.
    // Opening the window has to take the entry on show afresh, now that it is unlocked.
    OpenLevels();
    EXPECT_EQ(GameSession::enemy, Enemy::Charlie) << "the monster on show, not the last one unlocked when it settled";
    ExpectPlayable(true);
    ClickOn(MenuNames::ChooseLevelPlayButton);
    EXPECT_EQ(ActiveScene(), "PostGameAd");
}

// Both monsters come from the store's list and not from a protected record. Owning the sandbox is
// not enough: outside the standard mode Play is disabled with a hint of its own.
TEST_F(MenuLevelSelectionTest, TheDogAndTheSandboxFromTheStoresListAndTheSandboxOnlyInStandard) {
    Bought({15, 37});
    OpenMenu();
    OpenLevels();
    Turn(MenuNames::EnemyStrip, 2);
    EXPECT_FALSE(Locked(MenuNames::EnemyStrip, 2));
    EXPECT_EQ(GameSession::enemy, Enemy::Dog);
    ExpectPlayable(true);

    Turn(MenuNames::EnemyStrip, 1);
    EXPECT_EQ(GameSession::enemy, Enemy::Sandbox);
    ExpectPlayable(true);
    Turn(MenuNames::ModeStrip, 3); // pixel: both unlocked, yet not together
    ExpectPlayable(false);
    EXPECT_FALSE(Shown(MenuNames::UnlockInStoreButton)) << "nothing to buy";
    EXPECT_EQ(TextOf(MenuNames::ChooseLevelHint), Localization::Get("ChooseLevelSandboxHint"));
    // Going back to the standard mode must lift the block without the enemy being chosen again.
    Turn(MenuNames::ModeStrip, -3);
    ExpectPlayable(true);
}

TEST_F(MenuLevelSelectionTest, PlayLeavesThroughTheStopBeforeTheLevel) {
    // Set beforehand so that the later check proves Play clears it.
    GameSession::fromLevel = true;
    OpenMenu();
    OpenLevels();
    ClickOn(MenuNames::ChooseLevelPlayButton);
    EXPECT_EQ(ActiveScene(), "PostGameAd");
    EXPECT_FALSE(GameSession::fromLevel);
    EXPECT_EQ(GameSession::level, Level::Mansion);
}

// Walks the whole window without a mouse. Three steps down from the level strip reach the
// difficulty, right turns that strip, and one more step down lands on Play.
TEST_F(MenuLevelSelectionTest, TheGamepadAloneChoosesAndPlays) {
    OpenMenu();
    Press(KeyCode::JoystickA); // Play comes up selected
    ASSERT_TRUE(Shown(MenuNames::ChooseLevelWindow));
    EXPECT_EQ(Selected(), Strip(MenuNames::LevelStrip)) << "the window starts on its first strip";
    for (int strip = 0; strip < 3; ++strip) Press(KeyCode::JoystickDpadDown);
    EXPECT_EQ(Selected(), Strip(MenuNames::DifficultyStrip));
    Press(KeyCode::JoystickDpadRight);
    // The turned strip needs time to come to rest before the session takes Hard.
    Run(1);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Hard);
    Press(KeyCode::JoystickDpadDown);
    EXPECT_EQ(Selected(), Play());
    Press(KeyCode::JoystickA);
    EXPECT_EQ(ActiveScene(), "PostGameAd");
    EXPECT_EQ(GameSession::difficulty, Difficulty::Hard);
}

} // namespace
