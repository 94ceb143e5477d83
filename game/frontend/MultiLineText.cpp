#include "game/frontend/MultiLineText.h"

#include "engine/ui/Text.h"

#include <string_view>

namespace ng {

void MultiLineText::LateUpdate() {
    Text* text = source.Get();
    if (!text || (split && text->text == shown)) return;
    split = true;
    shown = text->text;
    text->SetEnabled(false);
    std::string_view rest = shown;
    for (const Handle<Text>& line : lines) {
        if (!line) continue;
        const size_t end = rest.find('\n');
        line->text = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

} // namespace ng
