#include "sim/MenuVisit.h"

#include "app/common/GameServices.h"
#include "engine/core/Engine.h"
#include "game/core/CoinBalance.h"
#include "game/progress/StoreCatalog.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StreakManager.h"
#include "sim/SimOptions.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace ng::sim {

namespace {

void StepFrames(GameServices& services, const SimOptions& options, int frames) {
    for (int frame = 0; frame < frames; ++frame) services.engine().Step(options.step);
}

bool Owns(const StoreManager* store, std::string_view productId) {
    if (const StoreCatalog::MainItem* item = StoreCatalog::FindMainItem(productId)) return item->owned->value_or(false);
    const auto price = StoreCatalog::FindCoinPrice(productId);
    return store && price && price->listIndex && static_cast<size_t>(*price->listIndex) < store->buy.size() &&
           store->buy[*price->listIndex];
}

// Every product the player owns, main items first, by the ids the store sells them under.
nlohmann::ordered_json OwnedProducts(const StoreManager* store) {
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    for (const StoreCatalog::MainItem& item : StoreCatalog::MainItems) {
        if (item.owned->value_or(false)) owned.push_back(item.productId);
    }
    if (!store) return owned;
    for (const StoreCatalog::ListItem& item : StoreCatalog::ListItems) {
        if (static_cast<size_t>(item.index) < store->buy.size() && store->buy[item.index]) owned.push_back(item.productId);
    }
    return owned;
}

} // namespace

int VisitMenu(GameServices& services, const SimOptions& options) {
    services.scenes().LoadSceneNow("Menu");
    // The menu's first frames: its components start, the streak check runs, the store
    // reads its list.
    StepFrames(services, options, 3);
    nlohmann::ordered_json result;
    result["scene"] = services.scenes().ActiveSceneName();
    const StreakManager* streak = FindObjectOfType<StreakManager>(true);
    result["streak"] = streak ? streak->streakCounter : 0;
    StoreManager* store = FindObjectOfType<StoreManager>(true);
    if (!options.buy.empty()) {
        result["product"] = options.buy;
        const int before = CoinBalance::Load();
        // The store shows no coin button for what is owned already; the simulator asks the
        // same before pressing one.
        const bool owned = Owns(store, options.buy);
        result["alreadyOwned"] = owned;
        if (store && !owned) store->BuyWithCoins(options.buy);
        // The owned flags and rows follow the purchase on the store's next refresh.
        StepFrames(services, options, 1);
        result["bought"] = CoinBalance::Load() < before;
    }
    result["coins"] = CoinBalance::Load();
    result["owned"] = OwnedProducts(store);
    std::cout << result.dump() << std::endl;
    return 0;
}

} // namespace ng::sim
