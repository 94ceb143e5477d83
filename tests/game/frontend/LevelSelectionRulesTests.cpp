// The level selection's rules without its window: which content each ownership unlocks,
// and what a strip's settled index writes into the session.

#include "game/core/GameSession.h"
#include "game/frontend/ContentUnlocks.h"
#include "game/frontend/LevelChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace ng;
using namespace ng::ContentUnlocks;

namespace {

// Checks which levels, monsters and modes are unlocked by which ownership, and when a choice on a
// strip is written into the session. Ownership comes from two sources: the optional flags in
// GameSession, and the store's list, which the fixture stands in for with a vector that
// LevelChoice reads through a callback. A setter takes a strip index, remembers the choice, and
// changes the session only if that choice is unlocked; IsPlayable then judges the level, monster
// and mode together. GameSession is static state shared by all tests, so it is reset before and
// after each one.
class LevelSelectionRulesTest : public ::testing::Test {
protected:
    // The highest entry used below is 37, so the list needs 38 places; NothingOwned refills it to
    // the same size.
    std::vector<bool> buy = std::vector<bool>(38, false);
    LevelChoice choice;

    void SetUp() override {
        GameSession::Reset();
        NothingOwned();
        // Reads the fixture's vector at the time of the call, so a test can change an entry and
        // see the effect without setting the callback again. An index past the end counts as not
        // owned.
        choice.store = [this](size_t entry) { return entry < buy.size() && buy[entry]; };
    }
    // The menu has loaded the owned flags, and the store's list: nothing owned.
    void NothingOwned() {
        // The flags are optional, and false here means loaded and not owned, which differs from an
        // empty flag that has not been loaded.
        for (auto* flag : {&GameSession::ownsCharlie, &GameSession::ownsHospital, &GameSession::ownsEndless, &GameSession::ownsTrickOrTreat,
                           &GameSession::ownsDoubleTrouble, &GameSession::ownsGoodBoy}) {
            *flag = false;
        }
        buy.assign(38, false);
    }
    void TearDown() override { GameSession::Reset(); }

    // Looks a name up only among its own kind. Difficulties have no unlock rule, so that kind
    // falls through to false.
    bool Unlocked(ContentType kind, std::string_view name) const {
        switch (kind) {
        case ContentType::Level: return choice.IsLevelUnlocked(name);
        case ContentType::Enemy: return choice.IsEnemyUnlocked(name);
        case ContentType::Mode: return choice.IsModeUnlocked(name);
        case ContentType::Difficulty: break;
        }
        return false;
    }
};

// The unlock table as the store sells the content: each name, and the one flag or list
// entry that unlocks it.
TEST_F(LevelSelectionRulesTest, EachNameIsUnlockedByItsOwnFlagOrListEntryAndNothingElse) {
    // A row names one source of ownership: either a flag, with entry -1, or a null flag and the
    // index of an entry in the store's list.
    struct Case {
        ContentType kind;
        const char* name;
        std::optional<bool>* flag;
        int entry;
    };
    const Case cases[] = {
        {ContentType::Level, "HOSPITAL", &GameSession::ownsHospital, -1},
        {ContentType::Enemy, "charlie", &GameSession::ownsCharlie, -1},
        {ContentType::Enemy, "doubleenemy", &GameSession::ownsDoubleTrouble, -1},
        {ContentType::Mode, "endless", &GameSession::ownsEndless, -1},
        {ContentType::Mode, "trickortreat", &GameSession::ownsTrickOrTreat, -1},
        {ContentType::Level, "FOREST", nullptr, 0},
        {ContentType::Level, "Factory", nullptr, 1},
        {ContentType::Level, "HOSPITALv2", nullptr, 2},
        {ContentType::Enemy, "Witch", nullptr, 3},
        {ContentType::Enemy, "sceleton", nullptr, 4},
        {ContentType::Enemy, "Sorcerer", nullptr, 5},
        {ContentType::Enemy, "Demon", nullptr, 6},
        {ContentType::Enemy, "Rat", nullptr, 7},
        {ContentType::Enemy, "Freak", nullptr, 8},
        {ContentType::Enemy, "Eye", nullptr, 9},
        {ContentType::Enemy, "GhostW", nullptr, 10},
        {ContentType::Enemy, "Scarecrow", nullptr, 11},
        {ContentType::Enemy, "Scorpion", nullptr, 12},
        {ContentType::Level, "Schoolv2", nullptr, 14},
        {ContentType::Level, "MonsterHospital", nullptr, 17},
        {ContentType::Level, "MonsterCastle", nullptr, 18},
        {ContentType::Level, "DesertedForest", nullptr, 19},
        {ContentType::Level, "OldVillage", nullptr, 20},
        {ContentType::Level, "SkullsVillage", nullptr, 21},
        {ContentType::Level, "TheNewHospital", nullptr, 22},
        {ContentType::Level, "MilitaryDistrict", nullptr, 23},
        {ContentType::Level, "oldcity", nullptr, 26},
        {ContentType::Level, "garge", nullptr, 27},
        {ContentType::Enemy, "SANDBOX", nullptr, 37},
    };
    // Each row goes through three states: nothing owned, everything in the table except its own
    // key, then that key as well. For FOREST the second state turns on every list entry but 0 and
    // all the table's flags, and must still be locked; setting entry 0 then opens it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NothingOwned();
        EXPECT_FALSE(Unlocked(c.kind, c.name)) << "nothing owned";
        // Every other entry owned, and every other flag: still locked.
        for (size_t entry = 0; entry < buy.size(); ++entry) buy[entry] = static_cast<int>(entry) != c.entry;
        // Compares the flags by address, so a row's own flag stays false. A row without a flag
        // compares against null and gets all the table's flags turned on.
        for (const Case& other : cases) {
            if (other.flag && other.flag != c.flag) *other.flag = true;
        }
        if (c.flag) {
            EXPECT_FALSE(Unlocked(c.kind, c.name)) << "everything but its own flag";
            *c.flag = true;
        } else {
            EXPECT_FALSE(Unlocked(c.kind, c.name)) << "everything but its own entry";
            // The conversion to an unsigned index relies on rows without a flag having an entry of
            // 0 or more; the -1 rows take the other branch.
            buy[static_cast<size_t>(c.entry)] = true;
        }
        EXPECT_TRUE(Unlocked(c.kind, c.name));
    }
}

