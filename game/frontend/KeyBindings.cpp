/*
 * Keeps the player's keys in two places: the input system's action table, which holds what is
 * bound now, and the preferences, which hold one key name per action. Load fills the table from
 * the preferences, Rebind stores only what the table accepted, and ResetToDefaults clears the
 * stored keys and resets the table. Without an input system there is no table, and the functions
 * that use it do nothing with it or report None, false or NoInput.
 */
#include "game/frontend/KeyBindings.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"
#include "game/player/PlayerActions.h"

namespace ng::KeyBindings {

namespace {

InputActions* Table() {
    InputSystem* input = InputSystem::TryCurrent();
    return input ? &input->Actions() : nullptr;
}

PreferenceStore& Preferences() { return Storage::Current().Preferences(); }

// The stored key of an action; None when nothing usable is stored (logged when something is).
KeyCode StoredKey(const PlayerActions::Definition& action) {
    const std::string key = PreferenceKeys::KeyBindingKey(action.name);
    const std::string stored = Preferences().GetString(key);
    if (stored.empty()) return KeyCode::None;
    const auto code = KeyFromName(stored);
    // The same test as in Rebind, so a stored arrow or gamepad button is turned down as well.
    if (!code || !Bindable(*code)) {
        Log::Warning("settings: \"" + key + "\" holds \"" + stored + "\", which is no key to bind; using " +
                     std::string(KeyName(action.key)));
        return KeyCode::None;
    }
    return *code;
}

} // namespace

void Load() {
    InputActions* table = Table();
    if (!table) return;
    PlayerActions::DefineIn(*table);
    // Everything is let go first, so that swapped keys (Use on Q, the eyes on E) load.
    for (const auto& action : PlayerActions::All) table->Unbind(action.id);
    // Goes in table order: of two actions stored on the same key, the earlier one gets it and the
    // later one is left for the next loop.
    for (const auto& action : PlayerActions::All) {
        const KeyCode stored = StoredKey(action);
        if (stored == KeyCode::None) continue;
        if (const auto result = table->Bind(action.id, stored); !result.bound) {
            Log::Warning("settings: " + std::string(KeyName(stored)) + " is stored for both \"" + std::string(table->Name(result.holder)) +
                         "\" and \"" + std::string(action.name) + "\"; the second keeps its default");
        }
    }
    // Defaults come after all stored keys, so they cannot take a key the player chose. If one
    // action is stored on E and another with default E has nothing stored, the second stays
    // unbound and is logged.
    for (const auto& action : PlayerActions::All) {
        if (table->Key(action.id) != KeyCode::None) continue;
        if (!table->Bind(action.id, action.key).bound) {
            Log::Warning("settings: \"" + std::string(action.name) + "\" has no key: its default " + std::string(KeyName(action.key)) +
                         " is bound to another action");
        }
    }
}

Outcome Rebind(ActionId action, KeyCode key) {
    InputActions* table = Table();
    if (!table || !table->Has(action)) return {Refusal::NoInput};
    // Tested before Bindable, which is false for these keys too and would have a gamepad button
    // reported as Reserved.
    if (!IsKeyboardKey(key)) return {Refusal::NotAKey};
    if (!Bindable(key)) return {Refusal::Reserved};
    const auto result = table->Bind(action, key);
    if (!result.bound) return {Refusal::Taken, result.holder};
    // Reached only after the table took the key, so a refused key is never stored. The name is
    // what StoredKey turns back into a key.
    Preferences().SetString(PreferenceKeys::KeyBindingKey(table->Name(action)), KeyName(key));
    return {};
}

void ResetToDefaults() {
    // Done even without an input system, so that the next Load finds nothing stored and uses the
    // defaults.
    for (const auto& action : PlayerActions::All) Preferences().DeleteKey(PreferenceKeys::KeyBindingKey(action.name));
    if (InputActions* table = Table()) table->ResetToDefaults();
}

void SetWaitingForKey(bool waiting) {
    // The table's suspended state is the only record of the wait, and WaitingForKey reads it back.
    // The caller must pass false to end it.
    if (InputActions* table = Table()) table->SetSuspended(waiting);
}

bool WaitingForKey() {
    const InputActions* table = Table();
    return table && table->Suspended();
}

KeyCode KeyOf(ActionId action) {
    const InputActions* table = Table();
    return table ? table->Key(action) : KeyCode::None;
}

bool Bindable(KeyCode key) {
    const bool arrow = key == KeyCode::UpArrow || key == KeyCode::DownArrow || key == KeyCode::LeftArrow || key == KeyCode::RightArrow;
    return IsKeyboardKey(key) && !arrow;
}

std::string ActionTerm(std::string_view action) { return "Action_" + std::string(action); }
std::string KeyTerm(KeyCode key) { return "Key_" + std::string(KeyName(key)); }

std::string ActionLabel(ActionId action) {
    for (const auto& known : PlayerActions::All) {
        if (known.id == action) return Localization::Get(ActionTerm(known.name));
    }
    return {};
}

std::string KeyLabel(KeyCode key) {
    // None has a term of its own, outside the "Key_" ones.
    if (key == KeyCode::None) return Localization::Get("KeyNone");
    return Localization::Get(KeyTerm(key));
}

std::string RefusalMessage(KeyCode key, const Outcome& outcome) {
    switch (outcome.refusal) {
    case Refusal::None:
    // Neither has anything to tell the player, so the message is empty.
    case Refusal::NoInput: return {};
    case Refusal::NotAKey: return Localization::Get("OptionsKeyNotAKey");
    case Refusal::Reserved: return Localization::Format("OptionsKeyReserved", {{"key", KeyLabel(key)}});
    case Refusal::Taken:
        return Localization::Format("OptionsKeyTaken", {{"key", KeyLabel(key)}, {"action", ActionLabel(outcome.holder)}});
    }
    return {};
}

} // namespace ng::KeyBindings
