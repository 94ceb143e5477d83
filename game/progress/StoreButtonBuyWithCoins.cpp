/*
 * Paints a price button by whether the coin balance covers its price. Balances come by message, on
 * enabling and from a poll each frame; all three routes end in Judge, which touches the widgets
 * only when the answer flips.
 */
#include "game/progress/StoreButtonBuyWithCoins.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/progress/CoinsManager.h"

#include <string>

namespace ng {

void StoreButtonBuyWithCoins::Awake() {
    if (!button) button = Handle<Button>(gameObject().GetComponent<Button>());
    coins = Handle<CoinsManager>(CoinsManager::Instance());
    if (coinLabel) coinLabel->text = std::to_string(price);
    Messenger::AddObserver(this, MessageIds::CoinsChanged, [this](int32_t balance) { Judge(balance); });
}

void StoreButtonBuyWithCoins::OnEnable() {
    if (coins) Judge(coins->GetCoinsAvailable());
}

void StoreButtonBuyWithCoins::Update() {
    if (coins) Judge(coins->GetCoinsAvailable());
}

void StoreButtonBuyWithCoins::Judge(int32_t balance) {
    coinsAvailable = balance;
    const bool affordable = CanBuy();
    // shownAffordable starts empty, so the first call paints whatever the answer. After that, at a
    // price of 300, going from 299 to 300 repaints and going from 300 to 400 does not.
    if (shownAffordable == affordable) return;
    shownAffordable = affordable;
    if (button) {
        button->interactable = affordable;
        if (Image* image = button->gameObject().GetComponent<Image>()) image->color = affordable ? buttonColor : buttonGrey;
    }
    if (coinLabel) coinLabel->color = affordable ? yellow : grey;
    if (coinImage) coinImage->color = affordable ? yellow : grey;
}

} // namespace ng
