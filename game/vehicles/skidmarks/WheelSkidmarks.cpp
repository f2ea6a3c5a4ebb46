/*
 * Samples one wheel's ground contact in each physics step and turns sideways slip into trail
 * sections. Start fills the references that are not set, FixedUpdate reads the contact, and
 * MarkStep decides whether the trail goes on. `lastSkidmark` links the steps: it is passed as the
 * predecessor and replaced by the index that comes back.
 */
#include "game/vehicles/skidmarks/WheelSkidmarks.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/vehicles/skidmarks/SkidmarkMesh.h"
#include "game/vehicles/skidmarks/WaterSkidMarks.h"

namespace game {

void WheelSkidmarks::Start() {
    if (!wheel_col) wheel_col = GetComponent<engine::WheelCollider>();
    if (!rb) rb = wheel_col ? wheel_col->attachedRigidbody() : GetComponentInParent<engine::Rigidbody>();
    if (!aIVehicleAdvanceController)
        aIVehicleAdvanceController = GetComponentInParent<AIVehicleAdvanceController>();
    if (!skidmarks) skidmarks = FindObjectOfType<Skidmarks>();
    if (!waterSkidMarks) waterSkidMarks = FindObjectOfType<WaterSkidMarks>();
}

void WheelSkidmarks::FixedUpdate() {
    // When there is no contact `GroundHit` may be out of date, which is harmless because MarkStep
    // tests `grounded` before reading it.
    const bool grounded = wheel_col && wheel_col->GetGroundHit(GroundHit);
    MarkStep(grounded, GroundHit);
}

void WheelSkidmarks::MarkStep(bool grounded, const engine::WheelHit& hit) {
    if (!grounded || std::fabs(hit.sidewaysSlip) <= startSlipValue) {
        lastSkidmark = -1;  // the trail ends
        return;
    }
    const bool jetSki = aIVehicleAdvanceController && aIVehicleAdvanceController->isVehicleIsJetSki;
    // The two mesh classes are siblings, so one branch is cast to their common base to give the
    // conditional a single type.
    SkidmarkMesh* marks = jetSki ? static_cast<SkidmarkMesh*>(waterSkidMarks.get()) : skidmarks.get();
    if (!marks) {
        lastSkidmark = -1;
        return;
    }
    // Places the mark two steps of travel ahead of the contact point: at 20 m/s and a 0.02 s step,
    // 0.8 m.
    const Vector3 ahead = rb ? rb->velocity() * (2.0f * Time::deltaTime()) : Vector3::zero();
    // Half the slip is the intensity, so 0.6 gives 0.3 and the mark is at full strength from a
    // slip of 2.
    lastSkidmark =
        marks->AddSkidMark(hit.point + ahead, hit.normal, std::fabs(hit.sidewaysSlip) * 0.5f, lastSkidmark);
}

static Registrar reg([] {
    using W = WheelSkidmarks;
    Class<W, Behaviour>("WheelSkidmarks")
        .Field("rb", &W::rb)
        .Field("startSlipValue", &W::startSlipValue)
        .Field("skidmarks", &W::skidmarks)
        .Field("waterSkidMarks", &W::waterSkidMarks);
});

}  // namespace game
