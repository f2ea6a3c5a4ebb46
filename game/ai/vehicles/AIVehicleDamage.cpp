// The AI vehicle's damage: hits and collisions take its health down through three stages (crash smoke,
// severe damage with the driver out and an explosion a few seconds later, the wreck), a destroyed vehicle
// counts for the police chase when the player did it; the player's vehicle runs enemies over, a fast AI
// vehicle throws the player, and fast hits crash bikes.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerRagdollController.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"

namespace game {

namespace {
int gWrecks = 0;
constexpr float kCrashShare = 0.70f;   ///< below this share of health the vehicle has crashed
constexpr float kSevereShare = 0.24f;  ///< at or below it the vehicle is severely damaged
constexpr float kCollisionShare = 0.10f;
constexpr float kRunOverEnemySpeed = 5.0f;      ///< m/s of the enemy
constexpr float kRunOverCarSpeed = 80.0f;       ///< km/h of the player's vehicle
constexpr float kRunOverPlayerSpeed = 110.0f;   ///< km/h of an AI vehicle that throws the player
constexpr float kBikeCrashSpeed = 50.0f;        ///< a bike's own speed above which a hit crashes it
constexpr float kCarCrashesBikeSpeed = 100.0f;  ///< km/h of the player's car that crashes a bike it hits

constexpr engine::EnumName<SmokeEffectType> kSmokeNames[] = {
    {"Crashed", SmokeEffectType::Crashed},
    {"VarnexlyDamaged", SmokeEffectType::VarnexlyDamaged},
    {"Destroyed", SmokeEffectType::Destroyed}};
static engine::Registrar reg([] { engine::RegisterEnum("SmokeEffectType", kSmokeNames); });

float Share(const HealthSystem& h) {
    return h.MaxHp > 0 ? static_cast<float>(h.CurrentHp) / static_cast<float>(h.MaxHp) : 0.0f;
}
}  // namespace

const char* ToString(SmokeEffectType value) { return engine::NameIn(kSmokeNames, value); }

int AIVehicleAdvanceController::wrecksMade() { return gWrecks; }
void AIVehicleAdvanceController::ResetRun() { gWrecks = 0; }

HealthSystem* AIVehicleAdvanceController::Health() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->healthSystem) return hub->healthSystem.get();
    return GetComponent<HealthSystem>();
}

void AIVehicleAdvanceController::Smoke(SmokeEffectType which, bool on) {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    const auto i = static_cast<size_t>(which);
    if (hub && i < hub->smokeObjectList.size() && hub->smokeObjectList[i])
        hub->smokeObjectList[i]->SetActive(on);
}

void AIVehicleAdvanceController::OnEnable() {
    if (HealthSystem* h = Health()) {
        if (_deathListener == 0)
            _deathListener = h->onDeath.AddListener(this, [this](bool byPlayer) { Death(byPlayer); });
        if (_changeListener == 0)
            _changeListener = h->onHealthChnageLocalEvent.AddListener(
                this, [this](float damage, bool byPlayer) { OnHealthChange(damage, byPlayer); });
    }
    canPickVehicle = true;
    // A vehicle taken back from the pool mid-brake drives freely again.
    if (currentVehicleAutoState == CurrentVehicleAutoState::Braking) {
        CancelInvoke("StopAutoBrakingRacingFunctions");
        StopAutoBrakingRacingFunctions();
    }
}

void AIVehicleAdvanceController::OnDisable() {
    if (HealthSystem* h = Health()) {
        h->onDeath.RemoveListener(_deathListener);
        h->onHealthChnageLocalEvent.RemoveListener(_changeListener);
    }
    _deathListener = _changeListener = 0;
    StopExplosion();  // a vehicle switched off does not blow up later
}

void AIVehicleAdvanceController::Hit(DamageObject d, bool isDamageByPlayer) {
    HealthSystem* h = Health();
    if (!h) return;
    int damage = d.damage();
    if (!d.isWeaponAttack()) damage = Share(*h) > 0.5f ? damage / 2 : damage / 8;
    h->SubstractHealth(damage, isDamageByPlayer);
    PlayVehicleHitAnimation();
}

void AIVehicleAdvanceController::Hit(float damage, bool isDamageByPlayer, GameObject* /*inflictor*/,
                                     Vector3 /*pointOfHit*/, bool /*knockBack*/) {
    if (HealthSystem* h = Health()) h->SubstractHealth(damage, isDamageByPlayer);
    PlayVehicleHitAnimation();
}

void AIVehicleAdvanceController::PlayVehicleHitAnimation() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (!hub || !hub->hitAnimator) return;
    hub->hitAnimator->SetTrigger("Hit");
    hub->hitAnimator->SetInteger("HitIndex", Random::Range(0, 3));
}

