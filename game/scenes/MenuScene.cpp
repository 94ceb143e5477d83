#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/MenuTotalCoinsLabel.h"
#include "game/progress/RewardedAdsManager.h"
#include "game/progress/Store.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StreakManager.h"
#include "game/progress/TimeCheating.h"
#include "game/scenes/MenuStoreWindow.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/MenuWindows.h"
#include "game/scenes/StandInScreens.h"

#include <array>
#include <string>

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

// The menu's own components, each on an object of its name.
struct Managers {
    CoinsManager* coins;
    StreakManager* streak;
    StoreManager* store;
    Store* secondStore;
    AdsInitializer* ads;
    RewardedAdsManager* videos;
    GameObject* videoOwner;
};

template <typename T>
T* Manager(Scene& scene, const char* name) {
    return scene.CreateGameObject(name)->AddComponent<T>();
}

// Made first, so they wake before the widgets that ask them (the balance, the coin buttons).
Managers MakeManagers(Scene& scene) {
    Managers made{};
    Manager<EncryptedValuesManager>(scene, "EncryptedValuesManager");
    Manager<TimeCheating>(scene, "TimeCheating");
    made.coins = Manager<CoinsManager>(scene, "CoinsManager");
    made.store = Manager<StoreManager>(scene, "StoreManager");
    made.coins->STORE = Handle<GameObject>(&made.store->gameObject());
    made.streak = Manager<StreakManager>(scene, "StreakManager");
    made.secondStore = Manager<Store>(scene, "Store");
    made.ads = Manager<AdsInitializer>(scene, "AdsInitializer");
    made.videoOwner = &made.ads->gameObject();
    made.videos = Manager<RewardedAdsManager>(scene, "RewardedAdsManager");
    return made;
}

// The balance at the top right, rewritten whenever it changes.
void BalancePanel(Scene& scene, GameObject* root) {
    GameObject* panel = Widget(scene, root, MenuNames::CoinBalance);
    Image* backdrop = panel->AddComponent<Image>();
    backdrop->color = Panel;
    backdrop->raycastTarget = false;
    Place(panel, {1, 0}, {200, 56}, {-24, 24});
    Place(&Coin(scene, panel, "Coin", 30)->gameObject(), {0, 0.5f}, {30, 30}, {16, 0});
    Text* coins = Label(scene, panel, "Coins", {}, 32);
    coins->color = CoinYellow;
    Place(&coins->gameObject(), {1, 0.5f}, {140, 56}, {-12, 0});
    coins->gameObject().AddComponent<MenuTotalCoinsLabel>()->label = Handle<Text>(coins);
}

// The title with Play and Quit, in the middle, as the first screen has always shown them.
void MainColumn(Scene& scene, GameObject* root) {
    GameObject* column = Widget(scene, root, "MainColumn");
    column->AddComponent<RectLayout>()->Stretch();
    Label(scene, column, MenuNames::Title, "Nightglass", 72);
    Prefabs::HudButton(scene, column, MenuNames::PlayButton, Localization::Get("MenuPlay"))->AddListener([] {
        SceneManager::Current().LoadScene(Screens::FirstLevel);
    });
    Prefabs::HudButton(scene, column, MenuNames::QuitButton, Localization::Get("MenuQuit"))->AddListener([] { Application::Quit(); });
    Prefabs::StackInMiddle(column, 72, 24);
}

// A button of the column at the right; `place` counts from its top.
Button* SideButton(Scene& scene, GameObject* side, std::string_view name, std::string caption, int place) {
    Button* button = Prefabs::HudButton(scene, side, name, std::move(caption));
    Place(&button->gameObject(), {0.5f, 0}, {280, 64}, {0, static_cast<float>(place) * 80});
    return button;
}

Text* Counter(Scene& scene, GameObject* button, std::string_view name, Color color) {
    Text* counter = Label(scene, button, name, "0", 28);
    counter->color = color;
    Place(&counter->gameObject(), {1, 0.5f}, {64, 64}, {-12, 0});
    return counter;
}

// The streak, the stores and the coin video, below Play's height so that the keys still
// reach Play first.
struct SideMenu {
    Button *streak, *store, *coins, *gems;
};

