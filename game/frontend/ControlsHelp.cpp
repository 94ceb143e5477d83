/*
 * Builds the help lines for the keyboard, the gamepad and touch as lists of localized strings. A
 * line that names a key or button has the label put into its term's placeholder. Keyboard labels
 * are read from the live bindings on each call, so lines built before a rebinding keep the old
 * key, while gamepad labels come from the fixed action table.
 */
#include "game/frontend/ControlsHelp.h"

#include "engine/platform/Localization.h"
#include "game/frontend/KeyBindings.h"
#include "game/player/PlayerActions.h"

namespace ng::ControlsHelp {

namespace {

// Null for an id the table does not hold; both callers check for it.
const PlayerActions::Definition* Find(ActionId action) {
    for (const auto& known : PlayerActions::All) {
        if (known.id == action) return &known;
    }
    return nullptr;
}

// The action's key as bound; its default while the bindings are not loaded yet.
std::string Key(ActionId action) {
    // KeyOf gives None without an input system, and the table's default then stands in. An id
    // outside the table stays None and gets the label for no key.
    KeyCode key = KeyBindings::KeyOf(action);
    if (const PlayerActions::Definition* known = Find(action); key == KeyCode::None && known) key = known->key;
    return KeyBindings::KeyLabel(key);
}

std::string Pad(ActionId action) {
    // Reads the definition and not the bindings, since only keyboard keys can be rebound.
    const PlayerActions::Definition* known = Find(action);
    return KeyBindings::KeyLabel(known ? known->padButton : KeyCode::None);
}

} // namespace

std::vector<std::string> KeyboardLines() {
    using namespace PlayerActions;
    // Forward, left, back, right: bound to W, A, S and D, the labels follow in that order with
    // spaces between.
    const std::string walk = Key(MoveForward) + " " + Key(MoveLeft) + " " + Key(MoveBack) + " " + Key(MoveRight);
    return {
        Localization::Format("ControlsWalk", {{"keys", walk}}),
        Localization::Get("ControlsLook"),
        Localization::Format("ControlsUse", {{"key", Key(Use)}}),
        Localization::Format("ControlsSprint", {{"key", Key(Sprint)}}),
        Localization::Format("ControlsMonsterEyes", {{"key", Key(MonsterEyes)}}),
        Localization::Format("ControlsThrowMeat", {{"key", Key(ThrowMeat)}}),
        Localization::Format("ControlsPause", {{"key", Key(Pause)}}),
    };
}

std::vector<std::string> GamepadLines() {
    using namespace PlayerActions;
    // The placeholder is "button" here and "key" in the keyboard's terms, so a translation must
    // use the matching name.
    return {
        Localization::Get("ControlsPadWalk"),
        Localization::Get("ControlsPadLook"),
        Localization::Format("ControlsPadUse", {{"button", Pad(Use)}}),
        Localization::Format("ControlsPadSprint", {{"button", Pad(Sprint)}}),
        Localization::Format("ControlsPadMonsterEyes", {{"button", Pad(MonsterEyes)}}),
        Localization::Format("ControlsPadThrowMeat", {{"button", Pad(ThrowMeat)}}),
        Localization::Format("ControlsPadPause", {{"button", Pad(Pause)}}),
    };
}

std::vector<std::string> TouchLines() {
    return {Localization::Get("ControlsTouchUse"), Localization::Get("ControlsTouchMonsterEyes"), Localization::Get("ControlsTouchThrowMeat"),
            Localization::Get("ControlsTouchPause")};
}

} // namespace ng::ControlsHelp
