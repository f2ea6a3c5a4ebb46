#pragma once
// A door that swings: doorStatus 1 turns it toward its open rotation (yaw +45 degrees from closed when
// its object's name contains "Left", else -45) at 300 degrees per second; any other value turns it back
// to the closed rotation it had when it started.
#include "game/core/helpers/Prelude.h"

namespace game {

class Door : public Behaviour {
public:
    static constexpr float kOpenAngle = 45.0f;    ///< degrees
    static constexpr float kSwingSpeed = 300.0f;  ///< degrees per second

    int doorStatus = 0;                                    ///< 1 open, anything else closed
    Quaternion defaultRotation = Quaternion::identity();   ///< closed local rotation (taken on start)
    Quaternion targetedRotation = Quaternion::identity();  ///< open local rotation (taken on start)

    void Awake() override;
    void Update() override;
};

}  // namespace game