void AIVehicleAdvanceController::OnHealthChange(float damage, bool isDamageByPlayer) {
    HealthSystem* h = Health();
    if (!h || damage <= 0.0f) return;
    const float share = Share(*h);
    if (share < kCrashShare && !isCrashedEventSent) VehicleCrashed();
    if (share <= kSevereShare && !isVehicleVarnexlyDamagedEventSent) VehicleVarnexlyDamaged(isDamageByPlayer);
    if (isDamageByPlayer)
        if (auto* texts = DamageTextController::Instance())
            texts->ShowFloatingText("-" + std::to_string(static_cast<int>(damage)),
                                    transform()->position() + Vector3(0, 1.5f, 0), Color::white());
}

void AIVehicleAdvanceController::VehicleCrashed() {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Smoke(SmokeEffectType::Crashed, true);
    if (!hub) return;
    if (hub->vehicleType == VehicleType::TwoWheeler) {
        if (vehicleStatus != VehicleStatus::Player && hub->twoWheeler.bikeControl)
            hub->twoWheeler.bikeControl->Crashed();
        isCrashedEventSent = true;
    } else if (hub->vehicleType == VehicleType::FourWheeler) {
        isCrashedEventSent = true;
    }
}

void AIVehicleAdvanceController::VehicleVarnexlyDamaged(bool isDamageByPlayer) {
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    Smoke(SmokeEffectType::VarnexlyDamaged, true);
    isVehicleVarnexlyDamagedEventSent = true;
    if (hub && hub->vehicleType == VehicleType::FourWheeler) {
        if (CarComponents* car = hub->fourWheeler.carComponents.get()) {
            car->isCharacterOutFromPlayer = false;
            car->driving = false;
        }
        vehicleStatus = VehicleStatus::EmptyOn;
    }
    if (isVehicleDestroyedEventSent) return;
    // A new severe-damage stage replaces any pending explosion: one wreck per vehicle.
    _explosionIn = explosionDelay;
    _explosionByPlayer = isDamageByPlayer;
}

void AIVehicleAdvanceController::Update() {
    if (_explosionIn < 0.0f) return;
    _explosionIn -= Time::deltaTime();
    if (_explosionIn > 0.0f) return;
    StopExplosion();
    if (isVehicleDestroyedEventSent) return;
    IfPlayerIsInVehicleThenKillItFirst();
    if (HealthSystem* h = Health()) h->SubstractHealth(h->MaxHp, _explosionByPlayer);
    VehicleDestroyer();
}

void AIVehicleAdvanceController::VehicleDestroyer() {
    if (isVehicleDestroyedEventSent) return;
    Smoke(SmokeEffectType::Destroyed, true);
    isVehicleDestroyedEventSent = true;
    StopExplosion();
    ++gWrecks;
    if (auto* pool = ObjectPool::Instance(); pool && destroyedVehicleEffectNumber >= 0) {
        runtimeDestroyedObject =
            pool->Spawn(destroyedVehicleEffectNumber, transform()->position(), Quaternion::identity(), true);
        if (runtimeDestroyedObject && !runtimeDestroyedObject->activeSelf())
            runtimeDestroyedObject->SetActive(true);
    }
    if (auto* chase = PoliceChaseController::Instance()) chase->OnPoliceVehicleDown(gameObject());
    if (vehicleStatus == VehicleStatus::Player) {
        LumenDebugExtensions::LogDebug("Player Vehicle Destroyed", this);
        return;
    }
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->distanceFromPlayerController)
        hub->distanceFromPlayerController->DisableAICharacter(false);
    else
        gameObject()->SetActive(false);
}

// The player sitting in the vehicle dies with it, thrown out where the vehicle stands.
void AIVehicleAdvanceController::IfPlayerIsInVehicleThenKillItFirst() {
    if (vehicleStatus != VehicleStatus::Player) return;
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    // The seat lets go of the player first, so the car does not throw the body out as its driver.
    if (CarComponents* car = hub ? hub->fourWheeler.carComponents.get() : nullptr) {
        car->driverInstance.reset();
        car->driving = false;
    }
    if (BikeComponents* bike = hub ? hub->twoWheeler.bikeComponents.get() : nullptr) {
        bike->driverInstance.reset();
        bike->driving = false;
    }
    if (GameObject* player = GameObject::FindWithTag("Player"))
        if (auto* controller = player->GetComponent<PlayerAdvanceController>())
            controller->PlayerDeathInCar(transform()->position());
    vehicleStatus = VehicleStatus::EmptyOn;  // once: the explosion's own death does not kill the player again
    gameObject()->SetActive(false);
}

void AIVehicleAdvanceController::Death(bool isDeathByPlayer) {
    IfPlayerIsInVehicleThenKillItFirst();
    if (isDeathByPlayer)
        if (auto* chase = PoliceChaseController::Instance()) chase->OnKillCallBack(OnDeathKillCountToAdd);
    VehicleDestroyer();
}

