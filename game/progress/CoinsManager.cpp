/*
 * Holds the menu's working copy of the coin balance over the stored one. Earning, spending and a
 * cloud snapshot each set the copy, save it and then post the new balance, so listeners hear of a
 * change after the save call.
 */
#include "game/progress/CoinsManager.h"

#include "engine/messaging/MessageBus.h"
#include "game/core/CoinBalance.h"
#include "game/core/CustomEvents.h"
#include "game/core/MessageIds.h"
#include "game/core/SettingRange.h"
#include "game/progress/StoreCatalog.h"
#include "game/progress/StoreManager.h"

namespace ng {

void CoinsManager::Awake() { coins = CoinBalance::Load(); }

void CoinsManager::Earn(int32_t amount) {
    coins = SettingRanges::Coins.Add(CoinBalance::Load(), amount);
    CoinBalance::Save(coins);
    CustomEvents::SendEvent("Coins", {"Earned", amount});
    Changed();
}

void CoinsManager::Changed() { Messenger::Post(MessageIds::CoinsChanged, coins); }

bool CoinsManager::BuyIfPossible(std::string_view productId) {
    if (productId.empty()) return false;
    const std::optional<StoreCatalog::CoinPrice> price = StoreCatalog::FindCoinPrice(productId);
    // An unknown product and too small a balance give the same false, with nothing changed; a
    // balance equal to the price is enough.
    if (!price || coins < price->price) return false;
    if (price->listIndex) {
        StoreManager* store = STORE ? STORE->GetComponent<StoreManager>() : nullptr;
        if (!store) store = StoreManager::Instance();
        store->map(*price->listIndex);
    }
    BuyProduct(price->price);
    return true;
}

// Does not compare the price with the balance itself: the caller must have done so, as
// BuyIfPossible does.
void CoinsManager::BuyProduct(int32_t price) {
    coins -= price;
    CoinBalance::Save(coins);
    CustomEvents::SendEvent("Coins", {"Spent", price});
    Changed();
}

void CoinsManager::SetCoinsFromSnapshot(int32_t snapshotCoins) {
    // The snapshot replaces the balance rather than adding to it, after being held to the coin
    // range.
    coins = SettingRanges::Coins.Clamp("the snapshot's coins", snapshotCoins);
    CoinBalance::Save(coins);
    Changed();
}

} // namespace ng
