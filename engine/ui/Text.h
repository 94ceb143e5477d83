#pragma once
// A line or block of text on the interface. What it shows is `text`; it is visible while
// the component is enabled and its object active.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"

#include <string>

namespace ng {

class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 24; // pixels at the reference resolution
    UiTextAlign align = UiTextAlign::Centre; // across the widget's rect; always centred down it
    // Labels let pointers through to what lies under them unless asked to stop them.
    bool raycastTarget = false;

    bool IsShown() const { return IsActiveAndEnabled() && !text.empty(); }
};

} // namespace ng
