#pragma once
// Bodies made of parts until the game has modelled characters. A part is a unit shape
// from the renderer's table, stretched to its size, turned about its joint and painted;
// how it swings is the animator's business.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "game/monsters/ProceduralBodyAnimator.h"

#include <array>
#include <span>
#include <string_view>

namespace ng {

// A part wears its owner's colour (darkened below 1 or lightened above by `shade`) or one of its own.
struct Paint {
    Color own;
    float shade = 1;
    bool skin = true;
};
constexpr Paint Skin(float shade = 1) { return {{}, shade, true}; }
constexpr Paint Own(float r, float g, float b) { return {{r, g, b, 1}, 1, false}; }

struct BodyPart {
    std::string_view name;
    std::string_view mesh;   // a unit shape: "limb" hangs from its joint, "cone" stands on it, "sphere" is centred
    std::string_view parent; // an earlier part it hangs from; empty for the body itself
    Vector3 joint;           // metres from the parent's joint (from the feet for the body), in its unturned frame
    Vector3 size;            // metres the unit shape is stretched to
    Vector3 euler;           // degrees: the rest pose about the joint
    Paint paint;
    BodySwing swing = BodySwing::None;
    float phase = 1;
};

struct BodyRecipe {
    // Groups of parts, so that bodies of one build share their limbs; parents come first.
    std::array<std::span<const BodyPart>, 5> groups;
    float strideLength = 1.4f; // metres per full swing of the legs
    bool hovers = false;
    // See-through bodies are drawn blended and fade with the monsters' transparency global;
    // `opacity` is their own alpha before it.
    bool seeThrough = false;
    float opacity = 1;
};

} // namespace ng
