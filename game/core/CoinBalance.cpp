#include "game/core/CoinBalance.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SettingRange.h"

#include <filesystem>
#include <optional>

namespace ng {

namespace {
// The data folder whose tampered balance was already kept aside: the record stays
// tampered until the next save, and every read in between would copy it again.
std::optional<std::filesystem::path>& KeptAsideIn() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}
} // namespace

int32_t CoinBalance::Load() {
    ObscuredStore& obscured = Storage::Current().Obscured();
    // A balance that fails its check is an untrusted number and cannot be paid out, so it
    // is used as 0 (the store's default). Nothing is destroyed: the record is kept aside
    // once, before the next save overwrites it, and no owned content is taken away.
    if (obscured.IsTampered(ObscuredKeys::Coins) && KeptAsideIn() != DataFolder::Get()) {
        obscured.KeepAside(ObscuredKeys::Coins);
        KeptAsideIn() = DataFolder::Get();
    }
    return SettingRanges::Coins.Clamp(ObscuredKeys::Coins, obscured.GetInt(ObscuredKeys::Coins, ObscuredKeys::CoinsDefault));
}

void CoinBalance::Save(int32_t coins) {
    Storage::Current().Obscured().SetInt(ObscuredKeys::Coins, coins);
    KeptAsideIn().reset(); // a later tampering is a new one
}

} // namespace ng
