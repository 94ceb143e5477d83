#pragma once
// The menu's coin-video window: 50 coins for a rewarded video, at most one an hour, the
// hour kept across restarts. Without a video to show it says so and looks again every
// second while the window is open.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/GameClock.h"

#include <optional>
#include <string>
#include <vector>

namespace ng {

class GameObject;
class Text;

class RewardedAdsManager : public Component {
public:
    static constexpr std::chrono::hours CoolDown{1};

    Handle<Text> nextVideoTime; // "unavailable", or when the next video can be watched
    Handle<GameObject> watchVideoButton;
    std::vector<Handle<GameObject>> adsGameObjects;
    std::vector<Handle<GameObject>> winToGainCoinsChinaObjects;
    std::vector<Handle<GameObject>> winToGainCoinsNotChinaObjects;
    Handle<GameObject> rewardedAdsWindow;
    bool videoInProgress = false; // a video was asked for and has not answered yet
    bool rewardGranted = false;   // the coins of the current video were paid
    float recheckSeconds = 1;     // real time between looks while no video can be shown

    void Start() override;

    // The menu opened the window.
    void ShowRewardedAdsWindow();
    // The watch button.
    void ShowRewardedVideo();
    // The facade's answer to the video: true when it was watched to the end.
    void OnRewardedAdResult(bool watched);
    void RewardedAdWatched();

    // When the next coin video may be watched (the session's nextVideo, which the menu
    // loads when it starts); empty when it may be now. A text that cannot be read means
    // now, and is reported once.
    std::optional<GameClock::TimePoint> NextVideoAt();

private:
    void Refresh();
    void StartCoolDown();
    void ShowTimeLeft(GameClock::TimePoint at);
    Routine RefreshLater();

    RoutineHandle recheck;
    std::string reportedUnreadable;
};

} // namespace ng
