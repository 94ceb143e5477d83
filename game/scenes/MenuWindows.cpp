/*
 * Builds three of the menu's windows, each a column of widgets with a close button, and stores
 * handles to the changing parts in the component that runs the window. The streak window and the
 * second store close through their components, while the coin window just hides its root. The
 * video buttons take different ways: the second store's goes to AdsInitializer, which pays out
 * through a callback into Store, and the coin window's goes to RewardedAdsManager.
 */
#include "game/scenes/MenuWindows.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/OfflinePrefabs.h"
#include "game/progress/RewardedAdsManager.h"
#include "game/progress/Store.h"
#include "game/progress/StreakManager.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuWidgets.h"

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

constexpr UiPoint Centre{0.5f, 0.5f};

// Rows without an image are wide rows to StackInMiddle; the widgets in them are laid out
// by hand, or stretched over the row.
Text* Stretched(Text* text) {
    text->gameObject().AddComponent<RectLayout>()->Stretch();
    return text;
}

} // namespace

Canvas* BuildStreakWindow(Scene& scene, GameObject* parent, StreakManager& streak) {
    Canvas* window = Window(scene, parent, MenuNames::StreakWindow, 20);
    GameObject* root = &window->gameObject();
    Label(scene, root, "StreakTitle", Localization::Get("StreakTitle"), 48);
    Text* counter = Label(scene, root, MenuNames::StreakWindowCounter, "0", 64);
    counter->color = StreakOrange;
    Label(scene, root, "StreakDays", Localization::Get("StreakDays"))->color = Dim;

    GameObject* reward = Widget(scene, root, "StreakRewardRow");
    Text* caption = Label(scene, reward, "StreakRewardCaption", Localization::Get("StreakTodayReward"), 28);
    // From the row's middle, the caption spans -250 to 70, the coin 82 to 110 and the amount 110
    // to 210, so a longer caption needs the other two moved.
    Place(&caption->gameObject(), Centre, {320, 56}, {-90, 0});
    Place(&Coin(scene, reward, "Coin", 28)->gameObject(), Centre, {28, 28}, {96, 0});
    Text* coins = Label(scene, reward, MenuNames::StreakReward, {}, 32);
    coins->color = CoinYellow;
    Place(&coins->gameObject(), Centre, {100, 56}, {160, 0});

    GameObject* status = Widget(scene, root, "StreakStatus");
    // Success and failure are stretched over one row and would overprint each other, so at most
    // one may be shown. Both start hidden, and the row between them and the column holds their
    // place.
    Text* success = Stretched(Label(scene, status, MenuNames::StreakSuccess, Localization::Get("StreakSuccess")));
    Text* fail = Stretched(Label(scene, status, MenuNames::StreakFail, Localization::Get("StreakFail")));
    fail->color = Warning;
    success->gameObject().SetActive(false);
    fail->gameObject().SetActive(false);

    Button* close = Prefabs::HudButton(scene, root, MenuNames::StreakCloseButton, Localization::Get("MenuClose"));
    SetCloseButton(window, close);
    // Stacks the column, so it comes after the widgets that belong in it; the offline notice is
    // added afterwards.
    Prefabs::StackInMiddle(root, 64, 16);
    Prefabs::OfflineNotice(scene, root);
    OnClick(close, &streak, [](StreakManager& self) { self.CloseWindow(); });

    streak.streakWindow = Handle<GameObject>(root);
    streak.streakCounterLabel = Handle<Text>(counter);
    streak.rewardLabel = Handle<Text>(coins);
    streak.labelSuccess = Handle<GameObject>(&success->gameObject());
    streak.labelFail = Handle<GameObject>(&fail->gameObject());
    return window;
}

