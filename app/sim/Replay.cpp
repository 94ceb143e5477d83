/*
 * Plays a recorded run through the engine again, frame by frame, and reports what it came to.
 * CheckRecording reads the file to its end and gives the frame count; ApplyRecordedStart then sets
 * the session, platform, clocks and random seed; the caller loads the level, and PlayRecording
 * steps it. That order matters, because the level is built from the state the recorded start puts
 * back.
 */
#include "sim/Replay.h"

#include "app/common/GameServices.h"
#include "app/common/ReplayInput.h"
#include "app/common/RunRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "game/core/GameSession.h"
#include "game/core/SettingRange.h"
#include "game/monsters/EnemyParent.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/run/MoneyBagsManager.h"
#include "game/scenes/LevelCatalog.h"

#include <optional>

namespace ng::sim {

namespace {

// Leaves out as it was when the name is unknown and describes the refusal in error; the result
// lets calls be chained with ||.
template <typename E>
bool Take(const std::string& name, E& out, const char* what, std::string& error) {
    const auto value = Parse<E>(name);
    if (value) out = *value;
    else error = "the recording names the " + std::string(what) + " \"" + name + "\", which this build does not know";
    return value.has_value();
}

// Presses a HUD button the way the bot presses it; false when the button is not there to press.
bool Press(Scene& scene, const std::string& name) {
    GameObject* object = Prefabs::FindInHud(scene, name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->gameObject().activeInHierarchy() && button->interactable && button->Click();
}

bool PlayerCaught() {
    for (const EnemyParent* monster : FindObjectsOfType<EnemyParent>()) {
        if (monster->isPlayerDead) return true;
    }
    return false;
}

} // namespace

// Uses a reader of its own, so the caller opens the file again to play it from the first frame. A
// recording that was cut short is accepted with the frames it still holds; a read error refuses
// the file.
std::optional<int64_t> CheckRecording(const std::string& path, std::string& error) {
    RunRecordReader reader;
    if (!reader.Open(path, error)) return std::nullopt;
    RecordedFrame frame;
    for (;;) {
        switch (reader.Next(frame, error)) {
        case RecordRead::Frame: continue;
        case RecordRead::Error: return std::nullopt;
        case RecordRead::End:
        case RecordRead::Cut: return reader.FramesRead();
        }
    }
}

bool ApplyRecordedStart(GameServices& services, const RunStart& start, std::string& error) {
    if (!LevelCatalog::Find(start.level)) {
        error = "the recording plays the level \"" + start.level + "\", which this build does not have";
        return false;
    }
    const SettingRange& sensitivity = SettingRanges::Sensitivity;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(start.sensitivity >= sensitivity.lowest && start.sensitivity <= sensitivity.highest)) {
        error = "the recording's look sensitivity " + std::to_string(start.sensitivity) + " is outside " + std::to_string(sensitivity.lowest) +
                ".." + std::to_string(sensitivity.highest);
        return false;
    }
    if (start.platform != "Desktop" && start.platform != "Mobile") {
        error = "the recording names the platform \"" + start.platform + "\", which this build does not know";
        return false;
    }
    // Take writes straight into the session and || stops at the first unknown name, so after a
    // refusal the earlier choices are already changed and the run must not go on.
    if (!Take(start.enemy, GameSession::enemy, "monster", error) || !Take(start.mode, GameSession::mode, "mode", error) ||
        !Take(start.difficulty, GameSession::difficulty, "difficulty", error) ||
        !Take(start.cameraMode, GameSession::cameraMode, "camera", error) || !Take(start.character, GameSession::character, "character", error)) {
        return false;
    }
    GameSession::level = Parse<Level>(start.level).value_or(GameSession::level);
    Application::SetPlatform(start.platform == "Desktop" ? RuntimePlatform::Desktop : RuntimePlatform::Mobile);
    GameSession::sensitivity = start.sensitivity;
    GameSession::SetDynamicJoystickEnabled(start.dynamicJoystick);
    GameSession::SetTutorialFinished(start.tutorialFinished);
    Reachability::SetOverride(start.online);
    // The clocks as they stood when the level was built, so that every time the run reads
    // comes out to the same bits.
    TimeState& clock = services.engine().Clock();
    clock.time = start.clock.time;
    clock.unscaledTime = start.clock.unscaledTime;
    clock.deltaTime = start.clock.deltaTime;
    clock.unscaledDeltaTime = start.clock.unscaledDeltaTime;
    clock.frameSeconds = start.clock.unscaledDeltaTime;
    clock.timeScale = start.clock.timeScale;
    clock.frameCount = start.clock.frameCount;
    services.engine().Routines().SetClock(clock.time, clock.unscaledTime, clock.frameCount); // routines the build starts wait from here
    // Replaces the seed main set from the command line, before the caller builds the level.
    Random::Seed(start.seed);
    return true;
}

RunFigures PlayRecording(GameServices& services, RunRecordReader& reader, ReplayInput& input, int64_t framesRecorded,
                         nlohmann::ordered_json& result) {
    const std::string level = reader.Start().level;
    Engine& engine = services.engine();
    RecordedFrame frame;
    RunFigures figures;
    // Starts as Frame so that a loop that never reads is not taken for a recording played to its
    // end.
    RecordRead read = RecordRead::Frame;
    int bagsToCollect = 0;
    double runTime = 0;
    bool caught = false;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    while (services.scenes().ActiveSceneName() == level && !Application::QuitRequested()) {
        read = reader.Next(frame, error);
        if (read != RecordRead::Frame) break;
        if (frame.focus) engine.SendApplicationFocus(*frame.focus);
        for (int i = 0; i < frame.pressCount; ++i) {
            const std::string& name = frame.presses[static_cast<size_t>(i)];
            if (!Press(engine.ActiveScene(), name)) Log::Warning("replay: the button \"" + name + "\" could not be pressed as it was in the run");
        }
        // Screen size and input must be in place before the step that uses them, and the step
        // takes the recorded length rather than the fixed one of the options.
        Application::SetScreenSize(frame.screenWidth, frame.screenHeight);
        input.Play(frame.input);
        engine.Step(frame.deltaTime);
        ++figures.frames;
        // That step may have left the level, so the figures are sampled only while it is up and
        // the last sample serves the report.
        if (services.scenes().ActiveSceneName() == level) {
            bagsToCollect = MoneyBagsManager::Instance()->bagsToCollect;
            runTime = Time::timeSinceLevelLoad();
            caught = PlayerCaught();
        }
    }
    figures.wallMs = MillisecondsSince(start);
    // If the final frame leaves the level, the loop stops before the reader can report End, so
    // replayComplete also accepts a left level with the full frame count.
    const bool left = services.scenes().ActiveSceneName() != level;
    // Escaping outranks the rest; leaving the level without it counts as caught, and a recording
    // that ends with the level up and the player still free is a timeout.
    result["outcome"] = GameSession::escaped ? "escaped" : (left || caught) ? "caught" : "timeout";
    result["bags"] = GameSession::bagsCollectedThisRun;
    result["bagsToCollect"] = bagsToCollect;
    result["runTime"] = GameSession::escaped ? static_cast<double>(GameSession::runTime) : runTime;
    result["eyesCollected"] = GameSession::eyesCollectedThisRun;
    result["chased"] = GameSession::chasedThisRun;
    // A recording without its end stopped with the game (a crash); one that goes on after
    // the level was left did not play as it was recorded.
    result["replayComplete"] = read == RecordRead::End || (left && figures.frames == framesRecorded);
    // With 1000 frames recorded and the level left after 990, this is 10 and replayComplete is
    // false.
    result["replayFramesLeft"] = framesRecorded - figures.frames;
    return figures;
}

} // namespace ng::sim
