#pragma once
// Named actions the player binds keys to: one keyboard key each, which the player may
// change, and at most one gamepad button, which stays fixed. Every table starts with the
// four walk actions, which the walk axes read (the arrows and the d-pad always walk as
// well), so a rebound walk key moves the player at once; a game defines its own actions
// after them and reads them through Input::GetAction and Input::GetActionDown.
//
// A key serves one action at most: binding a key that another action holds is refused,
// and the answer names the holder so that the caller can tell the player.

#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <string_view>

namespace ng {

using ActionId = int;
inline constexpr ActionId NoAction = -1;

class InputActions {
public:
    static constexpr int Capacity = 16;
    static constexpr ActionId MoveForward = 0, MoveBack = 1, MoveLeft = 2, MoveRight = 3;

    struct BindResult {
        bool bound = false;
        ActionId holder = NoAction; // refused: the action that holds the key
    };

    // The walk actions, on W, S, A and D.
    InputActions();

    // Adds an action bound to its default key, or returns the action already defined
    // under that name (its binding kept). A full table answers NoAction with a log line;
    // a default key that another action holds leaves the new one unbound, also logged.
    ActionId Define(std::string_view name, KeyCode defaultKey, KeyCode padButton = KeyCode::None);
    ActionId Find(std::string_view name) const;
    int Count() const { return count; }
    bool Has(ActionId action) const { return action >= 0 && action < count; }

    // Empty, or KeyCode::None, for an action that is not defined.
    std::string_view Name(ActionId action) const;
    KeyCode Key(ActionId action) const;
    KeyCode DefaultKey(ActionId action) const;
    KeyCode PadButton(ActionId action) const;
    // The action the keyboard key is bound to, or NoAction.
    ActionId BoundTo(KeyCode key) const;

    // Binding an action to the key it already has succeeds and changes nothing.
    BindResult Bind(ActionId action, KeyCode key);
    // Leaves the action without a key (its gamepad button still works).
    void Unbind(ActionId action);
    // Every action back on its default key.
    void ResetToDefaults();

    // While a rebinding waits for its key, no action reads as pressed, so the key the
    // player chooses does nothing else on its way in.
    void SetSuspended(bool value) { suspended = value; }
    bool Suspended() const { return suspended; }

private:
    struct Entry {
        std::string name;
        KeyCode key = KeyCode::None;
        KeyCode defaultKey = KeyCode::None;
        KeyCode padButton = KeyCode::None;
    };

    std::array<Entry, Capacity> entries;
    int count = 0;
    bool suspended = false;
};

} // namespace ng
