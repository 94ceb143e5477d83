/*
 * Checks the conversion between enumeration numbers and their names in both directions. A shared
 * template walks the enumerations whose numbers run without a gap from zero to their count.
 * Separate tests pin chosen names to their saved numbers, and cover numbers without a name and
 * texts that must not parse. ToString answers UnknownName where Parse answers nullopt, so the two
 * failures are checked differently.
 */
#include "game/core/Enums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ng {
namespace {

// Takes a plain number so that the tests can also ask for values the enumeration does not have.
template <typename E>
std::string_view NameOfNumber(int32_t number) {
    return ToString(static_cast<E>(number));
}

// Every number below `count` has its own name, and reading the name back gives the number.
template <typename E>
void ExpectNamesRoundTrip(int32_t count) {
    // Holds views and not copies, so it relies on ToString returning text that outlives the loop.
    std::set<std::string_view> seen;
    for (int32_t number = 0; number < count; ++number) {
        const std::string_view name = NameOfNumber<E>(number);
        EXPECT_NE(name, UnknownName) << number;
        // insert() returns false in second when the name is already there, which means two numbers
        // share it and one could not be read back.
        EXPECT_TRUE(seen.insert(name).second) << "name used twice: " << name;
        EXPECT_EQ(Parse<E>(name), static_cast<E>(number)) << name;
    }
}

TEST(Enums, EveryNumberHasItsOwnNameThatParsesBack) {
    ExpectNamesRoundTrip<Mode>(ModeCount);
    ExpectNamesRoundTrip<Difficulty>(DifficultyCount);
    ExpectNamesRoundTrip<Enemy>(EnemyCount);
    ExpectNamesRoundTrip<Level>(LevelCount);
    // Level2 has no count of its own here and is walked with LevelCount, so the two enumerations
    // must stay the same length.
    ExpectNamesRoundTrip<Level2>(LevelCount);
    ExpectNamesRoundTrip<Platform>(PlatformCount);
    ExpectNamesRoundTrip<cam>(camCount);
    ExpectNamesRoundTrip<charcter>(charcterCount);
    // StoreItems is left out on purpose: number 5 has no name, so a walk from zero would fail
    // there. It has its own test below.
    ExpectNamesRoundTrip<ContentType>(ContentTypeCount);
}

// Saved numbers and the names they must keep, chosen at the ends of each enumeration and
// where a name is easy to "correct" by mistake.
TEST(Enums, SavedNumbersKeepTheirNames) {
    struct Case {
        std::string_view actual;
        std::string_view expected;
    };
    // The literals repeat the table deliberately. The round trip above would still pass if two
    // names swapped numbers, whereas these rows would not.
    const Case cases[] = {
        {NameOfNumber<Mode>(0), "STANDARD"},
        {NameOfNumber<Mode>(3), "PIXEL"},
        {NameOfNumber<Difficulty>(0), "Casual"},
        {NameOfNumber<Difficulty>(4), "Nightmare"},
        {NameOfNumber<Enemy>(0), "Daruro"},
        {NameOfNumber<Enemy>(4), "Sandbox"},
        {NameOfNumber<Enemy>(6), "Witch"},
        {NameOfNumber<Enemy>(7), "sceleton"},
        {NameOfNumber<Enemy>(9), "GhostW"},
        {NameOfNumber<Enemy>(15), "Eye"},
        {NameOfNumber<Level>(0), "Mansion"},
        {NameOfNumber<Level>(3), "School"},
        {NameOfNumber<Level>(4), "HOSPITALv2"},
        {NameOfNumber<Level>(5), "FOREST"},
        {NameOfNumber<Level>(8), "garge"},
        {NameOfNumber<Level>(16), "oldcity"},
        {NameOfNumber<Platform>(1), "Switch"},
        {NameOfNumber<Platform>(2), "PC"},
        {NameOfNumber<cam>(0), "fps"},
        {NameOfNumber<cam>(1), "third"},
        {NameOfNumber<charcter>(6), "Soldier_Gas"},
        {NameOfNumber<charcter>(11), "soon"},
        {NameOfNumber<ContentType>(0), "Level"},
        {NameOfNumber<ContentType>(3), "Difficulty"},
        {NameOfNumber<StoreItems>(0), "CHARLIE"},
        {NameOfNumber<StoreItems>(4), "TRICK_OR_TREAT"},
        {NameOfNumber<StoreItems>(6), "GOOD_BOY"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Covers numbers just below zero, at the count and at the ends of int32_t, so the lookup has to
// check both bounds. StoreItems 5 lies inside the range and 7 just past its last name.
TEST(Enums, NumbersWithoutAValueReadAsUnknown) {
    const std::string_view names[] = {
        NameOfNumber<Mode>(-1),          NameOfNumber<Mode>(ModeCount),
        NameOfNumber<Difficulty>(9),     NameOfNumber<Enemy>(EnemyCount),
        NameOfNumber<Level>(LevelCount), NameOfNumber<Level2>(LevelCount),
        NameOfNumber<Level2>(-5),        NameOfNumber<Platform>(PlatformCount),
        NameOfNumber<cam>(2),            NameOfNumber<charcter>(charcterCount),
        NameOfNumber<ContentType>(4),    NameOfNumber<StoreItems>(5),
        NameOfNumber<StoreItems>(7),     NameOfNumber<Enemy>(INT32_MIN),
        NameOfNumber<Level>(INT32_MAX),
    };
    for (std::string_view name : names) {
        EXPECT_EQ(name, UnknownName);
    }
}

TEST(Enums, StoreItemsSkipsTheRetiredNumber) {
    for (int32_t number : {0, 1, 2, 3, 4, 6}) {
        const std::string_view name = NameOfNumber<StoreItems>(number);
        EXPECT_NE(name, UnknownName) << number;
        EXPECT_EQ(Parse<StoreItems>(name), static_cast<StoreItems>(number)) << name;
    }
    // The gap must not be found by an empty name either.
    EXPECT_EQ(Parse<StoreItems>(""), std::nullopt);
}

TEST(Enums, Level2NamesEveryNumberLikeLevel) {
    // Compares the names number by number, so a level added or renamed in one enumeration has to
    // change in the other too.
    for (int32_t number = 0; number < LevelCount; ++number) {
        EXPECT_EQ(NameOfNumber<Level2>(number), NameOfNumber<Level>(number)) << number;
    }
}

TEST(Enums, ParseTakesOnlyExactNames) {
    EXPECT_EQ(Parse<Level>("Hospital"), Level::Hospital);
    EXPECT_EQ(Parse<Level>("HOSPITALv2"), Level::HOSPITALv2);

    // Near misses of Hospital: wrong case, one letter short, a space at either end. HOSPITAL is
    // also the start of HOSPITALv2, so matching by prefix would be caught. Unknown is what
    // ToString prints for a bad number and must not turn back into a value.
    const std::string_view rejected[] = {"", "Unknown", "hospital", "HOSPITAL", "Hospita", "Hospital ", " Hospital"};
    for (std::string_view name : rejected) {
        // The quotes make an empty name or an outer space visible in the failure message.
        EXPECT_EQ(Parse<Level>(name), std::nullopt) << '"' << name << '"';
        EXPECT_EQ(Parse<Level2>(name), std::nullopt) << '"' << name << '"';
    }
    // The stored spelling is sceleton, so the usual one must not be accepted.
    EXPECT_EQ(Parse<Enemy>("Skeleton"), std::nullopt);
    EXPECT_EQ(Parse<Mode>("standard"), std::nullopt);
}

TEST(Enums, ParseReadsANameFromLongerText) {
    // Keys are often cut out of a longer string; the view must not need a terminator.
    const std::string text = "level=FOREST;mode=ENDLESS";
    // "level=" fills positions 0 to 5, so FOREST starts at 6 and is 6 long. The semicolon is at 12
    // and "mode=" ends at 17, so ENDLESS starts at 18 and runs to the end.
    EXPECT_EQ(Parse<Level>(std::string_view(text).substr(6, 6)), Level::FOREST);
    EXPECT_EQ(Parse<Mode>(std::string_view(text).substr(18)), Mode::ENDLESS);
}

} // namespace
} // namespace ng
