#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"

namespace engine {

/// Override replaces what the layers below posed (by the layer's weight); Additive adds its difference from
/// the rest pose on top.
enum class AnimatorLayerBlendingMode { Override, Additive };

struct AnimatorControllerLayer {
    std::string name;
    int nameHash = 0;
    float defaultWeight = 1.0f;  ///< 0..1; the first layer always plays at 1
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    std::vector<std::string> avatarMask;  ///< bone names the layer may move; empty: every bone
    bool iKPass = false;                  ///< calls OnAnimatorIK(layer) and applies IK after posing
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  ///< tried before the current state's own

    // Worked out once when the controller loads.
    std::vector<int> bones;       ///< controller bones some state of this layer keys (masked)
    std::vector<int> properties;  ///< controller properties some state of this layer animates
    bool hasRootMotion = false;   ///< some state of this layer moves the root
};

}  // namespace engine
