#pragma once
// Reads a recipe from its JSON form (as written in content/sounds/). Unknown keys are
// errors, so a misspelt field is reported instead of silently doing nothing.

#include "engine/audio/synth/SoundRecipe.h"

#include <nlohmann/json_fwd.hpp>

namespace ng {

// Throws std::runtime_error naming the offending field.
SoundRecipe ReadSoundRecipe(const nlohmann::json& recipe);

} // namespace ng
