#pragma once
// A value between a minimum and a maximum, chosen by dragging along the control (the
// track is the control's own rect, left = minimum) or, when selected, with left and right
// on the keys or the gamepad. The fill image's fill amount and the handle's anchors follow
// the value.

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace ng {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<Image> fill;        // its fill amount shows the value
    Handle<RectLayout> handle; // its horizontal anchors sit at the value

    float value() const { return current; }
    // Clamped into the range (and rounded with whole numbers); listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;

    void AddListener(std::function<void(float)> listener) { listeners.push_back(std::move(listener)); }

    void Start() override { Refresh(); }
    void OnPointerPress(UiPoint point, const ScreenRect& rect) override { Follow(point, rect); }
    void OnPointerDrag(UiPoint point, const ScreenRect& rect) override { Follow(point, rect); }
    bool OnMove(MoveDirection direction) override;

private:
    float Constrained(float value) const;
    void Follow(UiPoint point, const ScreenRect& rect);
    void Refresh();

    float current = 0;
    std::vector<std::function<void(float)>> listeners;
};

} // namespace ng
