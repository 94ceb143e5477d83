#pragma once
// Named layers (up to 32) and masks built from their names.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ng {

class Layers {
public:
    static constexpr int Default = 0;
    // The index of a layer name, registering a new name on first use; -1 when all 32 are taken.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

} // namespace ng
