#pragma once
// Every sound the game's code asks for by name, in one place: the built-in recipes must
// provide each of these (a test holds them to it). An empty variation means the game plays
// the group without naming one, so the group needs at least one variation.

#include <string_view>

namespace ng {

struct BuiltinSoundName {
    std::string_view group;
    std::string_view variation;
};

inline constexpr BuiltinSoundName BuiltinSoundNames[] = {
    // Props, pickups and scripted events.
    {"fx", "takeIt"},
    {"fx", "paper"},
    {"fx", "eye"},
    {"fx", "gulp"},
    {"fx", "cupboardOpen"},
    {"fx", "doorSlam"},
    {"fx", "saw"},
    {"fx", "teleportJump"},
    {"fx", "teleportLoop"},
    {"fx", "printer"},
    {"fx", "rickroll"},
    {"fx", "telephonering"},
    {"fx", "phonePutDown"},
    {"fx", "bulb"},
    {"fx", "bulb_break"},
    {"fx", "static"},
    {"fx", "lightning"},
    {"fx", "candleBreath"},
    {"fx", "musicBox"},
    {"fx", "frenchSong"},
    {"fx", "eatingRats"},
    // Monsters: attacks, the dog, the running pumpkin, the custom monster's voice.
    {"Enemy", "shout"},
    {"Enemy", "charlieShout"},
    {"DogFx", "attack"},
    {"DogFx", "eat"},
    {"DogFx", "meatThrow"},
    {"DogFx", "meatCollect"},
    {"Halloween", "pumpkinSit"},
    {"Halloween", "pumpkinRun"},
    {"CustomDaruro", "customSound"},
    {"CustomDaruro", ""},
    // Monster voices repeated while the monster shares the player's floor.
    {"mmm", ""},
    {"Charlie", ""},
    {"Dog", ""},
    {"Witch", ""},
    // The player.
    {"breathe", ""},
    {"footsteps", ""},
    // Furniture and doors, each played as a whole group.
    {"door", ""},
    {"cupboard", ""},
    {"freezer", ""},
    {"drawer", ""},
    {"JackO", ""},
    {"Piano", ""},
    {"shakingClose", ""},
    {"shakingFar", ""},
    // Atmosphere for trigger volumes and random one-shots placed in levels.
    {"Hospital", ""},
    {"scream", ""},
    {"whispers", ""},
    {"creak", ""},
    {"knock", ""},
    // Story chats, menus and music.
    {"Intro", "typing"},
    {"Chat", "typing"},
    {"Chat", "mmm"},
    {"Chat", "mmmCharlie"},
    {"Menu", "Menu"},
    {"Music", ""},
};

} // namespace ng
