#pragma once
// The rewarded videos of a level: initialises the advertising service, shows a video
// for the reward the pressed button chose, and hands the reward out once the video has
// been watched to the end. The in-game rewards belong to components higher up (the
// revive offer, the sprint), so they are plugged in as hooks by the level's wiring.

#include "engine/core/Component.h"
#include "engine/platform/AdvertisingService.h"

#include <functional>
#include <string>

namespace ng {

class AdsInitializer : public Component {
public:
    // Reward kinds a video button chooses with chose().
    static constexpr int RewardMoreEyes = 1;
    static constexpr int RewardRevive = 2;
    static constexpr int RewardSprint = 3;
    static constexpr int RewardStoreBalance = 4;

    std::string _androidGameId = "simulated-android";
    std::string _iOSGameId = "simulated-ios";
    std::string _androidAdUnitIdvideo = "Rewarded_Android";
    std::string _iOSAdUnitIdvideo = "Rewarded_iOS";
    std::string placementId = "bannerPlacement";
    std::string _adUnitId2;
    std::string _gameId;
    bool _testMode = true;
    int tim1 = 0;

    // Rewards by kind; an unset hook gives nothing.
    std::function<void()> onMoreEyesReward; // kind 1: the revive component's ShowAd1
    std::function<void()> onReviveReward;   // kind 2: the revive component's ShowAd
    std::function<void()> onSprintReward;   // kind 3: the sprint refill
    std::function<void()> onStoreBalanceReward; // kind 4: the second store's balance (menu)

    void Awake() override;

    void InitializeAds();
    void chose(int tim) { tim1 = tim; }
    // Shows the rewarded placement; false when the service refused (none ready, or
    // another video is showing).
    bool ShowAdvideo();
    void LoadAdvideo();

    // The service's answers.
    void OnInitializationComplete();
    void OnUnityAdsShowComplete(const std::string& placement, AdResult result);

    int RewardsGiven() const { return rewardsGiven; }

private:
    void GiveReward(int kind);

    int rewardsGiven = 0;
};

} // namespace ng
