#pragma once
// The named axes the game reads, and the lookup from their names.

#include <optional>
#include <string_view>

namespace ng {

enum class InputAxis { Horizontal, Vertical, MouseX, MouseY, MouseScrollWheel };

// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; nothing for other names.
std::optional<InputAxis> InputAxisFromName(std::string_view name);

} // namespace ng
