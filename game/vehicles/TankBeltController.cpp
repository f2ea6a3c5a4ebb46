/*
 * Moves the track material's vertical texture offset according to the speed, limit and gear read
 * from VehicleControl each frame. The running offset is kept in the component and written to the
 * material whole.
 */
#include "game/vehicles/TankBeltController.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/vehicles/VehicleControl.h"

namespace game {

namespace {
// The scroll was tuned per frame at 60 frames a second.
constexpr float kTunedFrameRate = 60.0f;
}  // namespace

void TankBeltController::Awake() {
    if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
}

void TankBeltController::Update() {
    if (!VehicleControlInstance) return;
    const float v = VehicleControlInstance->speed;
    const float limit = VehicleControlInstance->carSetting.LimitForwardSpeed;
    if (v <= 0.0f || limit <= 0.0f) return;  // no speed limit: no fraction of it to scroll by
    // At half the limit, with scrollSpeed 0.5 and a frame of 1/60 s, the step is 0.25.
    const float step = v / limit * scrollSpeed * kTunedFrameRate * Time::deltaTime();
    // Gear 0 scrolls backward too, as the test is for a gear above 0.
    offset += VehicleControlInstance->currentGear > 0 ? step : -step;
    // Wrapping keeps the offset from growing without end; -0.25 becomes 0.75, which looks the same
    // on a repeating texture.
    offset = Mathf::Repeat(offset, 1.0f);
    if (_meshRenderer)
        if (Material* m = _meshRenderer->material()) m->mainTextureOffset.y = offset;
}

static Registrar reg([] {
    using T = TankBeltController;
    Class<T, Behaviour>("TankBeltController")
        .Field("_meshRenderer", &T::_meshRenderer)
        .Field("VehicleControlInstance", &T::VehicleControlInstance)
        .Field("scrollSpeed", &T::scrollSpeed);
});

}  // namespace game
