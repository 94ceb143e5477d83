#pragma once
// What the game asks of the device it runs on. The headless build answers everything
// itself (logging what a device would show) except whether the internet can be reached,
// which it asks the machine; a desktop or mobile backend plugs in its own opener and
// presenter at startup. Main-thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ng {

enum class RuntimePlatform { Mobile, Desktop };

class Application {
public:
    using UrlOpener = std::function<void(std::string_view url)>;
    using ToastPresenter = std::function<void(std::string_view text)>;
    using DisplayModeHandler = std::function<void(bool fullscreen, bool vsync)>;

    struct DisplayMode {
        bool fullscreen = true;
        bool vsync = true;
        bool operator==(const DisplayMode&) const = default;
    };

    // Mobile unless a backend says otherwise: the headless build plays the mobile flow.
    static RuntimePlatform GetPlatform();
    static void SetPlatform(RuntimePlatform platform);

    static std::string_view Version();

    // The machine's own answer (see Reachability), unless it was pinned: by
    // SetInternetReachable (--offline, tests) or by Reset, which pins it online.
    static bool IsInternetReachable();
    static void SetInternetReachable(bool reachable);

    // Always logged and remembered; handed to the opener when one is set.
    static void OpenURL(std::string_view url);
    static const std::string& LastOpenedURL();
    static void SetUrlOpener(UrlOpener opener);

    // Fullscreen or windowed, and waiting for the display's refresh: always logged and
    // remembered, and handed to the handler when one is set (the desktop's window).
    static void RequestDisplayMode(bool fullscreen, bool vsync);
    // The last request since the start or Reset; nothing when none came.
    static std::optional<DisplayMode> LastDisplayModeRequest();
    static void SetDisplayModeHandler(DisplayModeHandler handler);

    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();

    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Keeps the screen on while playing: a horror game goes dark enough for the
    // device to think nobody is watching.
    static bool GetNeverSleep();
    static void SetNeverSleep(bool neverSleep);

    // Logged, then shown by the presenter when one is set.
    static void ShowToast(std::string_view text);
    static void SetToastPresenter(ToastPresenter presenter);

    // The screen in pixels, as the window's drawable gives it; 1280 x 720 when headless.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height); // sizes below one pixel are ignored

    // Back to the defaults above, with no opener, presenter or display handler, and the
    // internet pinned reachable so that tests never depend on the machine's network (tests).
    static void Reset();
};

} // namespace ng
