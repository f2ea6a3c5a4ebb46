#pragma once
// Engine-private: an animator's working state for the controller it has bound. Sized once at bind time so
// an update allocates nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
struct FieldInfo;
namespace detail {

struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;             ///< bools and triggers
    float dampVelocity = 0.0f;  ///< SetFloat's damped form
};

/// A state playing in a layer. Times are normalised.
struct PlayingState {
    int state = -1;
    float time = 0.0f;
    float prevTime = 0.0f;
    bool fresh = true;  ///< not advanced yet: events exactly at `time` still fire
};

struct PendingPlay {
    bool active = false;
    int state = -1;
    bool crossFade = false;
    bool fixedTime = false;
    float duration = 0.0f;
    float offset = 0.0f;  ///< normalised, or seconds with fixedTime; Animator::kKeepTime for Play's default
};

struct LayerRuntime {
    PlayingState current, next;
    bool inTransition = false;
    bool anyState = false;
    TransitionInterruptionSource interruption = TransitionInterruptionSource::None;
    float elapsed = 0.0f, duration = 0.0f;  ///< seconds into / of the running transition
    bool enterPending = true;               ///< the current state's OnStateEnter is still to be called
    /// The source of the running transition is a frozen snapshot of an interrupted blend.
    bool frozenSource = false;
    float weight = 1.0f;
    PendingPlay pending;

    // Output of the last evaluation, per slot of the layer's bones and properties.
    std::vector<Quaternion> pose, frozenPose;
    std::vector<float> props, frozenProps;
    Vector3 velocity, frozenVelocity;
    float turnRate = 0.0f, frozenTurnRate = 0.0f;
};

struct BoneBinding {
    Ref<Transform> transform;
    Quaternion bind;
    int layerCount = 0;  ///< layers that move it; unmoved bones are left alone
};

enum class PropertyKind { None, Active, LocalPosition, LocalScale, LocalEuler, Field };

struct PropertyBinding {
    PropertyKind kind = PropertyKind::None;
    Ref<Object> target;
    const FieldInfo* field = nullptr;
    int channel = -1;
    float defaultValue = 0.0f;
    float lastWritten = 0.0f;
    bool written = false;
};

/// One clip's share of a layer this update.
struct Contribution {
    const AnimationClip* clip = nullptr;  ///< null: the layer's frozen snapshot
    float weight = 0.0f;
    float time = 0.0f;         ///< normalised
    float speedFactor = 1.0f;  ///< state speed times its multiplier
    bool loop = false;
    bool mirror = false;
};

struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f, rotationWeight = 0.0f;
};

struct AnimatorRuntime {
    const AnimatorController* controller = nullptr;
    ObjectHandle controllerHandle;
    std::vector<ParameterValue> params;
    std::vector<LayerRuntime> layers;
    std::vector<BoneBinding> bones;      ///< per controller bone
    std::vector<PropertyBinding> props;  ///< per controller property
    /// Per layer, per state: the behaviours created for this animator.
    std::vector<std::vector<std::vector<StateMachineBehaviour*>>> behaviours;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviourStore;
    /// Per layer: controller bone / property index to the layer's slot, -1 when the layer does not move it.
    std::vector<std::vector<int>> boneSlot, propSlot;

    // Output of the last update: bone rotations and property values per controller index, root motion.
    std::vector<Quaternion> out;
    std::vector<float> propOut;
    Vector3 rootVelocity;  ///< local m/s
    float rootTurnRate = 0.0f;
    bool hasRootMotion = false;  ///< some layer of the controller moves the root

    // Scratch, reused every update.
    std::vector<Quaternion> acc;
    std::vector<float> cover;
    std::vector<float> propAcc, propCover;
    std::vector<Contribution> contributions;
    std::vector<float> blendWeights;
    std::vector<Component*> callees;

    // Humanoid bones, found on first use.
    std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> human;
    bool humanFound = false;

    std::array<IKGoal, 4> ik;
    /// Bones IK turned last update, with their rotations from before: put back before the next pose, so IK
    /// never accumulates on bones no state animates.
    std::vector<std::pair<Ref<Transform>, Quaternion>> ikTouched;
    Vector3 lookAtPosition;
    float lookAtWeight = 0.0f, lookAtBody = 0.0f, lookAtHead = 1.0f, lookAtClamp = 0.5f;

    // Said once per animator.
    std::vector<int> reportedParameters;
    std::vector<std::pair<int, int>> reportedEvents;  ///< (state full path hash, function name hash)
    std::vector<int> reportedStates;

    /// Where root motion last sent a kinematic body, and the fixed time then: updates between two physics
    /// steps build on that target, not on the transform the body has not moved yet.
    bool hasBodyTarget = false;
    float bodyTargetFixedTime = 0.0f;
    Vector3 bodyTargetPosition;
    Quaternion bodyTargetRotation;

    bool updating = false;
    bool rebindWanted = false;
    bool bindingsResolved =
        false;  ///< bones and properties found (at the first update, when the rig is built)
};

}  // namespace detail
}  // namespace engine
