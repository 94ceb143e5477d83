#include "engine/input/sdl/SdlInput.h"

#include "engine/input/sdl/SdlKeyMap.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace ng {

namespace {

float StickValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// Of several pads, the one pushed furthest steers.
Vector2 Strongest(Vector2 a, Vector2 b) { return b.SqrMagnitude() > a.SqrMagnitude() ? b : a; }

} // namespace

SdlInput::SdlInput(int width, int height) {
    SetWindowSize(width, height);
    pads.reserve(4);
}

SdlInput::~SdlInput() {
    // After SDL_Quit the controllers are gone already and closing them again would not be safe.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (Pad& pad : pads) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    }
}

void SdlInput::SetWindowSize(int width, int height) {
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    drawableWidth = windowWidth;
    drawableHeight = windowHeight;
}

void SdlInput::SetDrawableSize(int width, int height) {
    drawableWidth = std::max(width, 1);
    drawableHeight = std::max(height, 1);
}

void SdlInput::PlaceFreedCursor() {
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return;
    // The top middle of the window: screens keep their controls away from there.
    const int x = windowWidth / 2, y = std::max(1, windowHeight / 40);
    SDL_WarpMouseInWindow(window, x, y);
    pending.mousePosition = ToScreen(static_cast<float>(x), static_cast<float>(y));
}

Vector2 SdlInput::ToScreen(float x, float y) const {
    const float scaleX = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    const float scaleY = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    return {x * scaleX, (static_cast<float>(windowHeight - 1) - y) * scaleY};
}

Vector2 SdlInput::FingerToScreen(float x, float y) const {
    // SDL measures a finger from 0 at the first pixel to 1 at the last.
    return ToScreen(x * static_cast<float>(windowWidth - 1), y * static_cast<float>(windowHeight - 1));
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;

    // SDL also dresses touches up as a mouse; the fingers already report them.
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        pending.mousePosition = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        pending.mouseMotion += Vector2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        pending.mousePosition = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        OnMouseButton(MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL:
        // Left as the system reports it, "natural" scrolling included: the player chose it.
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        pending.scroll += Vector2{event.wheel.preciseX, event.wheel.preciseY};
        break;

    // And the other way round: a mouse dressed up as a finger is not a finger.
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        fingers.Down(event.tfinger.touchId, event.tfinger.fingerId, FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        fingers.Move(event.tfinger.touchId, event.tfinger.fingerId, FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        fingers.Up(event.tfinger.touchId, event.tfinger.fingerId, FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;

    case SDL_CONTROLLERDEVICEADDED: OnPadAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: OnPadRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: OnPadAxis(event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: OnPadButton(event.cbutton); break;

    case SDL_WINDOWEVENT: OnWindow(event.window); break;
    default: break;
    }
}

void SdlInput::OnKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return; // a held key auto-repeating is still one press
    const bool down = key.type == SDL_KEYDOWN;
    if (key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        if (down) pending.backPressed = true;
        return;
    }
    const KeyCode code = KeyFromScancode(key.keysym.scancode);
    if (code == KeyCode::None) return;
    keyboard.set(KeyIndex(code), down);
    UpdateHeldKeys();
}

void SdlInput::OnMouseButton(int button, bool down) {
    if (button >= 0) pending.SetMouseButton(static_cast<size_t>(button), down);
}

void SdlInput::OnWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        SetWindowSize(window.data1, window.data2);
        if (SDL_Window* shown = SDL_GetWindowFromID(window.windowID)) {
            int width = 0, height = 0;
            SDL_GL_GetDrawableSize(shown, &width, &height);
            if (width > 0 && height > 0) SetDrawableSize(width, height);
        }
        break;
    }
    default: break;
    }
}

void SdlInput::OnFocus(bool gained) {
    if (gained == focused) return;
    focused = gained;
    if (!gained) ReleaseEverything();
    if (focusListener) focusListener(gained);
}

void SdlInput::ReleaseEverything() {
    keyboard.reset();
    for (Pad& pad : pads) {
        pad.keys.reset();
        pad.leftStick = pad.rightStick = Vector2::Zero();
    }
    UpdateHeldKeys();
    pending.ReleaseMouseButtons();
    fingers.CancelAll();
}

SdlInput::Pad* SdlInput::FindPad(SDL_JoystickID id) {
    for (Pad& pad : pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

void SdlInput::OnPadAdded(int deviceIndex) {
    // SDL announces the pads present at start-up too, and may announce one twice.
    if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    Pad& pad = pads.emplace_back();
    pad.id = id;
    pad.controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlInput::OnPadRemoved(SDL_JoystickID id) {
    const auto found = std::find_if(pads.begin(), pads.end(), [id](const Pad& pad) { return pad.id == id; });
    if (found == pads.end()) return;
    if (found->controller) SDL_GameControllerClose(found->controller);
    pads.erase(found);
    // What it held is let go with it.
    UpdateHeldKeys();
    Log::Info("gamepad disconnected");
}

void SdlInput::OnPadAxis(const SDL_ControllerAxisEvent& axis) {
    Pad* pad = FindPad(axis.which);
    if (!pad) return;
    const float value = StickValue(axis.value);
    // SDL counts a stick's y downwards; the engine's sticks point away from the player.
    switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad->leftStick.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad->leftStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: pad->rightStick.x = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad->rightStick.y = -value; break;
    default: break; // the triggers do nothing in this game
    }
}

void SdlInput::OnPadButton(const SDL_ControllerButtonEvent& button) {
    Pad* pad = FindPad(button.which);
    if (!pad) return;
    const PadButtonKeys keys = KeysFromPadButton(static_cast<SDL_GameControllerButton>(button.button));
    if (keys.button == KeyCode::None) return;
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    pad->keys.set(KeyIndex(keys.button), down);
    if (keys.alias != KeyCode::None) pad->keys.set(KeyIndex(keys.alias), down);
    UpdateHeldKeys();
}

void SdlInput::UpdateHeldKeys() {
    // A key held on the keyboard and on a pad at once stays held until both let go.
    std::bitset<KeyCodeCount> now = keyboard;
    for (const Pad& pad : pads) now |= pad.keys;
    pending.HoldKeys(now);
}

void SdlInput::Capture(InputSnapshot& frame, float /*unscaledDeltaTime*/) {
    // Raw counts summed over the frame: motion is already a distance, not a rate.
    pending.HandTo(frame);
    for (const Pad& pad : pads) {
        frame.leftStick = Strongest(frame.leftStick, pad.leftStick);
        frame.rightStick = Strongest(frame.rightStick, pad.rightStick);
    }
    fingers.Report(frame);
}

void SdlInput::SetCursorLocked(bool locked) {
    const bool freed = cursorLocked && !locked;
    cursorLocked = locked;
    const bool done = SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0;
    if (freed) PlaceFreedCursor();
    if (done || !locked) return;
    if (!warnedRelativeMode) {
        warnedRelativeMode = true;
        Log::Warning(std::string("the cursor cannot be locked: ") + SDL_GetError());
    }
}

} // namespace ng
