#pragma once
#include <string>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// One parameter of a controller, with the value an animator starts from.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;  ///< Animator::StringToHash(name)
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  ///< bools; triggers always start unset
};

}  // namespace engine
