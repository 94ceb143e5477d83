#pragma once
// A colour laid over everything its camera drew (before the interface), one quad over the
// camera's viewport: the fade to black is one. Put it on the camera's object; several on
// one camera are laid in component order.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace ng {

class ScreenOverlay : public Component {
public:
    // Alpha 0 lays nothing.
    virtual Color OverlayColor() const = 0;
};

} // namespace ng
