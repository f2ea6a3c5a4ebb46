#pragma once
#include <string_view>

namespace engine {

/// Humanoid bones, found as child transforms of the rig named exactly like the enumerator ("LeftUpperArm").
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    UpperChest,
    LastBone
};

/// The transform name a bone is found by; "" for LastBone.
std::string_view HumanBoneName(HumanBodyBones bone);

/// IK end effectors: each moves its limb's upper, lower and end bones.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

}  // namespace engine
