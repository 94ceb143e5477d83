/*
 * Links coroutine suspension to the scheduler. The wait objects record a due time and the
 * suspended handle through SuspendOn, while awaiting a Routine jumps straight into the child. A
 * chain of nested routines shares one slot, whose leaf is the innermost waiting routine.
 */
#include "engine/core/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/routine/RoutineScheduler.h"

#include <exception>
#include <string>

namespace ng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    // A nested routine hands control back to the routine that awaited it; a top-level
    // routine returns to the scheduler, which frees it.
    if (auto parent = self.promise().continuation) return parent;
    // Makes the resume call return, with the frame held at its final suspension, where done() is
    // true.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. Once logged, the routine ends normally, so a routine
        // awaiting it carries on.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("a routine ended by an error: ") + error.what());
    } catch (...) {
        Log::Error("a routine ended by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    // Set before the child runs, because its first wait already needs the scheduler and slot.
    child.scheduler = parent.promise().scheduler;
    child.slot = parent.promise().slot;
    child.continuation = parent;
    return handle;
}

namespace {
void SuspendOn(Routine::Handle h, WaitKind kind, float seconds, const WaitUntil* condition) {
    auto& promise = h.promise();
    // A zero or negative wait is due at once by time, but the scheduler still holds it until a
    // later frame.
    const double until = seconds > 0 ? promise.scheduler->Now(kind) + seconds : promise.scheduler->Now(kind);
    promise.scheduler->Suspend(promise.slot, h, kind, until, condition);
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept { SuspendOn(h, WaitKind::GameSeconds, seconds, nullptr); }
void WaitForRealSeconds::await_suspend(Routine::Handle h) const noexcept { SuspendOn(h, WaitKind::RealSeconds, seconds, nullptr); }
void NextFrame::await_suspend(Routine::Handle h) const noexcept { SuspendOn(h, WaitKind::NextFrame, 0, nullptr); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { SuspendOn(h, WaitKind::EndOfFrame, 0, nullptr); }
// The pointer stays valid because the awaited object lives in the suspended coroutine's frame
// until it resumes.
void WaitUntil::await_suspend(Routine::Handle h) const noexcept { SuspendOn(h, WaitKind::Until, 0, this); }

} // namespace ng
