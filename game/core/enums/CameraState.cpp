#include "game/core/enums/CameraState.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(CameraState value) {
    switch (value) {
        case CameraState::TPSimpleCamera:
            return "TPSimpleCamera";
        case CameraState::TPVehicleCamera:
            return "TPVehicleCamera";
        case CameraState::TPShootingSimpleCamera:
            return "TPShootingSimpleCamera";
        case CameraState::TPShootingAimCamera:
            return "TPShootingAimCamera";
        case CameraState::TPShootingTargetCamera:
            return "TPShootingTargetCamera";
        case CameraState::TPWallClimbing:
            return "TPWallClimbing";
        case CameraState::TPFlyingCamera:
            return "TPFlyingCamera";
        case CameraState::TPSimpleCamera_Running:
            return "TPSimpleCamera_Running";
        case CameraState::TPSimpleCamera_Combat:
            return "TPSimpleCamera_Combat";
        case CameraState::TPFlyingCamera_Running:
            return "TPFlyingCamera_Running";
        case CameraState::HelicopterCamera:
            return "HelicopterCamera";
        case CameraState::HorseRidding:
            return "HorseRidding";
        case CameraState::Swimming:
            return "Swimming";
        case CameraState::TPBikeCamera:
            return "TPBikeCamera";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<CameraState>("CameraState", {{"TPSimpleCamera", CameraState::TPSimpleCamera},
                                              {"TPVehicleCamera", CameraState::TPVehicleCamera},
                                              {"TPShootingSimpleCamera", CameraState::TPShootingSimpleCamera},
                                              {"TPShootingAimCamera", CameraState::TPShootingAimCamera},
                                              {"TPShootingTargetCamera", CameraState::TPShootingTargetCamera},
                                              {"TPWallClimbing", CameraState::TPWallClimbing},
                                              {"TPFlyingCamera", CameraState::TPFlyingCamera},
                                              {"TPSimpleCamera_Running", CameraState::TPSimpleCamera_Running},
                                              {"TPSimpleCamera_Combat", CameraState::TPSimpleCamera_Combat},
                                              {"TPFlyingCamera_Running", CameraState::TPFlyingCamera_Running},
                                              {"HelicopterCamera", CameraState::HelicopterCamera},
                                              {"HorseRidding", CameraState::HorseRidding},
                                              {"Swimming", CameraState::Swimming},
                                              {"TPBikeCamera", CameraState::TPBikeCamera}});
});

}  // namespace game
