#pragma once
// The pieces the menu's screens are made of: labels, coin marks, and windows drawn over
// the menu, hidden until opened, that free the cursor and take the keys while shown.
// Buttons are the HUD's (Prefabs::HudButton), placed with Prefabs::Place.

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "game/prefabs/HudPrefabs.h"

#include <string>
#include <string_view>

namespace ng {
class Canvas;
class Image;
class Text;
} // namespace ng

namespace ng::MenuWidgets {

inline constexpr Color Panel{0.12f, 0.12f, 0.14f, 0.75f};
inline constexpr Color CoinYellow{1, 0.862f, 0.44f, 1};
inline constexpr Color StreakOrange{1, 0.5f, 0.15f, 1};
inline constexpr Color GemBlue{0.55f, 0.85f, 1, 1};
inline constexpr Color Dim{0.7f, 0.7f, 0.72f, 1};
inline constexpr Color Owned{0.45f, 0.9f, 0.5f, 1};
inline constexpr Color Warning{1, 0.35f, 0.3f, 1};

using Prefabs::Label;
using Prefabs::Widget;
// A coin: a yellow disc as well as plain quads can draw one.
Image* Coin(Scene& scene, GameObject* parent, std::string_view name, float size);
// A modal window over the whole screen, hidden; opaque, or the menu's bright title would
// show through its rows. Its close button is pressed by Back.
Canvas* Window(Scene& scene, GameObject* parent, std::string_view name, int sortingOrder = 10);
void SetCloseButton(Canvas* window, Button* close);

// Runs `action` on `target` when the button is pressed, while the target still exists.
template <typename T, typename F>
void OnClick(Button* button, T* target, F action) {
    button->AddListener([alive = Handle<T>(target), action] {
        if (T* self = alive.Get()) action(*self);
    });
}

} // namespace ng::MenuWidgets
