#pragma once
// The picture's cost controls: the render scale (a slider over 50-100 %, its value in
// percent) and the quality (a slider of three steps, low, medium and high, its value the
// preset's word; a step moves the scale to the preset's own). Each shows what is stored
// when it starts, and a change is stored and applied to the renderer at once
// (RenderOptions).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <span>
#include <string_view>

namespace ng {

class Slider;
class Text;

class OptionsRendering : public Component {
public:
    Handle<Slider> scaleSlider;
    Handle<Text> scaleLabel; // beside the track; none: the value is not written
    Handle<Slider> qualitySlider;
    Handle<Text> qualityLabel;

    void Start() override;
    void SetScale(float value);
    void SetQuality(float step); // 0 low, 1 medium, 2 high

    // The word of each quality step, left to right.
    static std::span<const std::string_view> QualityTerms();
};

} // namespace ng
