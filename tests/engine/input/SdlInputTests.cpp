// The desktop backend fed hand-made SDL events, as the app's event loop would hand them
// over, and read back through the engine's Input queries. Gamepads are SDL's own virtual
// pads, plugged in and pulled out through SDL's event queue.

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInput.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

using namespace ng;

namespace {

// The step length Run uses unless a test passes its own, which the mouse motion and look stick
// tests do because their results depend on how frame time is treated.
constexpr double Frame = 1.0 / 60.0;
// The size the backend starts with. SDL's rows run from 0 to Height - 1, so the position tests
// flip y with Height - 1, which is 599, and not with 600.
constexpr int Width = 800;
constexpr int Height = 600;

// The key's printed symbol, keysym.sym, stays zero here, so any test that uses the event unchanged
// passes only if the backend goes by the scancode.
SDL_Event KeyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    return event;
}

// Position and relative motion are set separately, so a test can place the pointer without
// producing any look motion by passing 0 for xrel and yrel. A mouse id of SDL_TOUCH_MOUSEID marks
// an event SDL made out of a touch.
SDL_Event MotionEvent(int x, int y, int xrel, int yrel, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = mouse;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

// The backend takes the pointer position from clicks too, so a click fed without coordinates also
// moves the pointer to the window's top-left corner.
SDL_Event ButtonEvent(Uint8 button, bool down, int x = 0, int y = 0, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = mouse;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The casts drop the fraction: a step of 0.5 or -0.25 becomes 0 in the integer fields, so only
// preciseX and preciseY carry it to the backend.
SDL_Event WheelEvent(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, counted from the top left.
// The event's dx and dy stay zero, so the motion the tests expect can only come from comparing
// successive positions.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// For a size change data1 and data2 are the new width and height; the focus events leave them at
// 0.
SDL_Event WindowEvent(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Each test feeds events to the backend, runs a frame and then asks Input what that frame saw.
// GoogleTest builds a new fixture for every test, but the cases looped over inside one test share
// it, so each case has to let go of what it pressed.
class SdlInputTest : public ::testing::Test {
protected:
    Engine engine;
    // A borrowed pointer for feeding events: input's unique_ptr owns the backend and deletes it.
    // It has to be declared before input, because members are initialised in order of declaration
    // and input's initialiser reads it.
    SdlInput* sdl = new SdlInput(Width, Height);
    // Declared after engine, so it is destroyed first, while the engine it was built on still
    // exists.
    InputSystem input{engine, std::unique_ptr<InputBackend>(sdl)};

    void Feed(const SDL_Event& event) { sdl->HandleEvent(event); }
    void Feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) sdl->HandleEvent(event);
    }
    // Queries after a run of several frames describe the last one, so edges and per-frame sums
    // from the earlier ones can no longer be seen.
    void Run(int frames = 1, double frameLength = Frame) {
        for (int i = 0; i < frames; ++i) engine.Step(frameLength);
    }
};

// The raw axes are read, so the full -1, 0 or 1 is expected after a single frame. A diagonal gives
// 1 on both axes and is not shortened to unit length here.
TEST_F(SdlInputTest, WalkKeysDriveTheWalkAxes) {
    struct Case {
        const char* what;
        std::vector<SDL_Scancode> keys;
        float horizontal, vertical;
    };
    const std::vector<Case> cases{
        {"nothing", {}, 0, 0},
        {"W forward", {SDL_SCANCODE_W}, 0, 1},
        {"S back", {SDL_SCANCODE_S}, 0, -1},
        {"A left", {SDL_SCANCODE_A}, -1, 0},
        {"D right", {SDL_SCANCODE_D}, 1, 0},
        {"arrows", {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}, -1, 1},
        {"down and right arrows", {SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}, 1, -1},
        {"diagonal", {SDL_SCANCODE_W, SDL_SCANCODE_D}, 1, 1},
        {"A and D cancel", {SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
        {"W and S cancel", {SDL_SCANCODE_W, SDL_SCANCODE_S}, 0, 0},
        {"W and down arrow cancel", {SDL_SCANCODE_W, SDL_SCANCODE_DOWN}, 0, 0},
    };
    for (const Case& c : cases) {
        // All keys of a case go down before the one frame that is checked, so opposite keys have
        // to cancel within that frame.
        for (SDL_Scancode key : c.keys) Feed(KeyEvent(key, true));
        Run();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.what;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.what;
        // Without these releases the next case would start with this one's keys still held.
        for (SDL_Scancode key : c.keys) Feed(KeyEvent(key, false));
        Run();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0) << c.what << ", let go";
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0) << c.what << ", let go";
    }
}

TEST_F(SdlInputTest, TheGameKeysArriveByTheirPlaceOnTheKeyboard) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode printed; // what an AZERTY or other layout may print there instead
        KeyCode key;
    };
    const std::vector<Case> cases{
        {SDL_SCANCODE_E, SDLK_e, KeyCode::E},
        {SDL_SCANCODE_Q, SDLK_a, KeyCode::Q},
        {SDL_SCANCODE_W, SDLK_z, KeyCode::W},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KeyCode::Space},
        {SDL_SCANCODE_0, SDLK_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, KeyCode::Alpha1},
        {SDL_SCANCODE_F12, SDLK_F12, KeyCode::F12},
    };
    // Scancodes name a place on the keyboard and keycodes what is printed there. The key at the Q
    // place printing "a" must still arrive as KeyCode::Q, so bindings keep their place under any
    // layout.
    for (const Case& c : cases) {
        SDL_Event down = KeyEvent(c.scancode, true);
        down.key.keysym.sym = c.printed;
        Feed(down);
        Run();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.scancode);
        SDL_Event up = KeyEvent(c.scancode, false);
        up.key.keysym.sym = c.printed;
        Feed(up);
        Run();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.scancode);
        // Nothing may stay down after the release, including a second key the printed symbol might
        // have pressed.
        EXPECT_FALSE(Input::anyKey()) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(SdlInputTest, KeyEdgesLastOneFrame) {
    Feed(KeyEvent(SDL_SCANCODE_E, true));
    Run();
    // GetKeyDown reports the press itself and is true for one frame, while GetKey reports the
    // state and stays true for as long as the key is held.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));

    // The system's auto-repeat while the key stays down is not a new press.
    Feed({KeyEvent(SDL_SCANCODE_E, true, true), KeyEvent(SDL_SCANCODE_E, true, true)});
    Run();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));

    Feed(KeyEvent(SDL_SCANCODE_E, false));
    Run();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    Run();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));

    // Down and up between two frames: that frame sees the press and the release.
    Feed({KeyEvent(SDL_SCANCODE_E, true), KeyEvent(SDL_SCANCODE_E, false)});
    Run();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    // GetKey shows the state at the end of the frame, so it is false although both edges are
    // reported.
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    Run();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));

    // A release whose press was never seen (held before the window opened) is ignored.
    Feed(KeyEvent(SDL_SCANCODE_Q, false));
    Run();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Q));
}

