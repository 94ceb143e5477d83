/*
 * Checks the message catalog against a hand-written account of which numbers are in use. Numbers
 * are looked up through FindMessage and FindMessageName, the whole catalog is walked for
 * duplicates, and the typed constants are turned into entries and compared with the listing. The
 * cases share no state, so their order does not matter.
 */
#include "game/core/MessageIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace ng {
namespace {

// Numbers that once meant something, or never did; a recorded session may still hold them.
constexpr int32_t UnusedIds[] = {0, 32, 33, 42, 50, 51, 54, 56};
// Adding an id 56 takes two edits: raise this and remove 56 from the list above, since either one
// alone still makes IsUnused(56) true.
constexpr int32_t HighestId = 55;

bool IsUnused(int32_t value) {
    return value > HighestId || std::find(std::begin(UnusedIds), std::end(UnusedIds), value) != std::end(UnusedIds);
}

TEST(MessageIds, EveryNumberUpToTheHighestIsEitherListedOrRetired) {
    for (int32_t value = -1; value <= HighestId + 10; ++value) {
        const bool listed = FindMessageName(value).has_value();
        // Exactly one side may be true. For 17 that is listed, for 32 it is IsUnused. The separate
        // test for negatives is needed because IsUnused(-1) is false.
        EXPECT_NE(listed, value < 0 || IsUnused(value)) << value;
    }
}

TEST(MessageIds, ValuesAndNamesAreUnique) {
    std::set<int32_t> values;
    std::set<std::string_view> names;
    for (const MessageCatalogEntry& entry : MessageCatalog) {
        EXPECT_TRUE(values.insert(entry.value).second) << "number used twice: " << entry.value;
        EXPECT_TRUE(names.insert(entry.name).second) << "name used twice: " << entry.name;
        EXPECT_FALSE(entry.name.empty()) << entry.value;
    }
}

TEST(MessageIds, CarryTheirPayloadKinds) {
    struct Case {
        int32_t value;
        std::string_view name;
        PayloadKind payload;
    };
    // The numbers are written out rather than taken from the constants, so renumbering a message
    // fails here. Text, Bool, Int and None each appear.
    const Case cases[] = {
        {3, "ShowFeedback", PayloadKind::Text},
        {5, "EnemyChasingChanged", PayloadKind::Bool},
        {8, "PotionCountdownStarted", PayloadKind::Int},
        {17, "PlayerCaught", PayloadKind::None},
        {31, "DoorTriggered", PayloadKind::Text},
        {46, "PortraitClicked", PayloadKind::Int},
        {55, "RunContinued", PayloadKind::None},
    };
    for (const Case& c : cases) {
        const auto entry = FindMessage(c.value);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(entry.has_value()) << c.name;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->payload, c.payload) << c.name;
    }
}

// What code posts (the constants) and what tools show (the listing) must be the same ids.
TEST(MessageIds, ListingAgreesWithTheConstants) {
    const MessageCatalogEntry fromConstants[] = {
        CatalogEntry(MessageIds::ShowFeedback),
        CatalogEntry(MessageIds::EnemyChasingChanged),
        CatalogEntry(MessageIds::PotionCountdownStarted),
        CatalogEntry(MessageIds::PlayerCaught),
        CatalogEntry(MessageIds::JournalEntryUnlocked),
        CatalogEntry(MessageIds::RunContinued),
    };
    for (const MessageCatalogEntry& expected : fromConstants) {
        const auto listed = FindMessage(expected.value);
        ASSERT_TRUE(listed.has_value()) << expected.name;
        EXPECT_EQ(listed->name, expected.name);
        EXPECT_EQ(listed->payload, expected.payload) << expected.name;
    }
    EXPECT_EQ(FindMessageName(MessageIds::MeatReachedDog.value), "MeatReachedDog");
    EXPECT_EQ(std::string_view(MessageIds::PlayerEscaped.name), "PlayerEscaped");
}

} // namespace
} // namespace ng
