#pragma once
// A point light: lights the level around it and goes dark when disabled (blackouts).
// Light goes through nothing solid, so a light may be held to a box of the world (its
// room, say): what lies outside the box stays unlit by it, whatever its range.

#include "engine/render/BoundingBox.h"
#include "engine/render/Color.h"
#include "engine/render/RenderRegistry.h"

#include <optional>

namespace ng {

class Light : public Registered<Light> {
public:
    Color color = {1.0f, 0.92f, 0.8f, 1};
    float intensity = 1;
    float range = 8;                   // metres
    std::optional<BoundingBox> volume; // world space; none: wherever the range reaches
};

} // namespace ng
