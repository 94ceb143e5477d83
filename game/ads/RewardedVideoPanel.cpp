/*
 * Polls the advertising service every frame and makes the panel and its countdown follow what it
 * reports.
 */
#include "game/ads/RewardedVideoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AdvertisingService.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace ng {

void RewardedVideoPanel::Update() {
    const AdvertisingService* service = AdvertisingService::TryCurrent();
    const bool showing = service && service->IsShowing();
    if (panel && panel->activeSelf() != showing) panel->SetActive(showing);
    if (!showing) {
        // Forgotten between videos, so the next one writes its first number even if it equals the
        // last one shown.
        shownSeconds = -1;
        return;
    }
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only once no time is left.
    const int seconds = static_cast<int>(std::ceil(service->SecondsLeft()));
    // The text changes once a second; rebuilding it every frame would allocate for nothing.
    if (seconds != shownSeconds && countdownLabel) {
        shownSeconds = seconds;
        countdownLabel->text = std::to_string(seconds);
    }
}

void RewardedVideoPanel::Skip() {
    if (AdvertisingService* service = AdvertisingService::TryCurrent()) service->Skip();
}

} // namespace ng
