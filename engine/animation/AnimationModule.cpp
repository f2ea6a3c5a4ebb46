/*
 * Keeps the list of enabled animators and steps each one in the pass its update mode calls for:
 * physics animators in the fixed step, the others in the animate pass. Animators may join or leave
 * from inside Evaluate, so Remove only blanks the slot during a pass and Run compacts the list
 * once the outermost pass ends.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AnimationModule* gModule = nullptr;
const ModuleRegistration registration("animation", 30, [] { return std::make_unique<AnimationModule>(); });
}  // namespace

AnimationModule::AnimationModule() { gModule = this; }
AnimationModule::~AnimationModule() {
    // A newer module may already have taken the pointer, so only the current holder clears it.
    if (gModule == this) gModule = nullptr;
}
AnimationModule* AnimationModule::instance() { return gModule; }

void AnimationModule::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) != animators_.end()) return;
    animators_.push_back(a);
    ++live_;
}

void AnimationModule::Remove(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it == animators_.end()) return;
    --live_;
    // Erasing during a pass would shift later entries under Run's index and skip one.
    if (iterating_) {
        *it = nullptr;
        dirty_ = true;
    } else {
        animators_.erase(it);
    }
}

void AnimationModule::Run(bool fixedStep, float dt) {
    ++iterating_;
    const size_t n = animators_.size();  // animators enabled during the pass start next time
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        bool physics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (physics != fixedStep) continue;
        float step = dt;
        if (a->updateMode == AnimatorUpdateMode::UnscaledTime) step = Time::unscaledDeltaTime();
        a->Evaluate(step);
    }
    if (--iterating_ == 0 && dirty_) {
        std::erase(animators_, nullptr);
        dirty_ = false;
    }
}

void AnimationModule::OnFixedStep(float dt) { Run(true, dt); }
void AnimationModule::OnAnimate(float dt) { Run(false, dt); }

}  // namespace engine
