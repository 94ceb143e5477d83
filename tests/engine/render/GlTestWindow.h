#pragma once
// An OpenGL 3.3 core context on a small SDL window for the renderer's pixel tests, made
// once per test binary. Without a usable display the binary starts its own virtual X
// server; with neither, the window is simply not there, and the tests skip.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ng::test {

class XvfbServer;

class GlTestWindow {
public:
    static constexpr int Width = 160, Height = 120;

    // The shared window, or null when none can be opened (no display, no GL 3.3).
    static GlTestWindow* Get();
    // Why the X server this binary started for itself did not come up; empty when it runs
    // or none was needed. Unlike a missing Xvfb, that is a fault for the tests to report.
    static const std::string& ServerProblem();
    ~GlTestWindow();

    // The screen's pixels as RGBA rows, top row first.
    const std::vector<uint8_t>& Read();
    // One pixel of the last Read, from the top-left corner.
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4]; }

private:
    GlTestWindow() = default;
    bool Open();
    bool StartVideo();

    // Declared first so it goes last: the window and SDL leave before their server does.
    std::unique_ptr<XvfbServer> server;
    void* window = nullptr;
    void* context = nullptr;
    std::vector<uint8_t> pixels;
};

} // namespace ng::test
