/*
 * Maps axis names to enum values by exact, case-sensitive comparison; an unknown name gives
 * nullopt, and reporting it is left to the caller.
 */
#include "engine/input/InputAxis.h"

namespace ng {

std::optional<InputAxis> InputAxisFromName(std::string_view name) {
    if (name == "Horizontal") return InputAxis::Horizontal;
    if (name == "Vertical") return InputAxis::Vertical;
    if (name == "Mouse X") return InputAxis::MouseX;
    if (name == "Mouse Y") return InputAxis::MouseY;
    if (name == "Mouse ScrollWheel") return InputAxis::MouseScrollWheel;
    return std::nullopt;
}

} // namespace ng