TEST_F(SdlInputTest, EscapeAndTheSystemBackButtonAreTheBackKey) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Feed(KeyEvent(key, true));
        Run();
        EXPECT_TRUE(Input::backKeyDown()) << SDL_GetScancodeName(key);
        // The key is still down here. The back key is an edge, so one long press cannot step back
        // through several screens.
        Run();
        EXPECT_FALSE(Input::backKeyDown()) << SDL_GetScancodeName(key) << ", held";
        Feed(KeyEvent(key, false));
        Run();
    }
}

TEST_F(SdlInputTest, MouseMotionIsSummedOverTheFrameWithYUpAndNeverScaledByTime) {
    // A slow and a fast frame get the same events and must give the same totals: mouse counts are
    // already a distance, and multiplying them by the frame time would make turning depend on the
    // frame rate.
    for (double frameLength : {1.0 / 30.0, 1.0 / 144.0}) {
        // Sideways 3 + 4 - 2 = 5. Downwards -2 + 1 - 5 = -6, which becomes 6 once y points up.
        Feed({MotionEvent(400, 300, 3, -2), MotionEvent(404, 301, 4, 1), MotionEvent(405, 296, -2, -5)});
        Run(1, frameLength);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5) << frameLength;
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 6) << "SDL counts y down the screen; " << frameLength;
        Run(1, frameLength);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "motion belongs to one frame; " << frameLength;
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0) << frameLength;
    }
}

