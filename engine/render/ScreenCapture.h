#pragma once
// Pictures of the screen that game code asks for, at a multiple of the window's size, and
// the program that owns the window takes after it has drawn its frame (drawing that frame
// again at the larger size). A program without a window (the simulator, tests) has no
// taker: there a request is logged and dropped. Main-thread only.

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace ng {

struct ScreenCaptureRequest {
    std::filesystem::path file; // a PNG
    int scale = 1;              // times the window's size, where the graphics allow it
};

class ScreenCapture {
public:
    static constexpr int LargestScale = 8;
    static constexpr size_t MostWaiting = 8; // more are dropped (logged) until the taker catches up

    static void Request(std::filesystem::path file, int scale = 1) {
        State& state = Shared();
        const int used = std::clamp(scale, 1, LargestScale);
        if (!state.taker) {
            Log::Warning("screenshot: no window to take " + file.string() + " from; nothing saved");
            return;
        }
        if (state.waiting.size() >= MostWaiting) {
            Log::Warning("screenshot: too many waiting, " + file.string() + " is dropped");
            return;
        }
        state.waiting.push_back({std::move(file), used});
    }

    // The oldest waiting request, for the taker.
    static std::optional<ScreenCaptureRequest> Take() {
        State& state = Shared();
        if (state.waiting.empty()) return std::nullopt;
        ScreenCaptureRequest next = std::move(state.waiting.front());
        state.waiting.pop_front();
        return next;
    }

    // The window's owner says it takes requests while it runs (and stops when it ends).
    static void SetTaker(bool present) {
        State& state = Shared();
        state.taker = present;
        if (!present) state.waiting.clear();
    }
    static bool HasTaker() { return Shared().taker; }
    static size_t WaitingCount() { return Shared().waiting.size(); }

private:
    struct State {
        std::deque<ScreenCaptureRequest> waiting;
        bool taker = false;
    };
    static State& Shared() {
        static State state;
        return state;
    }
};

} // namespace ng