Canvas* BuildSecondStoreWindow(Scene& scene, GameObject* parent, Store& store, AdsInitializer& ads) {
    Canvas* window = Window(scene, parent, MenuNames::SecondStoreWindow, 20);
    GameObject* root = &window->gameObject();
    Label(scene, root, "GemsTitle", Localization::Get("GemsTitle"), 48);
    Text* balance = Label(scene, root, MenuNames::GemsBalance, "0", 64);
    Label(scene, root, "GemsOffer", Localization::Get("GemsVideoOffer"))->color = Dim;

    // The video button and the "later" text share this row, so one gives way to the other without
    // the column changing. The button is the one shown at first.
    GameObject* videoRow = Widget(scene, root, "GemsVideoRow");
    Button* video = Prefabs::HudButton(scene, videoRow, MenuNames::GemsVideoButton, Localization::Get("GemsWatchVideo"));
    Place(&video->gameObject(), Centre, {380, 64});
    Text* later = Stretched(Label(scene, videoRow, MenuNames::GemsLater, Localization::Get("GemsLater")));
    later->color = Dim;
    later->gameObject().SetActive(false);

    Text* error = Label(scene, root, MenuNames::GemsError, Localization::Get("GemsNotEnough"));
    error->color = Warning;
    // Store gets this message as a Text, not as an object, so the component is switched off here
    // and its object stays active.
    error->SetEnabled(false);

    Button* close = Prefabs::HudButton(scene, root, MenuNames::GemsCloseButton, Localization::Get("MenuClose"));
    SetCloseButton(window, close);
    Prefabs::StackInMiddle(root, 64, 16);
    OnClick(video, &ads, [](AdsInitializer& self) {
        // The reward has to be chosen before the video is asked for, so that watching it pays into
        // the second store's balance.
        self.chose(AdsInitializer::RewardStoreBalance);
        self.ShowAdvideo();
    });
    OnClick(close, &store, [](Store& self) { self.open(false); });
    // The callback stays in AdsInitializer and may run after the Store is gone, so it holds a
    // handle and then does nothing. It is a single slot: building this window again would replace
    // the receiver.
    ads.onStoreBalanceReward = [alive = Handle<Store>(&store)] {
        if (Store* self = alive.Get()) self->AddVideoReward();
    };

    store.cnvas = Handle<Canvas>(window);
    store.pricetext = Handle<Text>(balance);
    store.buttonvideo = Handle<GameObject>(&video->gameObject());
    store.later = Handle<GameObject>(&later->gameObject());
    store.error = Handle<Text>(error);
    return window;
}

Canvas* BuildCoinsWindow(Scene& scene, GameObject* parent, RewardedAdsManager& videos) {
    Canvas* window = Window(scene, parent, MenuNames::CoinsWindow, 20);
    GameObject* root = &window->gameObject();
    Label(scene, root, "CoinsTitle", Localization::Get("CoinsTitle"), 48);
    Label(scene, root, "CoinsOffer", Localization::Get("CoinsVideoOffer"))->color = Dim;
    Text* next = Label(scene, root, MenuNames::CoinsNextVideo, {});
    Button* watch = Prefabs::HudButton(scene, root, MenuNames::CoinsWatchButton, Localization::Get("CoinsWatchVideo"));
    watch->gameObject().SetActive(false); // shown once a video can be watched
    Button* close = Prefabs::HudButton(scene, root, MenuNames::CoinsCloseButton, Localization::Get("MenuClose"));
    SetCloseButton(window, close);
    Prefabs::StackInMiddle(root, 64, 16);
    Prefabs::OfflineNotice(scene, root);
    OnClick(watch, &videos, [](RewardedAdsManager& self) { self.ShowRewardedVideo(); });
    // The handler hides the root itself, so RewardedAdsManager gets no call when the window
    // closes.
    OnClick(close, root, [](GameObject& self) { self.SetActive(false); });

    videos.rewardedAdsWindow = Handle<GameObject>(root);
    videos.nextVideoTime = Handle<Text>(next);
    videos.watchVideoButton = Handle<GameObject>(&watch->gameObject());
    return window;
}

} // namespace ng
