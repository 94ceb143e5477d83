/*
 * Pointer, key and code changes meet in SetValue, which constrains the value, refreshes the fill
 * and the handle, and then calls the listeners. A pointer's place becomes a share of the track's
 * width, which is mapped onto the range.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace ng {

float Slider::Constrained(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float value) {
    current = Constrained(value);
    Refresh();
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compared after constraining: asking for 5 when already at a maximum of 1 tells nobody.
    if (current == before) return;
    // A copy: a listener may add listeners or destroy the slider.
    const std::vector<std::function<void(float)>> calls = listeners;
    for (const auto& call : calls) call(current);
}

void Slider::Refresh() {
    const float at = normalizedValue();
    if (Image* bar = fill.Get()) bar->fillAmount = at;
    if (RectLayout* knob = handle.Get()) knob->anchorMin.x = knob->anchorMax.x = at;
}

void Slider::Follow(UiPoint point, const ScreenRect& rect) {
    if (!IsInteractable() || rect.width <= 0) return;
    const float along = std::clamp((point.x - rect.x) / rect.width, 0.0f, 1.0f);
    // On a 0 to 10 slider, a point 30 pixels into a 120 pixel track gives 2.5, before any
    // rounding.
    SetValue(minValue + (maxValue - minValue) * along);
}

bool Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
    // Claimed even when not interactable, so the selection stays here.
    if (!IsInteractable()) return true;
    // A tenth of the range per step, or one whole number.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
    SetValue(current + (direction == MoveDirection::Right ? step : -step));
    return true;
}

} // namespace ng
