#pragma once
// The menu's coin store: sells the main items and the later ones for coins, shows each
// row locked or unlocked, and keeps the list of later items owned (`buy`, saved whole to
// "savedGame99.gd" after every change). Every frame it brings the rows and the owned
// flags in line with the list, bundles included.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Enums.h"
#include "game/progress/StoreCatalog.h"
#include "game/progress/StoreRow.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace ng {

class Canvas;
class StorePages;

class StoreManager : public CustomSingleton<StoreManager> {
public:
    static constexpr std::string_view ListFileName = "savedGame99.gd";
    static constexpr float ErrorSeconds = 3;

    Handle<Canvas> storeWindow;
    StoreRow goodBoyRow, charlieRow, hospitalRow, endlessRow, trickOrTreatRow, doubleTroubleRow;
    // The rows of list entries 0 to 14; 13 is the bundle of the main items. Entry 15's row
    // is the Good Boy row.
    std::array<StoreRow, 15> listRows;
    // The map rows 0 to 20, for list entries 17 to 37 (7 and 8 are the level and monster bundles).
    std::array<Handle<GameObject>, StoreCatalog::MapRowCount> Map1Padlock, Map1lButtonBuy, Map1ButtonBuyWithCoins,
        Map1lUnlockedLabel;
    Handle<StorePages> storeScroll;
    Handle<GameObject> dd; // the error
    std::vector<bool> buy = std::vector<bool>(StoreCatalog::ListSize, false);
    // Main items owed by a bundle or the second store, unlocked by the next refresh:
    // Good Boy, Charlie, Hospital, Endless, Trick or Treat, Double Trouble.
    bool isseton = false, isseton2 = false, isseton3 = false, isseton4 = false, isseton5 = false, isseton6 = false;
    // Closes the menu's other windows when the store opens (the menu's wiring).
    std::function<void()> closeOtherWindows;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Bound to each coin button.
    void BuyWithCoins(std::string_view productId);

    void OpenStore();
    void OpenStore(int page);
    // Each opens the store on its item's page, only while that item is known not to be owned.
    void OpenStoreCharlie() { OpenStoreFor(StoreItems::CHARLIE); }
    void OpenStoreHospital() { OpenStoreFor(StoreItems::HOSPITAL); }
    void OpenStoreEndless() { OpenStoreFor(StoreItems::ENDLESS); }
    void OpenStoreTrickOrTreat() { OpenStoreFor(StoreItems::TRICK_OR_TREAT); }
    void OpenStoreDoubleEnemy() { OpenStoreFor(StoreItems::DOUBLE_TROUBLE); }
    void OpenStoreDog() { OpenStoreFor(StoreItems::GOOD_BOY); }
    void CloseStore();
    bool IsStoreOpen() const;

    // Marks a main item owned and shows its row so; "hospital" names the Hospital's row too.
    void SetProductAsPurchased(std::string_view productId);
    void UpdatePurchases();
    // Marks list entry `index` owned and saves the list.
    void map(int index);
    void error();
    void buyid(std::string_view idlevel);

    StoreRow& RowOf(StoreItems item);

private:
    void OpenStoreFor(StoreItems item);
    // Reads the saved list once, before the first use, so a change never overwrites it unread.
    void LoadList();
    void SaveList();
    bool Owns(size_t index) const { return index < buy.size() && buy[index]; }
    void Set(size_t index);
    void UnlockMapRow(size_t row);
    // As UnlockProduct does, only when the session does not already say owned.
    void MarkOwned(StoreItems item);
    void MarkForestOwned();
    void UnlockBundles();
    void UnlockListRows();
    void UnlockOwed();
    Routine HideErrorLater();

    bool listLoaded = false;
    bool listChanged = false;
    RoutineHandle errorRoutine;
};

} // namespace ng
