#pragma once
// The key of an action on its HUD button, as the player has bound it: rewritten as soon as
// the binding changes (the options can be opened from the pause menu mid-run).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/InputActions.h"

namespace ng {

class Text;

class KeyBadge : public Component {
public:
    ActionId action = NoAction;
    Handle<Text> label;

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    KeyCode shown = KeyCode::None;
    bool written = false;
};

} // namespace ng
