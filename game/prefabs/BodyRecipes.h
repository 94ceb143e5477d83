#pragma once
// The bodies kept in code: the plain standing figure a monster without a body of its own
// stands as, and the player's. The monsters' own bodies come with their data
// (MonsterCatalog).

#include "game/monsters/BodyRecipe.h"

namespace ng::Prefabs {

// Legs, trunk, arms and a head: the stand-in for a monster whose body could not be read.
const BodyRecipe& PlainFigureRecipe();
// The player's own body, headless: it is worn under the first-person camera.
const BodyRecipe& PlayerBodyRecipe();

} // namespace ng::Prefabs