// Names are matched exactly and per kind: MANSION is an open level but mansion is not, and DARURO
// is open as a monster yet refused as a level.
TEST_F(LevelSelectionRulesTest, SomeNamesAreAlwaysOpenOthersNever) {
    for (const char* name : {"MANSION"}) EXPECT_TRUE(choice.IsLevelUnlocked(name)) << name;
    for (const char* name : {"DARURO", "CUSTOM_DARURO"}) EXPECT_TRUE(choice.IsEnemyUnlocked(name)) << name;
    for (const char* name : {"MODE_STANDARD", "PIXEL"}) EXPECT_TRUE(choice.IsModeUnlocked(name)) << name;

    // The whole list and three flags are turned on first, so the refusals below cannot be put down
    // to something not being owned.
    buy.assign(38, true);
    for (auto* flag : {&GameSession::ownsHospital, &GameSession::ownsCharlie, &GameSession::ownsGoodBoy}) *flag = true;
    EXPECT_FALSE(choice.IsLevelUnlocked("SCHOOL")) << "the coming-soon cell, whatever is owned";
    for (const char* name : {"", "Atlantis", "mansion", "DARURO"}) EXPECT_FALSE(choice.IsLevelUnlocked(name)) << "'" << name << "'";
    EXPECT_FALSE(choice.IsEnemyUnlocked("MANSION")) << "a level's name is no monster";
    EXPECT_FALSE(choice.IsModeUnlocked(""));
}

// Either source is enough for the dog, and an empty flag counts as not owned without blocking the
// list entry: empty with entry 15 set unlocks it, empty without it does not.
TEST_F(LevelSelectionRulesTest, TheDogComesWithGoodBoyOrTheStoresGoodBoyRow) {
    struct Case {
        std::optional<bool> goodBoy;
        bool entry15;
        bool unlocked;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {std::nullopt, true, true},
                          {std::nullopt, false, false}}; // a flag not loaded yet is no ownership
    for (const Case& c : cases) {
        GameSession::ownsGoodBoy = c.goodBoy;
        buy[15] = c.entry15;
        // The failure message prints an empty flag as 0, just like false, so the two look the same
        // there.
        EXPECT_EQ(choice.IsEnemyUnlocked("dog"), c.unlocked) << "Good Boy " << c.goodBoy.value_or(false) << ", entry 15 " << c.entry15;
    }
}

