#pragma once
// A coin button of the store: pressable, with its price and coin in yellow, while the
// balance reaches its price; greyed out otherwise. It looks again whenever it is shown,
// every frame, and whenever the balance changes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <optional>

namespace ng {

class Button;
class CoinsManager;
class Image;
class Text;

class StoreButtonBuyWithCoins : public Component {
public:
    int32_t price = 0;          // coins
    int32_t coinsAvailable = 0; // the balance it was last judged by
    Handle<Button> button;
    Handle<Text> coinLabel;     // the price
    Handle<Image> coinImage;
    Color yellow{1, 0.862f, 0.44f, 1};
    Color buttonColor = Color::White(); // the button's image while affordable
    Color buttonGrey{0.5f, 0.5f, 0.5f, 1}; // and while not
    Color grey{0.5f, 0.5f, 0.5f, 1};       // the price and coin while not

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool CanBuy() const { return coinsAvailable >= price; }

private:
    void Judge(int32_t balance);

    Handle<CoinsManager> coins;
    std::optional<bool> shownAffordable;
};

} // namespace ng
