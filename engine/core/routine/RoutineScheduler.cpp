/*
 * Runs top-level routines from a table of slots, visited in start order. Start runs a routine to
 * its first wait, waits report through Suspend, and the two frame walks call Resume on whatever is
 * due. Release frees a frame at once, but its slot becomes reusable only in Compact, outside any
 * walk. Generations keep a handle to an ended routine from matching the slot's next user.
 */
#include "engine/core/routine/RoutineScheduler.h"

#include <algorithm>

namespace ng {

namespace {
// Fixed-step clocks add up float steps; a wait that is due "now" must not slip a frame.
constexpr double TimeTolerance = 1e-6;
} // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::SetClock(double gameTime, double realTime, int64_t frame) {
    gameNow = gameTime;
    realNow = realTime;
    frameNow = frame;
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>* registry) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    // Reclaims released slots before growing the table, but not during a walk, whose positions in
    // order Compact would shift.
    if (freeSlots.empty() && !releasedSlots.empty() && walking == 0) Compact();
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot = Slot{};
    slot.root = root;
    slot.leaf = root;
    slot.inUse = true;
    slot.generation = nextGeneration++;
    // Zero marks an invalid handle, so the counter skips it when it wraps.
    if (nextGeneration == 0) nextGeneration = 1;
    root.promise().scheduler = this;
    root.promise().slot = index;
    order.push_back(index);
    ++liveCount;
    const RoutineHandle handle{index, slot.generation};
    // Registered before the first step, so code run in that step can already find the handle. The
    // routine may have ended by the time Start returns.
    if (registry) registry->push_back(handle);
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // The bounds check must precede the slot access. A routine asked to stop counts as ended
    // although its frame still exists.
    return handle.IsValid() && handle.slot < slots.size() && slots[handle.slot].inUse &&
           slots[handle.slot].generation == handle.generation && !slots[handle.slot].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots[handle.slot];
    if (slot.running) {
        slot.stopRequested = true; // its frame is executing; free it when it yields
    } else {
        Release(handle.slot);
    }
}

void RoutineScheduler::StopAll() {
    // Release leaves order untouched and only marks it dirty, so this loop can go on; executing
    // routines are freed by Resume when they yield.
    for (uint32_t index : order) {
        Slot& slot = slots[index];
        if (!slot.inUse) continue;
        if (slot.running) {
            slot.stopRequested = true;
        } else {
            Release(index);
        }
    }
    if (walking == 0) Compact();
}

void RoutineScheduler::Suspend(uint32_t index, std::coroutine_handle<> leaf, WaitKind kind, double until,
                               const WaitUntil* condition) {
    Slot& slot = slots[index];
    slot.leaf = leaf;
    slot.wait = kind;
    slot.resumeAt = until;
    slot.condition = condition;
    // Stamps the frame so that IsDue can refuse to resume the routine within it.
    slot.suspendedFrame = frameNow;
}

void RoutineScheduler::Resume(uint32_t index) {
    std::coroutine_handle<> leaf;
    {
        Slot& slot = slots[index];
        slot.wait = WaitKind::None;
        slot.running = true;
        leaf = slot.leaf;
    }
    leaf.resume();
    Slot& slot = slots[index]; // the resumed code may have started routines and grown the table
    slot.running = false;
    // Only the root counts: a nested routine that finishes passes control to its parent inside the
    // same resume call.
    if (slot.stopRequested || slot.root.done()) Release(index);
}

void RoutineScheduler::Release(uint32_t index) {
    Slot& slot = slots[index];
    const Routine::Handle root = slot.root;
    // The slot is cleared before the frame is destroyed, because destructors in that frame may
    // call back into the scheduler and must find the routine ended. The root is copied out first
    // for the same reason.
    slot.inUse = false;
    slot.generation = 0;
    slot.root = {};
    slot.leaf = {};
    slot.condition = nullptr;
    --liveCount;
    releasedSlots.push_back(index);
    orderDirty = true;
    root.destroy(); // also destroys the frames of the nested routines it was awaiting
}

bool RoutineScheduler::IsDue(const Slot& slot, int64_t frame) const {
    // A wait begun in frame 10 resumes in frame 11 at the earliest, even for zero seconds, so a
    // loop of such waits cannot spin within one frame.
    if (frame <= slot.suspendedFrame) return false;
    switch (slot.wait) {
    // With resumeAt 0.5 and a clock at 0.4999995, the tolerance makes the wait due now.
    case WaitKind::GameSeconds: return gameNow + TimeTolerance >= slot.resumeAt;
    case WaitKind::RealSeconds: return realNow + TimeTolerance >= slot.resumeAt;
    case WaitKind::NextFrame: return true;
    // The condition is evaluated once per walk and belongs to the suspended frame, so it must not
    // be used after Release.
    case WaitKind::Until: return slot.condition->condition();
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime, int64_t frame) {
    SetClock(gameTime, realTime, frame);
    // A counter, not a flag, so that a nested walk does not compact the list under the outer one.
    ++walking;
    // Fixed up front: routines started during the walk are appended beyond it and have already run
    // their first step.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order[i];
        const Slot& slot = slots[index];
        if (slot.inUse && !slot.running && !slot.stopRequested && IsDue(slot, frame)) Resume(index);
    }
    --walking;
    if (walking == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(int64_t frame) {
    ++walking;
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order[i];
        const Slot& slot = slots[index];
        // Unlike IsDue, this accepts the frame in which the wait began. A routine that waits for
        // the end of frame again has already been passed and resumes in the next walk.
        if (slot.inUse && !slot.running && !slot.stopRequested && slot.wait == WaitKind::EndOfFrame &&
            frame >= slot.suspendedFrame) {
            Resume(index);
        }
    }
    --walking;
    if (walking == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (orderDirty) {
        // Stale entries must go before their slots are offered again; otherwise a reused slot
        // would appear twice in order and be visited twice per walk.
        std::erase_if(order, [this](uint32_t index) { return !slots[index].inUse; });
        orderDirty = false;
    }
    freeSlots.insert(freeSlots.end(), releasedSlots.begin(), releasedSlots.end());
    releasedSlots.clear();
}

} // namespace ng
