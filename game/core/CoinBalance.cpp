#include "game/core/CoinBalance.h"

#include "engine/platform/Storage.h"
#include "game/core/PreferenceKeys.h"

namespace ng {

int32_t CoinBalance::Load() { return Storage::Current().Obscured().GetInt(ObscuredKeys::Coins, ObscuredKeys::CoinsDefault); }

void CoinBalance::Save(int32_t coins) { Storage::Current().Obscured().SetInt(ObscuredKeys::Coins, coins); }

} // namespace ng
