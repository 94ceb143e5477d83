#pragma once
// The game's window with its OpenGL 3.3 core context, through SDL2: fullscreen on the
// desktop's mode or a resizable window, high-DPI aware, vsync on unless asked otherwise.
// Fullscreen covers the display's bounds itself as well as asking for the fullscreen
// state, so it fills the display with or without a window manager to honour the state.

#include <SDL.h>

#include <string>

namespace ng::desktop {

// Whoever wants the window's raw events (the SDL input backend) gets each one here,
// after the window has seen it.
class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

struct WindowSettings {
    std::string title = "Nightglass";
    bool windowed = false;
    int width = 1280, height = 720; // points
    bool vsync = true;
};

class DesktopWindow {
public:
    explicit DesktopWindow(const WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False when SDL, the window or the context could not be had (see Error()).
    bool Ok() const { return context != nullptr; }
    const std::string& Error() const { return error; }
    // SDL found no display to open a window on (no X server or Wayland compositor).
    bool NoDisplay() const { return noDisplay; }

    // Handles the events waiting; false once the player closed the window. The sizes
    // below are read afresh each time.
    bool PumpEvents(SdlEventListener* listener);
    void Present();

    // Switches between fullscreen and a window of the size it last had, and the swap interval.
    void SetDisplayMode(bool fullscreen, bool vsync);
    bool Fullscreen() const { return fullscreen; }
    // While set, the screen saver and the display's sleep are held off.
    void KeepAwake(bool awake);

    // The window in SDL's points, and its drawable in pixels (more pixels than points on
    // a high-DPI screen).
    int PointWidth() const { return pointWidth; }
    int PointHeight() const { return pointHeight; }
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    SDL_Window* Handle() const { return window; }

private:
    static bool HasDisplay();
    void NoDisplayError(const std::string& why);
    void RefreshSize();
    void SetSwapInterval(bool vsync);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    int pointWidth = 0, pointHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;
    int windowedWidth = 0, windowedHeight = 0; // the size to come back to from fullscreen
    bool fullscreen = false;
    bool awake = false;
    bool videoStarted = false;
    bool noDisplay = false;
};

} // namespace ng::desktop
