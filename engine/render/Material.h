#pragma once
// How a surface looks: a colour, an optional texture by name with its offset and scale,
// named float properties the shaders read, and a render type.
//
// The render types the renderer knows:
// - "Opaque" (the default): lit, fogged into the falloff colour and greyed with distance.
// - "Collectible": opaque, and glows with the global "_CollectibleBlink" so that pickups
//   (money bags, eyes) catch the eye in the dark.
// - "Transparent": drawn after everything opaque, blended, without writing depth; its
//   opacity is the colour's alpha times the global "_CharlieTransparency".
// A camera with replacement shading picks its program by this value; a type its
// replacement does not list is not drawn by that camera.
//
// The float "_OutlineWidth" above 0 draws a bright outline around the shape (the
// highlight of tappable things); 0.007 is a clear outline a few pixels wide.
// A texture naming a render texture shows what that texture's camera drew, mapped over
// the shape's X/Y extent (a "quad" shows it whole).

#include "engine/render/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace ng {

namespace RenderTypes {
inline constexpr std::string_view Opaque = "Opaque";
inline constexpr std::string_view Collectible = "Collectible";
inline constexpr std::string_view Transparent = "Transparent";
} // namespace RenderTypes

struct Material {
    static constexpr std::string_view OutlineWidthProperty = "_OutlineWidth";

    std::string name;
    Color color;
    std::string texture;
    float offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    std::map<std::string, float, std::less<>> floats;
    std::string renderType = std::string(RenderTypes::Opaque); // the key replacement shading is chosen by
    bool unlit = false; // shown as it is, without lights, fog or greying (a screen in front of a camera)

    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    float GetFloat(std::string_view property, float fallback = 0) const {
        const auto it = floats.find(property);
        return it == floats.end() ? fallback : it->second;
    }
};

} // namespace ng
