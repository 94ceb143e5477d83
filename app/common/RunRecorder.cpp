/*
 * Follows one run from the moment its level is activated to the first capture after it is left.
 * WrapIfAsked puts the recorder in front of the real backend, Attach sets the scene listener, and
 * Begin opens the file and seeds the random source. From then on each Capture passes the inner
 * backend's input through and appends it as a frame. A non-empty `level` marks a run in progress;
 * focus changes and presses noted between captures go into the next frame.
 */
#include "app/common/RunRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"

#include <algorithm>
#include <utility>

namespace ng {

RunRecorder::RunRecorder(std::unique_ptr<InputBackend> inner_, std::string path_, uint32_t seed_)
    : inner(std::move(inner_)), path(std::move(path_)), seed(seed_) {}

// The backend pointer ends up owning the recorder. The returned pointer only borrows it and is
// valid as long as that object lives.
RunRecorder* RunRecorder::WrapIfAsked(std::unique_ptr<InputBackend>& backend, const std::string& path, uint32_t seed) {
    if (path.empty()) return nullptr;
    auto recording = std::make_unique<RunRecorder>(std::move(backend), path, seed);
    RunRecorder* recorder = recording.get();
    backend = std::move(recording);
    return recorder;
}

void RunRecorder::Attach(SceneManager& scenes_, std::vector<std::string> levels_) {
    scenes = &scenes_;
    levels = std::move(levels_);
    // The listener keeps `this`, so the recorder has to be alive whenever a scene is activated.
    scenes->SetActivationListener([this](const std::string& name) {
        if (!done && level.empty() && std::find(levels.begin(), levels.end(), name) != levels.end()) Begin(name);
    });
}

void RunRecorder::Begin(const std::string& name) {
    // Set before the file is opened, so a failure is not tried again with the next level.
    done = true;
    RunStart start;
    start.buildId = BuildId();
    start.seed = seed;
    start.level = name;
    start.enemy = ToString(GameSession::enemy);
    start.mode = ToString(GameSession::mode);
    start.difficulty = ToString(GameSession::difficulty);
    start.cameraMode = ToString(GameSession::cameraMode);
    start.character = ToString(GameSession::character);
    start.platform = Application::GetPlatform() == RuntimePlatform::Desktop ? "Desktop" : "Mobile";
    start.sensitivity = GameSession::Sensitivity();
    start.dynamicJoystick = GameSession::dynamicJoystickEnabled();
    start.tutorialFinished = GameSession::tutorialFinished();
    start.online = Reachability::IsInternetReachable();
    start.clock = Engine::Current().Clock();
    if (!writer.Open(path, start)) {
        failed = true;
        return;
    }
    // The level starts from the seed the file names, whatever the screens before it drew.
    Random::Seed(seed);
    // Set only once the file is open; while it is empty, Capture and NotePress record nothing.
    level = name;
    Log::Info("recording the run in " + name + " to " + path);
}

void RunRecorder::NotePress(const char* name) {
    if (level.empty()) return;
    if (pressesNoted >= RunRecordLimits::MaxPresses) {
        Log::Warning(std::string("recording: more buttons pressed in one frame than a frame keeps; \"") + name + "\" is not recorded");
        return;
    }
    recorded.presses[static_cast<size_t>(pressesNoted++)] = name;
}

void RunRecorder::Capture(InputSnapshot& frame, float unscaledDeltaTime) {
    inner->Capture(frame, unscaledDeltaTime);
    // Taken before the early return, so a focus change from the screens before the run does not
    // slip into its first frame.
    const std::optional<bool> focus = std::exchange(focusChange, std::nullopt);
    if (level.empty() || !writer.IsOpen()) return;
    // The frame that finds another scene active is not written.
    if (scenes->ActiveSceneName() != level) {
        writer.Finish();
        Log::Info("recorded " + std::to_string(writer.Frames()) + " frames of the run in " + level);
        level.clear();
        return;
    }
    recorded.deltaTime = Engine::Current().Clock().frameSeconds;
    recorded.screenWidth = Application::ScreenWidth();
    recorded.screenHeight = Application::ScreenHeight();
    recorded.focus = focus;
    // NotePress has already put the names into `recorded`; the count goes with them and starts
    // again at 0 for the next frame.
    recorded.pressCount = std::exchange(pressesNoted, 0);
    recorded.input = frame;
    writer.Append(recorded);
}

} // namespace ng
