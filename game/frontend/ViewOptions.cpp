#include "game/frontend/ViewOptions.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ng::ViewOptions {

namespace {
float Clamped(float degrees) {
    if (!std::isfinite(degrees)) return PreferenceDefaults::FieldOfView;
    return std::clamp(degrees, NarrowestFieldOfView, WidestFieldOfView);
}
} // namespace

bool InvertY() { return PlayerPrefz::GetBool(PreferenceKeys::InvertY, PreferenceDefaults::InvertY); }

void SetInvertY(bool inverted) { PlayerPrefz::SetBool(PreferenceKeys::InvertY, inverted); }

float FieldOfView() {
    const float stored = Storage::Current().Preferences().GetFloat(PreferenceKeys::FieldOfView, PreferenceDefaults::FieldOfView);
    const float used = Clamped(stored);
    if (used != stored) {
        Log::Warning("options: field of view " + std::to_string(stored) + " is out of range, using " + std::to_string(used));
    }
    return used;
}

void SetFieldOfView(float degrees) { Storage::Current().Preferences().SetFloat(PreferenceKeys::FieldOfView, Clamped(degrees)); }

void ApplyTo(FirstPersonController* player, Camera* eye) {
    if (player) player->look.invertY = InvertY();
    if (eye) eye->fieldOfView = FieldOfView();
}

} // namespace ng::ViewOptions
