#pragma once
// The desktop's look options beside the sensitivity: inverted vertical look and the
// field of view. Each is a preference of its own, applied to the player when a level
// starts; the defaults leave the view as it always was.

#include "game/core/SettingRange.h"

namespace ng {

class Camera;
class FirstPersonController;

namespace ViewOptions {

inline constexpr float NarrowestFieldOfView = 40;
inline constexpr float WidestFieldOfView = 100;
inline constexpr SettingRange FieldOfViewRange{NarrowestFieldOfView, WidestFieldOfView};

bool InvertY();
void SetInvertY(bool inverted);
// Degrees, vertical; a stored value out of range is clamped (with a log line).
float FieldOfView();
void SetFieldOfView(float degrees);

// Puts the stored options on the player's look and camera; either may be missing.
void ApplyTo(FirstPersonController* player, Camera* eye);

} // namespace ViewOptions
} // namespace ng
