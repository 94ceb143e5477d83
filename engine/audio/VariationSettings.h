#pragma once

namespace ng {

// What one variation of a group adds on top of the group's settings.
struct VariationSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

} // namespace ng
