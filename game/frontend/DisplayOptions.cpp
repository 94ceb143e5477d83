/*
 * Keeps fullscreen and vsync as preferences. A setter must store before it requests, because
 * RequestStored reads the values back from there.
 */
#include "game/frontend/DisplayOptions.h"

#include "engine/platform/Application.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

namespace ng::DisplayOptions {

bool Fullscreen() { return PlayerPrefz::GetBool(PreferenceKeys::Fullscreen, PreferenceDefaults::Fullscreen); }
bool Vsync() { return PlayerPrefz::GetBool(PreferenceKeys::Vsync, PreferenceDefaults::Vsync); }

void SetFullscreen(bool fullscreen) {
    PlayerPrefz::SetBool(PreferenceKeys::Fullscreen, fullscreen);
    RequestStored();
}

void SetVsync(bool vsync) {
    PlayerPrefz::SetBool(PreferenceKeys::Vsync, vsync);
    RequestStored();
}

// Both values go out together, so changing one repeats the other as stored or as its default.
void RequestStored() { Application::RequestDisplayMode(Fullscreen(), Vsync()); }

} // namespace ng::DisplayOptions
