#pragma once
// Cloth where a body wears it: a ragged hem of threads round the bottom of a robe.

#include "engine/core/Scene.h"

namespace ng::Prefabs {

// Hangs a hem ("Hem": a cloth kept stirring, drawn in the robe's colour) round the part
// named "Robe" of a built body, if it has one; a body without a robe is left as it is.
void AddRobeHem(Scene& scene, GameObject& body);

} // namespace ng::Prefabs
