#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Storage.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitializer.h"
#include "game/core/MyScenes.h"
#include "game/frontend/ApplicationVersioon.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/FacebookFanpageLink.h"
#include "game/frontend/GameManager.h"
#include "game/frontend/MenuContentWindow.h"
#include "game/frontend/Vk.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/OptionsPrefabs.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/MenuTotalCoinsLabel.h"
#include "game/progress/RewardedAdsManager.h"
#include "game/progress/Store.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StreakManager.h"
#include "game/progress/TimeCheating.h"
#include "game/scenes/MenuChooseLevelWindow.h"
#include "game/scenes/MenuInfoWindows.h"
#include "game/scenes/MenuStoreWindow.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/MenuWindows.h"

#include <string>
#include <utility>

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

// Reference pixels. The middle column holds Play and the harmless windows; the streak and
// the stores stand at the right, the social pages and Quit at the left. Play is the
// highest control, so the keys and the gamepad reach it first. Quit keeps clear of the
// middle column and the bottom row, where the results, the game over, the pause menu and
// the Hospital's news put their confirms (Continue, Play again, Back to menu, Give up),
// so a double press on the way here never lands on it; at 4:3 it still ends 40 pixels
// above the results' bottom row.
constexpr UiPoint Centre{0.5f, 0.5f}, LeftMiddle{0, 0.5f}, RightMiddle{1, 0.5f};
constexpr UiPoint MainButtonSize{340, 56}, PlaySize{340, 72}, SideButtonSize{260, 64};
constexpr float PlayY = -40;
constexpr float MainRows[] = {44, 112, 180}; // Options, What's new, Credits
constexpr float SideRows[] = {-36, 44, 124, 204};
constexpr float EdgeMargin = 24;

