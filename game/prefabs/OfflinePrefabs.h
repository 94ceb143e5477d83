#pragma once
// The "no internet connection" notice of the windows whose offers need the internet (the
// menu's coin video and daily streak, the level's revive offer): a red line at the top of
// the window, shown exactly while the internet cannot be reached.

#include "engine/core/Scene.h"

namespace ng {
class Text;
}

namespace ng::Prefabs {

inline constexpr std::string_view CheckYourConnection = "CheckYourConnection";

// Adds the notice to `window`, placed on its own (call it after the window's rows are laid out).
Text* OfflineNotice(Scene& scene, GameObject* window);

} // namespace ng::Prefabs
