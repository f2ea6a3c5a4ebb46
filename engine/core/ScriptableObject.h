#pragma once
#include "engine/core/Object.h"

namespace engine {

/// Base of data assets: JSON objects of a registered type in assets/resources/, loaded by name.
class ScriptableObject : public Object {
public:
    /// Called once after the fields are read (check and clamp loaded values here).
    virtual void OnLoaded() {}
};

}  // namespace engine
