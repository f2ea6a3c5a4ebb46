/*
 * Handles a car's AI driver and its doors. Awake swaps the doors for copies, Start connects the
 * hand weights and may seat a driver, and PlayerOutOfVehicle seats one on request. Update then
 * keeps the driver seated or, when that ends, lets it climb out or throws it. The shared state is
 * driverInstance with `driving`, and isCharacterOutFromPlayer, which chooses between the two ways
 * out. The hub component is looked up on first use and supplies the police check and the hand
 * references.
 */
#include "game/vehicles/CarComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/characters/AIDriveVehicle.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/TwoWheelerHandReferences.h"
#include "game/vehicles/VehicleDriverSeat.h"

namespace game {

VehicleScriptsContainer* CarComponents::VehicleScriptsContainerInstance() {
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

// A car without a hub, or whose hub has no advance controller, counts as not police.
bool CarComponents::IsPoliceCar() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    return hub && hub->aIVehicleAdvanceController &&
           hub->aIVehicleAdvanceController->aIIdentity == AIIdentity::Police;
}

GameObject* CarComponents::driver() {
    if (_driverPrefab) return _driverPrefab.get();
    // The order matters: the override list comes before the police check, so a police car with
    // doOverridePassengers set takes its driver from the list.
    if (doOverridePassengers) {
        _driverPrefab =
            VehicleDriverSeat::NextFromList(passengersToInstantiate, currentPassengerToInstantiateCount);
    } else if (IsPoliceCar() && PoliceChaseController::Instance()) {
        // A police man of the current wanted level (none when the chase's table has no entry for it).
        _driverPrefab = VehicleDriverSeat::RandomFromResources(
            PoliceChaseController::Instance()->currentLevelPoliceMenPrefabs());
    } else if (auto* ai = AIContoller::Instance()) {
        // Also reached by a police car while there is no PoliceChaseController, which then gets an
        // ordinary driver.
        _driverPrefab = VehicleDriverSeat::RandomFromResources(ai->humansPrefabsStrings);
    }
    return _driverPrefab.get();
}

void CarComponents::PlayerOutOfVehicle() {
    // A template is only needed when no driver exists yet; an existing driver is handed to
    // SeatDriver again.
    if (!driverInstance && !driver()) return;
    driving = true;
    driverInstance = VehicleDriverSeat::SeatDriver(driverInstance.get(), _driverPrefab.get(), sitPoint.get(),
                                                   driverPositionOffset);
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    // Runs after SeatDriver because it needs the seated instance. The hand references are null
    // when the car has no hub.
    AIDriveVehicle::SeatIn(driverInstance.get(), hub ? hub->twoWheelerHandReferences.get() : nullptr);
}

// Done in Awake so that the door copies exist before this component's Start and first Update.
void CarComponents::Awake() { GenerateDoorsInstances(); }

void CarComponents::Start() {
    // The driver animation lets a hand go while reversing or shifting; the hand targets live on the hub.
    if (VehicleScriptsContainer* hub = VehicleScriptsContainerInstance()) {
        Ref<TwoWheelerHandReferences> refs = hub->twoWheelerHandReferences;
        if (Torvo_CharacterController* driverAnimation = hub->fourWheeler.torvoAnimatorController.get();
            driverAnimation && refs)
            driverAnimation->onHandWeightsChanged = [refs](float right, float left) {
                // The callback holds its own reference to the hand targets and not the car, so it
                // tests that reference on every call.
                if (!refs) return;
                refs->positionWeightRightHand = right;
                refs->positionWeightLeftHand = left;
            };
    }
    VehicleDriverSeat::StartVehicle(this, instantiateDriverOnStart, doDisablePickupSystem,
                                    [this] { PlayerOutOfVehicle(); });
}

void CarComponents::Update() {
    GameObject* d = driverInstance.get();
    if (!d) return;
    if (VehicleDriverSeat::KeepSeated(d, driving, driverPositionOffset)) return;
    // Taken from the left door, an AI driver climbs out by its own animation and walks off from the handle.
    if (auto* drive = d->GetComponent<AIDriveVehicle>(); drive && isCharacterOutFromPlayer) {
        drive->handleTriggerType = handleTrigger;
        drive->GetOutOfVehicleAnimator(driverPositionOffset, false);
        // From here the climb-out animation has the driver to itself. Keeping the reference would
        // make the next Update handle the same driver again.
        driverInstance.reset();
        return;
    } else if (drive) {
        // Thrown instead: its seat keeping and its animation stop, and the body tumbles as one piece.
        drive->SetEnabled(false);
        if (Animator* a = drive->animator()) a->SetEnabled(false);
    }
    // Moves the body to the door handle before the throw, so it tumbles from there and not from
    // the seat. Without a handle it falls from where it sits.
    if (handleTrigger) {
        Transform* at = handleTrigger->transform();
        d->transform()->SetPositionAndRotation(at->position(), at->rotation());
    }
    ThrowDriver(d);
    driverInstance.reset();
}

void CarComponents::ThrowDriver(GameObject* driverObject) {
    VehicleDriverSeat::Throw(driverObject, deathSoundClips, Rigidbodys, Colliders, kThrownDriverLifetime);
}

namespace {

// Returns the door to use. A copy that already differs from the original is returned as it is, so
// repeated calls do not pile up doors; an empty reference, or one pointing at the original itself,
// leads to a new copy. Without an original, the given reference comes back unchanged.
Transform* CopyDoor(Transform* original, Transform* instanced) {
    if (!original || (instanced && instanced != original)) return instanced;
    // The original stays in the scene, hidden, and the copy takes its place under the same parent.
    // It is hidden before copying, and the copy is switched on explicitly below.
    original->gameObject()->SetActive(false);
    GameObject* copy = Object::Instantiate(original->gameObject(), original->position(), original->rotation(),
                                           original->parent());
    copy->name = original->gameObject()->name;
    copy->SetActive(true);
    return copy->transform();
}

void RegisterDetachable(Torvo_Damage* damage, Transform* door) {
    if (!damage || !door) return;
    auto* part = door->GetComponentInChildren<Torvo_DetachablePart>(true);
    if (!part) return;
    // The same door can arrive here more than once, as GenerateDoorsInstances may run again after
    // Awake; this keeps each part in the list once.
    for (const auto& known : damage->detachableParts)
        if (known.get() == part) return;
    damage->detachableParts.emplace_back(part);
}

}  // namespace

// Each door is copied first and registered second, so the damage component gets the part on the
// visible copy and not the one on the hidden original. A missing door or damage component just
// skips the registration.
void CarComponents::GenerateDoorsInstances() {
    auto* damage = GetComponentInChildren<Torvo_Damage>(true);
    leftDoorInstanced = CopyDoor(leftDoor.get(), leftDoorInstanced.get());
    RegisterDetachable(damage, leftDoorInstanced.get());
    rightDoorInstanced = CopyDoor(rightDoor.get(), rightDoorInstanced.get());
    RegisterDetachable(damage, rightDoorInstanced.get());
}

void CarComponents::OpenLeftDoor() {
    // Sets the angle outright instead of adding to it, so opening twice still gives 45 degrees
    // about the local Y axis. Only the copy turns.
    if (leftDoorInstanced) leftDoorInstanced->SetLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
}

void CarComponents::CloseLeftDoor() {
    // Closed means no rotation relative to the parent, so the door must be modelled with that as
    // its shut pose.
    if (leftDoorInstanced) leftDoorInstanced->SetLocalRotation(Quaternion::identity());
}

static Registrar reg([] {
    using C = CarComponents;
    Class<C, Behaviour>("CarComponents")
        .Field("handleTrigger", &C::handleTrigger)
        .Field("rightDoor", &C::rightDoor)
        .Field("leftDoor", &C::leftDoor)
        .Field("rightDoorInstanced", &C::rightDoorInstanced)
        .Field("leftDoorInstanced", &C::leftDoorInstanced)
        .Field("sitPoint", &C::sitPoint)
        .Field("doEjectDriverOnStopPoint", &C::doEjectDriverOnStopPoint)
        .Field("doOverridePassengers", &C::doOverridePassengers)
        .Field("passengersToInstantiate", &C::passengersToInstantiate)
        .Field("currentPassengerToInstantiateCount", &C::currentPassengerToInstantiateCount)
        .Field("driverInstance", &C::driverInstance)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Field("deathSoundClips", &C::deathSoundClips)
        .Field("driving", &C::driving)
        .Field("isCharacterOutFromPlayer", &C::isCharacterOutFromPlayer)
        .Field("instantiateDriverOnStart", &C::instantiateDriverOnStart)
        .Field("doDisablePickupSystem", &C::doDisablePickupSystem)
        .Method("PlayerOutOfVehicle", &C::PlayerOutOfVehicle)
        .Method("GenerateDoorsInstances", &C::GenerateDoorsInstances)
        .Method("OpenLeftDoor", &C::OpenLeftDoor)
        .Method("CloseLeftDoor", &C::CloseLeftDoor);
});

}  // namespace game