TEST_F(SdlInputTest, MousePositionIsInPixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        int x, y;
        Vector2 expected;
    };
    // With 600 rows SDL's y turns into 599 - y: row 0 becomes 599, row 599 becomes 0, and row 100
    // becomes 499.
    const std::vector<Case> cases{
        {"top-left pixel", 0, 0, {0, Height - 1}},
        {"bottom-left pixel", 0, Height - 1, {0, 0}},
        {"bottom-right pixel", Width - 1, Height - 1, {Width - 1, 0}},
        {"inside", 200, 100, {200, Height - 1 - 100}},
    };
    for (const Case& c : cases) {
        Feed(MotionEvent(c.x, c.y, 0, 0));
        Run();
        EXPECT_EQ(Input::mousePosition(), c.expected) << c.what;
    }

    // On a high-density display the drawable has twice the pixels of the window.
    sdl->SetDrawableSize(2 * Width, 2 * Height);
    Feed(MotionEvent(200, 100, 0, 0));
    Run();
    // The flip is done in window units and the scaling after it: 2 * (599 - 100) = 998. Flipping
    // in drawable pixels would give 1199 - 200 = 999 instead.
    EXPECT_EQ(Input::mousePosition(), (Vector2{400, 2.0f * (Height - 1 - 100)}));

    // The window grew: the bottom edge moved down.
    Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
    Feed(ButtonEvent(SDL_BUTTON_LEFT, true, 10, 767));
    Run();
    // An x of 10 also shows that the doubled drawable size set above no longer applies after the
    // size change, and one window unit is one pixel again.
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 0}));
}

TEST_F(SdlInputTest, MouseButtonsReportTheirEdges) {
    struct Case {
        Uint8 sdlButton;
        int button;
    };
    // SDL numbers the buttons left 1, middle 2, right 3, while the engine has left 0, right 1,
    // middle 2. Subtracting one would therefore swap the right and middle buttons.
    for (const Case& c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
        Feed(ButtonEvent(c.sdlButton, true, 120, 80));
        Run();
        EXPECT_TRUE(Input::GetMouseButtonDown(c.button)) << c.button;
        EXPECT_EQ(Input::mousePosition(), (Vector2{120, Height - 1 - 80})) << "a click tells where it landed";
        // Looks at all three buttons, so a press that landed on the wrong one, or on two at once,
        // is caught.
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(Input::GetMouseButton(other), other == c.button) << c.button << " holds " << other;
        }
        Run();
        EXPECT_FALSE(Input::GetMouseButtonDown(c.button)) << c.button;
        EXPECT_TRUE(Input::GetMouseButton(c.button)) << c.button;
        Feed(ButtonEvent(c.sdlButton, false, 120, 80));
        Run();
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button)) << c.button;
        EXPECT_FALSE(Input::GetMouseButton(c.button)) << c.button;
    }

    // A quick click between two frames is still a click.
    Feed({ButtonEvent(SDL_BUTTON_LEFT, true), ButtonEvent(SDL_BUTTON_LEFT, false)});
    Run();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, WheelStepsAddUpForOneFrame) {
    // Vertically 1 + 1 - 0.25 = 1.75 and sideways 0.5. The wheel axis carries only the vertical
    // sum; mouseScrollDelta has both.
    Feed({WheelEvent(0, 1), WheelEvent(0, 1), WheelEvent(0.5f, -0.25f)});
    Run();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.75f);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.5f, 1.75f}));
    Run();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(SdlInputTest, FingersGoThroughTheirPhasesInPixels) {
    Feed(FingerEvent(SDL_FINGERDOWN, 501, 0.25f, 0.0f));
    Run();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    // SDL's finger id 501 is replaced by the smallest free id, 0.
    EXPECT_EQ(touch.fingerId, 0);
    // Fractions are scaled by the last pixel's index, so 1.0 lands on the last pixel and not one
    // past it: 0.25 * 799 = 199.75.
    EXPECT_FLOAT_EQ(touch.position.x, 0.25f * (Width - 1));
    EXPECT_FLOAT_EQ(touch.position.y, Height - 1) << "the top of the window";

    // No event arrives in this frame, yet a resting finger must still be listed, as Stationary.
    Run();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two motions in one frame make one Moved report. The y fraction goes from 0 to 0.5 to 1.0, so
    // the delta is the whole way down, -599, and not just the second half.
    Feed({FingerEvent(SDL_FINGERMOTION, 501, 0.25f, 0.5f), FingerEvent(SDL_FINGERMOTION, 501, 0.5f, 1.0f)});
    Run();
    ASSERT_EQ(Input::touchCount(), 1);
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touch.position.x, 0.5f * (Width - 1));
    EXPECT_FLOAT_EQ(touch.position.y, 0) << "the bottom of the window";
    EXPECT_FLOAT_EQ(touch.deltaPosition.x, 0.25f * (Width - 1));
    EXPECT_FLOAT_EQ(touch.deltaPosition.y, -(Height - 1)) << "summed over the frame";

    Feed(FingerEvent(SDL_FINGERUP, 501, 0.5f, 1.0f));
    Run();
    // A lifted finger stays in the list for the one frame that reports Ended and is gone in the
    // next, so code that looks at touches must expect the count to include it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Run();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A touch has a single phase per frame, so it cannot show both edges at once as a key does. The
