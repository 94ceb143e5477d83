/*
 * Stores the look options as preferences and copies them onto a player and camera on request. A
 * stored change reaches neither until ApplyTo runs again.
 */
#include "game/frontend/ViewOptions.h"

#include "engine/character/FirstPersonController.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

namespace ng::ViewOptions {

bool InvertY() { return PlayerPrefz::GetBool(PreferenceKeys::InvertY, PreferenceDefaults::InvertY); }

void SetInvertY(bool inverted) { PlayerPrefz::SetBool(PreferenceKeys::InvertY, inverted); }

float FieldOfView() { return FieldOfViewRange.Read(PreferenceKeys::FieldOfView, PreferenceDefaults::FieldOfView); }

void SetFieldOfView(float degrees) {
    // Clamped before it is stored, so 120 degrees is kept as 100; the default goes along as the
    // range's fallback.
    const float kept = FieldOfViewRange.Clamp(PreferenceKeys::FieldOfView, degrees, PreferenceDefaults::FieldOfView);
    Storage::Current().Preferences().SetFloat(PreferenceKeys::FieldOfView, kept);
}

void ApplyTo(FirstPersonController* player, Camera* eye) {
    if (player) player->look.invertY = InvertY();
    if (eye) eye->fieldOfView = FieldOfView();
}

} // namespace ng::ViewOptions
