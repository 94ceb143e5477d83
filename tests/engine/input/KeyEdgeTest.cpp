/*
 * Checks how presses and releases turn into held, down and up readings for keys, mouse buttons,
 * the back key and "any key". The scripted backend is changed between frames, Run takes the change
 * in, and the Input functions then give the same answer for the whole frame. Two tests walk
 * through a table of frames, where each row starts from the state the previous one left. Releasing
 * everything and locking the cursor are checked without a step, as they act at once.
 */
#include "InputTestFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace ng;
using namespace ng::tests;

namespace {

struct Edges {
    // The three are independent: a tap between two frames reads as down and up together without
    // being held.
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};

// Makes failures readable: {true, true, false} becomes "held down" and a tap becomes "- down up".
std::string Show(Edges e) {
    return std::string(e.held ? "held" : "-") + (e.down ? " down" : "") + (e.up ? " up" : "");
}

// One step of a script: what the test does before a frame, and what that frame must read.
struct FrameStep {
    // Left empty when nothing happens before the frame. Calling an empty std::function throws, so
    // the loops test it first.
    std::function<void(ScriptedInput&)> before;
    Edges expected;
};

using InputEdgeTest = InputTest;

TEST_F(InputEdgeTest, KeyEdgesLastOneFrameAndShortTapsAreNotLost) {
    const auto key = KeyCode::E;
    // Rows can't be reordered or removed on their own. The release in the fourth row, for example,
    // gives an up edge because the key has been held since the first.
    const std::vector<FrameStep> steps{
        {[&](ScriptedInput& s) { s.Press(key); }, {true, true, false}},
        {nullptr, {true, false, false}},
        {nullptr, {true, false, false}},
        {[&](ScriptedInput& s) { s.Release(key); }, {false, false, true}},
        {nullptr, {false, false, false}},
        // Pressed and released between two frames: both edges, never seen held.
        {[&](ScriptedInput& s) { s.Tap(key); }, {false, true, true}},
        {nullptr, {false, false, false}},
        // Pressing an already held key is not a new press.
        {[&](ScriptedInput& s) { s.Press(key); }, {true, true, false}},
        {[&](ScriptedInput& s) { s.Press(key); }, {true, false, false}},
        {[&](ScriptedInput& s) { s.ReleaseAllKeys(); }, {false, false, true}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].before) steps[i].before(*script);
        Run(1);
        // Read after the step, since the backend's changes reach Input when a frame begins.
        const Edges seen{Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
        EXPECT_EQ(seen, steps[i].expected) << "frame " << i << ": " << Show(seen) << " vs " << Show(steps[i].expected);
        EXPECT_FALSE(Input::GetKey(KeyCode::Q)) << "other keys stay untouched";
    }
}

TEST_F(InputEdgeTest, MouseButtonsFollowTheSameEdges) {
    const std::vector<FrameStep> steps{
        {[](ScriptedInput& s) { s.PressMouseButton(1); }, {true, true, false}},
        {nullptr, {true, false, false}},
        {[](ScriptedInput& s) { s.ReleaseMouseButton(1); }, {false, false, true}},
        {[](ScriptedInput& s) { s.ClickMouseButton(1); }, {false, true, true}},
        {nullptr, {false, false, false}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].before) steps[i].before(*script);
        Run(1);
        const Edges seen{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
        EXPECT_EQ(seen, steps[i].expected) << "frame " << i << ": " << Show(seen);
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
    // An index below zero or one past the last button reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(InputSnapshot::MouseButtonCount));
}

// Every component sees the same edges during a frame, however many read them.
TEST_F(InputEdgeTest, AKeyDownIsSeenByEveryUpdateOfThatFrameOnly) {
    struct Reader : Component {
        std::vector<int64_t> framesDown;
        // Both hooks record the frame, so a press seen in one frame leaves two equal entries per
        // component. An edge used up by the first reader would leave fewer.
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Space)) framesDown.push_back(Time::frameCount());
        }
        void LateUpdate() override {
            if (Input::GetKeyDown(KeyCode::Space)) framesDown.push_back(Time::frameCount());
        }
    };
    auto* first = engine.ActiveScene().CreateGameObject("first")->AddComponent<Reader>();
    auto* second = engine.ActiveScene().CreateGameObject("second")->AddComponent<Reader>();
    Run(2);
    script->Press(KeyCode::Space);
    Run(5);
    // Two frames have passed when Space goes down, so frame 3 reports it. The key stays held for
    // four more frames, which must add nothing.
    EXPECT_EQ(first->framesDown, (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(second->framesDown, first->framesDown);
}

TEST_F(InputEdgeTest, BackComesFromEscapeThePadOrThePlatformForOneFrame) {
    const std::vector<std::pair<const char*, std::function<void(ScriptedInput&)>>> sources{
        {"escape", [](ScriptedInput& s) { s.Press(KeyCode::Escape); }},
        {"gamepad B", [](ScriptedInput& s) { s.Press(KeyCode::JoystickB); }},
        {"platform back", [](ScriptedInput& s) { s.PressBack(); }},
    };
    for (const auto& [name, press] : sources) {
        // A frame without input first takes in the release from the end of the previous round.
        // Without it, a key still held could hide or fake the next edge.
        Run(1);
        EXPECT_FALSE(Input::backKeyDown()) << name;
        press(*script);
        Run(1);
        EXPECT_TRUE(Input::backKeyDown()) << name;
        Run(1);
        EXPECT_FALSE(Input::backKeyDown()) << name << " held down is no second back";
        script->ReleaseAllKeys();
    }
}

TEST_F(InputEdgeTest, AnyKeyCoversKeysAndMouseButtons) {
    Run(1);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    script->PressMouseButton(0);
    Run(1);
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    // The button goes up and a pad key goes down before the same frame. Something is held
    // throughout, yet the new press must still count as a down edge.
    script->ReleaseMouseButton(0);
    script->Press(KeyCode::JoystickStart);
    Run(1);
    EXPECT_TRUE(Input::anyKeyDown());
    Run(1);
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputEdgeTest, ReleasingEverythingForgetsHeldKeysUntilTheBackendReportsAgain) {
    script->Press(KeyCode::W);
    Run(1);
    input.ReleaseEverything();
    // Checked before any step: the input system has dropped its own state, although the script
    // still holds W.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    // The backend reports W again in this frame. Measured against the cleared state that is a
    // change from up to down, hence the new edge below.
    Run(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W)) << "still held by the backend, so it reads as pressed anew";
}

TEST_F(InputEdgeTest, CursorLockReachesTheBackend) {
    EXPECT_FALSE(Input::IsCursorLocked());
    Input::SetCursorLocked(true);
    EXPECT_TRUE(Input::IsCursorLocked());
    // Asks the script directly, so a lock merely remembered by the input system would not pass.
    EXPECT_TRUE(script->CursorLocked());
    Input::SetCursorLocked(false);
    EXPECT_FALSE(script->CursorLocked());
}

} // namespace