// lift is held back until the frame after Began, even though both events had arrived before the
// first.
TEST_F(SdlInputTest, ATapBetweenTwoFramesBeginsThenEnds) {
    Feed({FingerEvent(SDL_FINGERDOWN, 9, 0.5f, 0.5f), FingerEvent(SDL_FINGERUP, 9, 0.5f, 0.5f)});
    Run();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Run();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Run();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersKeepSmallIdsThatAreReusedOnlyAfterTheLastReport) {
    // SDL's finger ids are large and differ from device to device; two devices may both use 1.
    Feed({FingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f, 7), FingerEvent(SDL_FINGERDOWN, 1, 0.9f, 0.9f, 8)});
    Run();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // This lift is waiting to be reported, so id 0 is still taken and the finger that comes down
    // next gets 2.
    Feed(FingerEvent(SDL_FINGERUP, 1, 0.1f, 0.1f, 7));
    // Down again before the lift was reported: a new finger, not the old one's id.
    Feed(FingerEvent(SDL_FINGERDOWN, 2, 0.3f, 0.3f, 7));
    Run();
    // Three entries for two fingers on the glass: the lifted one is listed beside the resting and
    // the new one.
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);

    // The frame above reported the lift of id 0, so the id is free again by now.
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f, 7));
    Run();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the freed id goes to the next finger";
    // The newest finger is listed first because it took id 0: a touch's index does not tell the
    // order in which fingers came down.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, TouchesAndTheMouseSdlMakesFromEachOtherAreIgnored) {
    // SDL can send a mouse event for a touch and a touch event for the mouse, marked with these
    // special ids. Counting them beside the real event would make one gesture act twice.
    Feed({MotionEvent(100, 100, 50, 50, SDL_TOUCH_MOUSEID), ButtonEvent(SDL_BUTTON_LEFT, true, 100, 100, SDL_TOUCH_MOUSEID),
          FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    Run();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "a finger dragged over the look pad must not also turn the view";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfEverythingAndTellsTheApp) {
    std::vector<bool> told;
    // The listener runs inside HandleEvent and does not wait for a frame, which is why the list is
    // checked below before Run.
    sdl->SetFocusListener([&](bool focused) { told.push_back(focused); });

    Feed({KeyEvent(SDL_SCANCODE_W, true), KeyEvent(SDL_SCANCODE_LSHIFT, true), ButtonEvent(SDL_BUTTON_RIGHT, true),
          FingerEvent(SDL_FINGERDOWN, 4, 0.5f, 0.5f)});
    Run();
    ASSERT_TRUE(Input::GetKey(KeyCode::W));

    // The releases happen in another window and never reach this one.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(told, std::vector<bool>{false}) << "told once, so the game pauses once";
    EXPECT_FALSE(sdl->HasFocus());
    Run();
    EXPECT_FALSE(Input::anyKey());
    // The forced releases give ordinary up edges, so game code that waits for GetKeyUp to finish
    // an action still gets it.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled and not Ended, so that a finger lost with the focus can be told from one the player
    // lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Half a second of frames, after which GetAxis must read exactly zero, where the check above
    // used the raw axis in the first frame.
    Run(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0) << "no walking on by itself";
    EXPECT_EQ(Input::touchCount(), 0);

    // The late release, should it come after all, changes nothing.
    Feed(KeyEvent(SDL_SCANCODE_W, false));
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sdl->HasFocus());
    Run();
    // W was already let go when the focus went, so its real release must not report a second up
    // edge.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

// SDL's virtual pads come and go through the same events as real ones.
class SdlPadTest : public SdlInputTest {
protected:
    // SDL's device index of the virtual pad, or -1 while none is attached, which tells TearDown
    // whether there is one to detach.
    int device = -1;

    void SetUp() override {
        // The dummy driver needs no display, and the variable has to be in place before SDL
        // starts.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Pump(); // pads already plugged into the machine announce themselves
        // The machine running the tests may have pads of its own, so the connected count is
        // compared with this number and not with zero.
        padsBefore = sdl->ConnectedPads();
    }

    // The order matters: the pad is detached, then Pump lets the backend hear of it while SDL is
    // still running, and only then does SDL shut down. The fixture's members, the backend among
    // them, are destroyed after this returns.
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Pump();
        SDL_Quit();
    }

    // Stands in for the app's event loop. SDL_PollEvent also makes SDL update its joysticks, and
    // it is this update that turns a change to a virtual pad into events.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) sdl->HandleEvent(event);
    }

    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One axis and one button for each that SDL's controller API knows, so Stick and Button
        // can use the controller enums directly as joystick indices.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump();
        ASSERT_EQ(sdl->ConnectedPads(), padsBefore + 1);
        // The lookup finds only joysticks that are already open, and the test never opens the pad
        // itself, so a handle here proves that the backend did so on hearing the pad arrive.
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr) << "the backend opened it";
    }

    // The index is reset so that TearDown does not detach the pad a second time, and the handle is
    // dropped because it belongs to a pad that is going away.
    void PullOut() {
        SDL_JoystickDetachVirtual(device);
        device = -1;
        joystick = nullptr;
        Pump();
    }

    // Takes -1 to 1, with y down as in SDL, and stretches it to -32767 to 32767. The cast
    // truncates, so 0.6 becomes 19660, and the tests compare with a small tolerance.
    void Stick(SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value * 32767));
        Pump();
    }

    // Setting the button only changes the virtual pad; Pump is what brings the change to the
    // backend as an event.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
        Pump();
    }

    int padsBefore = 0;
    // Borrowed from SDL and valid only while the pad is plugged in; the fixture never closes it.
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlPadTest, TheLeftStickWalksPastItsDeadZone) {
    PlugIn();
    struct Case {
        const char* what;
        float x, y; // as SDL reads the stick: y down
        float horizontal, vertical;
    };
    // About 0.506. Rescaling lets the axis start from 0 at the edge of the dead zone; without it
    // the value would jump straight to 0.19 there.
    const float past = (0.6f - 0.19f) / (1 - 0.19f); // rescaled from the edge of the dead zone
    const std::vector<Case> cases{
        {"resting", 0, 0, 0, 0},
        {"worn pad drifting", 0.12f, -0.1f, 0, 0},
        {"pushed forward", 0, -1, 0, 1},
        {"pulled back", 0, 1, 0, -1},
        {"part way right", 0.6f, 0, past, 0},
        {"full left", -1, 0, -1, 0},
    };
    // Every case sets both axes, so nothing is left over from the one before. Going from full
    // forward to full back within one frame also shows that the stick's value is not eased in.
    for (const Case& c : cases) {
        Stick(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        Stick(SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Run();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3f) << c.what;
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.vertical, 1e-3f) << c.what;
    }
}