TEST_F(LevelSelectionRulesTest, EndlessAndTrickOrTreatPlayAtNormalOnlyOnceOwned) {
    struct Case {
        const char* what;
        int index;
        bool owned;
        Mode mode;
        Difficulty difficulty;
    };
    const Case cases[] = {
        {"endless owned", 1, true, Mode::ENDLESS, Difficulty::Normal},
        {"trick or treat owned", 2, true, Mode::HALLOWEEN, Difficulty::Normal},
        {"endless locked: the session keeps its mode and difficulty", 1, false, Mode::PIXEL, Difficulty::Hard},
        {"trick or treat locked", 2, false, Mode::PIXEL, Difficulty::Hard},
        {"pixel keeps the difficulty", 3, false, Mode::PIXEL, Difficulty::Hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::ownsEndless = GameSession::ownsTrickOrTreat = c.owned;
        // Starting from pixel and hard makes a write visible: an owned endless turns them into
        // endless and normal, while a locked one must leave both as they were.
        GameSession::mode = Mode::PIXEL;
        GameSession::difficulty = Difficulty::Hard;
        choice.SetMode(c.index);
        EXPECT_EQ(GameSession::mode, c.mode);
        EXPECT_EQ(GameSession::difficulty, c.difficulty);
        // Pixel, index 3, is always open. The level and the monster are never set in this test, so
        // their initial choices have to count as playable too.
        EXPECT_EQ(choice.IsPlayable(), c.owned || c.index == 3);
    }
}

TEST_F(LevelSelectionRulesTest, ALockedChoiceNeverReachesTheSessionAndGoingBackReenablesPlay) {
    // The index is the position on the strip, not the entry in the store's list: FOREST is 3 here
    // but entry 0 in the list.
    choice.SetLevel(3); // FOREST, not bought
    EXPECT_EQ(choice.lastChosenLevelName, "FOREST");
    EXPECT_EQ(GameSession::level, Level::Mansion);
    EXPECT_FALSE(choice.IsPlayable());
    choice.SetEnemy(5); // Witch, not bought
    EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
    // IsPlayable covers all the choices together, so returning to an open level is not enough
    // while the Witch is still shown.
    choice.SetLevel(0);
    EXPECT_FALSE(choice.IsPlayable()) << "the shown monster is still locked";
    choice.SetEnemy(0);
    EXPECT_TRUE(choice.IsPlayable());

    buy[0] = true;
    // Set to a known value other than FOREST, so the check below proves that the setter wrote this
    // field as well.
    GameSession::level2 = Level2::Mansion;
    choice.SetLevel(3);
    EXPECT_EQ(GameSession::level, Level::FOREST);
    EXPECT_EQ(GameSession::level2, Level2::FOREST) << "both level fields take the choice";

    choice.SetLevel(15); // SCHOOL: coming soon
    EXPECT_EQ(GameSession::level, Level::FOREST);
    EXPECT_FALSE(choice.IsPlayable());
    // The strip's positions run from 0 to 15, so 16 is the first one past the end. Such an index
    // clears the remembered name and blocks play, but the session keeps its last accepted level.
    for (int outside : {-1, 16, 99}) {
        choice.SetLevel(outside);
        EXPECT_EQ(choice.lastChosenLevelName, "") << outside;
        EXPECT_FALSE(choice.IsPlayable()) << outside;
    }
    EXPECT_EQ(GameSession::level, Level::FOREST);
}

// A rule about the combination, on top of the separate unlocks: the monster is owned through entry
// 37 and pixel is always open, yet the two together cannot be played. Going back to mode 0 lifts
// the block.
TEST_F(LevelSelectionRulesTest, TheSandboxMonsterPlaysOnlyTheStandardMode) {
    buy[37] = true;
    choice.SetEnemy(3);
    EXPECT_EQ(GameSession::enemy, Enemy::Sandbox);
    EXPECT_TRUE(choice.IsPlayable()) << "with the standard mode";
    choice.SetMode(3);
    EXPECT_FALSE(choice.IsPlayable()) << "pixel mode, though both are unlocked";
    choice.SetMode(0);
    EXPECT_TRUE(choice.IsPlayable());
}

TEST_F(LevelSelectionRulesTest, OnlyTheFiveDifficultiesAreTaken) {
    for (int index = 0; index < 5; ++index) {
        LevelChoice::SetDifficulty(index);
        EXPECT_EQ(GameSession::difficulty, static_cast<Difficulty>(index));
    }
    // The loop above ends on index 4, so Nightmare is what the session holds here. The -1 shows
    // that a bad index is ignored rather than moved to the nearest valid one, which would give
    // index 0.
    for (int outside : {-1, 5, 40}) {
        LevelChoice::SetDifficulty(outside);
        EXPECT_EQ(GameSession::difficulty, Difficulty::Nightmare) << outside;
    }
}

} // namespace
