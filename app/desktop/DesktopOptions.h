#pragma once
// Command line of the desktop game.

#include <optional>
#include <string>
#include <vector>

namespace ng::desktop {

struct DesktopOptions {
    std::string scene = "Menu"; // the start screen
    std::string dataDir;      // empty: the usual data folder
    bool windowed = false;    // otherwise fullscreen on the desktop's own mode
    int width = 1280, height = 720; // window size in points, when windowed
    std::string screenshot;   // a PNG to write after `frames` fixed steps, then quit
    int frames = 0;           // fixed 1/60 s steps to run, then quit (before the screenshot); 0: play
    std::string font;         // the TTF the interface's text uses; empty: DejaVu Sans where Debian keeps it
    bool hud = true;          // false: the 3D views only, no interface drawn
    bool stats = false;       // print the mean frame time at the end
    int focusLossFrame = 0;   // after this many frames act as if the window lost focus (a level pauses); 0: never
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad argument, returns nothing and fills `error`.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);
const char* DesktopUsage();

} // namespace ng::desktop
