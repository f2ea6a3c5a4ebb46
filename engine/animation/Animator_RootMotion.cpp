// Root motion: the layers' blended root velocity and turn rate become this update's deltaPosition and
// deltaRotation; behaviours with OnAnimatorMove take them, otherwise applyRootMotion moves the object.
#include "engine/animation/detail/AnimatorPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {

void AnimatorPlayer::RootMotion(Animator& a, AnimatorRuntime& rt, float rawDt, float dt) {
    Transform* tr = a.transform();
    const Quaternion rot = tr->rotation();
    const Vector3 worldVelocity = rot * rt.rootVelocity;
    a.deltaPosition_ = worldVelocity * dt;
    a.deltaRotation_ = Quaternion::AngleAxis(rt.rootTurnRate * dt, Vector3::up());
    a.velocity_ = worldVelocity * a.speed;
    a.angularVelocity_ = rt.rootTurnRate * a.speed;

    // Behaviours that define OnAnimatorMove take the motion (whether or not applyRootMotion is set).
    auto& callees = rt.callees;
    const size_t base = callees.size();
    for (Component* c : a.gameObject()->components())
        if (c->type() && (c->type()->callbacks & kHasAnimatorMove) && c->isEnabledFlag())
            callees.push_back(c);
    const bool handled = callees.size() > base;
    for (size_t i = base; i < callees.size(); ++i) {
        try {
            callees[i]->OnAnimatorMove();
        } catch (const std::exception& e) {
            Log::Error(callees[i], "OnAnimatorMove threw: {}", e.what());
        } catch (...) {
            Log::Error(callees[i], "OnAnimatorMove threw an unknown exception");
        }
    }
    callees.resize(base);
    // Nothing to move by when paused, or when no state of the controller has root motion (a body keeps its
    // own velocity then).
    if (!handled && a.applyRootMotion && rt.hasRootMotion && rawDt > 0.0f) a.ApplyBuiltinRootMotion();
}

}  // namespace detail

void Animator::ApplyBuiltinRootMotion() {
    Transform* tr = transform();
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        const bool turns = !(deltaRotation_ == Quaternion::identity());
        if (!body->isKinematic()) {
            // The body moves itself in the physics step; a flat motion keeps what gravity gave it.
            Vector3 v = velocity_;
            if (std::fabs(deltaPosition_.y) < 1e-6f) v.y = body->velocity().y;
            body->SetVelocity(v);
            if (turns) body->MoveRotation(deltaRotation_ * tr->rotation());
            rt_->hasBodyTarget = false;
            return;
        }
        detail::AnimatorRuntime& rt = *rt_;
        const bool pending = rt.hasBodyTarget && rt.bodyTargetFixedTime == Time::fixedTime();
        const Vector3 from = pending ? rt.bodyTargetPosition : tr->position();
        const Quaternion turnFrom = pending ? rt.bodyTargetRotation : tr->rotation();
        rt.hasBodyTarget = true;
        rt.bodyTargetFixedTime = Time::fixedTime();
        rt.bodyTargetPosition = from + deltaPosition_;
        rt.bodyTargetRotation = deltaRotation_ * turnFrom;
        body->MovePosition(rt.bodyTargetPosition);
        if (turns) body->MoveRotation(rt.bodyTargetRotation);
        return;
    }
    tr->SetPositionAndRotation(tr->position() + deltaPosition_, deltaRotation_ * tr->rotation());
}

}  // namespace engine
