#pragma once
// A line or block of text on the interface. What it shows is `text`; it is visible while
// the component is enabled and its object active. The text is set inside the widget's
// rect: broken at its line breaks and, with `wrap`, between words to stay inside the
// rect's width; with `bestFit`, a text that still does not fit is shrunk, down to
// `minFontSize`, until it does.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"

#include <string>

namespace ng {

class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 24;    // pixels at the reference resolution
    float minFontSize = 12; // the same; best fit shrinks no further
    UiTextAlign align = UiTextAlign::Centre; // each line across the widget's rect
    UiTextVerticalAlign verticalAlign = UiTextVerticalAlign::Middle; // the block of lines down it
    bool wrap = true;
    bool bestFit = true;
    float lineSpacing = 1; // from one baseline to the next, in line heights
    // Labels let pointers through to what lies under them unless asked to stop them.
    bool raycastTarget = false;

    bool IsShown() const { return IsActiveAndEnabled() && !text.empty(); }
};

} // namespace ng
