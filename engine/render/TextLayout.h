#pragma once
// Sets a text inside a box: breaks it into lines at its line breaks and, when wrapping,
// at the spaces that keep each line inside the box's width (a word wider than the box
// is cut between characters); then places the block of lines across and down the box.
// With best fit, a text that does not fit at its size is set at the largest whole pixel
// size down to the smallest allowed at which it does, or at that smallest one.
//
// The layout of the interface, so headless runs and the desktop break lines alike; it
// only appends to the lines it is given, which keep their capacity from frame to frame.

#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"

#include <string_view>
#include <vector>

namespace ng {

struct TextStyle {
    float fontSize = 24;    // pixels
    float minFontSize = 10; // pixels; best fit shrinks no further
    float lineSpacing = 1;  // from one baseline to the next, in line heights
    bool wrap = true;
    bool bestFit = true;
    UiTextAlign align = UiTextAlign::Centre;
    UiTextVerticalAlign verticalAlign = UiTextVerticalAlign::Middle;
};

// A box without width or height has no edge on that side: nothing wraps or shrinks to it.
struct TextBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// Appends the lines of `text` to `lines` and returns the pixel size they are set in.
int LayOutText(const Font& font, std::string_view text, const TextBox& box, const TextStyle& style, std::vector<UiTextLine>& lines);

} // namespace ng
