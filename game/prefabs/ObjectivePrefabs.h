#pragma once
// Brings a built level to life for a run: the bag objective and the tap handling, the
// money bags, the exit, the furniture that opens and the doors that slam. Run it once the
// level's objects exist (inside the level build or right after it); it finds them by the
// tags and names the level builder gives them:
//   - "MoneyBag" (tag): the bags, each with its trigger sphere;
//   - "ExitDoor" (name): the exit panel;
//   - "cupboard", "drawer", "wardrobe", "freezer", "suitcase" (names, tag "Furniture"):
//     a solid body with what it holds as a child;
//   - "ShuttingDoor" (name): a door root with its "DoorMesh" leaf.
// Objects already handled are left alone, so running it twice adds nothing.
//
// AddSprint builds the sprint button under a HUD root: "SprintButton" (Button, Animator,
// flash on the sprint potion) with its "Plus" marker, the "SprintCounter" text and the
// hidden "SprintOffer" panel (the video offer, wired by the ads side).

#include "engine/core/Scene.h"

namespace ng {
class SprintManager;
}

namespace ng::Prefabs {

void AddObjective(Scene& scene);
SprintManager* AddSprint(GameObject* hudRoot);

} // namespace ng::Prefabs
