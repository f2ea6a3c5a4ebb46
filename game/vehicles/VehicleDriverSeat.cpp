/*
 * Picks, seats and throws out a vehicle's AI driver. The helpers are static and keep nothing
 * between calls: the list counter, the driver and the ragdoll's part lists belong to the caller
 * and are passed in. A driver's life runs from a template pick through SeatDriver and repeated
 * KeepSeated calls to Throw, after which the object only has its remaining lifetime.
 */
#include "game/vehicles/VehicleDriverSeat.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/HandleTriggerType.h"

namespace game {

// A counter outside a non-empty list restarts at entry 0 instead of failing. With 3 entries,
// counter 2 gives entry 2 and becomes 0, while counter 5 gives entry 0 and becomes 1.
GameObject* VehicleDriverSeat::NextFromList(const std::vector<Ref<GameObject>>& list, int& counter) {
    if (list.empty() || counter < 0 || counter >= static_cast<int>(list.size())) {
        counter = 0;
        if (list.empty()) return nullptr;
    }
    GameObject* picked = list[static_cast<size_t>(counter)].get();
    counter = (counter + 1) % static_cast<int>(list.size());
    return picked;
}

GameObject* VehicleDriverSeat::RandomFromResources(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    // The size serves as the upper bound, so the index relies on the integer Range leaving that
    // bound out.
    const std::string& name = names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
    return Resources::Load<GameObject>(name);
}

AudioClip* VehicleDriverSeat::RandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))].get();
}

// An existing driver needs neither prefab nor seat: it keeps its parent and is only placed again
// and activated.
GameObject* VehicleDriverSeat::SeatDriver(GameObject* existing, GameObject* prefab, Transform* seat,
                                          Vector3 offset) {
    GameObject* driver = existing;
    if (!driver) {
        if (!prefab || !seat) return nullptr;
        driver = Object::Instantiate(prefab, Vector3::zero(), Quaternion::identity());
        driver->transform()->SetParent(seat, true);
    }
    // Set after the parenting, because the offset is measured from the seat.
    driver->transform()->SetLocalPosition(offset);
    driver->transform()->SetLocalRotation(Quaternion::identity());
    if (!driver->activeInHierarchy()) driver->SetActive(true);
    return driver;
}

void VehicleDriverSeat::StartVehicle(Component* vehicle, bool seatDriver, bool disablePickup,
                                     const std::function<void()>& putDriverIn) {
    // putDriverIn is called only here, so it may be empty when seatDriver is false.
    if (seatDriver) putDriverIn();
    if (!disablePickup) return;
    for (HandleTriggerType* handle : vehicle->GetComponentsInChildren<HandleTriggerType>(false))
        handle->gameObject()->SetActive(false);
}

// The driver is touched only while driving is true, and must not be null then.
bool VehicleDriverSeat::KeepSeated(GameObject* driver, bool driving, Vector3 offset) {
    if (!driving) return false;
    driver->transform()->SetLocalPosition(offset);
    driver->transform()->SetLocalRotation(Quaternion::identity());
    return true;
}

// Both lists are emptied first, so afterwards they hold this driver's parts alone. A null driver
// leaves them as they were.
void VehicleDriverSeat::Throw(GameObject* driverObject, const std::vector<Ref<AudioClip>>& deathSoundClips,
                              std::vector<Ref<Rigidbody>>& bodies, std::vector<Ref<Collider>>& colliders,
                              float lifetime) {
    if (!driverObject) return;
    bodies.clear();
    colliders.clear();
    Transform* t = driverObject->transform();
    for (Rigidbody* body : driverObject->GetComponentsInChildren<Rigidbody>(true)) {
        // A kinematic body does not move by its velocity, so it is freed before the speeds are
        // set.
        body->SetIsKinematic(false);
        // Flung backwards off the door and toppling, rather than left standing.
        body->SetVelocity(t->forward() * -kThrowSpeed + Vector3::up() * kThrowLift);
        body->SetAngularVelocity(t->right() * -kThrowSpin);
        bodies.emplace_back(body);
    }
    for (Collider* collider : driverObject->GetComponentsInChildren<Collider>(true)) {
        collider->SetEnabled(true);
        colliders.emplace_back(collider);
    }
    if (auto* audio = driverObject->GetComponent<AudioSource>()) {
        if (AudioClip* clip = RandomClip(deathSoundClips)) audio->PlayOneShot(clip);
    }
    if (auto* ik = driverObject->GetComponent<CycleCharacterIKController>()) {
        ik->twoWheelerHandReferences.reset();
        ik->isIkActive = false;
        if (ik->animator) ik->animator->SetEnabled(false);
    }
    // Unparented with its world pose kept, so the ragdoll stays where it fell when the vehicle
    // moves on.
    driverObject->transform()->SetParent(nullptr, true);
    Object::Destroy(driverObject, lifetime);
}

}  // namespace game
