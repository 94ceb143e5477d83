#pragma once
// How a surface looks: a colour, an optional texture by name with its offset and scale,
// and named float properties the shaders read.

#include "engine/render/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace ng {

struct Material {
    std::string name;
    Color color;
    std::string texture;
    float offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    std::map<std::string, float, std::less<>> floats;
    std::string renderType = "Opaque"; // the key replacement shading is chosen by

    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    float GetFloat(std::string_view property, float fallback = 0) const {
        const auto it = floats.find(property);
        return it == floats.end() ? fallback : it->second;
    }
};

} // namespace ng
