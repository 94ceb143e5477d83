// A run chosen on the command line: read from "key=value" pairs, then put into the session
// by the level selection's rules against what the stores say is owned.

#include "FlowTestScene.h"

#include "engine/platform/SaveFile.h"
#include "engine/platform/Storage.h"
#include "game/frontend/MenuChoice.h"

#include <functional>
#include <string>
#include <vector>

using namespace ng;

namespace {

// Checks MenuChoice in two stages: Parse turns the command line text into four strings, and Apply
// resolves them against the session and the stores. Ownership comes from two places, obscured
// integer keys written by Own and the bool list in a save file written by Bought, and both have to
// be in place before Apply runs. Session and storage are shared static state, so the table test
// sets both back at the top of each case. A refused choice must name its reason and leave the
// session as it was.
class MenuChoiceTest : public test::FlowTestScene {
protected:
    static void Own(std::string_view key) { Storage::Current().Obscured().SetInt(key, 1); }
    static void Bought(std::vector<int> entries) {
        // The whole list is rewritten on every call, so a second call replaces the first instead
        // of adding to it, and an empty one leaves nothing bought. Entries index 38 flags, so they
        // must lie in 0 to 37; the Sandbox case uses the last one.
        std::vector<bool> list(38, false);
        for (int entry : entries) list[static_cast<size_t>(entry)] = true;
        ASSERT_TRUE(SaveFile::WriteBools(SaveFile::PathFor("savedGame99.gd"), list));
    }
};

TEST_F(MenuChoiceTest, PairsAreReadInAnyOrderAndBadOnesAreNamed) {
    struct Case {
        const char* text;
        bool read;
        MenuChoice::Choice choice;
        const char* error;
    };
    const Case cases[] = {
        {"level=Hospital,enemy=Charlie,mode=ENDLESS,difficulty=Hard", true, {"Hospital", "Charlie", "ENDLESS", "Hard"}, ""},
        {" difficulty = Easy , level=Mansion", true, {"Mansion", "", "", "Easy"}, ""},
        {"", true, {}, ""},
        {"colour=red", false, {}, "unknown key 'colour'"},
        {"level", false, {}, "'level' is not key=value"},
        {"level=Mansion,level=Hospital", false, {}, "'level' is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto choice = MenuChoice::Parse(c.text, error);
        ASSERT_EQ(choice.has_value(), c.read) << error;
        // Keys missing from the text must come back as empty strings: " difficulty = Easy ,
        // level=Mansion" gives an empty enemy and mode, with the blanks around names and values
        // trimmed.
        if (choice) {
            EXPECT_EQ(choice->level, c.choice.level);
            EXPECT_EQ(choice->enemy, c.choice.enemy);
            EXPECT_EQ(choice->mode, c.choice.mode);
            EXPECT_EQ(choice->difficulty, c.choice.difficulty);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST_F(MenuChoiceTest, OwnedChoicesAreTakenLockedAndUnknownOnesRefusedWithTheirName) {
    struct Case {
        const char* what;
        MenuChoice::Choice choice;
        std::function<void()> owned;
        const char* error; // empty: accepted
        Level level = Level::Mansion;
        Enemy enemy = Enemy::Daruro;
        Mode mode = Mode::STANDARD;
        Difficulty difficulty = Difficulty::Normal;
    };
    const auto nothing = [] {};
    // Cases that leave out the trailing fields expect the defaults of the struct, which are also
    // the session's values after a reset.
    const Case cases[] = {
        {"the open content", {"Mansion", "Daruro", "PIXEL", "Hard"}, nothing, "", Level::Mansion, Enemy::Daruro, Mode::PIXEL,
         Difficulty::Hard},
        {"a locked monster", {"", "Charlie", "", ""}, nothing, "Charlie is locked: buy it in the store"},
        {"a bought monster", {"", "Charlie", "", ""}, [] { Own("ENEMY_CHARLIE"); }, "", Level::Mansion, Enemy::Charlie},
        {"a locked level", {"Hospital", "", "", ""}, nothing, "Hospital is locked: buy it in the store"},
        {"a level from the store's list", {"FOREST", "", "", "Easy"}, [] { Bought({0}); }, "", Level::FOREST, Enemy::Daruro,
         Mode::STANDARD, Difficulty::Easy},
        {"the dog by the Good Boy row", {"", "Dog", "", ""}, [] { Bought({15}); }, "", Level::Mansion, Enemy::Dog},
        {"a locked mode", {"", "", "ENDLESS", ""}, nothing, "ENDLESS is locked: buy it in the store"},
        {"endless plays at Normal", {"", "", "ENDLESS", "Hard"}, [] { Own("MODE_ENDLESS"); }, "", Level::Mansion, Enemy::Daruro,
         Mode::ENDLESS, Difficulty::Normal},
        {"Sandbox outside the standard mode", {"", "Sandbox", "PIXEL", ""}, [] { Bought({37}); }, "the Sandbox monster plays only"},
        {"a level the selection does not offer", {"Metro", "", "", ""}, nothing, "offers no level Metro"},
        {"the player's own monster", {"", "Custom", "", ""}, nothing, "offers no monster Custom"},
        {"an unknown name", {"", "Vampire", "", ""}, nothing, "unknown monster 'Vampire'"},
        {"an unknown difficulty", {"", "", "", "Insane"}, nothing, "unknown difficulty 'Insane'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession::Reset();
        // What a case buys goes into storage and would outlast it, so both keys and the list are
        // cleared before c.owned() grants this case's purchases.
        Storage::Current().Obscured().SetInt("ENEMY_CHARLIE", 0);
        Storage::Current().Obscured().SetInt("MODE_ENDLESS", 0);
        Bought({});
        c.owned();
        // Casual is not what a blank difficulty would give by default in the table, so it shows
        // whether Apply left the session's value alone.
        GameSession::difficulty = Difficulty::Casual;
        std::string error;
        const bool accepted = MenuChoice::Apply(c.choice, error);
        if (std::string_view(c.error).empty()) {
            ASSERT_TRUE(accepted) << error;
            EXPECT_EQ(GameSession::level, c.level);
            EXPECT_EQ(GameSession::enemy, c.enemy);
            EXPECT_EQ(GameSession::mode, c.mode);
            // A blank difficulty must keep Casual. A named one is compared with the table, which
            // can differ from the request: ENDLESS with Hard ends at Normal.
            EXPECT_EQ(GameSession::difficulty, c.choice.difficulty.empty() ? Difficulty::Casual : c.difficulty);
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // Nothing of a refused choice stays in the session.
            EXPECT_EQ(GameSession::level, Level::Mansion);
            EXPECT_EQ(GameSession::enemy, Enemy::Daruro);
            EXPECT_EQ(GameSession::mode, Mode::STANDARD);
            EXPECT_EQ(GameSession::difficulty, Difficulty::Casual);
        }
    }
}

TEST_F(MenuChoiceTest, ASessionValueLeftAsItIsMustBeOwnedToo) {
    GameSession::enemy = Enemy::Witch; // set elsewhere, never bought
    std::string error;
    // The choice names only the level, so the monster comes from the session; Apply has to check
    // the combination it ends up with, not just the names it was given.
    EXPECT_FALSE(MenuChoice::Apply({"Mansion", "", "", ""}, error));
    EXPECT_NE(error.find("Witch is locked"), std::string::npos) << error;
}

} // namespace
