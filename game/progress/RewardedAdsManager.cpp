/*
 * Decides between the watch button and a waiting message, and pays for a watched video. Opening
 * the window, the recheck timer, a refused press and the ad's answer all lead to Refresh, which
 * picks one of three states: no ad, hour still running, or button ready. The end of the hour is
 * UTC text in GameSession::nextVideo, which StartCoolDown sets and also hands to
 * EncryptedValuesManager. While videoInProgress is set a press does nothing, and rewardGranted
 * holds back a second payment until Refresh offers the button again.
 */
#include "game/progress/RewardedAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/progress/CoinsManager.h"
#include "game/progress/EncryptedValuesManager.h"

#include <string>

namespace ng {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowAll(const std::vector<Handle<GameObject>>& objects, bool shown) {
    for (const Handle<GameObject>& object : objects) Show(object, shown);
}

} // namespace

std::optional<GameClock::TimePoint> RewardedAdsManager::NextVideoAt() {
    const std::string& text = GameSession::nextVideo;
    if (text.empty()) return std::nullopt;
    const auto at = GameClock::FromIsoUtc(text);
    // The bad text is remembered, so repeated looks do not log it again; a different unreadable
    // text gets its own warning.
    if (!at && reportedUnreadable != text) {
        reportedUnreadable = text;
        Log::Warning("the next video's date \"" + text + "\" cannot be read; a video may be watched now");
    }
    return at;
}

void RewardedAdsManager::Start() {
    ShowAll(winToGainCoinsChinaObjects, false);
    ShowAll(winToGainCoinsNotChinaObjects, true);
    ShowAll(adsGameObjects, true);
}

void RewardedAdsManager::ShowRewardedAdsWindow() { Refresh(); }

void RewardedAdsManager::Refresh() {
    // Hidden first, so both early returns below leave no button to press; only the last path shows
    // it again.
    Show(watchVideoButton, false);
    // Stopping the pending recheck before another can start keeps it to one timer, however often
    // Refresh is called.
    if (recheck.IsValid()) StopRoutine(recheck);
    recheck = {};
    if (!AdsManager::Instance()->IsRewardedAdAvailable()) {
        recheck = StartRoutine(RefreshLater());
        if (nextVideoTime) nextVideoTime->text = Localization::Get("RewardedVideoUnavailable");
        return;
    }
    const auto at = NextVideoAt();
    if (at && GameClock::Now() < *at) {
        ShowTimeLeft(*at);
        return;
    }
    // The hour is over (or was never started): the session forgets it, the store keeps
    // a date that has passed, which means the same.
    GameSession::nextVideo.clear();
    rewardGranted = false;
    if (nextVideoTime) nextVideoTime->text.clear();
    Show(watchVideoButton, true);
}

Routine RewardedAdsManager::RefreshLater() {
    co_await WaitForRealSeconds(recheckSeconds);
    // Cleared before the call, or Refresh would try to stop the very routine it is running in.
    recheck = {};
    Refresh();
}

void RewardedAdsManager::ShowTimeLeft(GameClock::TimePoint at) {
    // The cast drops the seconds: 59 min 59 s shows as 59, and the last minute shows as 0.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(at - GameClock::Now()).count();
    if (nextVideoTime) {
        nextVideoTime->text = Localization::Get("RewardedVideoAvailableIn") + " " + std::to_string(minutes) + " " +
                              Localization::Get("RewardedVideoAvailableIn2");
    }
}

void RewardedAdsManager::ShowRewardedVideo() {
    if (videoInProgress) return;
    const auto at = NextVideoAt();
    if (at && GameClock::Now() < *at) {
        // The button is hidden during the hour; a press that still arrives gets nothing.
        Refresh();
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads->IsRewardedAdAvailable()) {
        // Gone offline since the window looked: say so and look again, and keep the
        // button usable for when a video can be shown.
        Refresh();
        return;
    }
    videoInProgress = true;
    CustomEvents::SendEvent("Rewarded ad started", {"Coins", CoinsManager::Instance()->GetCoinsAvailable()});
    // The handle is resolved when the answer arrives, so a video that outlasts this component
    // calls nothing.
    ads->ShowRewardedAd([alive = Handle<RewardedAdsManager>(this)](bool watched) {
        if (RewardedAdsManager* self = alive.Get()) self->OnRewardedAdResult(watched);
    });
}

void RewardedAdsManager::OnRewardedAdResult(bool watched) {
    videoInProgress = false;
    if (!watched) {
        Refresh();
        CustomEvents::SendEvent("Rewarded ad closed");
        return;
    }
    // A repeated answer for one video pays nothing, because the flag stays set until Refresh finds
    // the hour over and an ad ready.
    if (!rewardGranted) {
        rewardGranted = true;
        RewardedAdWatched();
        StartCoolDown();
    }
    Refresh();
}

void RewardedAdsManager::RewardedAdWatched() {
    CoinsManager::Instance()->AddCoinsForRewardedAd();
    CustomEvents::SendEvent("Rewarded ad finished");
}

void RewardedAdsManager::StartCoolDown() {
    // The session must hold the new date before OnRewardedAdResult calls Refresh, which reads it
    // there to keep the button hidden.
    GameSession::nextVideo = GameClock::ToIsoUtc(GameClock::Now() + CoolDown);
    EncryptedValuesManager::SetNextVideoDate(GameSession::nextVideo);
    if (const auto at = GameClock::FromIsoUtc(GameSession::nextVideo)) ShowTimeLeft(*at);
}

} // namespace ng
