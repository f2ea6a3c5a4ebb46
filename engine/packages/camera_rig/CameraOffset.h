#pragma once
// Moves the finished camera by `offset` in its own axes (over-the-shoulder framing) without turning it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraOffset : public Behaviour {
public:
    Vector3 offset;  ///< metres: x right, y up, z forward of the camera
};

}  // namespace engine
