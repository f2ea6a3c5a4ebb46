/*
 * Tells whether a state snapshot matches a given name or tag by hashing the text and comparing
 * hashes.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Zero marks an empty snapshot, which matches no name.
    if (fullPathHash == 0) return false;
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash || h == nameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return tagHash != 0 && Animator::StringToHash(tag) == tagHash;
}

}  // namespace engine
