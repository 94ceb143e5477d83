/*
 * Turns the enumerations into text and back. Both directions share one table per set of names,
 * indexed by the enumerator's number: ToString goes through NameOf, which answers "Unknown" for a
 * number without a name, and Parse goes through ValueOf, which answers nullopt for a text without
 * a match. A new value needs its name in the slot of its number.
 */
#include "game/core/Enums.h"

namespace ng {
namespace {

using detail::NameOf;
using detail::NameTable;
using detail::ValueOf;

// The order must follow the numbers of the enumeration. The assertions below only check that no
// slot is empty, so two swapped names would still compile.
constexpr NameTable<ModeCount> modeNames{"STANDARD", "ENDLESS", "HALLOWEEN", "PIXEL"};

constexpr NameTable<DifficultyCount> difficultyNames{"Casual", "Easy", "Normal", "Hard", "Nightmare"};

// Parse compares exact spelling and case: "sceleton" gives Enemy::sceleton, while "Sceleton" gives
// nullopt.
constexpr NameTable<EnemyCount> enemyNames{
    "Daruro",   "Charlie", "Dog",       "Custom",   "Sandbox", "Double", "Witch", "sceleton",
    "Sorcerer", "GhostW",  "Scarecrow", "Scorpion", "Demon",   "Rat",    "Freak", "Eye",
};

// Level2 reads from this table too.
constexpr NameTable<LevelCount> levelNames{
    "Mansion",          "Hospital",       "Metro",      "School",        "HOSPITALv2",
    "FOREST",           "Factory",        "Schoolv2",   "garge",         "MonsterHospital",
    "MonsterCastle",    "DesertedForest", "OldVillage", "SkullsVillage", "TheNewHospital",
    "MilitaryDistrict", "oldcity",
};

constexpr NameTable<PlatformCount> platformNames{"Mobile", "Switch", "PC"};

constexpr NameTable<camCount> camNames{"fps", "third"};

constexpr NameTable<charcterCount> charcterNames{
    "male",        "female", "BusinessMan", "Girl2",      "Prisoner", "Rebel",
    "Soldier_Gas", "Knight", "Warrior",     "Witchcraft", "catgirl",  "soon",
};

constexpr NameTable<ContentTypeCount> contentTypeNames{"Level", "Enemy", "Mode", "Difficulty"};

// Sized by the highest number plus one, 6 + 1 = 7, not by the six items. The empty slot holds the
// place of 5 and keeps GOOD_BOY at 6, which is also why this table has no AllNamed check.
constexpr NameTable<7> storeItemNames{
    "CHARLIE", "HOSPITAL", "DOUBLE_TROUBLE", "ENDLESS", "TRICK_OR_TREAT", "", "GOOD_BOY",
};

// A table with fewer names than its count still compiles, with empty views in the last slots;
// these checks turn that into a build error.
static_assert(detail::AllNamed(modeNames));
static_assert(detail::AllNamed(difficultyNames));
static_assert(detail::AllNamed(enemyNames));
static_assert(detail::AllNamed(levelNames));
static_assert(detail::AllNamed(platformNames));
static_assert(detail::AllNamed(camNames));
static_assert(detail::AllNamed(charcterNames));
static_assert(detail::AllNamed(contentTypeNames));

// Level2 only stays a copy of Level while every number means the same level.
static_assert(static_cast<int32_t>(Level2::oldcity) == static_cast<int32_t>(Level::oldcity));
// Ties the end of Level2 to the count: if a level is added to Level and LevelCount becomes 18, the
// build stops here until Level2 follows, since 16 is no longer the last number.
static_assert(static_cast<int32_t>(Level2::oldcity) == LevelCount - 1);

} // namespace

std::string_view ToString(Mode value) { return NameOf(modeNames, value); }
std::string_view ToString(Difficulty value) { return NameOf(difficultyNames, value); }
std::string_view ToString(Enemy value) { return NameOf(enemyNames, value); }
std::string_view ToString(Level value) { return NameOf(levelNames, value); }
std::string_view ToString(Level2 value) { return NameOf(levelNames, value); }
std::string_view ToString(Platform value) { return NameOf(platformNames, value); }
std::string_view ToString(cam value) { return NameOf(camNames, value); }
std::string_view ToString(charcter value) { return NameOf(charcterNames, value); }
std::string_view ToString(ContentType value) { return NameOf(contentTypeNames, value); }
std::string_view ToString(StoreItems value) { return NameOf(storeItemNames, value); }

// The enumeration is passed to ValueOf explicitly because it appears only in the return type and
// can't be deduced from the arguments.
template <> std::optional<Mode> Parse<Mode>(std::string_view name) {
    return ValueOf<Mode>(modeNames, name);
}
template <> std::optional<Difficulty> Parse<Difficulty>(std::string_view name) {
    return ValueOf<Difficulty>(difficultyNames, name);
}
template <> std::optional<Enemy> Parse<Enemy>(std::string_view name) {
    return ValueOf<Enemy>(enemyNames, name);
}
template <> std::optional<Level> Parse<Level>(std::string_view name) {
    return ValueOf<Level>(levelNames, name);
}
template <> std::optional<Level2> Parse<Level2>(std::string_view name) {
    return ValueOf<Level2>(levelNames, name);
}
template <> std::optional<Platform> Parse<Platform>(std::string_view name) {
    return ValueOf<Platform>(platformNames, name);
}
template <> std::optional<cam> Parse<cam>(std::string_view name) {
    return ValueOf<cam>(camNames, name);
}
template <> std::optional<charcter> Parse<charcter>(std::string_view name) {
    return ValueOf<charcter>(charcterNames, name);
}
template <> std::optional<ContentType> Parse<ContentType>(std::string_view name) {
    return ValueOf<ContentType>(contentTypeNames, name);
}
// An empty text is refused before the search, so it can't match the empty slot and come back as
// number 5.
template <> std::optional<StoreItems> Parse<StoreItems>(std::string_view name) {
    return ValueOf<StoreItems>(storeItemNames, name);
}

} // namespace ng
