#pragma once
// Draws a mesh with a material. Hiding a thing in the game (a picked bag, a treat) is
// disabling its renderer.

#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

#include <string>

namespace ng {

class MeshRenderer : public Registered<MeshRenderer> {
public:
    std::string mesh; // the shape by name ("bag", "eye", "box"...); the renderer builds it
    Material material;
};

} // namespace ng
