#pragma once
// The pieces the screens of the scene chain share (the consent, the chats, the loading
// screens and the post-game stop): a full-screen root that takes the keys and frees the
// cursor, text lines and buttons placed around the middle, and a progress bar.

#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/RectLayout.h"

#include <string>
#include <string_view>

namespace ng {
class Button;
class Image;
class Text;
} // namespace ng

namespace ng::FlowWidgets {

inline constexpr Color Night{0.02f, 0.02f, 0.03f, 1};
inline constexpr Color Pale{0.72f, 0.72f, 0.78f, 1};
inline constexpr Color Gold{0.98f, 0.8f, 0.32f, 1};
inline constexpr Color BarBack{0.12f, 0.12f, 0.14f, 1};
inline constexpr Color BarFill{0.62f, 0.1f, 0.08f, 1};

// A screen of its own: a modal canvas over a backdrop of one colour.
GameObject* Screen(Scene& scene, std::string_view name, Color backdrop = Night);
// A group of widgets placed as one box, centred at `offset` from the middle of `parent`.
GameObject* Group(Scene& scene, GameObject* parent, std::string_view name, UiPoint size, UiPoint offset);
// A line of text centred at `offset` from the middle of `parent`.
Text* Line(Scene& scene, GameObject* parent, std::string_view name, std::string text, float fontSize, UiPoint size, UiPoint offset,
           Color color = Color::White());
// A HUD button with a term's caption, centred at `offset` from the middle of `parent`.
Button* ActionButton(Scene& scene, GameObject* parent, std::string_view name, std::string_view term, UiPoint size, UiPoint offset);
// A plain coloured panel that stops no pointer.
Image* Panel(Scene& scene, GameObject* parent, std::string_view name, Color color, UiPoint size, UiPoint offset);
// A bar of `size` at `offset`: a dark track and its fill (returned), empty to begin with.
Image* Bar(Scene& scene, GameObject* parent, std::string_view name, UiPoint size, UiPoint offset, Color fill = BarFill);

} // namespace ng::FlowWidgets
