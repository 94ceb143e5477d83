#pragma once
// Running the real desktop game for the render tests: each test process owns one virtual
// X server, the game runs on it with a data folder of the test's own, and its screenshots
// are read back as pictures to measure.

#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ng::render_test {

inline bool HaveXvfb() { return ng::test::XvfbServer::Installed(); }

// The screen of the X server a game run draws on unless a test asks for another.
inline const std::string DefaultScreen = "640x480x24";

// The X server of this process with that screen ("WxHxDEPTH"), started at the first run
// that asks for it. CTest runs each case as its own process, so cases running side by
// side never share one.
inline ng::test::XvfbServer& Server(const std::string& screen = DefaultScreen) {
    static std::map<std::string, std::unique_ptr<ng::test::XvfbServer>> servers;
    std::unique_ptr<ng::test::XvfbServer>& server = servers[screen];
    if (!server) server = std::make_unique<ng::test::XvfbServer>(screen);
    return *server;
}

// What RunGame answers when there was no server to run the game on; the game's own exit
// codes are never negative.
constexpr int NoServer = -2;

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game after `launcher` (an environment change); returns its exit status and
// leaves its output in `log`.
inline int RunWith(const ng::test::TempFolder& folder, const std::string& launcher, const std::string& arguments, std::string& log) {
    const std::filesystem::path output = folder.Path() / "output.txt";
    // In sanitizer builds the game's own leaks are left to the headless tests: the GL driver
    // and the desktop bus keep a few allocations to the end, from libraries unloaded before
    // the leak report could name them.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + launcher + " '" NIGHTGLASS_EXECUTABLE
                                "' --data-dir '" + (folder.Path() / "data").string() + "' " + arguments + " >'" + output.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    log = ReadAll(output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game on this process's X server (of `screen`). A server that would not start
// or died under the game is a failure of its own, told apart from whatever the game answered.
inline int RunGame(const ng::test::TempFolder& folder, const std::string& arguments, std::string& log,
                   const std::string& screen = DefaultScreen) {
    ng::test::XvfbServer& server = Server(screen);
    if (!server.Running()) {
        log = server.Problem();
        ADD_FAILURE() << "no X server to run the game on: " << log;
        return NoServer;
    }
    // Online whatever this machine's network says: a catch then offers a revive, as the
    // pictures expect, instead of ending the run.
    const int status = RunWith(folder, "env -u WAYLAND_DISPLAY DISPLAY=" + server.Display(), "--online " + arguments, log);
    if (!server.Running()) {
        ADD_FAILURE() << "the X server went away during the game's run: " << server.Problem();
        return NoServer;
    }
    return status;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Takes a screenshot after `frames` frames (or when a "quit" act ends the game first) of
// the game started with exactly `arguments`, on an X server of `screen`.
inline bool ShootOn(const std::string& screen, const ng::test::TempFolder& folder, const std::string& name, const std::string& arguments,
                    Picture& picture, std::string& log, int frames) {
    const std::filesystem::path shot = folder.Path() / name;
    if (RunGame(folder, "--screenshot '" + shot.string() + "' --frames " + std::to_string(frames) + " " + arguments, log, screen) != 0) {
        return false;
    }
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return false;
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

// Takes a screenshot after `frames` frames of the game started in a window with `arguments`.
inline bool ShootWith(const ng::test::TempFolder& folder, const std::string& name, const std::string& arguments, Picture& picture,
               std::string& log, int frames = 5) {
    return ShootOn(DefaultScreen, folder, name, "--windowed " + arguments, picture, log, frames);
}

// A 320x180 screenshot of the Mansion after `frames` frames, with `extra` arguments.
inline bool Shoot(const ng::test::TempFolder& folder, const std::string& name, const std::string& extra, Picture& picture,
           std::string& log, int frames = 5) {
    return ShootWith(folder, name, "--size 320x180 --scene Mansion " + extra, picture, log, frames);
}

// The sum of `measure` (of a pixel's red, green and blue) over a box.
template <typename Measure>
inline double SumOver(const Picture& picture, int left, int top, int right, int bottom, Measure measure) {
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
            sum += measure(p[0], p[1], p[2]);
        }
    }
    return sum;
}

// The mean of red, green and blue over a box, 0..255.
inline double MeanGrey(const Picture& picture, int left, int top, int right, int bottom) {
    return SumOver(picture, left, top, right, bottom, [](int r, int g, int b) { return (r + g + b) / 3.0; }) /
           ((right - left) * (bottom - top));
}

// How much greener than red a box is, on average, -255..255.
inline double GreenOverRed(const Picture& picture, int left, int top, int right, int bottom) {
    return SumOver(picture, left, top, right, bottom, [](int r, int g, int) { return g - r; }) / ((right - left) * (bottom - top));
}

// Pixels near white inside a box: the HUD's text is white, the fogged level never that bright.
inline int BrightPixels(const Picture& picture, int left, int top, int right, int bottom) {
    return static_cast<int>(SumOver(picture, left, top, right, bottom, [](int r, int g, int b) { return r + g + b >= 600 ? 1 : 0; }));
}


// Pixels of a box for which `wanted(r, g, b)` holds.
template <typename Wanted>
inline int CountPixels(const Picture& picture, int left, int top, int right, int bottom, Wanted wanted) {
    return static_cast<int>(SumOver(picture, left, top, right, bottom, [&](int r, int g, int b) { return wanted(r, g, b) ? 1 : 0; }));
}

inline bool Reddish(int r, int g, int b) { return r >= 150 && g < 90 && b < 90; }
inline bool Golden(int r, int g, int b) { return r >= 170 && g >= 120 && b < 110; }

} // namespace ng::render_test
