/*
 * Simulates rewarded videos with a countdown driven by the engine's Input phase. ShowRewarded
 * stores the callback and either starts the countdown or flags a failure; Step later ends the
 * request through Finish, which reports the result. Skip ends a running video at once, calling
 * back from inside the caller.
 */
#include "engine/platform/AdvertisingService.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace ng {

namespace {
AdvertisingService* current = nullptr;
}

AdvertisingService::AdvertisingService(Engine& owner) : engine(owner) {
    engine.AddSystem(FramePhase::Input, this);
    previous = current;
    current = this;
}

AdvertisingService::~AdvertisingService() {
    engine.RemoveSystem(this);
    if (current == this) current = previous;
}

AdvertisingService* AdvertisingService::TryCurrent() { return current; }

void AdvertisingService::Initialize() {
    if (!initialized) Log::Info("ads: simulated service ready");
    initialized = true;
}

bool AdvertisingService::IsReady(std::string_view) const { return initialized && Application::IsInternetReachable(); }

bool AdvertisingService::ShowRewarded(std::string_view where, Callback onFinished) {
    // Tested before the callback and placement are stored, so a refused request leaves those of
    // the running video intact.
    if (showing) {
        Log::Warning("ads: a video is already showing; \"" + std::string(where) + "\" is refused");
        return false;
    }
    pending = std::move(onFinished);
    placement = std::string(where);
    if (!IsReady(where)) {
        Log::Warning("ads: no video ready for \"" + placement + "\"");
        failNextFrame = true;
        return false;
    }
    showing = true;
    secondsLeft = videoSeconds;
    return true;
}

void AdvertisingService::Skip() {
    if (showing) Finish(AdResult::Skipped);
}

void AdvertisingService::Step(float) {
    if (failNextFrame) {
        // Cleared before the callback runs, so a new request that fails inside it can set the flag
        // again for the next Step.
        failNextFrame = false;
        Finish(AdResult::Failed);
        return;
    }
    if (!showing) return;
    secondsLeft -= Time::unscaledDeltaTime(); // videos play on while the game is paused
    if (secondsLeft <= 0) Finish(AdResult::Completed);
}

void AdvertisingService::Finish(AdResult result) {
    showing = false;
    secondsLeft = 0;
    // Moved out and cleared first, so the callback can call ShowRewarded again without its new
    // request being wiped afterwards.
    Callback callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
}

} // namespace ng
