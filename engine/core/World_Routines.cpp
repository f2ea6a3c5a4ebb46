/*
 * Runs coroutines one stretch at a time and calls methods by name once their time comes.
 * StartRoutine records a routine and runs it to its first suspension or its end; ResumeRoutines
 * later tests the waits of suspended routines against the current phase and passes the ready ones
 * to Resume. A routine ends in stages: it is marked finished and leaves routineById_, its
 * coroutine frame is destroyed once it is not executing, and SweepRoutines drops the record.
 * Delayed calls work alike: CancelInvokes marks entries and RunInvokes erases them after its pass.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

// The world's routines (C++ coroutines owned by behaviours) and delayed calls by name.

namespace engine {

// ---------------------------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------------------------
uint64_t World::StartRoutine(Behaviour* owner, Coroutine::Handle h, const std::string& name,
                             uint64_t parent) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutine_++;
    rec->handle = h;
    rec->owner = owner;
    // Lets ResumeRoutines find out that the owner is gone without touching the raw pointer.
    rec->ownerHandle = owner->handle();
    rec->name = name;
    rec->parent = parent;
    // The record sits behind a unique_ptr, so this address holds even when nested starts make
    // routines_ grow.
    RoutineRecord* r = rec.get();
    routines_.push_back(std::move(rec));
    routineById_[r->id] = r;
    // Copied before the first run, because a routine that finishes at once may have its record
    // swept inside Resume.
    uint64_t id = r->id;
    Resume(*r);
    return id;
}

void World::Resume(RoutineRecord& r) {
    if (r.finished || r.running || !r.handle) return;
    r.running = true;
    // Resumes nest when a routine starts another, so the outer routine must become current again
    // afterwards.
    RoutineRecord* prev = current_;
    current_ = &r;
    ++resumeDepth_;
    r.handle.resume();
    --resumeDepth_;
    current_ = prev;
    r.running = false;
    auto& promise = r.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(r.owner, "routine {}threw: {}", r.name.empty() ? "" : r.name + " ", e.what());
        } catch (...) {
            Log::Error(r.owner, "routine threw an unknown exception");
        }
        promise.error = nullptr;
        r.finished = true;
    }
    // False for a routine that threw or was stopped from within its own run. A parent waiting on
    // such a routine is not continued here but by the next NextFrame pass, which sees that the id
    // is gone.
    bool completed = r.handle.done() && !r.finished;
    if (r.handle.done()) r.finished = true;
    if (r.finished) {
        r.handle.destroy();
        r.handle = {};
        routineById_.erase(r.id);
        // Children die with their parent.
        for (auto& other : routines_)
            if (other->parent == r.id && !other->finished) StopRoutine(other->id);
        // A parent waiting on this routine goes on now.
        if (completed && r.parent) {
            auto it = routineById_.find(r.parent);
            if (it != routineById_.end()) {
                RoutineRecord* p = it->second;
                // The parent may be waiting on something else, or on another child. If routine 5
                // waits on 6, the end of 6 continues 5 within this same call instead of a frame
                // later.
                if (p->handle && p->handle.promise().wait.kind == RoutineWait::Kind::Routine &&
                    p->handle.promise().wait.routine == r.id) {
                    p->handle.promise().wait = {};
                    Resume(*p);
                }
            }
        }
    }
    if (resumeDepth_ == 0) SweepRoutines();
}

void World::StopRoutine(uint64_t id) {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) return;
    RoutineRecord* r = it->second;
    if (r->finished) return;
    r->finished = true;
    routineById_.erase(it);
    // A coroutine cannot be destroyed while its body executes. One that stops itself runs on to
    // its next suspension, and Resume then destroys the frame.
    if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
    for (auto& other : routines_)
        if (other->parent == id && !other->finished) StopRoutine(other->id);
    if (resumeDepth_ == 0) SweepRoutines();
}

void World::StopRoutinesOf(Behaviour* owner, const std::string* name) {
    // Ids are gathered first because StopRoutine can change routines_ and also stop children that
    // are in this list; an id already gone is ignored.
    std::vector<uint64_t> ids;
    for (auto& r : routines_)
        if (!r->finished && r->owner == owner && (!name || r->name == *name)) ids.push_back(r->id);
    for (uint64_t id : ids) StopRoutine(id);
}

// Suspended routines count as running too: an id stays in the map until its routine finishes or is
// stopped.
bool World::RoutineRunning(uint64_t id) const { return routineById_.count(id) != 0; }

void World::NameRoutine(uint64_t id, std::string name) {
    auto it = routineById_.find(id);
    if (it != routineById_.end()) it->second->name = std::move(name);
}

void World::SweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineRecord>& r) {
        return r->finished && !r->running && !r->handle;
    });
}

void World::ResumeRoutines(RoutineWait::Kind phase) {
    const size_t n = routines_.size();
    // Waits are judged before any ready body runs, so a resumed routine cannot alter the verdict
    // on another in the same pass.
    std::vector<RoutineRecord*> ready;
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* r = routines_[i].get();
        if (r->finished || r->running || !r->handle) continue;
        if (!Lookup(r->ownerHandle)) {
            StopRoutine(r->id);
            continue;
        }
        RoutineWait& w = r->handle.promise().wait;
        bool go = false;
        try {
            switch (w.kind) {
                case RoutineWait::Kind::FixedUpdate:
                    // For this kind w.frame is compared with the fixed-step count, not the frame
                    // count.
                    go = phase == RoutineWait::Kind::FixedUpdate && time_.fixedStepCount > w.frame;
                    break;
                case RoutineWait::Kind::EndOfFrame:
                    // There is no frame test, so a wait begun earlier in a frame can end in that
                    // frame's own pass.
                    go = phase == RoutineWait::Kind::EndOfFrame;
                    break;
                case RoutineWait::Kind::None:
                case RoutineWait::Kind::NextFrame:
                    go = phase == RoutineWait::Kind::NextFrame && time_.frameCount > w.frame;
                    break;
                case RoutineWait::Kind::Seconds:
                    // Seconds follows scaled time and SecondsRealtime unscaled time. With until at
                    // 0.3, a clock reading 0.299995 already passes, since the epsilon lifts it to
                    // 0.300005.
                    go = phase == RoutineWait::Kind::NextFrame && time_.frameCount > w.frame &&
                         time_.time + kTimeEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::SecondsRealtime:
                    go = phase == RoutineWait::Kind::NextFrame && time_.frameCount > w.frame &&
                         time_.unscaledTime + kTimeEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::Until:
                    go = phase == RoutineWait::Kind::NextFrame && time_.frameCount > w.frame && w.predicate();
                    break;
                case RoutineWait::Kind::While:
                    go =
                        phase == RoutineWait::Kind::NextFrame && time_.frameCount > w.frame && !w.predicate();
                    break;
                case RoutineWait::Kind::Instruction:
                    // A null instruction counts as done.
                    go = phase == RoutineWait::Kind::NextFrame &&
                         (!w.instruction || !w.instruction->keepWaiting());
                    break;
                case RoutineWait::Kind::Routine:
                    // Catches children that were stopped or threw; a child that completes normally
                    // wakes its parent from Resume.
                    go = phase == RoutineWait::Kind::NextFrame && !RoutineRunning(w.routine);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(r->owner, "routine wait condition threw: {}", e.what());
            StopRoutine(r->id);
            continue;
        }
        if (go) ready.push_back(r);
    }
    // Holds back sweeping during the loop, so a routine that stops another does not free a record
    // that ready still points to.
    ++resumeDepth_;
    for (RoutineRecord* r : ready) {
        // An earlier routine in this loop may have stopped this one.
        if (r->finished) continue;
        r->handle.promise().wait = {};
        Resume(*r);
    }
    --resumeDepth_;
    SweepRoutines();
}

// ---------------------------------------------------------------------------------------------
// Delayed calls
// ---------------------------------------------------------------------------------------------
void World::AddInvoke(Behaviour* b, std::string method, float delay, float repeat) {
    // Checked at request time, so a wrong name is logged now and nothing is queued.
    if (!b->type() || !b->type()->FindMethod(method)) {
        Log::Error(b, "Invoke: no method named \"{}\" is registered on {}", method,
                   b->type() ? b->type()->name : "this type");
        return;
    }
    // A negative delay counts as 0, and even then the method waits for RunInvokes. At time 2.0 a
    // delay of 0.5 gives a due time of 2.5.
    invokes_.push_back({b->handle(), std::move(method), time_.time + std::max(0.0f, delay), repeat, false});
}

void World::CancelInvokes(const Behaviour* b, const std::string* method) {
    // Entries are marked, not erased, because an invoked method may call this while RunInvokes is
    // walking the list.
    for (auto& i : invokes_)
        if (i.target == b->handle() && (!method || i.method == *method)) i.cancelled = true;
}

bool World::HasInvoke(const Behaviour* b, const std::string* method) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.target == b->handle() && (!method || i.method == *method)) return true;
    return false;
}

void World::RunInvokes() {
    // Calls added by invoked methods lie beyond n and wait for the next pass. Indexing is needed
    // because such additions can reallocate the vector.
    const size_t n = invokes_.size();
    for (size_t k = 0; k < n; ++k) {
        if (invokes_[k].cancelled || invokes_[k].due > time_.time + kTimeEpsilon) continue;
        Object* target = Lookup(invokes_[k].target);
        if (!target) {
            invokes_[k].cancelled = true;
            continue;
        }
        std::string method = invokes_[k].method;
        // Rescheduled before the call, so the method can still cancel its own repeat. Adding to
        // due keeps the rhythm: due 1.0 with repeat 0.5, run at 1.02, gives 1.5 and not 1.52.
        // After a long frame, missed calls are made up one per pass.
        if (invokes_[k].repeat > 0.0f)
            invokes_[k].due += invokes_[k].repeat;
        else if (invokes_[k].repeat == 0.0f)
            invokes_[k].due = time_.time;
        else
            invokes_[k].cancelled = true;
        if (const MethodInfo* m = target->type()->FindMethod(method)) {
            try {
                m->call(target, {});
            } catch (const std::exception& e) {
                Log::Error(target, "invoked {} threw: {}", method, e.what());
            }
        }
        // A repeating call whose interval is 0 runs once per frame, not in a loop.
    }
    std::erase_if(invokes_, [](const InvokeRecord& i) { return i.cancelled; });
}

}  // namespace engine
