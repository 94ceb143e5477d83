#pragma once
// Reads a recipe from its JSON form (as written in content/sounds/). Unknown keys are
// errors, so a misspelt field is reported instead of silently doing nothing, and every
// number must be finite and within SoundRecipeLimits.h.

#include "engine/audio/synth/SoundRecipe.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ng {

// Throws std::runtime_error naming the offending field and the limit it passes.
SoundRecipe ReadSoundRecipe(const nlohmann::json& recipe);

// The same from the text of one recipe; nothing, with `error` saying why, when the text is
// no JSON, nests too deep or asks for more than the limits. Holds no state of its own.
std::optional<SoundRecipe> ParseSoundRecipe(std::string_view text, std::string& error);

// A variation's or recipe's "seed": a whole number from 0 to 2^32 - 1; throws otherwise.
uint32_t ReadSoundSeed(const nlohmann::json& seed, std::string_view where);

} // namespace ng
