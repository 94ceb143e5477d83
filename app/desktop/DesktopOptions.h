#pragma once
// Command line of the desktop game.

#include "app/common/WorldOptions.h"
#include "engine/render/RenderQuality.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ng::desktop {

// Something to do at a frame, for screenshots of moments hard to walk to and for walking
// the screens with scripted input: "eye" looks through the monster's eyes, "catch" brings
// the monster face to face with the player, "unfocus" acts as if the window lost focus (a
// level pauses), "escape" counts every bag as collected and goes out through the exit;
// "size:WxH" resizes the window, "fullscreen" and "windowed" ask for that display mode as
// the options do; "move:X,Y" puts the mouse at a point of the window (in its points),
// "click:X,Y" clicks the left button there, "key:NAME" presses and lets go of a key (SDL's
// name: Return, Escape, Up, E...), "pad:BUTTON" a button of a gamepad plugged in for the
// purpose (a, b, x, y, start, back, up, down, left, right); "quit" ends the game (after
// the screenshot, when one is asked for).
struct DesktopAct {
    std::string name;
    std::string argument; // after the name's colon: the point, the key or the button
    int frame = 0;        // frames stepped before it, counted from `scene`'s start when set
    std::string scene;    // "Win+30": 30 frames after the scene "Win" became the active one
};

struct DesktopOptions {
    std::string scene = "Consent"; // the first scene: the consent question once, then the menu
    bool sceneGiven = false;    // --scene was given (a chosen run starts there instead of "Loading")
    std::string dataDir;      // empty: the usual data folder
    bool windowed = false;    // otherwise fullscreen on the desktop's own mode
    bool displayGiven = false; // --windowed or --fullscreen: the stored display option is not used
    int width = 1280, height = 720; // window size in points, when windowed
    std::string screenshot;   // a PNG to write after `frames` fixed steps, then quit
    int frames = 0;           // fixed 1/60 s steps to run, then quit (before the screenshot); 0: play
    std::string font;         // the TTF the interface's text uses; empty: DejaVu Sans where Debian keeps it
    std::string uiText;       // a file to write every text of the last frame to, one per line; empty: none
    bool hud = true;          // false: the 3D views only, no interface drawn
    std::optional<QualityPreset> quality; // over the stored quality option for this run, with its scale
    std::optional<float> renderScale;     // over the stored render scale for this run, 0.5..1
    bool stats = false;       // print the frame times at the end
    std::vector<DesktopAct> acts;
    std::string bot;          // a bot plays the level instead of the player: careful, reckless or idle
    std::vector<std::pair<int, int>> walk; // cells (column, row) the player walks to in turn, none: no walk
    uint32_t seed = 1;        // the random seed of the run
    std::string record;       // a file the first level run is recorded to, for nightglass-sim --replay
    std::vector<std::string> trace; // objects whose state changes and messages are logged
    WorldOptions world;       // the day, the time and the network (the machine's unless set)
    // A run started from the command line by the menu's rules, through "Loading"; empty
    // fields keep the session's choice, all empty: no run is chosen here.
    std::string level, enemy, mode, difficulty;
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad argument, returns nothing and fills `error`.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);
const std::string& DesktopUsage();

} // namespace ng::desktop
