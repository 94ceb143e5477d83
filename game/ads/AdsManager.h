#pragma once
// The game's own advert facade, for the screens that offer a video outside a level (the
// results screen's double coins, the menu's coin video). One object, created on first use
// and kept across scene loads, over the simulated advertising service.

#include "game/core/CustomSingleton.h"

#include <array>
#include <functional>
#include <string_view>

namespace ng {

class AdsManager : public CustomSingleton<AdsManager> {
public:
    using AdCallback = std::function<void(bool success)>;

    static constexpr std::string_view RewardedPlacement = "Rewarded_Android";
    static constexpr size_t ZoneCount = 11;

    // Zone ids of the second ad network, one per attempt; the index says which is next.
    std::array<std::string_view, ZoneCount> interstitialZones{
        "4f1c9a0e7b2d3c51", "4f1c9a0e7b2d3c52", "4f1c9a0e7b2d3c53", "4f1c9a0e7b2d3c54",
        "4f1c9a0e7b2d3c55", "4f1c9a0e7b2d3c56", "4f1c9a0e7b2d3c57", "4f1c9a0e7b2d3c58",
        "4f1c9a0e7b2d3c59", "4f1c9a0e7b2d3c5a", "4f1c9a0e7b2d3c5b"};
    std::array<std::string_view, ZoneCount> rewardedZones{
        "8d03e6b1a95f2e71", "8d03e6b1a95f2e72", "8d03e6b1a95f2e73", "8d03e6b1a95f2e74",
        "8d03e6b1a95f2e75", "8d03e6b1a95f2e76", "8d03e6b1a95f2e77", "8d03e6b1a95f2e78",
        "8d03e6b1a95f2e79", "8d03e6b1a95f2e7a", "8d03e6b1a95f2e7b"};
    size_t interstitialIndex = 0;
    size_t rewardedIndex = 0;

    void Awake() override;

    // A video is ready to show (the service is up and the internet reachable).
    bool IsRewardedAdAvailable() const;
    // Shows a video; the callback gets true once it was watched to the end, false when it
    // was skipped or could not be shown. It is called exactly once, on the main thread.
    void ShowRewardedAd(AdCallback callback);

    bool IsInterstitialAdAvailable() const { return false; }
    // There are no interstitials: the callback hears false at once.
    void ShowInterstitialAdIfAvailable(const AdCallback& callback);

    void ShowBanner();
    void ShowBannerTop();
    void HideBanner();

    // Reports a zone list that has run out.
    void Init();

    void MuteMusic();
    void UnMuteMusic();

private:
    AdCallback pendingRewarded;
};

} // namespace ng
