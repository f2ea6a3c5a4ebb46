#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/BlendTree.h"

namespace engine {

struct TypeInfo;

/// A state machine behaviour to create for each animator playing the controller: its registered type and
/// the field values (JSON text) to give it.
struct StateMachineBehaviourSpec {
    const TypeInfo* type = nullptr;
    std::string fieldsJson = "{}";
};

struct AnimatorState {
    std::string name;       ///< as written; may be dotted for flattened sub-machines ("Attack.Punch1")
    std::string fullPath;   ///< "Layer.name", e.g. "Base Layer.Attack.Punch1"
    int nameHash = 0;       ///< of `name`
    int shortNameHash = 0;  ///< of the last dotted part ("Punch1")
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    float speed = 1.0f;
    int speedParameter = -1;  ///< float parameter multiplying `speed`; -1 for none
    bool loop = false;
    bool mirror = false;  ///< plays the clip left for right
    AnimationClip clip;   ///< the motion, unless `blendTree` has children
    BlendTree blendTree;
    std::vector<AnimationEvent> events;  ///< by ascending time
    std::vector<StateMachineBehaviourSpec> behaviours;
    std::vector<AnimatorStateTransition> transitions;  ///< in priority order

    bool hasBlendTree() const { return !blendTree.children.empty(); }
};

}  // namespace engine
