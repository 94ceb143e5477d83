// What is owned, read the one way the menu's store and a command-line run both use: the
// main items' flags under the store's own keys, loaded only while not yet known.

#include "MenuTestScene.h"

#include "game/core/OwnedItems.h"
#include "game/progress/StoreCatalog.h"

#include <algorithm>

using namespace ng;

namespace {

using OwnedItemsTest = test::MenuTestScene;

TEST_F(OwnedItemsTest, TheFlagsAreReadUnderTheStoresKeysOnlyWhileNotKnown) {
    ASSERT_EQ(OwnedItems::MainItemFlags.size(), StoreCatalog::MainItems.size());
    for (const StoreCatalog::MainItem& item : StoreCatalog::MainItems) {
        SCOPED_TRACE(item.productId);
        const auto same = [&](const OwnedItems::MainItemFlag& flag) { return flag.owned == item.owned && flag.key == item.key; };
        EXPECT_TRUE(std::any_of(OwnedItems::MainItemFlags.begin(), OwnedItems::MainItemFlags.end(), same))
            << "read under the key the store writes";
    }

    Obscured().SetInt("ENEMY_CHARLIE", 1);
    Obscured().SetInt("DOG", 1);
    GameSession::ownsGoodBoy = false; // known already: a stored 1 does not change it here
    OwnedItems::LoadFlags();
    EXPECT_EQ(GameSession::ownsCharlie, std::optional<bool>(true));
    EXPECT_EQ(GameSession::ownsHospital, std::optional<bool>(false));
    EXPECT_EQ(GameSession::ownsGoodBoy, std::optional<bool>(false));
}

TEST_F(OwnedItemsTest, AShortListReadsAsNotOwnedBeyondItsEndAndNoListAsNone) {
    EXPECT_FALSE(OwnedItems::ReadList().has_value());
    ASSERT_TRUE(SaveFile::WriteBools(SaveFile::PathFor("savedGame99.gd"), {true, false, true}));
    const auto list = OwnedItems::ReadList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), OwnedItems::ListSize);
    EXPECT_TRUE((*list)[0] && (*list)[2]);
    EXPECT_EQ(std::count(list->begin(), list->end(), true), 2);
}

} // namespace
