#pragma once
// The desktop input backend: keyboard, mouse, gamepads and touch screens through SDL2.
//
// The app's loop polls SDL and hands every event to HandleEvent (window events stay the
// app's to act on as well); once per frame the input system takes what gathered since
// the previous frame through Capture. Nothing here polls SDL on its own.
//
// Gamepads are opened when SDL reports them plugged in and closed when pulled out. The
// sticks are reported raw: the input system applies the dead zone and turns the right
// stick, a rate, into look motion per second of real time.
//
// Destroy it before SDL_Quit: it closes the gamepads it opened.

#include "engine/input/InputBackend.h"
#include "engine/input/PendingInput.h"
#include "engine/input/sdl/SdlFingers.h"

#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

namespace ng {

class SdlInput final : public InputBackend {
public:
    using FocusListener = std::function<void(bool focused)>;

    // The window's size in SDL's window units (what its mouse events are measured in).
    SdlInput(int windowWidth, int windowHeight);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void HandleEvent(const SDL_Event& event);

    // The window's own resize events keep these up to date. Screen positions come out in
    // drawable pixels, which outnumber window units on a high-density display: setting the
    // window size sets the drawable to match, so set the drawable after it where they differ.
    void SetWindowSize(int width, int height);
    void SetDrawableSize(int width, int height);

    // Called when the window loses or regains the keyboard focus (the app pauses the game
    // on a loss). Whatever was held is let go on a loss: its releases never arrive.
    void SetFocusListener(FocusListener listener) { focusListener = std::move(listener); }
    bool HasFocus() const { return focused; }

    int ConnectedPads() const { return static_cast<int>(pads.size()); }

    void Capture(InputSnapshot& frame, float unscaledDeltaTime) override;
    // Locked: SDL's relative mouse mode, the cursor hidden and only motion reported. A
    // cursor freed (a menu came up over the game) appears at the top middle of the window,
    // where no control stands, so a reflex click there changes nothing.
    void SetCursorLocked(bool locked) override;

private:
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
        std::bitset<KeyCodeCount> keys; // its buttons, with their keyboard twins
        Vector2 leftStick;
        Vector2 rightStick;
    };

    void OnKey(const SDL_KeyboardEvent& key);
    void OnMouseButton(int button, bool down);
    void OnWindow(const SDL_WindowEvent& window);
    void OnPadAdded(int deviceIndex);
    void OnPadRemoved(SDL_JoystickID id);
    void OnPadAxis(const SDL_ControllerAxisEvent& axis);
    void OnPadButton(const SDL_ControllerButtonEvent& button);
    void OnFocus(bool gained);
    void ReleaseEverything();
    void PlaceFreedCursor();

    Pad* FindPad(SDL_JoystickID id);
    // Folds the keyboard and every pad into the held keys, noting what went down or up.
    void UpdateHeldKeys();
    // SDL's window position (origin top-left) as a screen point (origin bottom-left).
    Vector2 ToScreen(float x, float y) const;
    Vector2 FingerToScreen(float x, float y) const;

    std::bitset<KeyCodeCount> keyboard;
    PendingInput pending; // keys held are the keyboard's and every pad's together
    SdlFingers fingers;
    std::vector<Pad> pads;

    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool focused = true;
    bool warnedRelativeMode = false;
    bool cursorLocked = false;
    FocusListener focusListener;
};

} // namespace ng
