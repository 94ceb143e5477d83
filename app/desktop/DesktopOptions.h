#pragma once
// Command line of the desktop game.

#include "app/common/WorldOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace ng::desktop {

// Something to do at a frame, for screenshots of moments hard to walk to: "eye" looks
// through the monster's eyes, "catch" brings the monster face to face with the player,
// "unfocus" acts as if the window lost focus (a level pauses).
struct DesktopAct {
    std::string name;
    int frame = 0; // frames stepped before it
};

struct DesktopOptions {
    std::string scene = "Menu"; // the start screen
    std::string dataDir;      // empty: the usual data folder
    bool windowed = false;    // otherwise fullscreen on the desktop's own mode
    int width = 1280, height = 720; // window size in points, when windowed
    std::string screenshot;   // a PNG to write after `frames` fixed steps, then quit
    int frames = 0;           // fixed 1/60 s steps to run, then quit (before the screenshot); 0: play
    std::string font;         // the TTF the interface's text uses; empty: DejaVu Sans where Debian keeps it
    bool hud = true;          // false: the 3D views only, no interface drawn
    bool stats = false;       // print the frame times at the end
    std::vector<DesktopAct> acts;
    std::string bot;          // a bot plays the level instead of the player: careful, reckless or idle
    int seed = 1;             // the random seed of the run
    std::vector<std::string> trace; // objects whose state changes and messages are logged
    WorldOptions world;       // the day, the time and the network (the machine's unless set)
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad argument, returns nothing and fills `error`.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);
const std::string& DesktopUsage();

} // namespace ng::desktop
