#pragma once
// Timed routines: C++20 coroutines that a component starts and that wait for game time,
// real time, the next frame, the end of the frame, a condition, or another routine.
//
//     Routine Blink() {
//         while (true) {
//             co_await WaitForSeconds(0.5f);
//             Toggle();
//         }
//     }
//     StartRoutine(Blink());
//
// A routine belongs to its component: it stops when the component or its object is
// destroyed or the object is deactivated, and its frame is freed at once (or as soon as
// it returns control, when it stopped itself).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ng {

class RoutineScheduler;

// Identifies a started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0; // 0 never names a live routine
    bool IsValid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = 0;
        std::coroutine_handle<promise_type> continuation; // the routine awaiting this one

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Gives the coroutine frame to the caller (the scheduler), which destroys it.
    Handle Release() { return std::exchange(handle, {}); }
    bool IsEmpty() const { return !handle; }

    // Awaiting a routine runs it as part of the awaiting one, to its end.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

// Waits the given seconds of game time (so it stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time, also through a time scale of 0.
struct WaitForRealSeconds {
    float seconds;
    explicit WaitForRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine step (from the next frame on) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace ng
