#pragma once
// Plays an AnimatorController on its object: parameters, layered state machines, cross-fades, animation
// events, key poses of the rig's bones, property curves, root motion and IK. The animation module updates
// enabled animators after Update and routines, before LateUpdate (AnimatePhysics ones in each fixed step).
//
// Root motion: components whose type defines OnAnimatorMove get it called and take the motion themselves
// (deltaPosition(), deltaRotation()); otherwise, with applyRootMotion, the animator moves its transform, or
// gives a non-kinematic Rigidbody on the object the motion as velocity (a kinematic one is moved).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Normal: scaled game time; AnimatePhysics: in the fixed step; UnscaledTime: ignores the time scale (menus
/// while paused).
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

namespace detail {
struct AnimatorRuntime;
struct AnimatorPlayer;
struct ParameterValue;
}  // namespace detail

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // ---- setup ----
    /// The controller played; null for none. Swapping keeps parameter values whose name and type match and
    /// starts every layer in its default state.
    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller);
    bool applyRootMotion = false;  ///< move the object by its states' root motion; default off
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.0f;  ///< playback speed of every layer; default 1
    /// Keep states and parameters while disabled or inactive; default off (re-enabling starts afresh).
    bool keepAnimatorStateOnDisable = false;
    bool fireEvents = true;  ///< call animation events; default on

    /// Same hash as the controller's parameter, state and layer hashes (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    // ---- parameters (an unknown name or the wrong type is logged once per animator and name) ----
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    /// Moves toward `value` with a critically damped spring: `dampTime` seconds, this frame's `deltaTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    /// Set until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    int parameterCount() const;
    /// The controller's parameter i (name, type, default); null when out of range.
    const AnimatorControllerParameter* GetParameter(int index) const;

    // ---- states (layer -1: the first layer that has the state). Applied at the animator's next update. ----
    /// Jumps to the state. normalizedTime: where to start; the default leaves a state that is already
    /// playing where it is and starts any other at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    /// Blends into the state over a fraction of the current state's length, starting it at the offset.
    /// Cross-fading to the state already playing (or already being faded to) does nothing.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f) {
        CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    /// As CrossFade, with the duration and the offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f) {
        CrossFadeInFixedTime(StringToHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset);
    }
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a running transition goes to; zero hashes outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // ---- layers ----
    int layerCount() const;
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    /// 0..1; the first layer always plays at full weight.
    void SetLayerWeight(int layer, float weight);

    // ---- root motion of the last update ----
    Vector3 deltaPosition() const { return deltaPosition_; }  ///< world metres
    Quaternion deltaRotation() const { return deltaRotation_; }
    Vector3 velocity() const { return velocity_; }              ///< world m/s
    float angularVelocity() const { return angularVelocity_; }  ///< degrees per second about up
    /// Moves the object by the last update's root motion as the animator would (for OnAnimatorMove).
    void ApplyBuiltinRootMotion();

    // ---- rig ----
    /// The named child transform of a humanoid bone; null when the rig has none.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    bool isHuman() const { return GetBoneTransform(HumanBodyBones::Hips) != nullptr; }
    /// Finds bones and properties again (after the rig's children changed) and restarts every layer.
    void Rebind();

    // ---- IK: goals in world space, applied after each IK layer's OnAnimatorIK ----
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  ///< 0..1
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);  ///< 0..1
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(Vector3 position);
    /// weight: overall 0..1; body/head: shares turned by the chest and the head; clamp: 0 free .. 1 no turn.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    /// Advances the animator by `deltaTime` seconds now (the module calls this each frame; tools and tests
    /// may).
    void Evaluate(float deltaTime);

    static constexpr float kKeepTime = -1e30f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::AnimatorPlayer;
    Ref<AnimatorController> controller_;
    std::unique_ptr<detail::AnimatorRuntime> rt_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 velocity_;
    float angularVelocity_ = 0.0f;
    bool resetOnEnable_ = false;

    /// The runtime for the current controller, bound (or rebound) on demand; null without a controller.
    detail::AnimatorRuntime* Bound() const;
    detail::ParameterValue* Param(int id, std::string_view name, int wantedType) const;
    void QueuePlay(int stateHash, int layer, bool crossFade, bool fixedTime, float duration, float offset,
                   const char* what);
};

}  // namespace engine