TEST_F(SdlPadTest, TheRightStickLooksAtARatePerSecond) {
    PlugIn();
    // Read from the settings so that the test still holds when the speed is tuned.
    const float speed = input.Settings().lookStickSpeed;
    struct Case {
        const char* what;
        float x, y; // as SDL reads the stick: y down
        float lookX, lookY; // per second, in mouse counts
    };
    const std::vector<Case> cases{
        {"right", 1, 0, speed, 0},
        {"pushed away looks up", 0, -1, 0, speed},
        {"pulled back looks down", 0, 1, 0, -speed},
        {"inside the dead zone", 0.1f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Stick(SDL_CONTROLLER_AXIS_RIGHTX, c.x);
        Stick(SDL_CONTROLLER_AXIS_RIGHTY, c.y);
        // A stick held still sends no new events, yet each frame must go on turning the view, by
        // speed times frame length. Four frames of 1/120 s then turn it as far as one of 1/30 s.
        for (double frameLength : {1.0 / 30.0, 1.0 / 120.0}) {
            Run(1, frameLength);
            EXPECT_NEAR(Input::GetAxis("Mouse X"), c.lookX * frameLength, 1e-3f) << c.what << ", " << frameLength;
            EXPECT_NEAR(Input::GetAxis("Mouse Y"), c.lookY * frameLength, 1e-3f) << c.what << ", " << frameLength;
        }
    }
}

TEST_F(SdlPadTest, PadButtonsPressTheirOwnKeysAndStartIsAlsoBack) {
    PlugIn();
    struct Case {
        SDL_GameControllerButton button;
        KeyCode own;
        KeyCode twin; // None: none
        bool back;
    };
    const std::vector<Case> cases{
        {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickA, KeyCode::None, false},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::JoystickB, KeyCode::None, true},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::JoystickStart, KeyCode::Escape, true},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::JoystickLeftStick, KeyCode::None, false},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::JoystickDpadUp, KeyCode::None, false},
    };
    for (const Case& c : cases) {
        const std::string what = SDL_GameControllerGetStringForButton(c.button);
        Button(c.button, true);
        Run();
        EXPECT_TRUE(Input::GetKeyDown(c.own)) << what;
        if (c.twin != KeyCode::None) {
            EXPECT_TRUE(Input::GetKeyDown(c.twin)) << what;
        } else {
            // A key the player may have bound to some other action.
            for (KeyCode key : {KeyCode::E, KeyCode::LeftShift}) EXPECT_FALSE(Input::GetKeyDown(key)) << what;
        }
        EXPECT_EQ(Input::backKeyDown(), c.back) << what;
        Button(c.button, false);
        Run();
        EXPECT_TRUE(Input::GetKeyUp(c.own)) << what;
        // The release has to let go of the twin as well: Escape must not stay down after Start
        // comes up.
        EXPECT_FALSE(Input::anyKey()) << what;
    }
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Run();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1) << "the d-pad walks";
}

