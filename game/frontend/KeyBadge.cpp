/*
 * Checks the action's key every frame but rewrites the label only when it changes.
 */
#include "game/frontend/KeyBadge.h"

#include "engine/ui/Text.h"
#include "game/frontend/KeyBindings.h"

namespace ng {

void KeyBadge::Refresh() {
    const KeyCode key = KeyBindings::KeyOf(action);
    // An unbound action's None equals the initial `shown`, so `written` is what lets the first
    // write through.
    if (written && key == shown) return;
    Text* text = label.Get();
    if (!text) return;
    text->text = key == KeyCode::None ? std::string() : KeyBindings::KeyLabel(key);
    shown = key;
    written = true;
}

} // namespace ng
