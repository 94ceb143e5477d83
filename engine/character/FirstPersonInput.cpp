#include "engine/character/FirstPersonInput.h"

#include "engine/input/Input.h"

namespace ng {

void FirstPersonInput::Read() {
    walk = {Input::GetAxis(strafeAxis), Input::GetAxis(walkAxis)};
    look = {Input::GetAxis(lookXAxis), Input::GetAxis(lookYAxis)};
}

} // namespace ng
