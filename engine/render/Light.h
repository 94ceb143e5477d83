#pragma once
// A point light: lights the level around it and goes dark when disabled (blackouts).

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace ng {

class Light : public Component {
public:
    Color color = {1.0f, 0.92f, 0.8f, 1};
    float intensity = 1;
    float range = 8; // metres
};

} // namespace ng
