#pragma once
// The menu's older way into the level selection: a panel of its own that Play shows (after
// the store's owned rows are brought up to date) and Cancel hides.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace ng {

class PlayButton : public Component {
public:
    Handle<GameObject> panel;
    std::function<void()> updatePurchases; // the store's owned rows (StoreManager::UpdatePurchases)

    void ChooseLevel();
    void Cancel();
};

} // namespace ng
