#pragma once
// The base of every control the player can point at, press or reach with the keys and
// the gamepad (button, slider, toggle). It owns the control's look: its target image is
// tinted by the control's state when the interface is gathered, so the image's own colour
// keeps meaning what the designer set. The event system (UiEventSystem) tells it where
// the pointers are and what is selected; the controls say what a press does.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/RectLayout.h"

namespace ng {

class Image;

// Multipliers of the target image's colour, one per state (1 keeps it as it is; above 1
// lightens a dark panel).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = {1.5f, 1.5f, 1.5f, 1}; // pointed at, or selected with the keys
    Color pressedColor = {0.7f, 0.7f, 0.7f, 1};
    Color disabledColor = {0.6f, 0.6f, 0.6f, 0.5f}; // not interactable
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class MoveDirection { Left, Right, Up, Down };

class Selectable : public Component {
public:
    bool interactable = true;
    ColorBlock colors;

    // The image the state tints; the control's own image when none is set.
    void SetTargetGraphic(Image* image);
    Image* targetGraphic() const;

    SelectionState State() const;
    // The multiplier for the target image this frame.
    Color Tint() const;
    // Takes presses now: interactable, enabled, on an active object.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

    void Awake() override;

    // What the pointers and keys do to the control. Points are screen pixels from the
    // top-left corner; `rect` is the control's own rect on the screen.
    virtual void OnPointerPress(UiPoint /*point*/, const ScreenRect& /*rect*/) {}
    virtual void OnPointerDrag(UiPoint /*point*/, const ScreenRect& /*rect*/) {}
    // Released over the control the press began on.
    virtual void OnPointerClick() {}
    // Return, Space or the gamepad's A while the control is selected.
    virtual void OnSubmit() {}
    // An arrow, d-pad or stick move while selected; true when the control used it itself
    // (a slider's value), so the selection stays.
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }

private:
    friend class UiEventSystem;
    Handle<Image> target;
    bool pointerInside = false; // the mouse is over it and no other control is selected
    bool pointerDown = false;   // a mouse button or a finger pressed it and has not let go
    bool selected = false;      // the keys' and the gamepad's current control
};

} // namespace ng
