#pragma once
// The motion a state (or a blend-tree child) plays: its length, its root motion, key poses of bones and
// curves of other properties. Clips live inside a controller file; they are not separate assets.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Local rotations of one bone at normalised times (ascending), blended by slerp between keys.
struct BoneTrack {
    int bone = -1;  ///< index into AnimatorController::boneNames()
    std::vector<float> times;
    std::vector<Quaternion> rotations;
};

/// Values of one property at times (ascending), linear between keys.
struct PropertyCurve {
    int property = -1;          ///< index into AnimatorController::properties()
    bool absoluteTime = false;  ///< times in seconds from the state's start; otherwise normalised 0..1
    std::vector<float> times;
    std::vector<float> values;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  ///< seconds at speed 1
    bool hasRootMotion = false;
    Vector3 velocity;       ///< root motion in the object's local space, m/s at speed 1
    float turnRate = 0.0f;  ///< root turn about up, degrees per second at speed 1 (positive turns right)
    std::vector<BoneTrack> bones;
    std::vector<PropertyCurve> curves;
};

}  // namespace engine
