#pragma once
// The options window, the same in the menu and in a level's pause menu: hidden until its
// owner shows it; its close button (pressed by Back too) hides it again.

#include "engine/core/Scene.h"

#include <string_view>

namespace ng {
class Canvas;
}

namespace ng::Prefabs {

inline constexpr std::string_view OptionsWindowName = "OptionsWindow";
inline constexpr std::string_view OptionsCloseButton = "OptionsCloseButton";

Canvas* OptionsWindow(Scene& scene, GameObject* parent, int sortingOrder);

} // namespace ng::Prefabs
