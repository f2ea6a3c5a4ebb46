/*
 * Maps each humanoid bone to its transform name through a table indexed by enumerator value, and
 * reuses that table to register the bones, next to the IK goals, with reflection.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

#include "engine/core/Reflect.h"

namespace engine {

std::string_view HumanBoneName(HumanBodyBones bone) {
    // Entries must keep the enumerators' order, since the index is the enum value: Hips is 0,
    // UpperChest 24. A missing entry would still compile and leave an empty name at the end.
    static constexpr std::array<std::string_view, static_cast<size_t>(HumanBodyBones::LastBone)> kNames = {
        "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
        "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
        "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
        "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",    "LeftToes",
        "RightToes",    "LeftEye",       "RightEye",      "Jaw",          "UpperChest"};
    size_t i = static_cast<size_t>(bone);
    return i < kNames.size() ? kNames[i] : std::string_view();
}

// Fields of these types may be given by name in scene files.
static Registrar reg([] {
    EnumInfo& bones = EnumOf<HumanBodyBones>();
    bones.name = "HumanBodyBones";
    bones.values.clear();
    // Runs through LastBone itself, which needs its own text because HumanBoneName returns an
    // empty view for it.
    for (int b = 0; b <= static_cast<int>(HumanBodyBones::LastBone); ++b) {
        auto bone = static_cast<HumanBodyBones>(b);
        bones.values.emplace_back(
            bone == HumanBodyBones::LastBone ? "LastBone" : std::string(HumanBoneName(bone)), b);
    }
    Enum<AvatarIKGoal>("AvatarIKGoal", {{"LeftFoot", AvatarIKGoal::LeftFoot},
                                        {"RightFoot", AvatarIKGoal::RightFoot},
                                        {"LeftHand", AvatarIKGoal::LeftHand},
                                        {"RightHand", AvatarIKGoal::RightHand}});
});

}  // namespace engine
