#pragma once
// Brings the mouse, the fingers, the keys and the gamepad to the interface, once a frame
// right after the input is read, so that everything later in the frame knows whether a
// pointer landed on the interface.
//
// Pointers: the top-most shown widget under a point that stops pointers (an enabled Image,
// or a Text that asks to) takes it; the control it belongs to (the nearest Selectable up
// its parents) is hovered by the mouse, pressed by a mouse button or a finger, dragged,
// and clicked when the press is let go over it again. A widget that stops pointers but
// belongs to no control, or to one that is not interactable, still keeps them from the
// level. The mouse only points while the cursor is free.
//
// Menus: while a modal canvas is shown the cursor is freed, the arrows (and WASD), the
// d-pad and the left stick move the selection between the interactable controls of the top-most modal
// canvas that has any (repeating while held), Return, Space and the gamepad's A press the
// selected one, and the back key presses the canvas's cancel button. One control is
// selected at a time: a window comes up with its first control (in reading order)
// selected, unless something selected one of its own already (SelectOnEnable), so the
// first Return acts; the mouse moving onto a control, or pressing it, selects it, and the
// keys go on from there; a window that comes back on top gets back the control it had.
// The mouse lights what it is over only while nothing is selected.
//
// Presses never carry over: a click needs the press and the release over the same
// control while the same scene and the same top-most window stand, and a mouse button
// or a finger held down when the scene or the top-most window changes does nothing more
// until it is let go.
//
// Its lists keep their capacity: a steady interface costs no allocation per frame.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiWalk.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ng {

class UiEventSystem final : public FrameSystem, private UiVisitor {
public:
    static constexpr int MousePointer = -1;
    static constexpr float RepeatDelay = 0.4f;     // seconds held before a move repeats
    static constexpr float RepeatInterval = 0.15f; // seconds between repeats
    static constexpr float StickThreshold = 0.5f;  // stick reading that counts as a move

    // Steps at the input phase: make it after the input system.
    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem() override;
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // The event system of this process (the last one made and still alive), if any.
    static UiEventSystem* TryCurrent();
    // This frame, the mouse (MousePointer) or the finger with that id is on the interface.
    // False with no event system.
    static bool IsPointerOverUi(int pointerId = MousePointer);


    void Step(float deltaTime) override;

    // A screen point (pixels, origin bottom-left, as the input gives them) lies on the
    // interface as it was walked this frame.
    bool IsOverUi(Vector2 screenPoint) const;

    Selectable* Selected() const { return selected.Get(); }
    void SetSelected(Selectable* control);
    // A modal canvas is shown this frame.
    bool AnyModalShown() const { return topModal >= 0; }
    // This frame's back key pressed a window's cancel button, so nothing else should act on it.
    bool BackUsed() const { return backUsed; }

private:
    // Whether anything this frame could point at the interface or move through a menu.
    bool WalkNeeded() const;
    struct Target {
        const GameObject* widget = nullptr;
        ScreenRect rect;
    };
    struct Control {
        Selectable* control = nullptr;
        ScreenRect rect;
        int layer = 0;
    };
    struct Pointer {
        int id = 0;
        bool down = false;   // in use: a finger on the screen or the mouse button held
        bool overUi = false; // its point lies on the interface this frame
        bool spent = false;  // held through a change of scene or window: ignored until let go
        Handle<Selectable> pressed;
    };
    // The control a window had selected when another came over it.
    struct Remembered {
        uint64_t window = 0; // the canvas's Sequence(); 0: free slot
        Handle<Selectable> control;
    };

    void BeginLayer(const Canvas& canvas) override;
    void Enter(const GameObject& widget, const ScreenRect& rect) override;
    void Leave(const GameObject& widget, const ScreenRect& rect) override;

    UiPoint ToUi(Vector2 screenPoint) const;
    const Target* HitAt(UiPoint point) const;
    Selectable* ControlOf(const Target* hit) const;
    void Press(Pointer& pointer, UiPoint point);
    void Drag(Pointer& pointer, UiPoint point);
    void Lift(Pointer& pointer, UiPoint point, bool click);
    void StepMouse();
    void StepTouches();
    Pointer* Finger(int fingerId);
    void Cancel(Pointer& pointer);

    // A new scene or a new top-most window: held pointers are spent and the menu's
    // selection moves to the window now on top.
    void NoticeChanges();
    void Remember(uint64_t window, Selectable* control);
    Selectable* Recall(uint64_t window) const;
    bool OnMenu(const Selectable* control) const;
    // Lights the control under the mouse only while nothing else is selected.
    void LightHovered();

    void StepMenus(float realDelta);
    int MenuLayer() const; // the top-most modal layer with an interactable control, or -1
    bool IsCandidate(const Control& entry, int layer) const;
    Selectable* FirstOn(int layer) const;
    Selectable* Neighbour(int layer, const Selectable& from, MoveDirection direction) const;
    std::optional<MoveDirection> DirectionPressed() const;
    std::optional<MoveDirection> DirectionHeld() const;
    void Move(int layer, MoveDirection direction);

    Engine& engine;
    UiEventSystem* previous = nullptr;
    UiWalk walk;

    // This frame's interface, in drawing order.
    std::vector<Target> targets;
    std::vector<Control> controls;
    std::vector<const Canvas*> layers;
    int topModal = -1;
    int menuLayer = -1; // this frame's MenuLayer()

    const Scene* sceneSeen = nullptr;
    uint64_t windowSeen = 0; // Sequence() of last frame's top-most modal canvas, 0: none
    uint64_t menuSeen = 0;   // Sequence() of the canvas the keys walked last frame, 0: none
    std::array<Remembered, 8> remembered{};
    size_t nextRemembered = 0;
    UiPoint mouseSeen{-1, -1}; // where the mouse was last frame

    Pointer mouse{MousePointer, false, false, false, {}};
    std::array<Pointer, InputSnapshot::MaxTouches> fingers{};
    Handle<Selectable> hovered;
    Handle<Selectable> selected;
    std::optional<MoveDirection> heldDirection;
    float repeatIn = 0; // seconds until the held direction moves again
    bool backUsed = false;
};

} // namespace ng
