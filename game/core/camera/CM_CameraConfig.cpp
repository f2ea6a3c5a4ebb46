/*
 * Registers the camera settings with reflection; CM_CameraController looks the component up on its
 * follow target and reads offset and forceOverrideValues from it.
 */
#include "game/core/camera/CM_CameraConfig.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<CM_CameraConfig, Behaviour>("CM_CameraConfig")
        .Field("follow", &CM_CameraConfig::follow)
        .Field("lookAt", &CM_CameraConfig::lookAt)
        .Field("targetedPlayerState", &CM_CameraConfig::targetedPlayerState)
        .Field("offset", &CM_CameraConfig::offset)
        .Field("forceOverrideValues", &CM_CameraConfig::forceOverrideValues);
});

}  // namespace game
