#pragma once
// The brightness control: the shader global "_ShaderBrightness", which the lit shader
// reads (0.5, the default, leaves the picture as it is lit; lower is darker, higher
// brighter). It is set when the control starts and on every change.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace ng {

class Slider;
class Text;

class OptionsBrightness : public Component {
public:
    static constexpr std::string_view ShaderProperty = "_ShaderBrightness";

    Handle<Slider> slider;
    Handle<Text> valueLabel; // beside the track; none: the value is not written

    // Puts a brightness on the shader global (the game's start does it before any control).
    static void Apply(float brightness);

    void Start() override;
    void SetBrightness(float value);
};

} // namespace ng
