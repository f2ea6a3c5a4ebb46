/*
 * Fills a car's seats with characters and lets them out again. Start seats new passengers through
 * driver, which picks a template, and SeatNewPassenger, which creates and parents the character;
 * Update then holds each one at the shared offset. Leaving goes through PopPassenger to the seat's
 * RemovePassenger, which starts the exit and frees the seat. currentPassengersCount has to agree
 * with the seats' occupied flags, so seats are best changed through the controller's push and pop
 * methods, not directly.
 */
#include "game/vehicles/PassengersInCarController.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AIDriveVehicle.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/HandleTriggerType.h"

namespace game {

namespace {

/// A template loaded by a uniformly random name of `names`; null when the list is empty or the name unknown.
GameObject* RandomTemplate(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    const std::string& name = names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
    return Resources::Load<GameObject>(name);
}

/// A police man out of the car joins the chase: listed, counted and watched as police.
void JoinChase(GameObject* man) {
    // The flag is set even when the scene has no chase controller; only the listing and the count
    // depend on one.
    if (auto* watch = man->GetComponent<DistanceFromPlayerController>()) watch->isPolice = true;
    PoliceChaseController* chase = PoliceChaseController::Instance();
    if (!chase) return;
    chase->policeMenInstancedList.emplace_back(man);
    ++chase->policeMenChasing;
}

/// Without a get-out sequence the character steps out by the door and goes on on foot.
void StepOut(GameObject* who, const HandleTriggerType* door) {
    Transform* t = who->transform();
    // SetParent keeps the world pose, so the rotation read afterwards is still the world one.
    // YawOnly then drops the car's pitch and roll, so that someone leaving a tilted car stands
    // upright.
    const Vector3 at = door ? door->transform()->position() : t->position();
    t->SetParent(nullptr, true);
    t->SetPositionAndRotation(at, MathExtentions::YawOnly(t->rotation(), Quaternion::identity()));
    auto* brain = who->GetComponent<AIAdvanceController>();
    if (!brain) return;
    // Public characters wander off; any other identity wakes its senses and is handed the player's
    // object.
    if (brain->defaultAIIdentity == AIIdentity::Public) {
        brain->SetCurrentAIBehavior(AIBehavior::Wandering);
        return;
    }
    brain->AwakeSenses(false, GameObject::FindWithTag("Player"));
}

}  // namespace

// ---- one seat ----

void PassengerPositionInCar::AddPassenger(GameObject* who) {
    // Only records who sits here: parenting the character and raising the car's count are left to
    // the caller.
    passenger = who;
    isPositionOccopied = true;
}

void PassengerPositionInCar::ClearPassenger() {
    passenger = nullptr;
    isPositionOccopied = false;
}

bool PassengerPositionInCar::RemovePassenger(Vector3 offset) {
    GameObject* who = passenger.get();
    // On false the seat is unchanged, which tells PopPassenger to leave its count alone.
    if (!who || !isPositionOccopied) return false;
    // The right side is the default: a missing handle, or any type but Left, lets the passenger
    // out there.
    const bool outFromRight =
        !targetPositionToGetOut || targetPositionToGetOut->vehicleHandleType != VehicleHandleType::Left;
    auto* drive = who->GetComponent<AIDriveVehicle>();
    if (drive) {
        // The handle is handed over before the get-out call, so the sequence starts with this
        // seat's door already set.
        drive->handleTriggerType = targetPositionToGetOut;
        drive->GetOutOfVehicleAnimator(offset, outFromRight);
    } else {
        StepOut(who, targetPositionToGetOut.get());
    }
    if (const auto* brain = who->GetComponent<AIAdvanceController>();
        brain && brain->defaultAIIdentity == AIIdentity::Police)
        JoinChase(who);
    // Freeing the seat also stops UpdateTransforms, which would otherwise go on resetting the
    // local pose of someone who has left.
    ClearPassenger();
    return true;
}

void PassengerPositionInCar::UpdateTransforms(Vector3 offset) {
    if (!passenger || !isPositionOccopied) return;
    Transform* t = passenger->transform();
    // The offset is relative to whatever parent the passenger has; SeatNewPassenger makes that the
    // seat object, but PushPassenger alone does not parent anyone.
    t->SetLocalPosition(offset);
    t->SetLocalRotation(Quaternion::identity());
}

// ---- the car's seats ----

VehicleScriptsContainer* PassengersInCarController::Hub() {
    // Looked up on first use and kept; while none is found, each call searches again.
    if (!_hub) _hub = GetComponent<VehicleScriptsContainer>();
    return _hub.get();
}

int PassengersInCarController::SeatsToFill() const {
    // The limit on passengers, never more than there are seats: a wish of 6 with 4 seats gives 4,
    // and a negative one gives 0.
    return std::clamp(passengersToContain, 0, static_cast<int>(currentPassengersSittingPositionsList.size()));
}

// Picks the template for the next passenger of whatever seat, not just the driver's, and remembers
// it in driverPrefab. With the override on, each call moves on through the list, so call it once
// per character; otherwise the choice is random, from the police or the public names. Null means
// nobody can be created.
GameObject* PassengersInCarController::driver() {
    if (doOverridePassengers) {
        driverPrefab = nullptr;
        const int n = static_cast<int>(passengersToInstantiate.size());
        if (n == 0) return nullptr;
        // The index is a registered field and the list may be shorter than it expects, so an index
        // outside the list starts again at 0. With 3 entries the calls then give 0, 1, 2, 0.
        if (currentPassengerToInstantiateCount < 0 || currentPassengerToInstantiateCount >= n)
            currentPassengerToInstantiateCount = 0;
        driverPrefab = passengersToInstantiate[static_cast<size_t>(currentPassengerToInstantiateCount)];
        currentPassengerToInstantiateCount = (currentPassengerToInstantiateCount + 1) % n;
        return driverPrefab.get();
    }
    VehicleScriptsContainer* hub = Hub();
    const AIVehicleAdvanceController* driving = hub ? hub->aIVehicleAdvanceController.get() : nullptr;
    // The car's own object is searched when the hub is missing or has no AI controller; with
    // neither, the car gets public passengers.
    if (!driving) driving = GetComponent<AIVehicleAdvanceController>();
    if (driving && driving->aIIdentity == AIIdentity::Police) {
        // The star count's entry; none at 0 stars or past the list.
        const PoliceChaseController* chase = PoliceChaseController::Instance();
        driverPrefab = chase ? RandomTemplate(chase->currentLevelPoliceMenPrefabs()) : nullptr;
    } else {
        const AIContoller* ai = AIContoller::Instance();
        driverPrefab = ai ? RandomTemplate(ai->humansPrefabsStrings) : nullptr;
    }
    return driverPrefab.get();
}

// Expects a valid index, a free seat and room under SeatsToFill, which both callers ensure:
// PushPassenger below silently refuses otherwise, while the character would already exist. False
// means that nothing was created and the seat stays empty.
bool PassengersInCarController::SeatNewPassenger(int seatIndex) {
    PassengerPositionInCar& seat = currentPassengersSittingPositionsList[static_cast<size_t>(seatIndex)];
    if (!seat.sittingPosition) {
        LumenDebugExtensions::LogDebug(
            "PassengersInCarController: seat " + std::to_string(seatIndex) + " has no sitting position",
            this);
        return false;
    }
    GameObject* prefab = driver();
    if (!prefab) return false;
    GameObject* who = Instantiate(prefab, Vector3::zero(), Quaternion::identity());
    PushPassenger(who, seatIndex);
    Transform* t = who->transform();
    // Parented without keeping the world pose, since the character was created at the origin; the
    // local offset then places it on the seat.
    t->SetParent(seat.sittingPosition.get(), false);
    t->SetLocalPosition(driverPositionOffset);
    t->SetLocalRotation(Quaternion::identity());
    // Driving is set last, once the character is already seated and in place.
    if (auto* brain = who->GetComponent<AIAdvanceController>())
        brain->SetCurrentAIBehavior(AIBehavior::Driving);
    return true;
}

// Starts afresh, so calling it again destroys the present passengers first. A seat that cannot be
// filled is skipped and the later ones are still tried.
void PassengersInCarController::InitPassengers() {
    ClearAllPassengers();
    for (int i = 0; i < SeatsToFill(); ++i) SeatNewPassenger(i);
}

void PassengersInCarController::SmartInitPassengers() {
    // The count is tested as well as the index because someone may sit beyond the first
    // SeatsToFill seats. With 4 seats, a limit of 2 and one person in seat 3, seat 0 is filled,
    // the count reaches 2 and seat 1 stays free.
    for (int i = 0; i < SeatsToFill() && currentPassengersCount < SeatsToFill(); ++i)
        if (!currentPassengersSittingPositionsList[static_cast<size_t>(i)].isPositionOccopied)
            SeatNewPassenger(i);
}

void PassengersInCarController::ClearAllPassengers() {
    for (PassengerPositionInCar& seat : currentPassengersSittingPositionsList) {
        // Destroy has to come before ClearPassenger, which drops the only reference the seat
        // holds.
        if (seat.passenger) Destroy(seat.passenger.get());
        seat.ClearPassenger();
    }
    currentPassengersCount = 0;
}

// Unlike ClearAllPassengers, this leaves the occupied flags and the count as they were, so the
// push methods and SmartInitPassengers still take these seats as filled.
void PassengersInCarController::DestroyAllPassengers() {
    for (PassengerPositionInCar& seat : currentPassengersSittingPositionsList)
        if (seat.passenger) Destroy(seat.passenger.get());
}

void PassengersInCarController::PushPassenger(GameObject* passenger) {
    if (!passenger || currentPassengersCount >= SeatsToFill()) return;
    // Searches all seats, not only the first SeatsToFill; the limit applies to the number of
    // people, not to which seats they use.
    for (int i = 0; i < static_cast<int>(currentPassengersSittingPositionsList.size()); ++i)
        if (!currentPassengersSittingPositionsList[static_cast<size_t>(i)].isPositionOccopied) {
            PushPassenger(passenger, i);
            return;
        }
}

void PassengersInCarController::PushPassenger(GameObject* passenger, int seatIndex) {
    if (!passenger || seatIndex < 0 ||
        seatIndex >= static_cast<int>(currentPassengersSittingPositionsList.size()))
        return;
    PassengerPositionInCar& seat = currentPassengersSittingPositionsList[static_cast<size_t>(seatIndex)];
    // An occupied seat is never overwritten here, and a full car ignores the newcomer; the caller
    // gets no sign of either.
    if (seat.isPositionOccopied || currentPassengersCount >= SeatsToFill()) return;
    seat.AddPassenger(passenger);
    ++currentPassengersCount;
}

void PassengersInCarController::ReplacePassengerAt(GameObject* passenger, int seatIndex) {
    if (!passenger || seatIndex < 0 ||
        seatIndex >= static_cast<int>(currentPassengersSittingPositionsList.size()))
        return;
    PassengerPositionInCar& seat = currentPassengersSittingPositionsList[static_cast<size_t>(seatIndex)];
    // For an empty seat the passenger goes to the first free one, which need not be seatIndex:
    // with seats 0 and 2 free, asking for 2 fills 0.
    if (!seat.isPositionOccopied) {
        PushPassenger(passenger);
        return;
    }
    seat.passenger = passenger;  // the earlier one is neither destroyed nor counted again
}

void PassengersInCarController::PopAllPassenger() {
    VehicleScriptsContainer* hub = Hub();
    // The car's flag and its AI driver are dealt with before anyone leaves a seat; each is skipped
    // when the car lacks that part.
    if (hub && hub->fourWheeler.carComponents)
        hub->fourWheeler.carComponents->isCharacterOutFromPlayer = true;
    if (hub && hub->aIVehicleAdvanceController) hub->aIVehicleAdvanceController->RemoveDriverFromVehicle();
    for (int i = 0; i < static_cast<int>(currentPassengersSittingPositionsList.size()); ++i)
        if (currentPassengersSittingPositionsList[static_cast<size_t>(i)].isPositionOccopied) PopPassenger(i);
}

void PassengersInCarController::PopOnePassenger() {
    for (int i = 0; i < static_cast<int>(currentPassengersSittingPositionsList.size()); ++i)
        if (currentPassengersSittingPositionsList[static_cast<size_t>(i)].isPositionOccopied) {
            PopPassenger(i);
            return;
        }
}

void PassengersInCarController::PopPassenger(int seatIndex) {
    if (currentPassengersCount <= 0 || seatIndex < 0 ||
        seatIndex >= static_cast<int>(currentPassengersSittingPositionsList.size()))
        return;
    // The count falls only when someone really got out, so popping an empty seat does not upset
    // it.
    if (currentPassengersSittingPositionsList[static_cast<size_t>(seatIndex)].RemovePassenger(
            driverPositionOffset))
        --currentPassengersCount;
}

void PassengersInCarController::Start() { InitPassengers(); }

void PassengersInCarController::Update() {
    // The local pose is set again in each frame, so a change to driverPositionOffset shows at once
    // on all seated passengers.
    for (PassengerPositionInCar& seat : currentPassengersSittingPositionsList)
        seat.UpdateTransforms(driverPositionOffset);
}

static Registrar reg([] {
    using P = PassengerPositionInCar;
    Struct<P>("PassengerPositionInCar")
        .Field("sittingPosition", &P::sittingPosition)
        .Field("targetPositionToGetOut", &P::targetPositionToGetOut)
        .Field("isPositionOccopied", &P::isPositionOccopied)
        .Field("passenger", &P::passenger);
    using C = PassengersInCarController;
    Class<C, Behaviour>("PassengersInCarController")
        .Field("doOverridePassengers", &C::doOverridePassengers)
        .Field("passengersToInstantiate", &C::passengersToInstantiate)
        .Field("currentPassengerToInstantiateCount", &C::currentPassengerToInstantiateCount)
        .Field("driverPositionOffset", &C::driverPositionOffset)
        .Field("passengersToContain", &C::passengersToContain)
        .Field("currentPassengersCount", &C::currentPassengersCount)
        .Field("currentPassengersSittingPositionsList", &C::currentPassengersSittingPositionsList)
        .Method("PopAllPassenger", &C::PopAllPassenger)
        .Method("PopOnePassenger", &C::PopOnePassenger)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // This only reports the mismatch, for example 6 wanted with 4 seats; at run time
            // SeatsToFill does the limiting.
            const auto* c = static_cast<const C*>(o);
            const int seats = static_cast<int>(c->currentPassengersSittingPositionsList.size());
            if (c->passengersToContain > seats)
                problems.push_back("passengersToContain " + std::to_string(c->passengersToContain) +
                                   " is more than the " + std::to_string(seats) +
                                   " seats (only the seats are filled)");
        });
});

}  // namespace game
