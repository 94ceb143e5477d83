/*
 * Takes a rewarded video from start-up to pay-out. Awake sets the ids and initialises the service;
 * chose() then picks the reward kind, ShowAdvideo() starts the video, and the answer comes back
 * through OnUnityAdsShowComplete, which pays the kind held in tim1. LoadAdvideo only writes a log
 * line.
 */
#include "game/ads/AdsInitializer.h"

#include "engine/core/Log.h"

namespace ng {

void AdsInitializer::Awake() { InitializeAds(); }

void AdsInitializer::InitializeAds() {
    // No iPhone build: the Android account and placement are the ones in use.
    _gameId = _androidGameId;
    _adUnitId2 = _androidAdUnitIdvideo;
    AdvertisingService* service = AdvertisingService::TryCurrent();
    if (!service) {
        Log::Error("Unity Ads Initialization Failed: no advertising service");
        return;
    }
    service->Initialize();
    if (service->IsInitialized()) OnInitializationComplete();
}

void AdsInitializer::OnInitializationComplete() { LoadAdvideo(); }

void AdsInitializer::LoadAdvideo() { Log::Info("Loading Ad: " + _adUnitId2); }

bool AdsInitializer::ShowAdvideo() {
    AdvertisingService* service = AdvertisingService::TryCurrent();
    if (!service) return false;
    Handle<AdsInitializer> alive(this);
    const std::string placement = _adUnitId2;
    return service->ShowRewarded(placement, [alive, placement](AdResult result) {
        // The level may have gone while the video played; its rewards went with it.
        if (AdsInitializer* self = alive.Get()) self->OnUnityAdsShowComplete(placement, result);
    });
}

void AdsInitializer::OnUnityAdsShowComplete(const std::string& placement, AdResult result) {
    if (result == AdResult::Failed) {
        Log::Warning("Error showing Ad Unit " + placement + ": NOT_READY - no video was ready");
        return;
    }
    // A video that neither failed nor completed ends here without a reward, as does one whose
    // placement is no longer the current one.
    if (placement != _adUnitId2 || result != AdResult::Completed) return;
    Log::Info("Unity Ads Rewarded Ad Completed");
    // The kind is read now, not when the video started; 0, its value until chose() is called,
    // matches no case.
    GiveReward(tim1);
    LoadAdvideo();
}

void AdsInitializer::GiveReward(int kind) {
    const std::function<void()>* reward = nullptr;
    switch (kind) {
    case RewardMoreEyes: reward = &onMoreEyesReward; break;
    case RewardRevive: reward = &onReviveReward; break;
    case RewardSprint: reward = &onSprintReward; break;
    case RewardStoreBalance: reward = &onStoreBalanceReward; break;
    default: break;
    }
    // An unknown kind leaves the pointer null, and an unset hook is an empty function that would
    // throw if called.
    if (reward && *reward) {
        ++rewardsGiven;
        (*reward)();
    }
}

} // namespace ng
