#pragma once
// The player's keys: one preference per action (PreferenceKeys::KeyBindingKey) holding
// the key's name, loaded into the running input system's actions when the game starts,
// changed one at a time from the options and put back to the defaults all at once.
//
// A rebinding is refused when another action holds the key, and for keys the game keeps
// for itself: the arrows always walk and move through the menus, and the gamepad's
// buttons stay as they are. The refusal says why, in the player's words.

#include "engine/input/InputActions.h"

#include <string>
#include <string_view>

namespace ng::KeyBindings {

enum class Refusal {
    None,     // bound
    NoInput,  // no input system runs (nothing to bind)
    NotAKey,  // not a keyboard key
    Reserved, // the arrows
    Taken,    // another action holds it; see `holder`
};

struct Outcome {
    Refusal refusal = Refusal::None;
    ActionId holder = NoAction;
    bool Bound() const { return refusal == Refusal::None; }
};

// Defines the game's actions in the current input system and binds the stored keys. A
// stored name that is no usable key, or a key stored for two actions, is logged and the
// action keeps its default (or stays unbound when that default is taken).
void Load();

// Binds and stores, unless refused.
Outcome Rebind(ActionId action, KeyCode key);
// Every action back on its default key; the stored bindings are removed.
void ResetToDefaults();

// While the options wait for a key, no action reads as pressed.
void SetWaitingForKey(bool waiting);
bool WaitingForKey();

// The key the action is bound to now (KeyCode::None without an input system).
KeyCode KeyOf(ActionId action);
// A keyboard key that is not kept for the walk and the menus.
bool Bindable(KeyCode key);

// The terms of those words: "Action_" and the action's name (PlayerActions::All), "Key_"
// and the key's name (every key and gamepad button of KeyNames but "None").
std::string ActionTerm(std::string_view action);
std::string KeyTerm(KeyCode key);

// Words for the player: "Walk forward", "Left Shift", "Start", and why a key was refused.
std::string ActionLabel(ActionId action);
std::string KeyLabel(KeyCode key);
std::string RefusalMessage(KeyCode key, const Outcome& outcome);

} // namespace ng::KeyBindings