// The menu's own components, each on an object of its name.
struct Managers {
    MenuContentWindow* windows;
    ChooseLevelManager* chooseLevel;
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

// Made first, so they wake before the widgets that ask them (the balance, the coin
// buttons, the level cells); the window switcher starts before the store, so that a
// results screen's store button reaches the store through it.
Managers MakeManagers(Scene& scene) {
    Managers made{};
    Manager<EncryptedValuesManager>(scene, "EncryptedValuesManager");
    Manager<TimeCheating>(scene, "TimeCheating");
    made.windows = Manager<MenuContentWindow>(scene, "MenuContentWindow");
    made.chooseLevel = Manager<ChooseLevelManager>(scene, "ChooseLevelManager");
    made.coins = Manager<CoinsManager>(scene, "CoinsManager");
    made.store = Manager<StoreManager>(scene, "StoreManager");
    made.coins->STORE = Handle<GameObject>(&made.store->gameObject());
    made.streak = Manager<StreakManager>(scene, "StreakManager");
    made.secondStore = Manager<Store>(scene, "Store");
    made.ads = Manager<AdsInitializer>(scene, "AdsInitializer");
    made.videoOwner = &made.ads->gameObject();
    made.videos = Manager<RewardedAdsManager>(scene, "RewardedAdsManager");
    Manager<GameManager>(scene, "GameManager");
    return made;
}

// The balance at the top right, rewritten whenever it changes.
void BalancePanel(Scene& scene, GameObject* root) {
    GameObject* panel = Widget(scene, root, MenuNames::CoinBalance);
    Image* backdrop = panel->AddComponent<Image>();
    backdrop->color = Panel;
    backdrop->raycastTarget = false;
    Place(panel, {1, 0}, {200, 56}, {-EdgeMargin, EdgeMargin});
    Place(&Coin(scene, panel, "Coin", 30)->gameObject(), {0, 0.5f}, {30, 30}, {16, 0});
    Text* coins = Label(scene, panel, "Coins", {}, 32);
    coins->color = CoinYellow;
    Place(&coins->gameObject(), {1, 0.5f}, {140, 56}, {-12, 0});
    coins->gameObject().AddComponent<MenuTotalCoinsLabel>()->label = Handle<Text>(coins);
}

Button* MenuButton(Scene& scene, GameObject* parent, std::string_view name, std::string caption, UiPoint anchor, UiPoint size,
                   UiPoint offset) {
    Button* button = Prefabs::HudButton(scene, parent, name, std::move(caption));
    Place(&button->gameObject(), anchor, size, offset);
    return button;
}

struct MainButtons {
    Button *play, *options, *whatsNew, *credits;
};

// The title, then Play and the windows that only show something, down the middle.
MainButtons MainColumn(Scene& scene, GameObject* root) {
    GameObject* column = Widget(scene, root, "MainColumn");
    column->AddComponent<RectLayout>()->Stretch();
    Place(&Label(scene, column, MenuNames::Title, Localization::Get("GameTitle"), 72)->gameObject(), {0.5f, 0}, {900, 110}, {0, 56});
    const auto button = [&](std::string_view name, std::string caption, UiPoint size, float y) {
        return MenuButton(scene, column, name, std::move(caption), Centre, size, {0, y});
    };
    MainButtons made{};
    made.play = button(MenuNames::PlayButton, Localization::Get("MenuPlay"), PlaySize, PlayY);
    made.play->gameObject().GetComponent<Text>()->fontSize = 32;
    made.options = button(MenuNames::OptionsButton, Localization::Get("MenuOptions"), MainButtonSize, MainRows[0]);
    made.whatsNew = button(MenuNames::WhatsNewButton, Localization::Get("MenuWhatsNew"), MainButtonSize, MainRows[1]);
    made.credits = button(MenuNames::CreditsButton, Localization::Get("MenuCredits"), MainButtonSize, MainRows[2]);
    return made;
}

Text* Counter(Scene& scene, GameObject* button, std::string_view name, Color color) {
    Text* counter = Label(scene, button, name, "0", 28);
    counter->color = color;
    Place(&counter->gameObject(), {1, 0.5f}, {64, 64}, {-12, 0});
    return counter;
}

// A mark at a side button's left: the streak's flame, the coin, the gem.
Image* Mark(Scene& scene, Button* button, std::string_view name, Color color, float size) {
    Image* mark = Widget(scene, &button->gameObject(), name)->AddComponent<Image>();
    mark->color = color;
    mark->raycastTarget = false;
    Place(&mark->gameObject(), {0, 0.5f}, {size, size}, {20, 0});
    return mark;
}

struct SideButtons {
    Button *streak, *store, *coins, *gems;
};

// The streak, the stores and the coin video, at the right.
SideButtons SideColumn(Scene& scene, GameObject* root, const Managers& managers) {
    GameObject* side = Widget(scene, root, "SideMenu");
    side->AddComponent<RectLayout>()->Stretch();
    const auto button = [&](std::string_view name, std::string caption, int row) {
        return MenuButton(scene, side, name, std::move(caption), RightMiddle, SideButtonSize, {-EdgeMargin, SideRows[row]});
    };
    SideButtons made{};
    made.streak = button(MenuNames::StreakButton, Localization::Get("MenuStreak"), 0);
    Image* icon = Mark(scene, made.streak, MenuNames::StreakIcon, StreakOrange, 26);
    managers.streak->streakMenuIconImage = Handle<Image>(icon);
    Text* days = Counter(scene, &made.streak->gameObject(), MenuNames::StreakCounter, StreakOrange);
    managers.streak->streakCounterLabelInMenu = Handle<Text>(days);

    made.store = button(MenuNames::StoreButton, Localization::Get("MenuStore"), 1);
    made.coins = button(MenuNames::CoinsButton, Localization::Get("MenuCoins"), 2);
    Place(&Coin(scene, &made.coins->gameObject(), "Coin", 26)->gameObject(), {0, 0.5f}, {26, 26}, {20, 0});
    made.gems = button(MenuNames::GemsButton, Localization::Get("MenuGems"), 3);
    Mark(scene, made.gems, "Gem", GemBlue, 22);
    managers.secondStore->pricetext2 = Handle<Text>(Counter(scene, &made.gems->gameObject(), MenuNames::GemsCounter, GemBlue));
    return made;
}

// The game's social pages and Quit at the left; the VK page only for Russian players.
Button* LeftColumn(Scene& scene, GameObject* root) {
    GameObject* left = Widget(scene, root, "LeftMenu");
    left->AddComponent<RectLayout>()->Stretch();
    const auto button = [&](std::string_view name, std::string caption, int row) {
        return MenuButton(scene, left, name, std::move(caption), LeftMiddle, SideButtonSize, {EdgeMargin, SideRows[row]});
    };
    Button* facebook = button(MenuNames::FacebookButton, Localization::Get("MenuFacebook"), 0);
    OnClick(facebook, facebook->gameObject().AddComponent<FacebookFanpageLink>(), [](FacebookFanpageLink& self) { self.OpenFanpage(); });
    Button* vk = button(MenuNames::VkButton, Localization::Get("MenuVk"), 1);
    OnClick(vk, vk->gameObject().AddComponent<Vk>(), [](Vk& self) { self.OpenFanpage(); });
    return button(MenuNames::QuitButton, Localization::Get("MenuQuit"), 3);
}

void VersionLabel(Scene& scene, GameObject* root) {
    Text* version = Label(scene, root, MenuNames::Version, {}, 18);
    version->color = Dim;
    version->align = UiTextAlign::Left;
    Place(&version->gameObject(), {0, 1}, {300, 28}, {16, -10});
    version->gameObject().AddComponent<ApplicationVersioon>();
}

// The player hears once per session that the data folder will not keep what changes; the
// log has the reason.
void StorageNotice(Scene& scene, GameObject* root) {
    if (!Storage::Current().TakeChangesNotKeptNotice()) return;
    Text* notice = Label(scene, root, MenuNames::StorageNotice, Localization::Get("ChangesNotKept"), 18);
    notice->color = Dim;
    Place(&notice->gameObject(), {0.5f, 1}, {700, 28}, {0, -10});
}

// The windows under the menu, as built.
struct MenuWindowsBuilt {
    GameObject *streak = nullptr, *gems = nullptr, *coins = nullptr, *options = nullptr, *chooseLevel = nullptr, *whatsNew = nullptr,
               *credits = nullptr, *quitConfirmation = nullptr;
    Canvas* store = nullptr;
};

// What the window switcher opens, and what opening the other parts' windows means.
void WireWindows(MenuContentWindow& windows, const Managers& managers, const MenuWindowsBuilt& built) {
    windows.options = Handle<GameObject>(built.options);
    windows.chooseLevelWindow = Handle<GameObject>(built.chooseLevel);
    windows.store = Handle<Canvas>(built.store);
    windows.whatsNew = Handle<GameObject>(built.whatsNew);
    windows.credits = Handle<GameObject>(built.credits);
    windows.quitConfirmation = Handle<GameObject>(built.quitConfirmation);
    windows.streakWindow = Handle<GameObject>(built.streak);
    windows.coins = Handle<GameObject>(built.coins);
    windows.secondStore = Handle<GameObject>(built.gems);

    const Handle<StoreManager> store(managers.store);
    windows.openStore = [store] {
        if (StoreManager* self = store.Get()) self->OpenStore();
    };
    windows.updatePurchases = [store] {
        if (StoreManager* self = store.Get()) self->UpdatePurchases();
    };
    windows.openStreakWindow = [streak = Handle<StreakManager>(managers.streak)] {
        if (StreakManager* self = streak.Get()) self->OpenWindow();
    };
    windows.showRewardedAdsWindow = [videos = Handle<RewardedAdsManager>(managers.videos)] {
        if (RewardedAdsManager* self = videos.Get()) self->ShowRewardedAdsWindow();
    };
    // The store opened from anywhere (a locked cell, a results screen) stands alone.
    managers.store->closeOtherWindows = [alive = Handle<MenuContentWindow>(&windows)] {
        if (MenuContentWindow* self = alive.Get()) self->CloseAllWindows();
    };
    managers.chooseLevel->openStore = windows.openStore;
    managers.chooseLevel->choice.store = [store](size_t entry) {
        const StoreManager* self = store.Get();
        return self && entry < self->buy.size() && self->buy[entry];
    };
}

void WireButtons(const MainButtons& main, const SideButtons& side, Button* quit, const Managers& managers) {
    MenuContentWindow* windows = managers.windows;
    OnClick(main.play, windows, [](MenuContentWindow& self) { self.ShowChooseLevel(); });
    OnClick(main.options, windows, [](MenuContentWindow& self) { self.ShowOptions(); });
    OnClick(main.whatsNew, windows, [](MenuContentWindow& self) { self.ShowWhatsNew(); });
    OnClick(main.credits, windows, [](MenuContentWindow& self) { self.ShowCredits(); });
    OnClick(side.streak, windows, [](MenuContentWindow& self) { self.ShowStreak(); });
    OnClick(side.store, windows, [](MenuContentWindow& self) { self.ShowStore(); });
    OnClick(side.coins, windows, [](MenuContentWindow& self) { self.ShowCoins(); });
    OnClick(side.gems, managers.secondStore, [windows = Handle<MenuContentWindow>(windows)](Store& self) {
        if (windows) windows->CloseAllWindows();
        self.open(true);
    });
    OnClick(quit, windows, [](MenuContentWindow& self) { self.ShowQuitConfirmation(); });
}

} // namespace

