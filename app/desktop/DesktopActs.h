#pragma once
// What the desktop game's --act does at its frame, for screenshots of moments
// a scripted test cannot easily walk to: "eye" looks through the monster's eyes (with a
// rewarded pair of eyes to spend), "catch" brings the monster face to face with the player,
// "unfocus" loses the window's focus.

#include "desktop/DesktopOptions.h"

#include <vector>

namespace ng {
class Engine;
}

namespace ng::desktop {

// Runs the acts due at `frame` (the number of frames already stepped) in the active scene.
void RunDueActs(const std::vector<DesktopAct>& acts, int frame, Engine& engine);

} // namespace ng::desktop