void AIVehicleAdvanceController::RecoverDestroyedVehicle() {
    for (SmokeEffectType s :
         {SmokeEffectType::Crashed, SmokeEffectType::VarnexlyDamaged, SmokeEffectType::Destroyed})
        Smoke(s, false);
    VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
    if (hub && hub->twoWheeler.bikeControl) hub->twoWheeler.bikeControl->crash = false;
    if (CarComponents* car = hub ? hub->fourWheeler.carComponents.get() : nullptr) {
        // Doors and panels knocked loose go back in place (a part that already fell off stays lost).
        car->GenerateDoorsInstances();
        if (auto* damage = GetComponentInChildren<Torvo_Damage>(true))
            for (const Ref<Torvo_DetachablePart>& part : damage->detachableParts)
                if (part && part->IsLoose) part->OnRepair();
    }
    isCrashedEventSent = isVehicleVarnexlyDamagedEventSent = isVehicleDestroyedEventSent = false;
    StopExplosion();
    canPickVehicle = true;
}

void AIVehicleAdvanceController::OnCollisionEnter(const Collision& collision) {
    GameObject* player = GameObject::FindWithTag("Player");
    GameObject* other = collision.gameObject;
    if (!player || !other) return;
    const AIContoller* ai = AIContoller::Instance();
    const float reach = ai ? ai->distanceToStopCollisionExtras : 50.0f;
    if (Vector3::Distance(transform()->position(), player->transform()->position()) > reach) return;
    const bool mine = vehicleStatus == VehicleStatus::Player;
    // The player's vehicle runs enemies over when either is fast.
    if (mine && other->CompareTag("Enemy") && collision.rigidbody) {
        if (collision.rigidbody->velocity().magnitude() > kRunOverEnemySpeed || speed() > kRunOverCarSpeed)
            if (auto* enemy = other->GetComponent<HealthSystem>())
                enemy->SubstractHealth(enemy->CurrentHp, true);
    }
    // An AI vehicle above 110 km/h throws the player.
    if (!mine && other->CompareTag("Player") && collision.rigidbody && speed() > kRunOverPlayerSpeed) {
        auto* playerHub = other->GetComponent<PlayerCharacterScriptsContainer>();
        VehicleScriptsContainer* hub = VehicleScriptsContainerInstance();
        if (playerHub && playerHub->playerRagdollController)
            playerHub->playerRagdollController->EnableRagdoll(
                hub ? hub->vehicleType : VehicleType::FourWheeler, GetComponent<Rigidbody>(), true);
        LumenDebugExtensions::LogDebug("Player Ragdoll", this);
    }
    if (Time::time() - lastCollisionTime < maxWaitTimeBetweenCollision) return;
    lastCollisionTime = Time::time();
    const bool hard = other->CompareTag("Vehicle") || other->CompareTag("Wall");
    VehicleScriptsContainer* self = VehicleScriptsContainerInstance();
    BikeControl* bike =
        self && self->vehicleType == VehicleType::TwoWheeler ? self->twoWheeler.bikeControl.get() : nullptr;
    VehicleScriptsContainer* hitHub =
        collision.rigidbody ? collision.rigidbody->GetComponent<VehicleScriptsContainer>() : nullptr;
    // Bikes crash: the player's when fast into a car or wall (and the player gets off), an AI bike fast
    // into a vehicle, and any bike the player's fast car hits.
    if (mine && bike && bike->speed > kBikeCrashSpeed && hard) {
        bike->Crashed();
        if (auto* input = InputsHandler::Instance()) input->GetOutVehicle();
    }
    if (mine && self && self->vehicleType == VehicleType::FourWheeler && speed() > kCarCrashesBikeSpeed &&
        other->CompareTag("Vehicle") && hitHub && hitHub->vehicleType == VehicleType::TwoWheeler &&
        hitHub->twoWheeler.bikeControl)
        hitHub->twoWheeler.bikeControl->Crashed();
    if (!mine && bike && !bike->crash && other->CompareTag("Vehicle") && bike->speed > kBikeCrashSpeed)
        bike->Crashed();
    if (!hard) return;
    HealthSystem* h = Health();
    if (!h) return;
    // Hurt by the player's vehicle: the damage is the player's.
    collidedVehicleScriptsContainer = hitHub;
    const auto* otherDriving = hitHub ? hitHub->aIVehicleAdvanceController.get() : nullptr;
    const bool byPlayer = !mine && otherDriving && otherDriving->vehicleStatus == VehicleStatus::Player;
    h->SubstractHealth(static_cast<float>(h->MaxHp) * kCollisionShare, byPlayer);
}

}  // namespace game
