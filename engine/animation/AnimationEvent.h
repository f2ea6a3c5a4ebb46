#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// A named method called on every component of the animator's object when its state passes `time`.
struct AnimationEvent {
    enum class Arg { None, Float, Int, String, Object };
    float time = 0.0f;  ///< normalised time in the state, 0..1
    std::string functionName;
    Arg arg = Arg::None;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;  ///< an asset loaded by name through Resources
};

}  // namespace engine
