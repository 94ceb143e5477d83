/*
 * Assigns layer numbers to names from one table shared by the whole process, so the number of a
 * name added at run time depends on the order of first use.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

#include <array>
#include <string>

namespace ng {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Interactable";
        n[9] = "LocalPlayer";
        n[10] = "Enemy";
        n[11] = "Weapon";
        return n;
    }();
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[i] == name) return i;
    }
    // New names start at 12, leaving gaps such as 3 unused: the first gets 12, the next 13, and 20
    // fit.
    for (int i = 12; i < 32; ++i) {
        if (names[i].empty()) {
            names[i] = name;
            return i;
        }
    }
    Log::Error("no free layer for \"" + std::string(name) + "\"");
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? std::string_view(Names()[layer]) : std::string_view();
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Water" (4) and "UI" (5) give 16 | 32 = 48. A name that found no slot adds no bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

} // namespace ng
