/*
 * Keeps a fixed table of named actions in which an action's id is its index. Entries are added but
 * never removed, so an id stays valid as long as its table. Define, Bind and ResetToDefaults all
 * ask BoundTo before giving out a key, which keeps a key from serving two actions; gamepad buttons
 * are not checked this way.
 */
#include "engine/input/InputActions.h"

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"

namespace ng {

// The order must match the constants MoveForward to MoveRight, 0 to 3, because the walk axes look
// their keys up by those ids.
InputActions::InputActions() {
    Define("MoveForward", KeyCode::W);
    Define("MoveBack", KeyCode::S);
    Define("MoveLeft", KeyCode::A);
    Define("MoveRight", KeyCode::D);
}

ActionId InputActions::Define(std::string_view name, KeyCode defaultKey, KeyCode padButton) {
    if (const ActionId existing = Find(name); existing != NoAction) return existing;
    if (count == Capacity) {
        Log::Error("input: no room for the action \"" + std::string(name) + "\" (at most " + std::to_string(Capacity) + ")");
        return NoAction;
    }
    Entry& entry = entries[static_cast<size_t>(count)];
    entry.name = name;
    entry.defaultKey = defaultKey;
    entry.padButton = padButton;
    // The new entry lies outside count until the return, so BoundTo sees only earlier actions
    // here.
    if (const ActionId holder = BoundTo(defaultKey); holder != NoAction) {
        Log::Error("input: the action \"" + std::string(name) + "\" cannot have " + std::string(KeyName(defaultKey)) +
                   ", which \"" + entries[static_cast<size_t>(holder)].name + "\" holds; it starts unbound");
        entry.key = KeyCode::None;
    } else {
        entry.key = defaultKey;
    }
    return count++;
}

ActionId InputActions::Find(std::string_view name) const {
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<size_t>(i)].name == name) return i;
    }
    return NoAction;
}

std::string_view InputActions::Name(ActionId action) const { return Has(action) ? std::string_view(entries[static_cast<size_t>(action)].name) : std::string_view(); }
KeyCode InputActions::Key(ActionId action) const { return Has(action) ? entries[static_cast<size_t>(action)].key : KeyCode::None; }
KeyCode InputActions::DefaultKey(ActionId action) const {
    return Has(action) ? entries[static_cast<size_t>(action)].defaultKey : KeyCode::None;
}
KeyCode InputActions::PadButton(ActionId action) const {
    return Has(action) ? entries[static_cast<size_t>(action)].padButton : KeyCode::None;
}

ActionId InputActions::BoundTo(KeyCode key) const {
    // None marks an unbound action, and several may be unbound at once, so it never counts as
    // held.
    if (key == KeyCode::None) return NoAction;
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<size_t>(i)].key == key) return i;
    }
    return NoAction;
}

InputActions::BindResult InputActions::Bind(ActionId action, KeyCode key) {
    // The empty result names no holder, which tells a bad action or key apart from a key that is
    // taken.
    if (!Has(action) || key <= KeyCode::None || key >= KeyCode::Count) return {};
    const ActionId holder = BoundTo(key);
    if (holder != NoAction && holder != action) return {false, holder};
    entries[static_cast<size_t>(action)].key = key;
    return {true, NoAction};
}

void InputActions::Unbind(ActionId action) {
    if (Has(action)) entries[static_cast<size_t>(action)].key = KeyCode::None;
}

void InputActions::ResetToDefaults() {
    // Clearing first frees keys held by later actions: with MoveForward on E and MoveBack on W,
    // MoveForward would otherwise find W taken and stay on E.
    for (int i = 0; i < count; ++i) entries[static_cast<size_t>(i)].key = KeyCode::None;
    // One at a time, so that two actions defined with one default never end up sharing it.
    for (int i = 0; i < count; ++i) {
        Entry& entry = entries[static_cast<size_t>(i)];
        if (BoundTo(entry.defaultKey) == NoAction) entry.key = entry.defaultKey;
    }
}

} // namespace ng
