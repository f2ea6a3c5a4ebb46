/*
 * Retires pedestrians, vehicles and jump platforms once the player is far away, and keeps the
 * population and chase counts in step. Update measures the distance at intervals and, beyond the
 * radius for the object's type, calls DisableAICharacter, which also takes false for a loss not
 * due to distance. Pooled pedestrians and traffic cars are then uncounted and deactivated for
 * reuse, while other humans and vehicles are destroyed, police leaving the chase's counters and
 * lists as well. isAIGeneratedByCreateAI chooses between these two ends and is cleared on the
 * pooled one, so it must be set again when the object returns to the world.
 */
#include "game/ai/population/DistanceFromPlayerController.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/render/Renderer.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/flow/GameController.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/VehicleHandover.h"
#include "game/world/HighRampJumpController.h"

namespace game {

// Shared by ToString and the enum's registration, so both use the same spellings.
constexpr EnumName<DistanceFromPlayerObjectType> kObjectTypeNames[] = {
    {"Human", DistanceFromPlayerObjectType::Human},
    {"Vehicle", DistanceFromPlayerObjectType::Vehicle},
    {"JumpPlateform", DistanceFromPlayerObjectType::JumpPlateform}};

const char* ToString(DistanceFromPlayerObjectType value) { return NameIn(kObjectTypeNames, value); }

namespace {
// Run totals shared by all instances; they count retirements by distance, police included, but not
// jump platforms or losses for other reasons.
int gDespawnedHumans = 0;
int gDespawnedVehicles = 0;
/// Jump platforms left standing however far the player goes.
constexpr int kMinJumpPlateformsKept = 3;

// Matches by object identity and removes duplicates too, keeping the order of the rest.
void Unlist(std::vector<Ref<GameObject>>& list, const GameObject* g) {
    std::erase_if(list, [g](const Ref<GameObject>& e) { return e.get() == g; });
}
}  // namespace

int DistanceFromPlayerController::despawnedHumans() { return gDespawnedHumans; }
int DistanceFromPlayerController::despawnedVehicles() { return gDespawnedVehicles; }
void DistanceFromPlayerController::ResetRun() { gDespawnedHumans = gDespawnedVehicles = 0; }

// Seconds between two distance checks; one second when the scene has no performance handler.
float DistanceFromPlayerController::DestroyGameObjectDeltaTime() {
    const auto* p = DeltaTimerPerformanceHandler::Instance();
    return p ? p->DestroyGameObjectDeltaTime() : 1.0f;
}

// Jump platforms borrow the traffic light radius, whereas humans and vehicles each have a separate
// radius for police. The result follows isPolice at the time of the call, so an object that stops
// being police falls under the civilian radius.
float DistanceFromPlayerController::DespawnRadius() const {
    AIContoller* ai = AIContoller::Instance();
    const AIContoller defaults;  // the radii's defaults when the scene has no population controller
    const AIContoller& a = ai ? *ai : defaults;
    switch (distanceFromPlayerObjectType) {
        case DistanceFromPlayerObjectType::JumpPlateform:
            return a.areaRadiusToDisableTrafficLightsWorking;
        case DistanceFromPlayerObjectType::Vehicle:
            return isPolice ? a.areaRadiusToDisablePoliceVehicleTraffic : a.areaRadiusToDisableVehicleTraffic;
        case DistanceFromPlayerObjectType::Human:
            break;
    }
    return isPolice ? a.areaRadiusToDisablePoliceMenTraffic : a.areaRadiusToDisableHumanTraffic;
}

// Visibility left from before the object was enabled says nothing about its new place, so the
// first update after enabling never retires it.
void DistanceFromPlayerController::OnEnable() { _bodyViewKnown = false; }

// Paced: one measurement per interval, and the check only for what the cameras do not see.
void DistanceFromPlayerController::Update() {
    const bool viewKnown = _bodyViewKnown;
    _bodyViewKnown = true;  // the frame's drawing after this update decides the body's visibility
    waitTime -= Time::deltaTime();
    if (waitTime > 0.0f) return;
    // Restarts from the full interval instead of carrying the overshoot: with 0.05 s left and a
    // 0.1 s frame, the next check is still a whole interval away. This also limits a long frame to
    // one check.
    waitTime = DestroyGameObjectDeltaTime();
    const PlayerCharacterScriptsContainer* player = PlayerCharacterScriptsContainer::Instance();
    if (!player) return;
    distanceFromPlayerValue = Vector3::Distance(transform()->position(), player->transform()->position());
    // An object without myBody is never retired by distance, since nothing tells whether it is on
    // screen. The measured distance is stored before this test, so it stays current even for
    // objects exempt from retiring.
    if (!viewKnown || dontDisableWhenOutOfDistance || !myBody || myBody->isVisible()) return;
    if (distanceFromPlayerValue > DespawnRadius() && !AwaitsRoomInPool()) DisableAICharacter(true);
}

// One pooled pedestrian and one traffic car at a time wait to be made up for by the spawners: while the
// population stands below its cap, a far one out of view stays where nobody sees it, so retiring never
// thins the streets by more than one.
bool DistanceFromPlayerController::AwaitsRoomInPool() const {
    if (!isAIGeneratedByCreateAI) return false;
    switch (distanceFromPlayerObjectType) {
        case DistanceFromPlayerObjectType::Human: {
            const AIContoller* ai = AIContoller::Instance();
            // With maxHumans at 20 and 20 active, one pedestrian may retire; the count drops to 19
            // and the next has to wait until a spawn brings it back to 20.
            return ai && ai->currentHumans < ai->maxHumans;
        }
        case DistanceFromPlayerObjectType::Vehicle: {
            const Kelp_TrafficSpawner* spawner = Kelp_TrafficSpawner::Instance();
            return spawner &&
                   static_cast<int>(spawner->ActiveTrafficCars().size()) < spawner->maximumActiveVehicles;
        }
        case DistanceFromPlayerObjectType::JumpPlateform:
            break;
    }
    return false;
}

// Looked up on first use and then cached; while the component is absent the result is null and the
// next call searches again.
VehicleScriptsContainer* DistanceFromPlayerController::VehicleHub() {
    if (!_vehicleHub) _vehicleHub = GetComponent<VehicleScriptsContainer>();
    return _vehicleHub.get();
}

// Clearing isPolice first makes this a one-time step: a second call returns at once, so one loss
// cannot lower the chasing count or raise the killed count twice.
void DistanceFromPlayerController::CountOutOfChase(bool isDueToFarAway) {
    if (!isPolice) return;
    isPolice = false;
    PoliceChaseController* chase = PoliceChaseController::Instance();
    if (!chase) return;
    const bool vehicle = distanceFromPlayerObjectType == DistanceFromPlayerObjectType::Vehicle;
    int& chasing = vehicle ? chase->policeVehiclesChasing : chase->policeMenChasing;
    int& killed = vehicle ? chase->policeVehiclesChasingKilled : chase->policeMenChasingKilled;
    chasing = std::max(0, chasing - 1);
    // Only a police man or car taken out counts toward the wave; one left behind does not.
    if (!isDueToFarAway) ++killed;
}

void DistanceFromPlayerController::DisableAICharacter(bool isDueToFarAway) {
    switch (distanceFromPlayerObjectType) {
        case DistanceFromPlayerObjectType::JumpPlateform:
            DisableJumpPlateform();
            return;
        case DistanceFromPlayerObjectType::Vehicle:
            if (isDueToFarAway) ++gDespawnedVehicles;
            DisableVehicle(isDueToFarAway);
            return;
        case DistanceFromPlayerObjectType::Human:
            if (isDueToFarAway) ++gDespawnedHumans;
            DisableHuman(isDueToFarAway);
            return;
    }
}

void DistanceFromPlayerController::DisableJumpPlateform() {
    // With four platforms active this one is switched off; with three it stays, however far away
    // it is.
    if (HighRampJumpController::currentJumpPlateformsActive > kMinJumpPlateformsKept)
        gameObject()->SetActive(false);
    const GameStateController* state = GameStateController::Instance();
    GameController* game = GameController::Instance();
    if (state && game && HighRampJumpController::currentJumpPlateformsActive < state->maxJumpPlateforms)
        game->RecheckJumpPlateformsToPlace();
}

void DistanceFromPlayerController::DisableVehicle(bool isDueToFarAway) {
    // The player sitting inside goes down with the vehicle, as a death not caused by the player.
    if (auto* player = GetComponentInChildren<PlayerCharacterScriptsContainer>(true)) {
        // Detached before the vehicle is deactivated or destroyed, because a child would share its
        // parent's fate.
        player->transform()->SetParent(nullptr, true);
        if (HealthSystem* health = player->healthSystem.get()) health->SubstractHealth(health->MaxHp, false);
    }
    if (isAIGeneratedByCreateAI) {
        if (AIContoller* ai = AIContoller::Instance())
            ai->currentVehicles = std::max(0, ai->currentVehicles - 1);
        // The flag means "counted in the world". Clearing it together with the decrement prevents
        // a second decrement, but another call before it is set again would take the
        // DestroyUnpooled path and destroy the car.
        isAIGeneratedByCreateAI = false;
        gameObject()->SetActive(false);
        auto* spawner = Kelp_TrafficSpawner::Instance();
        if (!spawner) return;
        auto& cars = spawner->spawnedTrafficVehicles;
        GameObject* self = gameObject();
        // A car still in the spawner's list is already available for reuse; adding it again would
        // list it twice.
        if (std::any_of(cars.begin(), cars.end(), [&](const Ref<GameObject>& c) { return c.get() == self; }))
            return;
        // A car the player took and left behind: back to traffic driving and into the pool for reuse.
        if (VehicleScriptsContainer* hub = VehicleHub()) {
            // The player's driving controller is switched off before traffic driving is switched
            // on, so the two do not both drive the car.
            if (Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get())
                torvo->SetEnabled(false);
            VehicleHandover::OnKelpEnable(hub, true);
            if (hub->aIVehicleAdvanceController)
                hub->aIVehicleAdvanceController->vehicleStatus = VehicleStatus::AI;
        }
        cars.emplace_back(self);
        Transform* container = spawner->spawnedTrafficVehicles_Container
                                   ? spawner->spawnedTrafficVehicles_Container.get()
                                   : spawner->transform();
        transform()->SetParent(container, true);
        return;
    }
    DestroyUnpooled(isDueToFarAway, true);
}

void DistanceFromPlayerController::DisableHuman(bool isDueToFarAway) {
    if (isAIGeneratedByCreateAI) {
        if (AIContoller* ai = AIContoller::Instance()) ai->currentHumans = std::max(0, ai->currentHumans - 1);
        isAIGeneratedByCreateAI = false;
        gameObject()->SetActive(false);
        if (CreateAI* spawner = CreateAI::Instance()) spawner->humanTimer = 0.0f;  // made up for at once
        return;
    }
    DestroyUnpooled(isDueToFarAway, false);
}

void DistanceFromPlayerController::DestroyUnpooled(bool isDueToFarAway, bool isVehicle) {
    if (!isPolice) {
        Destroy(gameObject());
        return;
    }
    // Must run after the isPolice test above, because it clears that flag.
    CountOutOfChase(isDueToFarAway);
    Destroy(gameObject());
    PoliceChaseController* chase = PoliceChaseController::Instance();
    if (!chase) return;
    // Destroyed only at the frame's end: it leaves the chase's list now, so the chase never counts it again.
    if (isVehicle) {
        Unlist(chase->policeVehiclesInstancedList, gameObject());
        chase->ValidatePoliceVehicleListData();
    } else {
        Unlist(chase->policeMenInstancedList, gameObject());
        chase->ValidatePoliceMenListData();
    }
}

// Runs during static initialization; the name table is constexpr, so it is ready whatever order
// the program's static objects are built in.
static Registrar reg([] {
    RegisterEnum("DistanceFromPlayerObjectType", kObjectTypeNames);
    using C = DistanceFromPlayerController;
    Class<C, Behaviour>("DistanceFromPlayerController")
        .Field("isAIGeneratedByCreateAI", &C::isAIGeneratedByCreateAI)
        .Field("isPolice", &C::isPolice)
        .Field("distanceFromPlayerValue", &C::distanceFromPlayerValue)
        .Field("myBody", &C::myBody)
        .Field("distanceFromPlayerObjectType", &C::distanceFromPlayerObjectType)
        .Field("waitTime", &C::waitTime)
        .Field("dontDisableWhenOutOfDistance", &C::dontDisableWhenOutOfDistance)
        .Field("doDebug", &C::doDebug)
        .Method("DisableAICharacter", &C::DisableAICharacter);
});

}  // namespace game
