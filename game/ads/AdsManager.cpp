/*
 * Passes requests for rewarded videos and banners on to the current advertising service, looked up
 * anew at each call, so without a service they do nothing or answer false. A rewarded request
 * keeps its callback in pendingRewarded until the service answers; meanwhile further requests are
 * refused with false. Interstitials are refused at once.
 */
#include "game/ads/AdsManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertisingService.h"
#include "game/core/CustomEvents.h"

#include <utility>

namespace ng {

void AdsManager::Awake() {
    DontDestroyOnLoad(&gameObject());
    if (AdvertisingService* service = AdvertisingService::TryCurrent()) service->Initialize();
}

bool AdsManager::IsRewardedAdAvailable() const {
    const AdvertisingService* service = AdvertisingService::TryCurrent();
    return service && service->IsReady(RewardedPlacement);
}

void AdsManager::ShowRewardedAd(AdCallback callback) {
    AdvertisingService* service = AdvertisingService::TryCurrent();
    // The service gives no answer to a request while a video plays, so a second request
    // is refused here, or its caller would wait for ever.
    if (!service || service->IsShowing() || pendingRewarded) {
        Log::Warning("ads: no rewarded video can be shown now");
        if (callback) callback(false);
        return;
    }
    // Stored before the service is asked, so that even an answer given from inside ShowRewarded
    // would find it.
    pendingRewarded = std::move(callback);
    Handle<AdsManager> alive(this);
    service->ShowRewarded(RewardedPlacement, [alive](AdResult result) {
        AdsManager* self = alive.Get();
        if (!self) return;
        // Emptied before the callback runs, so that a callback asking for another video is not
        // turned away because of its own finished request.
        AdCallback done = std::exchange(self->pendingRewarded, nullptr);
        if (done) done(result == AdResult::Completed);
    });
}

void AdsManager::ShowInterstitialAdIfAvailable(const AdCallback& callback) {
    if (callback) callback(false);
}

void AdsManager::ShowBanner() {
    if (AdvertisingService* service = AdvertisingService::TryCurrent()) service->ShowBanner();
}

// The simulated banner has one place, the top of the screen.
void AdsManager::ShowBannerTop() { ShowBanner(); }

void AdsManager::HideBanner() {
    if (AdvertisingService* service = AdvertisingService::TryCurrent()) service->HideBanner();
}

void AdsManager::Init() {
    // With 11 zones, indexes 0 to 10 pass and 11 is reported; the two lists are checked
    // independently.
    if (interstitialIndex >= interstitialZones.size()) CustomEvents::SendEvent("No interstitial ad available");
    if (rewardedIndex >= rewardedZones.size()) CustomEvents::SendEvent("No rewarded ad available");
}

void AdsManager::MuteMusic() {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->MuteEverything();
}

void AdsManager::UnMuteMusic() {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->UnmuteEverything();
}

} // namespace ng
