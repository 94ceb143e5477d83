#pragma once
// The level's small helpers around the HUD: the captions at the bottom of the screen
// ("Captions", two lines "CaptionLine0" at the bottom and "CaptionLine1" above it), the
// screen kept awake through the level, and the Z key's screenshots (keyboard play only).

#include "engine/core/Scene.h"

namespace ng {
class Captions;
}

namespace ng::Prefabs {

Captions* AddCaptions(GameObject* hudRoot);
void AddLevelHelpers(Scene& scene, GameObject* hudRoot);

} // namespace ng::Prefabs
