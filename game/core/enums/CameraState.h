#pragma once
// Which virtual camera of the gameplay rig is live. The numbers are stored and compared; keep them.
namespace game {

enum class CameraState : int {
    TPSimpleCamera = 0,
    TPVehicleCamera = 1,
    TPShootingSimpleCamera = 2,
    TPShootingAimCamera = 3,
    TPShootingTargetCamera = 4,
    TPWallClimbing = 5,
    TPFlyingCamera = 6,
    TPSimpleCamera_Running = 7,
    TPSimpleCamera_Combat = 8,
    TPFlyingCamera_Running = 9,
    HelicopterCamera = 10,
    HorseRidding = 11,
    Swimming = 12,
    TPBikeCamera = 13,
};

/// The member's name ("TPSimpleCamera"); "" for a value outside the enumeration.
const char* ToString(CameraState value);

}  // namespace game
