/*
 * Reads the player's owned items from storage, the main ones into session flags and the later ones
 * as a list.
 */
#include "game/core/OwnedItems.h"

#include "engine/platform/SaveFile.h"
#include "engine/platform/Storage.h"

namespace ng::OwnedItems {

void LoadFlags() {
    ObscuredStore& obscured = Storage::Current().Obscured();
    for (const MainItemFlag& item : MainItemFlags) {
        // A missing key reads as 0, so the flag becomes false and counts as loaded from then on.
        if (!item.owned->has_value()) *item.owned = obscured.GetInt(item.key, 0) == 1;
    }
}

std::optional<std::vector<bool>> ReadList() {
    std::optional<std::vector<bool>> stored = SaveFile::ReadBools(SaveFile::PathFor(ListFileName));
    if (stored && stored->size() < ListSize) stored->resize(ListSize, false);
    return stored;
}

} // namespace ng::OwnedItems
