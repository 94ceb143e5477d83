#pragma once
// The input backend of a replay: hands out the recorded snapshot of each frame, and once
// the recording is played out, whatever the backend behind it gives (the scripted input
// that presses on through the screens after the run).

#include "engine/input/InputBackend.h"

#include <memory>
#include <utility>

namespace ng {

class ReplayInput final : public InputBackend {
public:
    explicit ReplayInput(std::unique_ptr<InputBackend> after_) : after(std::move(after_)) {}

    // The snapshot the next frame reports.
    void Play(const InputSnapshot& snapshot) {
        next = snapshot;
        queued = true;
    }

    void Capture(InputSnapshot& frame, float unscaledDeltaTime) override {
        if (!queued) return after->Capture(frame, unscaledDeltaTime);
        frame = next;
        queued = false;
    }
    void SetCursorLocked(bool locked) override { after->SetCursorLocked(locked); }

private:
    std::unique_ptr<InputBackend> after;
    InputSnapshot next;
    bool queued = false;
};

} // namespace ng
