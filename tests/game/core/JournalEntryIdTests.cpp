/*
 * Pins the numbers and names of the journal entries, which are saved by number. One test walks all
 * numbers and checks that name and number lead to each other, a second fixes the borders of each
 * group, and a third covers numbers and texts outside the journal. The walk alone would not notice
 * entries that moved, because a moved entry still has a unique name that parses back.
 */
#include "game/core/JournalEntryId.h"

#include <gtest/gtest.h>

#include <set>

namespace ng {
namespace {

TEST(JournalEntryId, EveryNumberHasItsOwnNameThatParsesBack) {
    // Collects the names seen so far. A repeated name would make Parse return the same entry for
    // two numbers.
    std::set<std::string_view> seen;
    for (int32_t number = 0; number < JournalEntryCount; ++number) {
        const auto entry = static_cast<JournalEntryId>(number);
        const std::string_view name = ToString(entry);
        EXPECT_NE(name, UnknownName) << number;
        EXPECT_TRUE(seen.insert(name).second) << "name used twice: " << name;
        EXPECT_EQ(Parse<JournalEntryId>(name), entry) << name;
    }
}

// The first and last entry of every group, where a shifted number would show.
TEST(JournalEntryId, GroupsStartAndEndAtTheirSavedNumbers) {
    // The number and the name are written out by hand, so that neither is derived from the
    // enumeration under test.
    struct Case {
        JournalEntryId entry;
        int32_t number;
        std::string_view name;
    };
    // The groups follow each other without a gap: the personal notes take 11 to 20, so DARURO_1 is
    // 21. An entry inserted into a group would shift everything behind it and show up in the next
    // row.
    const Case cases[] = {
        {JournalEntryId::BASEMENT_KEY, 0, "BASEMENT_KEY"},
        {JournalEntryId::PILLS2, 2, "PILLS2"},
        {JournalEntryId::SAFE_CODE, 10, "SAFE_CODE"},
        {JournalEntryId::PERSONAL_NOTE_1, 11, "PERSONAL_NOTE_1"},
        {JournalEntryId::PERSONAL_NOTE_10, 20, "PERSONAL_NOTE_10"},
        {JournalEntryId::DARURO_1, 21, "DARURO_1"},
        {JournalEntryId::DARURO_6, 26, "DARURO_6"},
        {JournalEntryId::SPIRITS, 27, "SPIRITS"},
        {JournalEntryId::SECRET_ROOM, 34, "SECRET_ROOM"},
        {JournalEntryId::CHARLIE_1, 35, "CHARLIE_1"},
        {JournalEntryId::CHARLIE_6, 40, "CHARLIE_6"},
        {JournalEntryId::HOSPITAL_BODIES, 41, "HOSPITAL_BODIES"},
        {JournalEntryId::HOSPITAL_SHOWERS, 48, "HOSPITAL_SHOWERS"},
        {JournalEntryId::HOSPITAL_BAG_1, 49, "HOSPITAL_BAG_1"},
        {JournalEntryId::HOSPITAL_BAG_10, 58, "HOSPITAL_BAG_10"},
        {JournalEntryId::POTION_BLIND, 59, "POTION_BLIND"},
        {JournalEntryId::POTION_MORE_EYES, 64, "POTION_MORE_EYES"},
        {JournalEntryId::SCHOOL_BAG_1, 65, "SCHOOL_BAG_1"},
        {JournalEntryId::SCHOOL_BAG_10, 74, "SCHOOL_BAG_10"},
        {JournalEntryId::GOOD_BOY_1, 75, "GOOD_BOY_1"},
        {JournalEntryId::GOOD_BOY_6, 80, "GOOD_BOY_6"},
    };
    for (const Case& c : cases) {
        // Two separate links are checked: the enumerator has the saved number, and the saved
        // number prints the expected name. The name table could be shifted while the enumerators
        // are still right.
        EXPECT_EQ(static_cast<int32_t>(c.entry), c.number) << c.name;
        EXPECT_EQ(ToString(static_cast<JournalEntryId>(c.number)), c.name) << c.number;
    }
}

TEST(JournalEntryId, NumbersPastTheJournalReadAsUnknown) {
    // JournalEntryCount is the first number past the walk above, so a bound that is off by one
    // fails here.
    for (int32_t number : {-1, JournalEntryCount, 255}) {
        EXPECT_EQ(ToString(static_cast<JournalEntryId>(number)), UnknownName) << number;
    }
    // One past the last personal note, a name in the wrong case and a name with a prefix must all
    // be refused, as must the text that ToString gives for a bad number.
    for (std::string_view name : {"", "Unknown", "PERSONAL_NOTE_11", "basement_key", "journal_PILLS"}) {
        EXPECT_EQ(Parse<JournalEntryId>(name), std::nullopt) << name;
    }
}

} // namespace
} // namespace ng
