#pragma once
// Runs the routines of one engine: starts them, resumes those whose wait is over in the
// frame's routine step and end-of-frame step, and stops them singly or by owner.
// Steady-state stepping allocates nothing.

#include "engine/core/routine/Routine.h"

#include <vector>

namespace ng {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. The handle is added to `registry`
    // (the owner's list) before the routine runs, so it can already stop itself.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>* registry = nullptr);
    // Ends a routine; one that is running right now ends as soon as it yields.
    void Stop(RoutineHandle handle);
    void StopAll();
    // The clocks that new waits count from; the engine sets them at the start of a frame.
    void SetClock(double gameTime, double realTime, int64_t frame);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return liveCount; }

    // The frame's routine step: resumes routines waiting for time, the next frame or a condition.
    void ResumeDue(double gameTime, double realTime, int64_t frame);
    // The frame's last step: resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame(int64_t frame);

    // Called by the awaiters of the routine that is suspending.
    void Suspend(uint32_t slot, std::coroutine_handle<> leaf, WaitKind kind, double until, const WaitUntil* condition);
    double Now(WaitKind kind) const { return kind == WaitKind::RealSeconds ? realNow : gameNow; }

private:
    struct Slot {
        Routine::Handle root;
        std::coroutine_handle<> leaf;  // the innermost routine of the chain, the one to resume
        const WaitUntil* condition = nullptr;
        double resumeAt = 0;
        int64_t suspendedFrame = 0;
        uint32_t generation = 0;
        WaitKind wait = WaitKind::None;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t index);
    void Release(uint32_t index);
    bool IsDue(const Slot& slot, int64_t frame) const;
    void Compact();

    std::vector<Slot> slots;
    std::vector<uint32_t> order;      // live slots in start order
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> releasedSlots; // freed during a walk, reusable after it
    size_t liveCount = 0;
    int walking = 0;
    bool orderDirty = false;
    double gameNow = 0, realNow = 0;
    int64_t frameNow = 0;
    uint32_t nextGeneration = 1;
};

} // namespace ng
