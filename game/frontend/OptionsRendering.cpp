/*
 * Two sliders work on one set of RenderOptions. Quality steps are translated through the Steps
 * table, StepOf turning a preset into a slider position and StepAt turning a position back into a
 * row. Changing the quality also refreshes the scale slider, while changing the scale leaves the
 * quality slider alone.
 */
#include "game/frontend/OptionsRendering.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/OptionValueText.h"
#include "game/frontend/OptionsBinding.h"
#include "game/frontend/RenderOptions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ng {

namespace {

// The slider's steps, left to right, with the word each shows.
struct Step {
    QualityPreset preset;
    std::string_view term;
};
constexpr std::string_view Terms[] = {"OptionsQualityLow", "OptionsQualityMedium", "OptionsQualityHigh"};
constexpr Step Steps[] = {{QualityPreset::Low, Terms[0]}, {QualityPreset::Medium, Terms[1]}, {QualityPreset::High, Terms[2]}};
// Has to match the rows of Steps, as do the bounds in StepAt.
constexpr SettingRange StepRange{0, 2};

const Step& StepAt(float value) {
    // 1.4 gives Medium and 1.5 gives High. NaN and infinity are caught before lround, which has no
    // defined result for them, and count as High.
    const long at = std::isfinite(value) ? std::clamp(std::lround(value), 0L, 2L) : 2L;
    return Steps[at];
}

float StepOf(QualityPreset preset) {
    // A preset missing from the table gives 3, one past the end; StepAt clamps that to High for
    // the label.
    const auto at = std::find_if(std::begin(Steps), std::end(Steps), [preset](const Step& step) { return step.preset == preset; });
    return static_cast<float>(at - std::begin(Steps));
}

void ShowStep(Text* label, const Step& step) {
    if (label) label->text = Localization::Get(step.term);
}

} // namespace

std::span<const std::string_view> OptionsRendering::QualityTerms() { return Terms; }

void OptionsRendering::Start() {
    const float scale = RenderOptions::RenderScale();
    const QualityPreset preset = RenderOptions::Quality();
    OptionsBinding::Slide(scaleSlider.Get(), this, {RenderQuality::LowestScale, RenderQuality::HighestScale}, scale,
                          &OptionsRendering::SetScale);
    OptionValueText::Percent(scaleLabel.Get(), scale);
    // Set before the slider gets its value and listener, so it moves in whole steps from the
    // start.
    if (Slider* steps = qualitySlider.Get()) steps->wholeNumbers = true;
    OptionsBinding::Slide(qualitySlider.Get(), this, StepRange, StepOf(preset), &OptionsRendering::SetQuality);
    ShowStep(qualityLabel.Get(), StepAt(StepOf(preset)));
}

void OptionsRendering::SetScale(float value) {
    RenderOptions::SetRenderScale(value);
    // The label shows what RenderOptions holds after the call, not the value passed in.
    OptionValueText::Percent(scaleLabel.Get(), RenderOptions::RenderScale());
}

void OptionsRendering::SetQuality(float step) {
    const Step& chosen = StepAt(step);
    RenderOptions::SetQuality(chosen.preset);
    ShowStep(qualityLabel.Get(), chosen);
    // The preset brings its own scale.
    const float scale = RenderOptions::RenderScale();
    // Done silently, because a notification would run SetScale and store the preset's scale as if
    // the player had chosen it.
    if (Slider* slider = scaleSlider.Get()) slider->SetValueWithoutNotify(scale);
    OptionValueText::Percent(scaleLabel.Get(), scale);
}

} // namespace ng
