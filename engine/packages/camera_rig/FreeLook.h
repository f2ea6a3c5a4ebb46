#pragma once
// Orbits the Follow target on three rings (top, middle, bottom: height above the target and radius)
// steered by two input axes: X turns around the target, Y moves between the rings (0 bottom .. 1 top).
#include <string>

#include "engine/packages/camera_rig/CameraBody.h"

namespace engine {

struct FreeLookOrbit {
    float height = 0.0f;  ///< metres above the target
    float radius = 1.0f;  ///< metres from the target's vertical axis
};

class FreeLook : public CameraBody {
public:
    FreeLookOrbit topRig{4.5f, 1.75f};
    FreeLookOrbit middleRig{2.5f, 3.0f};
    FreeLookOrbit bottomRig{0.4f, 1.3f};
    std::string xAxisName = "Mouse X";
    std::string yAxisName = "Mouse Y";
    float xSpeed = 300.0f;  ///< degrees per second at full input
    float ySpeed = 2.0f;    ///< rig units (0..1) per second at full input
    bool invertX = false;
    bool invertY = false;
    float xAxisValue = 0.0f;  ///< heading around the target, degrees (0: behind it looking +Z)
    float yAxisValue = 0.5f;  ///< 0 bottom rig .. 0.5 middle .. 1 top

    /// The ring at a Y value (the rigs blended).
    FreeLookOrbit OrbitAt(float y) const;
    bool MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool previousValid) override;
};

}  // namespace engine
