/*
 * Puts the enabled flag, coroutines and delayed calls of a component on top of the World, which
 * holds the running routines and pending calls. The methods here check the object's state, look up
 * names and pass the request on with this behaviour as the owner. That ownership lets the
 * destructor clear whatever is still pending.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

Behaviour::~Behaviour() {
    // TryGet allows for a behaviour that is destroyed when no World exists.
    if (World* w = World::TryGet()) {
        w->StopRoutinesOf(this);
        w->CancelInvokes(this, nullptr);
    }
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive or not yet awoken object only the flag changes, with no enable or disable
    // step here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    World& w = World::Get();
    if (on)
        w.EnableBehaviour(this);
    else
        w.DisableBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error(this, "StartCoroutine: the object is inactive, so the routine cannot run");
        return {};
    }
    World& w = World::Get();
    return {w.StartRoutine(this, routine.release(), "", 0)};
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view routine) {
    const MethodInfo* m = type() ? type()->FindMethod(routine) : nullptr;
    if (!m || !m->isRoutine) {
        Log::Error(this, "StartCoroutine: no routine named \"{}\" is registered", routine);
        return {};
    }
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error(this, "StartCoroutine(\"{}\"): the object is inactive, so the routine cannot run",
                   routine);
        return {};
    }
    // Routines registered by name start through the registry; the record takes the name after.
    World& w = World::Get();
    // The call below does not return the routine's id, so the id due next is read first. This
    // relies on the registered method starting its own routine before any other.
    uint64_t before = w.NextRoutineId();
    m->call(this, {});
    w.NameRoutine(before, std::string(routine));
    // A routine that finished within its first step gets a null handle.
    return {w.RoutineRunning(before) ? before : 0};
}

void Behaviour::StopCoroutine(CoroutineHandle h) {
    if (h.id) World::Get().StopRoutine(h.id);
}

void Behaviour::StopCoroutine(std::string_view routine) {
    std::string n(routine);
    World::Get().StopRoutinesOf(this, &n);
}

void Behaviour::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

void Behaviour::Invoke(std::string_view method, float delay) {
    World::Get().AddInvoke(this, std::string(method), delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // Invoke passes -1 as the rate, so a negative rate is raised to 0 to keep it distinct from a
    // single call.
    World::Get().AddInvoke(this, std::string(method), delay, std::max(0.0f, repeatRate));
}

void Behaviour::CancelInvoke() { World::Get().CancelInvokes(this, nullptr); }

void Behaviour::CancelInvoke(std::string_view method) {
    std::string m(method);
    World::Get().CancelInvokes(this, &m);
}

bool Behaviour::IsInvoking() const { return World::Get().HasInvoke(this, nullptr); }

bool Behaviour::IsInvoking(std::string_view method) const {
    std::string m(method);
    return World::Get().HasInvoke(this, &m);
}

}  // namespace engine
