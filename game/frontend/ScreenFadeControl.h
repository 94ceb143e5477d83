#pragma once
// The fader's painter on one camera: after the camera has drawn, the renderer covers its
// view with one quad in the fader's current colour.

#include "engine/render/ScreenOverlay.h"

namespace ng {

class ScreenFader;

class ScreenFadeControl : public ScreenOverlay {
public:
    const ScreenFader* fader = nullptr; // the shared "material": colour and alpha

    // What the renderer draws over this camera; fully clear when disabled or orphaned.
    Color OverlayColor() const override;
};

} // namespace ng
