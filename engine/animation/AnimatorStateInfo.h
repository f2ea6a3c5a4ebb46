#pragma once
#include <string_view>

namespace engine {

/// A snapshot of a playing state. Zero hashes when no state is there (e.g. the next state outside a
/// transition).
struct AnimatorStateInfo {
    int fullPathHash = 0;   ///< of "Layer.State"
    int shortNameHash = 0;  ///< of the state's last dotted name part
    int nameHash = 0;       ///< of the state's name as written
    int tagHash = 0;
    /// Loops played plus the fraction of the current one; grows past 1 (also for states that do not loop).
    float normalizedTime = 0.0f;
    float length = 0.0f;  ///< seconds one loop takes at the state's speed (the clip's length if stopped)
    float speed = 1.0f;   ///< the state's speed
    float speedMultiplier = 1.0f;  ///< its speed parameter's value (1 without one)
    bool loop = false;

    /// True for the short name, the name as written, or the full path "Layer.State".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

/// Progress of a layer's running transition (zeros when none).
struct AnimatorTransitionInfo {
    float normalizedTime = 0.0f;  ///< 0..1 through the blend
    float duration = 0.0f;        ///< seconds
    bool anyState = false;        ///< started by an any-state transition
};

/// A clip a layer plays this frame and its share of the layer.
struct AnimationClip;
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace engine