void BuildMenuScene(Scene& scene) {
    const Managers managers = MakeManagers(scene);

    GameObject* root = scene.CreateGameObject(std::string(MenuNames::Root));
    Canvas* screen = root->AddComponent<Canvas>();
    screen->modal = true;
    root->AddComponent<Image>()->color = {0.02f, 0.02f, 0.03f, 1};
    const MainButtons main = MainColumn(scene, root);
    BalancePanel(scene, root);
    const SideButtons side = SideColumn(scene, root, managers);
    Button* quit = LeftColumn(scene, root);
    VersionLabel(scene, root);
    StorageNotice(scene, root);

    MenuWindowsBuilt built;
    built.streak = &BuildStreakWindow(scene, root, *managers.streak)->gameObject();
    built.store = BuildStoreWindow(scene, root, *managers.store);
    built.gems = &BuildSecondStoreWindow(scene, root, *managers.secondStore, *managers.ads)->gameObject();
    built.coins = &BuildCoinsWindow(scene, root, *managers.videos)->gameObject();
    built.options = &Prefabs::OptionsWindow(scene, root, 20)->gameObject();
    built.chooseLevel = &BuildChooseLevelWindow(scene, root, *managers.chooseLevel)->gameObject();
    built.whatsNew = &BuildWhatsNewWindow(scene, root)->gameObject();
    built.credits = &BuildCreditsWindow(scene, root)->gameObject();
    built.quitConfirmation = &BuildQuitConfirmation(scene, root)->gameObject();
    Prefabs::RewardedVideoWindow(scene, root, managers.videoOwner);

    WireWindows(*managers.windows, managers, built);
    WireButtons(main, side, quit, managers);
}

void RegisterMenuScene(SceneManager& scenes) { scenes.RegisterScene(std::string(MyScenes::MENU), BuildMenuScene); }

GameObject* FindInMenu(Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects()) {
        if (object->Parent() == nullptr && object->name() == MenuNames::Root && !object->IsDestroyed()) {
            return Prefabs::FindBelow(object.get(), name);
        }
    }
    return nullptr;
}

} // namespace ng
