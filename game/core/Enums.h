/*
 * Defines the numbered choices of the game, most with a count constant that sizes the name table
 * in Enums.cpp. ToString and Parse convert between a value and its name through those tables.
 * Adding a value therefore means changing the enumerator list, the count and the table together.
 */
#pragma once
// The game's enumerations. Their numbers are saved in preferences and used as table keys,
// so a value keeps its number forever; new values go at the end.

#include "game/core/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ng {

enum class Mode : int32_t { STANDARD = 0, ENDLESS = 1, HALLOWEEN = 2, PIXEL = 3 };
// A count is the highest number plus one, which holds only while the numbers run from 0 without
// gaps.
inline constexpr int32_t ModeCount = 4;

// Also the index into the per-difficulty arrays of GameConfig.cpp: Hard = 3 picks the fourth
// entry. Raising the count without extending those arrays still compiles and leaves zeros or empty
// keys in the new place.
enum class Difficulty : int32_t { Casual = 0, Easy = 1, Normal = 2, Hard = 3, Nightmare = 4 };
inline constexpr int32_t DifficultyCount = 5;

enum class Enemy : int32_t {
    Daruro = 0,
    Charlie = 1,
    Dog = 2,
    Custom = 3,
    Sandbox = 4,
    Double = 5,
    Witch = 6,
    sceleton = 7,
    Sorcerer = 8,
    GhostW = 9,
    Scarecrow = 10,
    Scorpion = 11,
    Demon = 12,
    Rat = 13,
    Freak = 14,
    Eye = 15,
};
inline constexpr int32_t EnemyCount = 16;

enum class Level : int32_t {
    Mansion = 0,
    Hospital = 1,
    Metro = 2,
    School = 3,
    HOSPITALv2 = 4,
    FOREST = 5,
    Factory = 6,
    Schoolv2 = 7,
    garge = 8,
    MonsterHospital = 9,
    MonsterCastle = 10,
    DesertedForest = 11,
    OldVillage = 12,
    SkullsVillage = 13,
    TheNewHospital = 14,
    MilitaryDistrict = 15,
    oldcity = 16,
};
inline constexpr int32_t LevelCount = 17;

// The level selection menu and the score details screen keep their own copy of the
// levels; its numbers and names must stay those of Level.
enum class Level2 : int32_t {
    // The assertions in Enums.cpp compare only the last number with Level, so a change in the
    // middle of the list has to be matched by hand.
    Mansion = 0,
    Hospital = 1,
    Metro = 2,
    School = 3,
    HOSPITALv2 = 4,
    FOREST = 5,
    Factory = 6,
    Schoolv2 = 7,
    garge = 8,
    MonsterHospital = 9,
    MonsterCastle = 10,
    DesertedForest = 11,
    OldVillage = 12,
    SkullsVillage = 13,
    TheNewHospital = 14,
    MilitaryDistrict = 15,
    oldcity = 16,
};

enum class Platform : int32_t { Mobile = 0, Switch = 1, PC = 2 };
inline constexpr int32_t PlatformCount = 3;

enum class cam : int32_t { fps = 0, third = 1 };
inline constexpr int32_t camCount = 2;

enum class charcter : int32_t {
    male = 0,
    female = 1,
    BusinessMan = 2,
    Girl2 = 3,
    Prisoner = 4,
    Rebel = 5,
    Soldier_Gas = 6,
    Knight = 7,
    Warrior = 8,
    Witchcraft = 9,
    catgirl = 10,
    soon = 11,
};
inline constexpr int32_t charcterCount = 12;

// The enumerators share their names with the enumerations above; being scoped, ContentType::Level
// does not clash with the type Level.
enum class ContentType : int32_t { Level = 0, Enemy = 1, Mode = 2, Difficulty = 3 };
inline constexpr int32_t ContentTypeCount = 4;

// 5 belonged to an item that was withdrawn; its number is never reused.
enum class StoreItems : int32_t {
    CHARLIE = 0,
    HOSPITAL = 1,
    DOUBLE_TROUBLE = 2,
    ENDLESS = 3,
    TRICK_OR_TREAT = 4,
    // Jumps from 4 to 6, so the name table needs seven slots for six items, and looping over the
    // numbers would meet one that names nothing.
    GOOD_BOY = 6,
};

// The returned views point at string literals, so they stay valid for the whole run and need no
// copy.
std::string_view ToString(Mode value);
std::string_view ToString(Difficulty value);
std::string_view ToString(Enemy value);
std::string_view ToString(Level value);
std::string_view ToString(Level2 value);
std::string_view ToString(Platform value);
std::string_view ToString(cam value);
std::string_view ToString(charcter value);
std::string_view ToString(ContentType value);
std::string_view ToString(StoreItems value);

// The general template has no body, so each readable enumeration needs its own specialization,
// declared here so that callers see it before they use it.
template <> std::optional<Mode> Parse<Mode>(std::string_view name);
template <> std::optional<Difficulty> Parse<Difficulty>(std::string_view name);
template <> std::optional<Enemy> Parse<Enemy>(std::string_view name);
template <> std::optional<Level> Parse<Level>(std::string_view name);
template <> std::optional<Level2> Parse<Level2>(std::string_view name);
template <> std::optional<Platform> Parse<Platform>(std::string_view name);
template <> std::optional<cam> Parse<cam>(std::string_view name);
template <> std::optional<charcter> Parse<charcter>(std::string_view name);
template <> std::optional<ContentType> Parse<ContentType>(std::string_view name);
template <> std::optional<StoreItems> Parse<StoreItems>(std::string_view name);

} // namespace ng
