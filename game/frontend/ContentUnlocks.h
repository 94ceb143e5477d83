#pragma once
// The level selection's content: every entry of its strips is known by a fixed text, its
// content name. A strip's settled index turns into a name through the tables below, the
// name into a session value; an index outside a table gives the empty name, which matches
// nothing and is never unlocked. Each name is unlocked by an owned flag of the session, an
// entry of the coin store's ownership list, both (the dog), or always or never.

#include "game/core/Enums.h"
#include "game/core/GameSession.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace ng::ContentUnlocks {

// Whether entry n of the coin store's ownership list (`buy[n]`) is owned. An empty
// function, or an entry the list does not hold, owns nothing.
using StoreList = std::function<bool(size_t entry)>;

// What unlocks one name. An owned flag not loaded yet counts as not owned.
struct Unlock {
    bool always = false;
    std::optional<bool>* flag = nullptr; // a main item's owned flag
    int entry = -1;                      // buy[entry]
};

inline constexpr Unlock Always{true};
inline constexpr Unlock Never{};
constexpr Unlock Owned(std::optional<bool>* flag) { return {false, flag, -1}; }
constexpr Unlock Bought(int entry) { return {false, nullptr, entry}; }

struct ModeEntry {
    std::string_view name;
    Mode mode;
    Unlock unlock;
};

struct LevelEntry {
    std::string_view name;
    std::optional<Level> level; // none: a cell that announces later levels
    Unlock unlock;
    std::string_view nameTerm; // the level's name as its picture shows it; empty: none
};

struct EnemyEntry {
    std::string_view name;
    Enemy enemy;
    Unlock unlock;
};

inline constexpr std::array<ModeEntry, 4> Modes{{
    {"MODE_STANDARD", Mode::STANDARD, Always},
    {"endless", Mode::ENDLESS, Owned(&GameSession::ownsEndless)},
    {"trickortreat", Mode::HALLOWEEN, Owned(&GameSession::ownsTrickOrTreat)},
    {"PIXEL", Mode::PIXEL, Always},
}};

inline constexpr std::string_view ComingSoonLevel = "SCHOOL";

inline constexpr std::array<LevelEntry, 16> Levels{{
    {"MANSION", Level::Mansion, Always, "Level_MANSION"},
    {"HOSPITAL", Level::Hospital, Owned(&GameSession::ownsHospital), "Level_HOSPITAL"},
    {"HOSPITALv2", Level::HOSPITALv2, Bought(2), "Level_HOSPITALv2"},
    {"FOREST", Level::FOREST, Bought(0), "Level_FOREST"},
    {"Factory", Level::Factory, Bought(1), "Level_Factory"},
    {"Schoolv2", Level::Schoolv2, Bought(14), "Level_Schoolv2"},
    {"garge", Level::garge, Bought(27), "Level_garge"},
    {"MonsterHospital", Level::MonsterHospital, Bought(17), "Level_MonsterHospital"},
    {"MonsterCastle", Level::MonsterCastle, Bought(18), "Level_MonsterCastle"},
    {"DesertedForest", Level::DesertedForest, Bought(19), "Level_DesertedForest"},
    {"OldVillage", Level::OldVillage, Bought(20), "Level_OldVillage"},
    {"SkullsVillage", Level::SkullsVillage, Bought(21), "Level_SkullsVillage"},
    {"TheNewHospital", Level::TheNewHospital, Bought(22), "Level_TheNewHospital"},
    {"MilitaryDistrict", Level::MilitaryDistrict, Bought(23), "Level_MilitaryDistrict"},
    {"oldcity", Level::oldcity, Bought(26), "Level_oldcity"},
    {ComingSoonLevel, std::nullopt, Never, {}},
}};

// The dog is unlocked by its main item or by the store's Good Boy row.
inline constexpr Unlock DogUnlock{false, &GameSession::ownsGoodBoy, 15};

inline constexpr std::array<EnemyEntry, 15> Enemies{{
    {"DARURO", Enemy::Daruro, Always},
    {"charlie", Enemy::Charlie, Owned(&GameSession::ownsCharlie)},
    {"dog", Enemy::Dog, DogUnlock},
    {"SANDBOX", Enemy::Sandbox, Bought(37)},
    {"doubleenemy", Enemy::Double, Owned(&GameSession::ownsDoubleTrouble)},
    {"Witch", Enemy::Witch, Bought(3)},
    {"sceleton", Enemy::sceleton, Bought(4)},
    {"Sorcerer", Enemy::Sorcerer, Bought(5)},
    {"GhostW", Enemy::GhostW, Bought(10)},
    {"Scarecrow", Enemy::Scarecrow, Bought(11)},
    {"Scorpion", Enemy::Scorpion, Bought(12)},
    {"Demon", Enemy::Demon, Bought(6)},
    {"Rat", Enemy::Rat, Bought(7)},
    {"Freak", Enemy::Freak, Bought(8)},
    {"Eye", Enemy::Eye, Bought(9)},
}};

// The player's own monster: always unlocked, though no index of the strip names it.
inline constexpr EnemyEntry CustomEnemy{"CUSTOM_DARURO", Enemy::Custom, Always};

// The entry at a strip's index; nothing outside the table.
const ModeEntry* ModeAt(int index);
const LevelEntry* LevelAt(int index);
const EnemyEntry* EnemyAt(int index);
// The entry of a content name; nothing for a name the table does not hold.
const ModeEntry* FindMode(std::string_view name);
const LevelEntry* FindLevel(std::string_view name);
const EnemyEntry* FindEnemy(std::string_view name);

bool IsUnlocked(const Unlock& unlock, const StoreList& store);
bool IsModeUnlocked(std::string_view name, const StoreList& store);
bool IsLevelUnlocked(std::string_view name, const StoreList& store);
bool IsEnemyUnlocked(std::string_view name, const StoreList& store);

} // namespace ng::ContentUnlocks
