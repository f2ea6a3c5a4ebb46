/*
 * Times how long each rigid body stays in the trigger and kills the player once a counted body
 * passes the limit. Enter and exit keep a body's collider count, and stay adds the time and
 * decides on the kill. All three look up the body's record through Find, which also sweeps out
 * records whose body is gone.
 */
#include "game/player/WaterDeathCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

namespace {

// The player's body or a vehicle the player drives.
bool Counts(Rigidbody* body) {
    GameObject* owner = body->gameObject();
    if (owner->CompareTag("Player")) return true;
    if (!owner->CompareTag("Vehicle")) return false;
    auto* controller = owner->GetComponent<AIVehicleAdvanceController>();
    return controller && controller->vehicleStatus == VehicleStatus::Player;
}

}  // namespace

// The returned pointer points into the vector, so it holds only until the next push or erase.
WaterDeathCollider::Occupant* WaterDeathCollider::Find(const Rigidbody* body) {
    std::erase_if(occupants_, [](const Occupant& o) { return !o.body; });
    for (Occupant& o : occupants_)
        if (o.body.get() == body) return &o;
    return nullptr;
}

void WaterDeathCollider::OnTriggerEnter(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    Occupant* o = Find(body);
    if (!o) {
        occupants_.push_back({Ref<Rigidbody>(body)});
        o = &occupants_.back();
    }
    ++o->colliders;
}

void WaterDeathCollider::OnTriggerStay(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body || !Counts(body)) return;
    Occupant* o = Find(body);
    if (!o) {  // inside before this volume could see it enter
        // Starts at one collider, the one reporting now, so that its exit can bring the count to
        // zero.
        occupants_.push_back({Ref<Rigidbody>(body), 1});
        o = &occupants_.back();
    }
    // Without this, a car with four colliders would gain four steps of time per physics step and
    // drown four times too fast.
    if (o->lastCounted == Time::fixedTime()) return;  // another collider of the same body, same step
    o->lastCounted = Time::fixedTime();
    o->time += Time::deltaTime();
    timeInCollision = o->time;
    for (const Occupant& each : occupants_) timeInCollision = std::max(timeInCollision, each.time);
    if (o->time > kDrowningTime && !didLevelFailedCalled) Kill();
}

void WaterDeathCollider::OnTriggerExit(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    Occupant* o = Find(body);
    if (!o || --o->colliders > 0) return;
    std::erase_if(occupants_, [&](const Occupant& each) { return each.body.get() == body; });
    // Worked out afresh, since the body that left may have held the maximum: with 2.5 and 1.0
    // seconds inside, losing the first gives 1.0.
    timeInCollision = 0.0f;
    for (const Occupant& each : occupants_) timeInCollision = std::max(timeInCollision, each.time);
}

void WaterDeathCollider::Kill() {
    // Set before the damage, so nothing that the damage sets off can start a second kill.
    didLevelFailedCalled = true;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (hub && hub->healthSystem)
        hub->healthSystem->SubstractHealth(999999, false);
    else
        Log::Warning(this, "the player drowned but has no health store to take the damage");
    if (auto* cameras = CM_CameraController::Instance()) {
        // The camera stays where it is while the body sinks.
        cameras->SetFollowTransform(nullptr, false);
        cameras->UpdateCameraSettings();
    }
}

static Registrar reg([] {
    using C = WaterDeathCollider;
    Class<C, Behaviour>("WaterDeathCollider");
});

}  // namespace game
