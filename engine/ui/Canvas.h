#pragma once
// A layer of the screen's interface; canvases draw in sorting order, higher on top.
// Disabling a canvas hides everything on it.
//
// A modal canvas is a window that wants the player's attention: while one is shown the
// cursor is free to point at it, and the keys and the gamepad move between its controls.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace ng {

class Button;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool modal = false;
    // Pressed by the back key (Escape, the gamepad's B, the platform's back) while this
    // is the top-most modal canvas; none: back does nothing here.
    Handle<Button> cancelButton;

    Canvas();
    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

    // The canvases enabled on active objects, oldest first: what the interface walk starts
    // from each frame, instead of searching every object of the scenes.
    static const std::vector<Canvas*>& EnabledCanvases();
    // When it was made, among all canvases; orders canvases as their scene lists them.
    uint64_t Sequence() const { return sequence; }

private:
    void Forget();

    uint64_t sequence;
};

} // namespace ng