TEST_F(SdlPadTest, AKeyHeldOnTheKeyboardAndThePadStaysDownUntilBothLetGo) {
    PlugIn();
    // The pad's A button presses JoystickA and not E, so the two devices hold different keys here.
    // Letting go on the pad must neither lift the keyboard's E nor give it an up edge.
    Feed(KeyEvent(SDL_SCANCODE_E, true));
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Run();
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Run();
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));
    Feed(KeyEvent(SDL_SCANCODE_E, false));
    Run();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
}

TEST_F(SdlPadTest, PullingThePadOutLetsGoOfWhatItHeld) {
    PlugIn();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -1);
    Run();
    ASSERT_TRUE(Input::GetKey(KeyCode::JoystickA));
    ASSERT_NEAR(Input::GetAxis("Vertical"), 1, 1e-3f);

    // The test sends no button release and does not centre the stick, so the up edge and the zero
    // axis below must come from the backend dropping the pad's state.
    PullOut();
    EXPECT_EQ(sdl->ConnectedPads(), padsBefore);
    Run();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickA));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);

    // The new pad gets its own device index and handle. A fresh down edge shows that the button
    // was not left held from before.
    PlugIn(); // plugged in again, it works again
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Run();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickA));
}

TEST_F(SdlPadTest, LosingFocusCentresTheSticks) {
    PlugIn();
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 1);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Run();
    // The virtual pad still has its stick pushed over and A held, and no event says otherwise; the
    // backend has to forget both by itself.
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Run();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickA));
}

} // namespace
