#pragma once
// The actions a player binds keys to, in the order the options list them: the four walk
// actions every input table starts with, then the game's own. Each has its default key
// and, where the gamepad does the same, its gamepad button, which stays fixed.

#include "engine/input/InputActions.h"

#include <array>
#include <string_view>

namespace ng::PlayerActions {

inline constexpr ActionId MoveForward = InputActions::MoveForward;
inline constexpr ActionId MoveBack = InputActions::MoveBack;
inline constexpr ActionId MoveLeft = InputActions::MoveLeft;
inline constexpr ActionId MoveRight = InputActions::MoveRight;
inline constexpr ActionId Sprint = 4;
inline constexpr ActionId Use = 5;
inline constexpr ActionId MonsterEyes = 6;
inline constexpr ActionId Pause = 7;
inline constexpr ActionId ThrowMeat = 8;

struct Definition {
    ActionId id;
    std::string_view name;
    KeyCode key;
    KeyCode padButton;
};

inline constexpr std::array<Definition, 9> All{{
    {MoveForward, "MoveForward", KeyCode::W, KeyCode::None},
    {MoveBack, "MoveBack", KeyCode::S, KeyCode::None},
    {MoveLeft, "MoveLeft", KeyCode::A, KeyCode::None},
    {MoveRight, "MoveRight", KeyCode::D, KeyCode::None},
    {Sprint, "Sprint", KeyCode::LeftShift, KeyCode::JoystickLeftStick},
    {Use, "Use", KeyCode::E, KeyCode::JoystickA},
    {MonsterEyes, "MonsterEyes", KeyCode::Q, KeyCode::JoystickY},
    {Pause, "Pause", KeyCode::Escape, KeyCode::JoystickStart},
    {ThrowMeat, "ThrowMeat", KeyCode::T, KeyCode::JoystickX},
}};

// Adds the game's actions to the table after its walk actions (a table that has them
// already keeps them as they are); logs when an action does not land on its id.
void DefineIn(InputActions& table);

} // namespace ng::PlayerActions
