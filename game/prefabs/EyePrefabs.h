#pragma once
// The eyes of a level: the pickups on the spots the level builder placed, the level's eye
// stock, the HUD's eye button with its counters, the look through the monster's eyes, and
// the monster cameras it switches.

#include "engine/core/Scene.h"

namespace ng {
class Button;
class EyeButton;
class EyesCounterLabel;
class Vision;
}

namespace ng::Prefabs {

// Makes every object tagged "eyes" a pickup (its look and the Eye behaviour) and adds the
// level's EyesManager. Call after the eye spots and the furniture are placed.
void AddEyes(Scene& scene);

struct EyeHud {
    GameObject* root = nullptr;        // "EyeHud"
    Vision* vision = nullptr;          // switched off until the monster wakes
    EyeButton* eyeButton = nullptr;
    Button* button = nullptr;          // the eye button itself
    Button* cancelButton = nullptr;    // ends a look early; shown only during one
    Button* meatButton = nullptr;      // the dog's meat; its press belongs to the meat logic
    EyesCounterLabel* counter = nullptr;
};

// The eye part of the HUD under `hudRoot` (an object of the level's HUD canvas): the eye
// button with its count and its "get more eyes" invitation, the meat button and count,
// the cancel button, and the Vision behind the eye button, wired to the more-eyes window
// and the pause logic.
EyeHud AddEyeHud(GameObject* hudRoot);

// Gives every monster camera ("EnemyCamera" under each object tagged "Enemy", switched off
// or not) its EnemyCameraSettings. Call after the monsters are created.
void AddEnemyCameras(Scene& scene);

} // namespace ng::Prefabs
