#pragma once
// The owned items and other protected values the menu needs: when the menu starts it loads
// the owned flags not yet known, the next coin video's time and the first-run flag into the
// session; it records an item as owned when the store reports it bought.

#include "game/core/CustomSingleton.h"

#include <string_view>

namespace ng {

class EncryptedValuesManager : public CustomSingleton<EncryptedValuesManager> {
public:
    // Loaded when the menu is built, before any of its components starts and asks.
    void Awake() override;

    // A main item's id: its session flag and its key say owned. Any other id does nothing.
    static void UnlockProduct(std::string_view productId);
    // Keeps the time from which the next coin video may be watched.
    static void SetNextVideoDate(std::string_view date);
};

} // namespace ng
