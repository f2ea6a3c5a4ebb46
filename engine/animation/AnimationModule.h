#pragma once
// Engine module "animation" (order 30): updates enabled animators each frame after Update and routines,
// before LateUpdate (scaled or unscaled time by their update mode), and AnimatePhysics animators in each
// fixed step.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

class AnimationModule : public EngineModule {
public:
    AnimationModule();
    ~AnimationModule() override;
    const char* name() const override { return "animation"; }
    /// The running engine's module; null when none exists.
    static AnimationModule* instance();

    void OnFixedStep(float dt) override;
    void OnAnimate(float dt) override;

    /// Animators add themselves when enabled and leave when disabled; safe during an update.
    void Add(Animator* a);
    void Remove(Animator* a);
    int animatorCount() const { return live_; }

private:
    std::vector<Animator*> animators_;  ///< removed entries are null until the next compaction
    int live_ = 0;
    int iterating_ = 0;
    bool dirty_ = false;
    void Run(bool fixedStep, float dt);
};

}  // namespace engine