SideMenu SideColumn(Scene& scene, GameObject* root, const Managers& managers) {
    GameObject* side = Widget(scene, root, "SideMenu");
    Place(side, {1, 0.5f}, {280, 304}, {-24, 140});
    SideMenu made{};
    made.streak = SideButton(scene, side, MenuNames::StreakButton, Localization::Get("MenuStreak"), 0);
    Image* icon = Widget(scene, &made.streak->gameObject(), MenuNames::StreakIcon)->AddComponent<Image>();
    icon->color = StreakOrange;
    icon->raycastTarget = false;
    Place(&icon->gameObject(), {0, 0.5f}, {26, 26}, {20, 0});
    managers.streak->streakMenuIconImage = Handle<Image>(icon);
    managers.streak->streakCounterLabelInMenu = Handle<Text>(Counter(scene, &made.streak->gameObject(), MenuNames::StreakCounter, StreakOrange));

    made.store = SideButton(scene, side, MenuNames::StoreButton, Localization::Get("MenuStore"), 1);
    made.coins = SideButton(scene, side, MenuNames::CoinsButton, Localization::Get("MenuCoins"), 2);
    Place(&Coin(scene, &made.coins->gameObject(), "Coin", 26)->gameObject(), {0, 0.5f}, {26, 26}, {20, 0});
    made.gems = SideButton(scene, side, MenuNames::GemsButton, Localization::Get("MenuGems"), 3);
    Image* gem = Widget(scene, &made.gems->gameObject(), "Gem")->AddComponent<Image>();
    gem->color = GemBlue;
    gem->raycastTarget = false;
    Place(&gem->gameObject(), {0, 0.5f}, {22, 22}, {22, 0});
    managers.secondStore->pricetext2 = Handle<Text>(Counter(scene, &made.gems->gameObject(), MenuNames::GemsCounter, GemBlue));
    return made;
}

} // namespace

void BuildMenuScene(Scene& scene) {
    const Managers managers = MakeManagers(scene);

    GameObject* root = scene.CreateGameObject(std::string(MenuNames::Root));
    Canvas* screen = root->AddComponent<Canvas>();
    screen->modal = true;
    root->AddComponent<Image>()->color = {0.02f, 0.02f, 0.03f, 1};
    MainColumn(scene, root);
    BalancePanel(scene, root);
    const SideMenu side = SideColumn(scene, root, managers);

    Canvas* streakWindow = BuildStreakWindow(scene, root, *managers.streak);
    Canvas* storeWindow = BuildStoreWindow(scene, root, *managers.store);
    Canvas* gemsWindow = BuildSecondStoreWindow(scene, root, *managers.secondStore, *managers.ads);
    Canvas* coinsWindow = BuildCoinsWindow(scene, root, *managers.videos);
    Prefabs::RewardedVideoWindow(scene, root, managers.videoOwner);

    // One window at a time: opening one closes the others.
    const std::array<Handle<GameObject>, 3> others{Handle<GameObject>(&streakWindow->gameObject()),
                                                   Handle<GameObject>(&gemsWindow->gameObject()),
                                                   Handle<GameObject>(&coinsWindow->gameObject())};
    const Handle<GameObject> store(&storeWindow->gameObject());
    managers.store->closeOtherWindows = [others] {
        for (const Handle<GameObject>& window : others) {
            if (window) window->SetActive(false);
        }
    };
    auto closeAll = [others, store] {
        for (const Handle<GameObject>& window : others) {
            if (window) window->SetActive(false);
        }
        if (store) store->SetActive(false);
    };

    OnClick(side.streak, managers.streak, [closeAll](StreakManager& self) {
        closeAll();
        self.OpenWindow();
    });
    OnClick(side.store, managers.store, [](StoreManager& self) { self.OpenStore(); });
    OnClick(side.coins, managers.videos, [closeAll, coins = Handle<GameObject>(&coinsWindow->gameObject())](RewardedAdsManager& self) {
        closeAll();
        if (coins) coins->SetActive(true);
        self.ShowRewardedAdsWindow();
    });
    OnClick(side.gems, managers.secondStore, [closeAll](Store& self) {
        closeAll();
        self.open(true);
    });
}

void RegisterMenuScene(SceneManager& scenes) { scenes.RegisterScene(std::string(Screens::StartScreen), BuildMenuScene); }

GameObject* FindInMenu(Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects()) {
        if (object->Parent() == nullptr && object->name() == MenuNames::Root && !object->IsDestroyed()) {
            return Prefabs::FindBelow(object.get(), name);
        }
    }
    return nullptr;
}

} // namespace ng
