/*
 * Finds products by scanning the two constant tables, main items first. "forest" matches no main
 * item, so it falls through to the later items and gives 300 coins with list index 0; an unknown
 * id gives an empty result.
 */
#include "game/progress/StoreCatalog.h"

namespace ng::StoreCatalog {

std::optional<CoinPrice> FindCoinPrice(std::string_view productId) {
    if (const MainItem* item = FindMainItem(productId)) return CoinPrice{item->price, std::nullopt};
    for (const ListItem& item : ListItems) {
        if (item.productId == productId) return CoinPrice{item.price, item.index};
    }
    return std::nullopt;
}

const MainItem* FindMainItem(std::string_view productId) {
    for (const MainItem& item : MainItems) {
        if (item.productId == productId) return &item;
    }
    return nullptr;
}

const MainItem& Main(StoreItems item) {
    for (const MainItem& entry : MainItems) {
        if (entry.item == item) return entry;
    }
    return MainItems.front(); // every StoreItems value has its row above
}

} // namespace ng::StoreCatalog
