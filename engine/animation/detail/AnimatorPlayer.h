#pragma once
// Engine-private: the animator's update, split by concern across Animator_*.cpp files.
#include "engine/animation/Animator.h"
#include "engine/animation/detail/AnimatorRuntime.h"

namespace engine::detail {

struct AnimatorPlayer {
    // ---- binding (Animator_Bind.cpp) ----
    /// A fresh runtime for `c`, keeping the values of parameters whose name and type match `old`'s.
    static void Bind(Animator& a, AnimatorController* c);
    /// Parameters to their defaults, every layer to its default state at time 0.
    static void ResetStates(Animator& a, AnimatorRuntime& rt);
    static Transform* FindBone(Transform* root, std::string_view name);
    /// Finds the controller's bones and properties on the rig (first update, or after Rebind).
    static void ResolveBindings(Animator& a, AnimatorRuntime& rt);

    // ---- state machines (Animator_StateMachine.cpp) ----
    static void Evaluate(Animator& a, float deltaTime);
    static void UpdateLayer(Animator& a, AnimatorRuntime& rt, int layer, float dt);
    /// Seconds one loop of the state takes at speed 1 (blend trees: the children's lengths by weight).
    static float ClipLength(AnimatorRuntime& rt, const AnimatorState& s);
    static float SpeedFactor(const AnimatorRuntime& rt, const AnimatorState& s);
    static AnimatorStateInfo Info(AnimatorRuntime& rt, int layer, const PlayingState& p);
    /// Blend-tree child weights into rt.blendWeights.
    static void BlendWeights(AnimatorRuntime& rt, const BlendTree& bt);
    /// The clips a layer plays now, with their weights, into rt.contributions.
    static void Gather(AnimatorRuntime& rt, int layer);

    // ---- pose, properties and IK (Animator_Pose.cpp) ----
    /// Each layer's pose, property values and root motion from its clips, then all layers combined.
    static void EvaluateOutputs(AnimatorRuntime& rt);
    static void WriteOutputs(AnimatorRuntime& rt);
    static void RunIK(Animator& a, AnimatorRuntime& rt);
    static float ReadProperty(const PropertyBinding& p);
    static void WriteProperty(PropertyBinding& p, float v);

    // ---- root motion (Animator_RootMotion.cpp) ----
    static void RootMotion(Animator& a, AnimatorRuntime& rt, float rawDt, float dt);
};

}  // namespace engine::detail
