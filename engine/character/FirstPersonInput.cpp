/*
 * Samples the named axes into walk and look vectors, which hold until the next Read or Clear.
 */
#include "engine/character/FirstPersonInput.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace ng {

void FirstPersonInput::Read() {
    walk = {Input::GetAxis(strafeAxis), Input::GetAxis(walkAxis)};
    // The button beats a backward axis: max(-1, 1) is 1.
    if (walkMouseButton >= 0 && Input::GetMouseButton(walkMouseButton)) walk.y = std::max(walk.y, 1.0f);
    look = {Input::GetAxis(lookXAxis), Input::GetAxis(lookYAxis)};
}

} // namespace ng
