#pragma once
// Records a level run as it is played: stands between the input system and the real
// input backend, and from the moment a level is about to be built until the level is left
// writes every frame's length, screen size, focus change and input to a run file. When
// the level is built the random source is seeded with the run's seed, so the file holds
// all a replay needs.
//
// The frame loop tells it each change of the window's focus it hands the engine.

#include "app/common/RunRecord.h"
#include "engine/input/InputBackend.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ng {

class SceneManager;

class RunRecorder final : public InputBackend {
public:
    RunRecorder(std::unique_ptr<InputBackend> inner, std::string path, uint32_t seed);

    // With a `path` asked for, puts a recorder between `backend` and the game and returns
    // it; with none, leaves `backend` as it is and returns null.
    static RunRecorder* WrapIfAsked(std::unique_ptr<InputBackend>& backend, const std::string& path, uint32_t seed);

    InputBackend& Inner() { return *inner; }
    // Watches `scenes` for the first of `levels` to be built.
    void Attach(SceneManager& scenes, std::vector<std::string> levels);
    void NoteFocus(bool focused) { focusChange = focused; }
    // A HUD button pressed by name before the coming frame, round the input (a bot's press).
    void NotePress(const char* name);
    // The run file could not be written (logged).
    bool Failed() const { return failed; }

    void Capture(InputSnapshot& frame, float unscaledDeltaTime) override;
    void SetCursorLocked(bool locked) override { inner->SetCursorLocked(locked); }

private:
    void Begin(const std::string& level);

    std::unique_ptr<InputBackend> inner;
    std::string path;
    uint32_t seed;
    SceneManager* scenes = nullptr;
    std::vector<std::string> levels;
    std::string level; // the level being recorded; empty before it and after
    bool done = false; // one run per file
    bool failed = false;
    RunRecordWriter writer;
    RecordedFrame recorded;
    std::optional<bool> focusChange;
    int pressesNoted = 0; // into `recorded`, for the coming frame
};

} // namespace ng
