/*
 * Turns a co_await into a RoutineWait stored in the waiting coroutine's promise. The factory
 * functions at the end only fill in a kind and its argument; clocks and counters are read later,
 * when the coroutine suspends. Awaiting a routine or its handle records that routine's id instead
 * of a time.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
    World& w = World::Get();
    RoutineWait& slot = h.promise().wait;
    slot = wait;
    // Fixed-update waits are stamped with the physics step count, the other kinds with the frame
    // count, so the two must not be compared.
    slot.frame = slot.kind == RoutineWait::Kind::FixedUpdate ? w.time().fixedStepCount : w.time().frameCount;
    // `until` arrives as a duration and is stored as a clock value: WaitForSeconds(2) awaited at
    // time 10 stores 12.
    if (slot.kind == RoutineWait::Kind::Seconds) slot.until = w.time().time + wait.until;
    if (slot.kind == RoutineWait::Kind::SecondsRealtime) slot.until = w.time().unscaledTime + wait.until;
}

uint64_t StartChildRoutine(Coroutine::Handle parentHandle, Coroutine&& child) {
    World& w = World::Get();
    RoutineRecord* parent = w.CurrentRoutine();
    // On this path the child is not released: the caller's Coroutine still owns its frame, and id
    // 0 names no routine.
    if (!parent || parent->handle != parentHandle) {
        Log::Error("a routine awaited another routine outside the main loop's routine runner");
        return 0;
    }
    // release() gives up the frame, so the Coroutine's destructor no longer destroys it; the child
    // gets its parent's owner.
    return w.StartRoutine(parent->owner, child.release(), "", parent->id);
}

static WaitAwaiter Make(RoutineWait::Kind k, double v = 0.0) {
    WaitAwaiter a;
    a.wait.kind = k;
    a.wait.until = v;
    return a;
}

}  // namespace detail

bool CoroutineHandle::running() const {
    World* w = World::TryGet();
    return w && id && w->RoutineRunning(id);
}

void CoroutineHandle::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    auto& wait = h.promise().wait;
    wait = {};
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = id;
    wait.frame = World::Get().time().frameCount;
}

detail::WaitAwaiter NextFrame() { return detail::Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitForSeconds(float s) { return detail::Make(RoutineWait::Kind::Seconds, s); }
detail::WaitAwaiter WaitForSecondsRealtime(float s) {
    return detail::Make(RoutineWait::Kind::SecondsRealtime, s);
}
detail::WaitAwaiter WaitForFixedUpdate() { return detail::Make(RoutineWait::Kind::FixedUpdate); }
detail::WaitAwaiter WaitForEndOfFrame() { return detail::Make(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    auto a = detail::Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(pred);
    return a;
}
detail::WaitAwaiter WaitWhile(std::function<bool()> pred) {
    auto a = detail::Make(RoutineWait::Kind::While);
    a.wait.predicate = std::move(pred);
    return a;
}
detail::WaitAwaiter Wait(std::shared_ptr<YieldInstruction> instruction) {
    auto a = detail::Make(RoutineWait::Kind::Instruction);
    a.wait.instruction = std::move(instruction);
    return a;
}

}  // namespace engine
