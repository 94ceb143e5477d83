/*
 * Passes the text through as it is: the date is neither parsed nor compared with the clock here.
 */
#include "game/progress/NextVideoStore.h"

#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"

namespace ng {

std::string NextVideoStore::Load() { return Storage::Current().Obscured().GetString(ObscuredKeys::NextVideo); }

void NextVideoStore::Save(std::string_view text) { Storage::Current().Obscured().SetString(ObscuredKeys::NextVideo, text); }

} // namespace ng
