#pragma once
// A tank track's texture scrolls with the tank's speed: forward in a forward gear, backward in reverse,
// at `scrollSpeed` texture lengths per frame of 1/60 s at the speed limit (scaled by the frame's time,
// so a slow device's tracks keep pace with the ground). A standing tank's tracks stay still.
#include "game/core/helpers/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class VehicleControl;

class TankBeltController : public Behaviour {
public:
    Ref<MeshRenderer> _meshRenderer;             ///< the track mesh; the one on the object when empty
    Ref<VehicleControl> VehicleControlInstance;  ///< the tank's driving controller
    float scrollSpeed = 0.5f;
    float offset = 0.0f;  ///< the texture's offset along the track

    void Awake() override;
    void Update() override;
};

}  // namespace game
