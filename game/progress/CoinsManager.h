#pragma once
// The menu's coin balance: paying the streak and video rewards, buying store items with
// coins, and taking the balance from a cloud snapshot. Every change is stored at once and
// announced as CoinsChanged with the new balance.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

#include <cstdint>
#include <string_view>

namespace ng {

class CoinsManager : public CustomSingleton<CoinsManager> {
public:
    static constexpr int32_t RewardedAdCoins = 50;

    Handle<GameObject> STORE; // carries the store manager that records list items bought
    int32_t coins = 0;        // the balance as last loaded or changed here
    int32_t dailyStreakReward = 50;
    int32_t weeklyStreakReward = 300;

    void Awake() override;

    int32_t GetCoinsAvailable() const { return coins; }
    void AddCoinsForDailyStreak() { Earn(dailyStreakReward); }
    void AddCoinsForWeeklyStreak() { Earn(weeklyStreakReward); }
    void AddCoinsForRewardedAd() { Earn(RewardedAdCoins); }
    void AddCoinsForGDPR() {} // the consent screen calls it; an answer pays nothing
    int32_t GetStreakDailyReward() const { return dailyStreakReward; }
    int32_t GetStreakWeeklyReward() const { return weeklyStreakReward; }

    // Buys a product of the coin price table when the balance reaches its price; a list
    // item is recorded by the store at once, a main item by the caller after a true answer.
    bool BuyIfPossible(std::string_view productId);
    void BuyProduct(int32_t price);
    void SetCoinsFromSnapshot(int32_t snapshotCoins);

private:
    // Reloads first: the results screens pay a run's coins straight into the store.
    void Earn(int32_t amount);
    void Changed();
};

} // namespace ng
