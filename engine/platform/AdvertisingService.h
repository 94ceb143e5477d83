#pragma once
// Rewarded videos and the banner, simulated on the machine: a video is a full-screen panel
// counting down; watched to the end it completes, skipped it does not. Results arrive on
// the main thread in the frame loop, as a real service's callbacks would. Nothing leaves
// the machine.

#include "engine/core/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace ng {

enum class AdResult { Completed, Skipped, Failed };

class AdvertisingService : public FrameSystem {
public:
    using Callback = std::function<void(AdResult)>;

    explicit AdvertisingService(Engine& engine);
    ~AdvertisingService() override;
    static AdvertisingService* TryCurrent();

    void Initialize();
    bool IsInitialized() const { return initialized; }
    // A video is ready when the service is initialised and the internet is reachable.
    bool IsReady(std::string_view placement) const;
    // Starts a video; false (and the callback with Failed on the next frame) when none is
    // ready; false without a callback while another video is showing.
    bool ShowRewarded(std::string_view placement, Callback onFinished);
    // The player skips the video being shown.
    void Skip();
    bool IsShowing() const { return showing; }
    const std::string& ShowingPlacement() const { return placement; }
    float SecondsLeft() const { return secondsLeft; }

    void ShowBanner() { bannerShown = true; }
    void HideBanner() { bannerShown = false; }
    bool IsBannerShown() const { return bannerShown; }

    float videoSeconds = 5; // length of a simulated video, real seconds

    void Step(float deltaTime) override;

private:
    void Finish(AdResult result);

    Engine& engine;
    Callback pending;
    std::string placement;
    float secondsLeft = 0;
    bool showing = false;
    bool failNextFrame = false;
    bool initialized = false;
    bool bannerShown = false;
    AdvertisingService* previous = nullptr;
};

} // namespace ng
