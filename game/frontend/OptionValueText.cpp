/*
 * Values are rounded with std::round before printing, so printf only has to write digits that are
 * already settled.
 */
#include "game/frontend/OptionValueText.h"

#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace ng::OptionValueText {

namespace {
template <typename... Args>
void Write(Text* label, const char* format, Args... args) {
    if (!label) return;
    char line[24];
    // snprintf cuts the text to 23 characters plus the terminator, so an extreme value is
    // shortened and does not overrun the buffer.
    std::snprintf(line, sizeof line, format, args...);
    label->text = line;
}
} // namespace

void Percent(Text* label, float fraction) { Write(label, "%.0f%%", std::round(fraction * 100)); }
void OneDecimal(Text* label, float value) { Write(label, "%.1f", std::round(value * 10) / 10); }
// 2.5 shows 3; "%.0f" alone would round the tie to the even 2.
void Whole(Text* label, float value) { Write(label, "%.0f", std::round(value)); }

} // namespace ng::OptionValueText
