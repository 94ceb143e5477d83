#pragma once
// What the coin store sells and for how much: the six main items, owned through their
// session flags and obscured keys, and the later items, owned through an entry of the
// store's `buy` list. The ids and prices are the ones the coin buttons and
// CoinsManager::BuyIfPossible use; the pages are where the store opens for an item.

#include "game/core/Enums.h"
#include "game/core/GameSession.h"
#include "game/core/PreferenceKeys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ng::StoreCatalog {

// Entries 0..37 of the `buy` list; a file from an older build may hold fewer.
inline constexpr size_t ListSize = 38;

struct MainItem {
    StoreItems item;
    std::string_view productId;
    std::optional<bool>* owned; // the session flag: empty until the menu loads it
    std::string_view key;       // obscured key holding 1 once owned
    int32_t price;              // coins
    int page;                   // the store page showing it
    std::string_view nameTerm;
};

inline constexpr std::array<MainItem, 6> MainItems{{
    {StoreItems::GOOD_BOY, "dog", &GameSession::ownsGoodBoy, ObscuredKeys::Dog, 300, 0, "Store_dog"},
    {StoreItems::CHARLIE, "charlie", &GameSession::ownsCharlie, ObscuredKeys::EnemyCharlie, 300, 1, "Store_charlie"},
    {StoreItems::HOSPITAL, "nightglass.hospital", &GameSession::ownsHospital, ObscuredKeys::HospitalLevel, 300, 2, "Store_hospital"},
    {StoreItems::ENDLESS, "endless", &GameSession::ownsEndless, ObscuredKeys::ModeEndless, 100, 3, "Store_endless"},
    {StoreItems::TRICK_OR_TREAT, "trickortreat", &GameSession::ownsTrickOrTreat, ObscuredKeys::ModeTrickOrTreat, 100, 4, "Store_trickortreat"},
    {StoreItems::DOUBLE_TROUBLE, "doubleenemy", &GameSession::ownsDoubleTrouble, ObscuredKeys::ModeDoubleEnemy, 100, 5, "Store_doubleenemy"},
}};

// A later item sold for coins: buying it sets its entry of the `buy` list.
struct ListItem {
    int index;
    std::string_view productId;
    int32_t price; // coins
    std::string_view nameTerm;
};

// Entries 13, 15, 24 and 25 (the bundles and the Good Boy row) are not sold for coins.
inline constexpr std::array<ListItem, 33> ListItems{{
    {0, "forest", 300, "Store_forest"},
    {1, "snow", 500, "Store_snow"},
    {2, "v2", 300, "Store_v2"},
    {3, "Witch", 300, "Store_Witch"},
    {4, "sceleton", 300, "Store_sceleton"},
    {5, "Sorcerer", 300, "Store_Sorcerer"},
    {6, "Demon", 400, "Store_Demon"},
    {7, "Rat", 400, "Store_Rat"},
    {8, "Freak", 500, "Store_Freak"},
    {9, "Eye", 500, "Store_Eye"},
    {10, "GhostW", 300, "Store_GhostW"},
    {11, "Scarecrow", 300, "Store_Scarecrow"},
    {12, "Scorpion", 300, "Store_Scorpion"},
    {14, "School", 500, "Store_School"},
    {17, "MonsterHospital", 500, "Store_MonsterHospital"},
    {18, "MonsterCastle", 500, "Store_MonsterCastle"},
    {19, "DesertedForest", 500, "Store_DesertedForest"},
    {20, "OldVillage", 500, "Store_OldVillage"},
    {21, "SkullsVillage", 500, "Store_SkullsVillage"},
    {22, "TheNewHospital", 500, "Store_TheNewHospital"},
    {23, "MilitaryDistrict", 500, "Store_MilitaryDistrict"},
    {26, "oldcity", 500, "Store_oldcity"},
    {27, "garge", 500, "Store_garge"},
    {28, "BusinessMan", 300, "Store_BusinessMan"},
    {29, "Girl2", 300, "Store_Girl2"},
    {30, "Prisoner", 300, "Store_Prisoner"},
    {31, "Rebel", 400, "Store_Rebel"},
    {32, "Soldier_Gas", 400, "Store_Soldier_Gas"},
    {33, "Knight", 400, "Store_Knight"},
    {34, "Warrior", 600, "Store_Warrior"},
    {35, "Witchcraft", 750, "Store_Witchcraft"},
    {36, "CatGirl", 900, "Store_CatGirl"},
    {37, "sandbox", 600, "Store_sandbox"},
}};

// The map rows 0..20 stand for list entries 17..37.
inline constexpr int FirstMapEntry = 17;
inline constexpr size_t MapRowCount = 21;

// A product sold for coins: its price, and the list entry it sets (none for a main item).
struct CoinPrice {
    int32_t price;
    std::optional<int> listIndex;
};

std::optional<CoinPrice> FindCoinPrice(std::string_view productId);
const MainItem* FindMainItem(std::string_view productId);
const MainItem& Main(StoreItems item);

} // namespace ng::StoreCatalog
