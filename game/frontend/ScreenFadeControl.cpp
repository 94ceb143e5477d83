/*
 * Passes on the fader's colour, or a clear one once the fader has let go of this painter.
 */
#include "game/frontend/ScreenFadeControl.h"

#include "game/frontend/ScreenFader.h"

namespace ng {

Color ScreenFadeControl::OverlayColor() const {
    if (!fader || !IsActiveAndEnabled()) return Color::Clear();
    return fader->CurrentColor();
}

} // namespace ng
