#pragma once
// The dog's meat: the pieces lying on the spots the level builder placed (and the ones the
// player throws), the level's MeatManager, and the HUD's meat button with its key.

#include "engine/core/Scene.h"

namespace ng {
class Button;
}

namespace ng::Prefabs {

// A piece of meat (tag "Meat", layer "Interactable") centred on `position`: a drumstick
// the player can tap, on a physics body, with the volume in which the dog notices it.
GameObject* MeatPiece(Scene& scene, Vector3 position);
// A piece lying on the floor at `floorPoint`.
GameObject* MeatSpot(Scene& scene, Vector3 floorPoint);

// The level's MeatManager (on the player rig, which it throws from) and the meat button's
// press, key, caption and hiding. Call after the player rig and the eye HUD are built.
void AddMeat(Scene& scene, Button* meatButton);

} // namespace ng::Prefabs
