#pragma once
// Wiring an option's control to its component: the control shows the value without
// announcing it, and a change made by the player reaches the component while it exists.

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SettingRange.h"

namespace ng::OptionsBinding {

template <typename T>
void Slide(Slider* slider, T* owner, SettingRange range, float value, void (T::*onChange)(float)) {
    if (!slider) return;
    slider->minValue = range.lowest;
    slider->maxValue = range.highest;
    slider->SetValueWithoutNotify(value);
    slider->AddListener([alive = Handle<T>(owner), onChange](float changed) {
        if (T* self = alive.Get()) (self->*onChange)(changed);
    });
}

template <typename T>
void Switch(Toggle* toggle, T* owner, bool value, void (T::*onChange)(bool)) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(value);
    toggle->AddListener([alive = Handle<T>(owner), onChange](bool changed) {
        if (T* self = alive.Get()) (self->*onChange)(changed);
    });
}

} // namespace ng::OptionsBinding
