/*
 * LateUpdate compares the source with the text it last split and, on a difference, deals the
 * pieces out to the labels in order. With three labels, "a\nb\nc\nd" gives "a", "b" and "c\nd";
 * with fewer pieces than labels, the rest are emptied.
 */
#include "game/frontend/MultiLineText.h"

#include "engine/ui/Text.h"

#include <string_view>

namespace ng {

void MultiLineText::LateUpdate() {
    Text* text = source.Get();
    // The split flag lets the first pass through even when the source is empty and equals the
    // initial shown, so the source still gets hidden.
    if (!text || (split && text->text == shown)) return;
    split = true;
    shown = text->text;
    text->SetEnabled(false);
    // The last label that still exists takes whatever is left.
    size_t last = lines.size();
    while (last > 0 && !lines[last - 1]) --last;
    std::string_view rest = shown;
    for (size_t i = 0; i < last; ++i) {
        const Handle<Text>& line = lines[i];
        // A missing label uses up no line; the next existing one takes it.
        if (!line) continue;
        const size_t end = i + 1 == last ? std::string_view::npos : rest.find('\n');
        line->text = std::string(rest.substr(0, end));
        // The npos case is handled apart because npos + 1 wraps to 0 and would deal the whole rest
        // out again.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

} // namespace ng
