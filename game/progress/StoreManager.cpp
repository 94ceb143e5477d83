/*
 * Turns purchases into unlocked rows and stored ownership along two paths. A coin purchase posts
 * ProductUnlocked, and the observer set in Awake stores the unlock and shows a main item's row.
 * Later items live in the `buy` list, from which Update works out rows, bundle contents and main
 * items owed on every frame. Its steps share the isseton flags and the list, so their order
 * matters: bundles fill in entries before the list rows are shown, and owed items are settled near
 * the end.
 */
#include "game/progress/StoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Canvas.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/core/OwnedItems.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"
#include "game/progress/StorePages.h"

#include <string>

namespace ng {

// The list is read through OwnedItems (the command line's choices read it too) and written here.
static_assert(StoreManager::ListFileName == OwnedItems::ListFileName && StoreCatalog::ListSize == OwnedItems::ListSize);

namespace {
// The bundles among the list entries, and the Good Boy entry.
constexpr size_t LevelsBundle = 24, MonstersBundle = 25, MainItemsBundle = 13, GoodBoyEntry = 15;
constexpr size_t LevelsBundleRow = LevelsBundle - StoreCatalog::FirstMapEntry;
constexpr size_t MonstersBundleRow = MonstersBundle - StoreCatalog::FirstMapEntry;
} // namespace

void StoreManager::Awake() {
    Messenger::AddObserver(this, MessageIds::ProductUnlocked, [this](std::string_view productId) { SetProductAsPurchased(productId); });
}

void StoreManager::Start() {
    UpdatePurchases();
    LoadList();
    // The results and game-over screens send the player here once.
    if (GameSession::openStoreOnMenu) {
        // Cleared so that the next start of the menu does not open the store again.
        GameSession::openStoreOnMenu = false;
        OpenStore();
    }
}

void StoreManager::LoadList() {
    if (listLoaded) return;
    // Set before reading, so a missing or damaged file is tried once and not again on each call of
    // map.
    listLoaded = true;
    std::optional<std::vector<bool>> stored = OwnedItems::ReadList();
    if (!stored) return; // none yet, or damaged (SaveFile has put it aside): the scene's list stands
    buy = std::move(*stored);
}

void StoreManager::SaveList() {
    listChanged = false;
    SaveFile::WriteBools(SaveFile::PathFor(ListFileName), buy);
}

void StoreManager::Set(size_t index) {
    // An entry already owned leaves listChanged alone. The bundle rules call this every frame, and
    // without the check they would have the file written every frame.
    if (index >= buy.size() || buy[index]) return;
    buy[index] = true;
    listChanged = true;
}

void StoreManager::map(int index) {
    LoadList();
    if (index < 0 || static_cast<size_t>(index) >= buy.size()) {
        Log::Error("store: no list entry " + std::to_string(index) + " to mark owned");
        return;
    }
    // Only the list changes here; the next Update shows the row and marks what follows from it.
    buy[static_cast<size_t>(index)] = true;
    SaveList();
}

void StoreManager::BuyWithCoins(std::string_view productId) {
    // Posted only after the purchase went through, so a refused one unlocks nothing.
    if (CoinsManager::Instance()->BuyIfPossible(productId)) Messenger::Post(MessageIds::ProductUnlocked, productId);
}

// ---- the rows

StoreRow& StoreManager::RowOf(StoreItems item) {
    switch (item) {
    case StoreItems::CHARLIE: return charlieRow;
    case StoreItems::HOSPITAL: return hospitalRow;
    case StoreItems::DOUBLE_TROUBLE: return doubleTroubleRow;
    case StoreItems::ENDLESS: return endlessRow;
    case StoreItems::TRICK_OR_TREAT: return trickOrTreatRow;
    // Good Boy shares the final return, which also gives the function a result for a value outside
    // the enum.
    case StoreItems::GOOD_BOY: break;
    }
    return goodBoyRow;
}

void StoreManager::SetProductAsPurchased(std::string_view productId) {
    EncryptedValuesManager::UnlockProduct(productId);
    // The catalogue lists the Hospital as "nightglass.hospital", so plain "hospital" would find no
    // row. UnlockProduct still gets the id as it came. The id of a later item matches no main row
    // and shows nothing here.
    const std::string_view rowId = productId == "hospital" ? StoreCatalog::Main(StoreItems::HOSPITAL).productId : productId;
    if (const StoreCatalog::MainItem* item = StoreCatalog::FindMainItem(rowId)) RowOf(item->item).ShowUnlocked();
}

void StoreManager::UpdatePurchases() {
    for (const StoreCatalog::MainItem& item : StoreCatalog::MainItems) {
        // A flag not loaded yet counts as not owned, so its row stays as it is.
        if (item.owned->value_or(false)) SetProductAsPurchased(item.productId);
    }
}

void StoreManager::UnlockMapRow(size_t row) {
    if (row >= StoreCatalog::MapRowCount) return;
    // Each of the four arrays holds one part of the row. Gathering them in a temporary StoreRow
    // reuses its skipping of absent parts.
    StoreRow{Map1Padlock[row], Map1lButtonBuy[row], Map1ButtonBuyWithCoins[row], Map1lUnlockedLabel[row]}.ShowUnlocked();
}

void StoreManager::MarkOwned(StoreItems item) {
    const StoreCatalog::MainItem& entry = StoreCatalog::Main(item);
    // Checked first: the refresh runs every frame and must not write the store every frame.
    if (!entry.owned->value_or(false)) EncryptedValuesManager::UnlockProduct(entry.productId);
}

void StoreManager::MarkForestOwned() {
    if (GameSession::ownsForest.value_or(false)) return;
    // The session flag and the stored key change together; the flag then stops the later calls of
    // the refresh from writing again.
    GameSession::ownsForest = true;
    Storage::Current().Obscured().SetInt(ObscuredKeys::Forest, 1);
}

// ---- the per-frame refresh, in the order its rules build on each other

void StoreManager::Update() {
    for (size_t entry = StoreCatalog::FirstMapEntry; entry < StoreCatalog::FirstMapEntry + StoreCatalog::MapRowCount; ++entry) {
        // The bundle entries are left to UnlockBundles. Otherwise entry 26, for example, unlocks
        // map row 9, and any such entry brings Good Boy with it.
        if (entry == LevelsBundle || entry == MonstersBundle || !Owns(entry)) continue;
        UnlockMapRow(entry - StoreCatalog::FirstMapEntry);
        MarkOwned(StoreItems::GOOD_BOY);
    }
    // Entries 17 to 23 set in here get their map rows on the next frame, as the loop above has
    // already run; entries up to 15 are picked up below in this same frame.
    UnlockBundles();
    if (Owns(GoodBoyEntry)) {
        goodBoyRow.ShowUnlocked();
        MarkOwned(StoreItems::GOOD_BOY);
    }
    UnlockListRows();
    UnlockOwed();
    // One write covers all the entries set during this refresh.
    if (listChanged) SaveList();
}

void StoreManager::UnlockBundles() {
    if (Owns(MonstersBundle)) {
        UnlockMapRow(MonstersBundleRow);
        for (size_t entry = 3; entry <= 9; ++entry) Set(entry);
        Set(GoodBoyEntry);
        // Raised again on each frame while the bundle is owned. UnlockListRows deals with isseton,
        // for Good Boy, and UnlockOwed with isseton2, for Charlie.
        isseton = true;
        isseton2 = true;
        MarkOwned(StoreItems::GOOD_BOY);
    }
    if (Owns(LevelsBundle)) {
        for (size_t entry : {0u, 1u, 2u, 14u}) Set(entry);
        for (size_t entry = 17; entry <= 23; ++entry) Set(entry);
        UnlockMapRow(LevelsBundleRow);
        MarkOwned(StoreItems::GOOD_BOY);
    }
}

void StoreManager::UnlockListRows() {
    for (size_t entry = 3; entry <= 14; ++entry) {
        // Entry 13 is a bundle and has more to do, so it is handled after the loop.
        if (entry == MainItemsBundle || !Owns(entry)) continue;
        listRows[entry].ShowUnlocked();
        MarkForestOwned();
    }
    if (Owns(MainItemsBundle)) {
        isseton = isseton2 = isseton3 = isseton4 = isseton5 = isseton6 = true;
        listRows[MainItemsBundle].ShowUnlocked();
        MarkForestOwned();
    }
    // Hospital v2 and snow have no session flag: the level selection reads their entries.
    for (size_t entry : {2u, 1u, 0u}) {
        if (!Owns(entry)) continue;
        listRows[entry].ShowUnlocked();
        MarkForestOwned();
        // Owning any of entries 0 to 2 drops the flag, so the Good Boy step below runs only when
        // none of them is owned.
        isseton = false;
    }
    if (!Owns(0) && isseton) {
        goodBoyRow.ShowUnlocked();
        MarkOwned(StoreItems::GOOD_BOY);
    }
}

void StoreManager::UnlockOwed() {
    // Pointers to the members let the loop clear each flag once its item is settled. isseton is
    // absent because UnlockListRows has already used it.
    const std::pair<bool*, StoreItems> owed[] = {{&isseton2, StoreItems::CHARLIE},
                                                 {&isseton3, StoreItems::HOSPITAL},
                                                 {&isseton4, StoreItems::ENDLESS},
                                                 {&isseton5, StoreItems::TRICK_OR_TREAT},
                                                 {&isseton6, StoreItems::DOUBLE_TROUBLE}};
    for (const auto& [flag, item] : owed) {
        if (!*flag) continue;
        RowOf(item).ShowUnlocked();
        MarkOwned(item);
        *flag = false;
    }
}

// ---- opening and closing

void StoreManager::OpenStore() {
    UpdatePurchases();
    if (closeOtherWindows) closeOtherWindows();
    if (storeWindow) {
        storeWindow->gameObject().SetActive(true);
        // IsStoreOpen needs both the active object and the enabled canvas, so both are set.
        storeWindow->SetEnabled(true);
    }
    // Asked for directly, so a store that is already open turns to its starting page too.
    if (storeScroll) storeScroll->ShowPage(storeScroll->startingPage);
}

void StoreManager::OpenStore(int page) {
    // Must come before OpenStore, which reads the starting page.
    if (storeScroll) storeScroll->startingPage = page;
    OpenStore();
}

void StoreManager::OpenStoreFor(StoreItems item) {
    const StoreCatalog::MainItem& entry = StoreCatalog::Main(item);
    // Unknown means the menu has not loaded the flags: better not to sell what may be owned.
    if (!entry.owned->has_value() || **entry.owned) return;
    OpenStore(entry.page);
}

void StoreManager::CloseStore() {
    if (storeWindow) storeWindow->gameObject().SetActive(false);
    // Without this the next plain OpenStore would land on the page of the last item opened.
    if (storeScroll) storeScroll->startingPage = 0;
}

bool StoreManager::IsStoreOpen() const {
    return storeWindow && storeWindow->gameObject().activeInHierarchy() && storeWindow->enabled();
}

// ---- messages

void StoreManager::error() {
    if (!dd) return;
    dd->SetActive(true);
    StopRoutine(errorRoutine); // a second refusal shows its own three seconds
    errorRoutine = StartRoutine(HideErrorLater());
}

Routine StoreManager::HideErrorLater() {
    co_await WaitForSeconds(ErrorSeconds);
    // Checked again because the object may have gone during the wait.
    if (dd) dd->SetActive(false);
}

void StoreManager::buyid(std::string_view idlevel) {
    if (idlevel != "v2") return;
    // Entry 2 of the list is "v2", so the event carries whether that item is owned.
    CustomEvents::SendEvent("Buy", {"ProductId", Owns(2), "Coins", true});
}

} // namespace ng
