/*
 * Builds the coin store's window and leaves handles to its parts in the StoreManager, to which
 * purchases and closing are sent. BuildStoreWindow() makes the title, the balance and the page
 * area, then fills the pages from StoreCatalog: the main items first, one to a page, then the list
 * items, six to a page. Both kinds get their padlock, mark and coin button from ProductParts(),
 * and the StoreRow it returns is filed in the manager by item or by index. StorePages holds the
 * list of pages and is told when previous or next is pressed.
 */
#include "game/scenes/MenuStoreWindow.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/progress/MenuTotalCoinsLabel.h"
#include "game/progress/StoreButtonBuyWithCoins.h"
#include "game/progress/StoreCatalog.h"
#include "game/progress/StoreManager.h"
#include "game/progress/StorePages.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuWidgets.h"

#include <string>

namespace ng {

namespace {

using namespace MenuWidgets;
using Prefabs::Place;

constexpr UiPoint Centre{0.5f, 0.5f};
// Six rows take 6 * (60 + 12) - 12 = 420 units and fit the page area of 440 made in
// BuildStoreWindow(). A seventh would need 492, so a change here or to the row sizes has to be
// matched there.
constexpr size_t RowsPerPage = 6;
constexpr float RowHeight = 60, RowGap = 12;
constexpr UiPoint CoinButtonSize{220, 56};

std::string PartName(std::string_view productId, std::string_view suffix) {
    return std::string(productId) + std::string(suffix);
}

// The padlock, the unlocked mark and the coin button of one product, at `markAt` and
// `buttonAt` inside `parent`.
StoreRow ProductParts(Scene& scene, GameObject* parent, std::string_view productId, int32_t price, UiPoint markAt,
                      UiPoint buttonAt, StoreManager& store) {
    StoreRow row;
    Text* padlock = Label(scene, parent, PartName(productId, MenuNames::PadlockSuffix), Localization::Get("StoreLocked"));
    padlock->color = Dim;
    Place(&padlock->gameObject(), Centre, {220, RowHeight}, markAt);
    row.padlock = Handle<GameObject>(&padlock->gameObject());

    // The mark takes the padlock's exact place, so one of the two has to be hidden; a product
    // starts out as locked.
    Text* unlocked = Label(scene, parent, PartName(productId, MenuNames::UnlockedSuffix), Localization::Get("StoreUnlocked"));
    unlocked->color = Owned;
    Place(&unlocked->gameObject(), Centre, {220, RowHeight}, markAt);
    unlocked->gameObject().SetActive(false);
    row.unlockedLabel = Handle<GameObject>(&unlocked->gameObject());

    Button* button = Prefabs::HudButton(scene, parent, PartName(productId, MenuNames::BuyWithCoinsSuffix), {});
    GameObject* object = &button->gameObject();
    Place(object, Centre, CoinButtonSize, buttonAt);
    Image* coin = Coin(scene, object, "Coin", 26);
    Place(&coin->gameObject(), {0, 0.5f}, {26, 26}, {24, 0});
    auto* buyWithCoins = object->AddComponent<StoreButtonBuyWithCoins>();
    buyWithCoins->price = price;
    buyWithCoins->button = Handle<Button>(button);
    buyWithCoins->coinLabel = Handle<Text>(object->GetComponent<Text>());
    buyWithCoins->coinImage = Handle<Image>(coin);
    buyWithCoins->buttonColor = Panel;
    // Darker than the price it carries, so the price still reads when it is out of reach.
    buyWithCoins->buttonGrey = {0.2f, 0.2f, 0.22f, 1};
    buyWithCoins->grey = {0.62f, 0.62f, 0.64f, 1};
    // The id is copied into a string because productId is only a view, and the listener runs after
    // this call has returned.
    OnClick(button, &store, [id = std::string(productId)](StoreManager& self) { self.BuyWithCoins(id); });
    row.buttonBuyWithCoins = Handle<GameObject>(object);
    return row;
}

// Adds a hidden page at the end of the StorePages list. The name uses the list's size before the
// page joins it, so the first is StorePage1. The order of the calls is the order of the pages in
// the list.
GameObject* Page(Scene& scene, GameObject* pages, StorePages& scroll) {
    GameObject* page = Widget(scene, pages, "StorePage" + std::to_string(scroll.pages.size() + 1));
    page->AddComponent<RectLayout>()->Stretch();
    page->SetActive(false);
    scroll.pages.emplace_back(page);
    return page;
}

// The modes leave the switch by break and share the last return, which also catches a value
// outside the enumeration. Without a default, a compiler that checks switches can point out a new
// item that has no case.
std::string_view KindTerm(StoreItems item) {
    switch (item) {
    case StoreItems::GOOD_BOY:
    case StoreItems::CHARLIE: return "StoreKindMonster";
    case StoreItems::HOSPITAL: return "StoreKindLevel";
    case StoreItems::ENDLESS:
    case StoreItems::TRICK_OR_TREAT:
    case StoreItems::DOUBLE_TROUBLE: break;
    }
    return "StoreKindMode";
}

// One main item on a page of its own, large, as the item openers show it.
void MainItemPage(Scene& scene, GameObject* page, const StoreCatalog::MainItem& item, StoreManager& store) {
    GameObject* row = Widget(scene, page, PartName(item.productId, MenuNames::RowSuffix));
    row->AddComponent<RectLayout>()->Stretch();
    Place(&Label(scene, row, "Name", Localization::Get(item.nameTerm), 56)->gameObject(), Centre, {900, 80}, {0, -120});
    Text* kind = Label(scene, row, "Kind", Localization::Get(KindTerm(item.item)), 28);
    kind->color = Dim;
    Place(&kind->gameObject(), Centre, {900, 48}, {0, -56});
    store.RowOf(item.item) = ProductParts(scene, row, item.productId, item.price, {0, 20}, {0, 100}, store);
}

// A row of a list page: the name at the left, the mark and the button at the right.
void ListItemRow(Scene& scene, GameObject* page, size_t place, const StoreCatalog::ListItem& item, StoreManager& store) {
    GameObject* row = Widget(scene, page, PartName(item.productId, MenuNames::RowSuffix));
    // Centre of the first row, with y growing downwards from the middle of the page: -(6 * 72 -
    // 12) / 2 + 30 = -180. Place 1 then lies at -108 and place 5 at 180; a page with fewer rows
    // still fills from the top.
    const float top = -(static_cast<float>(RowsPerPage) * (RowHeight + RowGap) - RowGap) / 2 + RowHeight / 2;
    Place(row, Centre, {940, RowHeight}, {0, top + static_cast<float>(place) * (RowHeight + RowGap)});
    row->AddComponent<Image>()->color = {1, 1, 1, 0.04f};
    Text* name = Label(scene, row, "Name", Localization::Get(item.nameTerm), 28);
    name->align = UiTextAlign::Left;
    Place(&name->gameObject(), {0, 0.5f}, {460, RowHeight}, {24, 0});
    // From the row's middle, the mark spans 20 to 240 and the button 240 to 460, within the half
    // width of 470.
    StoreRow parts = ProductParts(scene, row, item.productId, item.price, {130, 0}, {350, 0}, store);
    const size_t index = static_cast<size_t>(item.index);
    if (index < store.listRows.size()) {
        store.listRows[index] = parts;
        return;
    }
    // The three Map1 arrays run in parallel: FirstMapEntry becomes row 0, FirstMapEntry + 2 row 2.
    // The subtraction is unsigned and unchecked, so the catalogue has to keep these indices at
    // FirstMapEntry or above and within the arrays.
    const size_t mapRow = index - StoreCatalog::FirstMapEntry;
    store.Map1Padlock[mapRow] = parts.padlock;
    store.Map1ButtonBuyWithCoins[mapRow] = parts.buttonBuyWithCoins;
    store.Map1lUnlockedLabel[mapRow] = parts.unlockedLabel;
}

} // namespace

Canvas* BuildStoreWindow(Scene& scene, GameObject* parent, StoreManager& store) {
    Canvas* window = Window(scene, parent, MenuNames::StoreWindow, 20);
    GameObject* root = &window->gameObject();
    auto* scroll = root->AddComponent<StorePages>();

    Place(&Label(scene, root, "StoreTitle", Localization::Get("StoreTitle"), 48)->gameObject(), {0.5f, 0}, {600, 64}, {0, 24});
    GameObject* balance = Widget(scene, root, MenuNames::StoreBalance);
    Place(balance, {1, 0}, {200, 56}, {-32, 28});
    Place(&Coin(scene, balance, "Coin", 30)->gameObject(), {0, 0.5f}, {30, 30}, {16, 0});
    Text* coins = Label(scene, balance, "Coins", {}, 32);
    coins->color = CoinYellow;
    Place(&coins->gameObject(), {1, 0.5f}, {140, 56}, {-8, 0});
    coins->gameObject().AddComponent<MenuTotalCoinsLabel>()->label = Handle<Text>(coins);

    GameObject* pages = Widget(scene, root, "StorePages");
    Place(pages, Centre, {1000, 440}, {0, -10});
    // Going through the page numbers outside and the items inside makes the pages follow
    // item.page, whatever the order of the table. Two items with the same number get a page each;
    // a number outside 0 to the table's size less one gets none.
    for (size_t page = 0; page < StoreCatalog::MainItems.size(); ++page) {
        for (const StoreCatalog::MainItem& item : StoreCatalog::MainItems) {
            if (item.page == static_cast<int>(page)) MainItemPage(scene, Page(scene, pages, *scroll), item, store);
        }
    }
    GameObject* listPage = nullptr;
    for (size_t i = 0; i < StoreCatalog::ListItems.size(); ++i) {
        // Items 0, 6, 12 and so on open a new page, so listPage is set before the first row needs
        // it. Item 7 becomes place 1 on the second list page.
        if (i % RowsPerPage == 0) listPage = Page(scene, pages, *scroll);
        ListItemRow(scene, listPage, i % RowsPerPage, StoreCatalog::ListItems[i], store);
    }

    Text* error = Label(scene, root, MenuNames::StoreError, Localization::Get("StoreNotEnoughCoins"), 28);
    error->color = Warning;
    // Spans 216 to 256, between the page area, which ends at 210, and the page buttons, which
    // begin at 262.
    Place(&error->gameObject(), Centre, {900, 40}, {0, 236});
    error->gameObject().SetActive(false);

    Button* previous = Prefabs::HudButton(scene, root, MenuNames::StorePreviousButton, Localization::Get("StorePrevious"));
    Place(&previous->gameObject(), Centre, {200, 56}, {-300, 290});
    Text* pageLabel = Label(scene, root, MenuNames::StorePageLabel, {}, 28);
    Place(&pageLabel->gameObject(), Centre, {200, 56}, {0, 290});
    Button* next = Prefabs::HudButton(scene, root, MenuNames::StoreNextButton, Localization::Get("StoreNext"));
    Place(&next->gameObject(), Centre, {200, 56}, {300, 290});
    Button* close = Prefabs::HudButton(scene, root, MenuNames::StoreCloseButton, Localization::Get("MenuClose"));
    Place(&close->gameObject(), {0, 0}, {160, 56}, {32, 28});
    SetCloseButton(window, close);

    scroll->pageLabel = Handle<Text>(pageLabel);
    OnClick(previous, scroll, [](StorePages& self) { self.Previous(); });
    OnClick(next, scroll, [](StorePages& self) { self.Next(); });
    // Back presses this same button through SetCloseButton(), so both ways out reach CloseStore().
    OnClick(close, &store, [](StoreManager& self) { self.CloseStore(); });

    store.storeWindow = Handle<Canvas>(window);
    store.storeScroll = Handle<StorePages>(scroll);
    store.dd = Handle<GameObject>(&error->gameObject());
    return window;
}

} // namespace ng
