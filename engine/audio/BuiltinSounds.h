#pragma once
// The game's own sounds: every *.json file of content/sounds/ lists groups with their
// settings and variations, each variation a synthesis recipe. They are made at start-up;
// no recorded audio ships with the game.
//
// A file:
//   { "recipes": { "knock": { ...recipe... } },          shared recipes, optional
//     "groups": [ { "name": "door", "volume": 0.8, "voiceLimit": 2,
//                   "stealOldest": false, "playlist": false, "pitchJitter": 0.05,
//                   "variations": [ { "name": "creak", "recipe": { ...recipe... } },
//                                   { "name": "knock2", "recipe": "knock", "seed": 7,
//                                     "volume": 1, "pitch": 1.1, "loop": false } ] } ] }
// Without a seed of its own a variation's noise is seeded from its group and name, so
// variations sharing a recipe still differ. A broken file or entry is logged with the
// file and the error and skipped; the rest loads.

#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundLoadReport.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace ng {

SoundLoadReport LoadBuiltinSounds(AudioManager& manager);
SoundLoadReport LoadSoundFile(AudioManager& manager, const std::filesystem::path& file);
// The same for a document held in memory (a sound section of another file); `source`
// names it in log lines.
SoundLoadReport LoadSoundDocument(AudioManager& manager, const nlohmann::json& document, std::string_view source);

} // namespace ng
