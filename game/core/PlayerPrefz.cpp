#include "game/core/PlayerPrefz.h"

#include "engine/platform/Storage.h"

namespace ng {

// The default travels as 1 or 0, so a missing key compares back to the same bool.
bool PlayerPrefz::GetBool(std::string_view key, bool defaultValue) {
    return Storage::Current().Preferences().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefz::SetBool(std::string_view key, bool value) { Storage::Current().Preferences().SetInt(key, value ? 1 : 0); }

} // namespace ng
