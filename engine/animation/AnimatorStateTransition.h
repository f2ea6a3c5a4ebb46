#pragma once
#include <vector>

namespace engine {

/// If/IfNot test bools and triggers; Greater/Less floats and ints; Equals/NotEqual ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;      ///< index into the controller's parameters
    float threshold = 0.0f;  ///< compared with floats and ints
};

/// Which transitions may cut into a running transition: those of its source state, its destination, or both.
enum class TransitionInterruptionSource {
    None,
    Source,
    Destination,
    SourceThenDestination,
    DestinationThenSource
};

/// A transition from one state (or from any state) to another in the same layer.
struct AnimatorStateTransition {
    int destinationState = -1;                  ///< index into the layer's states
    std::vector<AnimatorCondition> conditions;  ///< all must hold
    bool hasExitTime = false;
    /// Normalised time of the source state at which the transition may start. Below 1 on a looping state it
    /// is tried once per loop; otherwise once, when the time is first passed (and from then on, for a state
    /// that does not loop). Default 1.
    float exitTime = 1.0f;
    bool hasFixedDuration = true;  ///< duration in seconds; otherwise a fraction of the source state's length
    float duration = 0.25f;        ///< default 0.25
    float offset = 0.0f;           ///< normalised time the destination starts at, 0..1
    TransitionInterruptionSource interruptionSource = TransitionInterruptionSource::None;
    bool canTransitionToSelf = false;  ///< any-state transitions only: may restart the state already playing
};

}  // namespace engine
