/*
 * Decides each frame what an enemy does, as a chain of early returns in Update: dead, no target,
 * wandering, walking a route, not yet sighted, pulling the player out of a vehicle, and last
 * shooting or melee. The steps share the base's distance, distanceToTarget and range, which each
 * measurement overwrites, so a step that turns or walks has to measure its own goal first.
 * Pull-outs run as a coroutine over several frames, with fields that let Update clean up if the
 * routine is stopped. Init must run before the unit fights, and again to revive it after Death.
 */
#include "game/ai/enemies/EnemyAI.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/HandWeaponsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/garage/Door.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerTypeBase.h"

namespace game {

void EnemyAI::Start() {
    EnemyActions::Start();
    // Keeps the starting value, because Update overwrites stopWallSpotting during a pull-out and
    // puts this copy back afterwards.
    defaultStopWallSpotting_ = stopWallSpotting;
    // A character's hub takes the brain up (Init) when it fights or shoots; a bare brain starts itself.
    if (!gameObject()->GetComponent<AIAdvanceController>()) Init();
}

void EnemyAI::AnimationLayerSetter() {
    if (layerWeightSetted) return;
    auto* animator = gameObject()->GetComponent<Animator>();
    if (!animator) return;
    // Set before the loop and taken back by any layer that had to be lowered. Such a layer
    // therefore costs at least two calls: one lowers it, and a later one finds it at 0 and lets
    // the flag stand.
    layerWeightSetted = true;
    for (int layer = 1; layer < animator->layerCount(); ++layer) {
        if (std::find(layersToEnable.begin(), layersToEnable.end(), layer) != layersToEnable.end()) {
            animator->SetLayerWeight(layer, 1.0f);
        } else if (animator->GetLayerWeight(layer) != 0.0f) {
            // Checked again at the next call, in case something else weighs the layer meanwhile.
            animator->SetLayerWeight(layer, 0.0f);
            layerWeightSetted = false;
        }
    }
}

// Undoes what Death set: the dead flag, the cleared enableAI, the "isDead" animator bool, the
// layer and the DEATH state. It does not register the unit with the manager again; Init does that
// after calling this.
void EnemyAI::InitAfterDeath() {
    StopAllCoroutines();
    CancelInvoke();
    _isDead = false;
    enableAI = true;
    isStealthCallBackReceived = false;
    if (UnitAnimator* a = unitAnimator()) {
        a->SetAnimatorBool("isDead", false);
        a->StopRootMotion();  // left on by a stealth kill
    }
    StandStill();
    if (const int enemy = LayerMask::NameToLayer("Enemy"); enemy >= 0) gameObject()->layer = enemy;
    // The blink runs on the animator component rather than on this brain, so it is that component
    // that must be active and enabled.
    if (UnitAnimator* a = unitAnimator(); a && a->isActiveAndEnabled())
        a->StartCoroutine(a->FlickerCoroutine(2.0f));
    // Update acts only in ActiveAIStates, which by default are IDLE and WALK; left in DEATH, the
    // revived unit would take no decision.
    SetEnemyState(UNITSTATE::IDLE);
}

void EnemyAI::Init() {
    if (_isDead) InitAfterDeath();
    _isDead = false;
    enableAI = true;
    // Forces a fresh sighting, so a revived unit does not attack until its target is within
    // sightDistance again.
    targetSpotted = false;
    EnemyManager::Register(gameObject());
    if (randomizeValues) SetRandomValues();
    OnStart(false);
    if (PickRandomAttack && !PunchCombos.empty())
        currentCombatComboListIndex = Random::Range(0, static_cast<int>(PunchCombos.size()));
    // A hand-weapon fighter shows the weapon of the combo it fights with.
    if (combatWeaponAttackFlag) {
        const auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
        HandWeaponsContainer* weapons = hub ? hub->handWeaponsContainer.get() : nullptr;
        if (!weapons) weapons = gameObject()->GetComponent<HandWeaponsContainer>();
        // The combo index doubles as the weapon index, so weapons and combos must be listed in the
        // same order. This has to follow the random pick above, or the weapon shown would belong
        // to the previous combo.
        if (weapons) weapons->EnableWeapon(currentCombatComboListIndex);
    }
}

void EnemyAI::Death() {
    if (_isDead) return;
    _isDead = true;
    enableAI = false;
    // Also ends a running pull-out. Its fields stay set, and Update's call to
    // FinishInterruptedPull, made ahead of the dead check, releases the player later.
    StopAllCoroutines();
    CancelInvoke();
    StandStill();
    EnemyManager::RemoveEnemyFromList(gameObject());
    // Out of the fight: no longer on the layer blows and targeting look for.
    if (const int environment = LayerMask::NameToLayer("Environment"); environment >= 0)
        gameObject()->layer = environment;
    // A unit lying on the ground dies where it lies too: its death pose is on the ground, and no stand-up
    // is scheduled that would bring a dead unit back to its feet.
    Trigger("Death");
    if (UnitAnimator* a = unitAnimator()) a->SetAnimatorBool("isDead", true);
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform()->position());
    SetEnemyState(UNITSTATE::DEATH);
    DestroyUnit();
}

float EnemyAI::GetDistanceToObject(const GameObject* other) {
    // The offset keeps its height while distance drops it: an offset of (3, 2, 4) gives a distance
    // of 5. A null object gives 0 for both, which reads as having arrived.
    distanceToTarget = other ? other->transform()->position() - transform()->position() : Vector3::zero();
    distance = Vector2(distanceToTarget.x, distanceToTarget.z).magnitude();
    return distance;
}

RANGE EnemyAI::GetDistanceToTarget(const GameObject* other) {
    // Leaves distance and distanceToTarget at their previous values.
    if (!other) return RANGE::FARRANGE;
    GetDistanceToObject(other);
    const auto* hub = gameObject()->GetComponent<AIAdvanceController>();
    if (hub && hub->canPullOutPlayerOutOfVehicle && distance <= _pullPlayerOutOfVehicleDistance && target &&
        target->CompareTag("Player")) {
        // The vehicle and its handles are looked up once and remembered, so the hierarchy search
        // is not repeated each frame while the player stays seated.
        if (!playerVehicleSittingIn)
            if (auto* vehicle = target->GetComponentInParent<VehicleScriptsContainer>()) {
                playerVehicleSittingIn = vehicle;
                handleTriggersList.clear();
                for (HandleTriggerTypeBase* h :
                     vehicle->gameObject()->GetComponentsInChildren<HandleTriggerTypeBase>())
                    handleTriggersList.emplace_back(h);
            }
        if (playerVehicleSittingIn) {
            const AIVehicleAdvanceController* driving =
                playerVehicleSittingIn->aIVehicleAdvanceController.get();
            if (driving && driving->vehicleStatus == VehicleStatus::Player)
                return hub->willPlayerBustedOnPullingOutFromVehicle ? RANGE::PULLPLAYEROUTOFVEHICLEBUSTED
                                                                    : RANGE::PULLPLAYEROUTOFVEHICLE;
            // The player no longer drives the remembered vehicle, so it is forgotten and the next
            // check can find another. During a pull-out it is kept, because the handle list is
            // still in use.
            if (!isPlayerPullingOutInProcess) {
                playerVehicleSittingIn = nullptr;
                handleTriggersList.clear();
            }
        }
    }
    // The first matching band wins: the close band runs up to the medium distance, the medium band from the
    // close distance up to the far one.
    if (distance <= attackRangeDistance) return RANGE::ATTACKRANGE;
    // With attack, close, mid and far distances of 2, 3, 4 and 6, a target at 2 is ATTACKRANGE, at
    // 3.5 CLOSERANGE, at 4 MIDRANGE and at 6 FARRANGE.
    if (distance < midRangeDistance) return RANGE::CLOSERANGE;
    if (distance > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

WayPointGroup* EnemyAI::wayPointGroup() const {
    const auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
    return hub ? hub->wayPointGroup.get() : nullptr;
}

void EnemyAI::Update() {
    // Comes before the dead and target checks, so a player held by a unit that has since died or
    // lost its target is still let out.
    FinishInterruptedPull();
    IsGrounded();
    doWalkOnWayPoint = false;
    // Lets the flag go once 0.3 s have passed since the last recorded wander action. Left set by a
    // stopped routine, it would end Update early every frame and block further attacks.
    if (isWanderingBeforeNextAttack && Time::time() - lastWanderActionTimeInAttack > 0.3f)
        isWanderingBeforeNextAttack = false;
    if (target && !target->activeInHierarchy()) {
        GameObject* player = GameObject::FindWithTag("Player");
        // Only a target tagged "Player" is replaced, by another object with that tag, as when the
        // player switches characters. Any other inactive target is dropped, which sends the unit
        // to its route or to standing ready.
        target = target->CompareTag("Player") && player && player != target.get() ? player : nullptr;
    }
    if (_isDead) return;
    const WayPointGroup* route = wayPointGroup();
    if (!target || !enableAI) {
        // Nothing to fight: walk the route, else stand ready (once, not a fresh "Idle" every frame).
        if (!route) {
            // The state check keeps Ready from cutting short a hit reaction or a knock-down.
            if (InStates(ActiveAIStates, enemyState()) && enemyState() != UNITSTATE::IDLE) Ready();
            return;
        }
        doWalkOnWayPoint = true;
    } else {
        range = GetDistanceToTarget(target);
    }
    if (isWanderingBeforeNextAttack) return;
    if (doWalkOnWayPoint) {
        // Only from idle or walking: a blow's reaction, a knock-down or a stealth kill plays out first.
        if (!InStates(ActiveAIStates, enemyState())) return;
        if (!WalkOnWayPoint(*route) && enemyState() != UNITSTATE::IDLE) Ready();
        return;
    }
    if (!InStates(ActiveAIStates, enemyState()) || !targetSpotted) {
        // Sight uses the full offset, height included, unlike the distance bands. Sighting uses up
        // this frame, so the first combat step comes on a later one. It may also happen during a
        // state that allows no decision, such as a hit reaction.
        if (!targetSpotted && sightDistance > distanceToTarget.magnitude()) {
            targetSpotted = true;
            // A character's hub asked for its role when it woke; a bare brain asks itself.
            if (!gameObject()->GetComponent<AIAdvanceController>())
                EnemyManager::SetEnemyTactics(gameObject());
        }
        return;
    }
    // The running flag is tested beside the range because, once the player has left the driver's
    // role, the range falls back to the ordinary bands while the routine is still working.
    if (range == RANGE::PULLPLAYEROUTOFVEHICLE || range == RANGE::PULLPLAYEROUTOFVEHICLEBUSTED ||
        isPlayerPullingOutInProcess) {
        // The vehicle itself stands between the unit and its handle: no wall check on the way.
        stopWallSpotting = true;
        if (playerVehicleSittingIn) ApproachVehicleHandle();
        return;
    }
    stopWallSpotting = defaultStopWallSpotting_;
    if (HubShooting())
        AIShooting();
    else
        AICombat();
}

// ---- pulling the player out of a vehicle ----

void EnemyAI::ApproachVehicleHandle() {
    const VehicleScriptsContainer* vehicle = playerVehicleSittingIn.get();
    // While the routine runs it places the unit on the handle itself, and walking here would work
    // against it.
    if (!vehicle || isPlayerPullingOutInProcess) return;
    if (vehicle->vehicleType != VehicleType::FourWheeler && vehicle->vehicleType != VehicleType::TwoWheeler)
        return;
    // A vehicle without handle points cannot be entered this way.
    std::vector<int> handles;
    // Collects indices rather than handles, so empty entries are skipped and the result still fits
    // handleTriggersList: with the first entry empty and two more set, handles holds 1 and 2.
    for (int i = 0; i < static_cast<int>(handleTriggersList.size()) && handles.size() < 2; ++i)
        if (handleTriggersList[static_cast<size_t>(i)]) handles.push_back(i);
    if (handles.empty()) return;
    int index = handles.front();
    if (handles.size() == 2) {
        const float first =
            GetDistanceToObject(handleTriggersList[static_cast<size_t>(handles[0])]->gameObject());
        const float second =
            GetDistanceToObject(handleTriggersList[static_cast<size_t>(handles[1])]->gameObject());
        index = first < second ? handles[0] : handles[1];
    }
    const Transform* handle = handleTriggersList[static_cast<size_t>(index)]->transform();
    // Measured again because the comparison above left distanceToTarget pointing at the second
    // handle; without this the unit would turn towards that one even when the first is nearer.
    const float toHandle = GetDistanceToObject(handle->gameObject());
    TurnToTargetDirection(distanceToTarget);
    if (toHandle <= 0.2f) {
        SetEnemyState(UNITSTATE::IDLE);
        StandStill();
        Float("MovementSpeed", 0.0f);
        if (vehicle->vehicleType == VehicleType::FourWheeler)
            PullPlayerOutOfVehicle(index);
        else
            PullPlayerOutOfBike(index);
    } else {
        SetEnemyState(UNITSTATE::WALK);
        MoveForward(walkSpeed);
    }
}

// Checks everything the pull needs and records its start. A true result promises the callers a
// vehicle, an index in range and a handle that is set, so they use these unchecked.
bool EnemyAI::BeginPull(int index) {
    if (!playerVehicleSittingIn || index < 0 || index >= static_cast<int>(handleTriggersList.size()))
        return false;
    const HandleTriggerTypeBase* handle = handleTriggersList[static_cast<size_t>(index)].get();
    if (!handle) return false;
    TurnToTargetDirection(handle->transform()->forward(), false);
    if (isPlayerPullingOutInProcess) return false;
    isPlayerPullingOutInProcess = true;
    pullStartTime_ = Time::time();
    pullGrabbed_ = false;
    // Remembered apart from target, which Update may replace or clear while the pull runs;
    // FinishInterruptedPull must release the player who was grabbed.
    pullPlayer_ = target;
    if (auto* animator = gameObject()->GetComponent<Animator>())
        animator->Play(
            handle->vehicleHandleType == VehicleHandleType::Left ? "OpenDoorCarLeft" : "OpenDoorCarRight", 1);
    return true;
}

void EnemyAI::PullPlayerOutOfVehicle(int index) {
    if (!BeginPull(index)) return;
    const HandleTriggerTypeBase* handle = handleTriggersList[static_cast<size_t>(index)].get();
    if (const CarComponents* car = playerVehicleSittingIn->fourWheeler.carComponents.get()) {
        // A handle that is not Left takes the right door, the same split as the animation choice
        // in BeginPull.
        const Transform* door = handle->vehicleHandleType == VehicleHandleType::Left
                                    ? car->leftDoorInstanced.get()
                                    : car->rightDoorInstanced.get();
        if (door)
            if (auto* swing = door->gameObject()->GetComponent<Door>()) swing->doorStatus = 1;
    }
    StartCoroutine(PullOutOfVehicle(handle->transform(), false));
}

void EnemyAI::PullPlayerOutOfBike(int index) {
    if (!BeginPull(index)) return;
    StartCoroutine(PullOutOfVehicle(handleTriggersList[static_cast<size_t>(index)]->transform(), true));
}

void EnemyAI::FinishInterruptedPull() {
    // The full car pull lasts 0.6 + 3.0 = 3.6 s, and one more second is allowed: a pull begun at
    // 10 s counts as interrupted after 14.6 s. A routine that ends normally clears the flag
    // earlier, so this returns at once.
    if (!isPlayerPullingOutInProcess ||
        Time::time() - pullStartTime_ <= kPullGrabSeconds + kPullHoldSeconds + 1.0f)
        return;
    // The routine is gone (a blow stops the unit's routines): a player already grabbed is let out rather
    // than left held in the seat.
    if (pullGrabbed_ && pullPlayer_)
        if (auto* drive = pullPlayer_->GetComponent<DriveVehicle>()) drive->PlayerPulledOutOfVehicle();
    pullGrabbed_ = false;
    isPlayerPullingOutInProcess = false;
    playerVehicleSittingIn = nullptr;
    handleTriggersList.clear();
}

void EnemyAI::HoldAtHandle(const Transform& handle) {
    TurnToTargetDirection(handle.forward(), false);
    transform()->SetPosition(handle.position());
    // Local zero is the seat only while the player is parented to it; without a parent it would
    // send the player to the world origin.
    if (target && target->transform()->parent()) target->transform()->SetLocalPosition(Vector3::zero());
}

// Runs the pull in two stages: hold the player at the handle, then grab. A bike rider is knocked
// off at once, while a car's player is released after a further hold. The player is fixed at the
// start, since target may change between frames.
Coroutine EnemyAI::PullOutOfVehicle(Ref<Transform> handle, bool bike) {
    Ref<GameObject> player = target;
    if (handle) {
        // The handle is tested again each frame because the vehicle can be destroyed while the
        // routine waits; the stage then ends early and the release still follows.
        for (float t = 0.0f; t < kPullGrabSeconds && handle; t += Time::deltaTime()) {
            HoldAtHandle(*handle);
            co_await WaitForEndOfFrame();
        }
    }
    DriveVehicle* drive = player ? player->GetComponent<DriveVehicle>() : nullptr;
    if (bike) {
        if (drive) drive->PrePlayerPulledOutOfBike();
    } else {
        if (drive) drive->PrePlayerPulledOutOfVehicle();
        // From here until the release, a stopped routine would leave the player held, so
        // FinishInterruptedPull acts on this flag. The bike branch leaves it false, having no
        // later release.
        pullGrabbed_ = drive != nullptr;
        for (float t = 0.0f; t < kPullHoldSeconds && handle; t += Time::deltaTime()) {
            TurnToTargetDirection(handle->forward(), false);
            transform()->SetPosition(handle->position());
            co_await WaitForEndOfFrame();
        }
        // Fetched again, since the player or its component may have gone during the hold and the
        // earlier pointer would then be stale.
        if (player && (drive = player->GetComponent<DriveVehicle>())) drive->PlayerPulledOutOfVehicle();
    }
    pullGrabbed_ = false;
    isPlayerPullingOutInProcess = false;
    playerVehicleSittingIn = nullptr;
    handleTriggersList.clear();
}

bool EnemyAI::HubShooting() const {
    const auto* hub = gameObject()->GetComponent<AIAdvanceController>();
    return hub && hub->currentAIBehavior() == AIBehavior::Shooting;
}

float EnemyAI::EntryDuration() {
    const Combo* combo = currentCombo();
    if (!combo || combo->hitsList.empty()) return currentShooterWeapon.duration();
    // Clamped so that an index past the end reads the last blow: with 3 blows, index 3 gives entry
    // 2.
    const int i = std::clamp(combo->currentHitIndex, 0, static_cast<int>(combo->hitsList.size()) - 1);
    return combo->hitsList[static_cast<size_t>(i)].duration();
}

void EnemyAI::AIShooting() {
    TurnToTargetDirection(target->transform()->position() - transform()->position());
    // Taken before the wander routine may start below; the later test reads the field itself, to
    // see a wander begun in this same call.
    const bool wandering = isWanderingBeforeNextAttack;
    if (range != RANGE::ATTACKRANGE && !wandering) {
        KeepTacticDistance();
        return;
    }
    if (!wandering && Time::time() - lastWanderActionTimeInAttack > 5.0f && isActiveAndEnabled())
        StartCoroutine(WanderingBeforeNextShoot());
    // Shooting goes ahead when the last attack's time has run out or when canHitNow is still set
    // from before; otherwise the unit waits this frame.
    if (Time::time() - lastAttackTime > EntryDuration()) {
        canHitNow = true;
    } else if (!canHitNow) {
        if (isWanderingBeforeNextAttack)
            SetEnemyState(UNITSTATE::IDLE);
        else
            Ready();
        return;
    }
    Shoot();
}

bool EnemyAI::WalkOnWayPoint(const WayPointGroup& route) {
    const auto& points = route.wayPoints;
    const int count = static_cast<int>(points.size());
    const auto present = [&points](int i) { return points[static_cast<size_t>(i)].get() != nullptr; };
    // A route whose waypoints are all gone leaves the unit standing ready.
    if (std::none_of(points.begin(), points.end(),
                     [](const Ref<Transform>& p) { return p.get() != nullptr; }))
        return false;
    // Picks a starting waypoint when there is none or the index no longer fits the route. An
    // authored index outside the route falls back to 0, and empty entries are stepped over. The
    // check above ensures count is not 0 and that one entry is set, so the search ends.
    if (!currentWayPoint || currentWayPointIndex < 0 || currentWayPointIndex >= count) {
        if (chooseFirstWayPointRandom)
            currentWayPointIndex = Random::Range(0, count);
        else
            currentWayPointIndex =
                firstWayPointIndex >= 0 && firstWayPointIndex < count ? firstWayPointIndex : 0;
        while (!present(currentWayPointIndex)) currentWayPointIndex = (currentWayPointIndex + 1) % count;
        currentWayPoint = points[static_cast<size_t>(currentWayPointIndex)];
    }
    range = GetDistanceToTarget(currentWayPoint->gameObject());
    TurnToTargetDirection(currentWayPoint->position() - transform()->position());
    // During the pause the unit only turns towards the waypoint, and the timer stops at exactly 0.
    if (waitOnWayPointBeforeMovingToNext > 0.0f) {
        waitOnWayPointBeforeMovingToNext =
            std::max(0.0f, waitOnWayPointBeforeMovingToNext - Time::deltaTime());
        return true;
    }
    // Moves on only when the waypoint is within attack range and the unit is IDLE; one still
    // walking keeps its present waypoint.
    if (range == RANGE::ATTACKRANGE && enemyState() == UNITSTATE::IDLE) {
        do {
            // Wraps at the end: with 3 waypoints, index 2 is followed by 0. If a single waypoint
            // is left, the loop comes back to it.
            currentWayPointIndex = (currentWayPointIndex + 1) % count;
        } while (!present(currentWayPointIndex));
        currentWayPoint = points[static_cast<size_t>(currentWayPointIndex)];
        // Refreshes the shared distance and offset, which would otherwise still describe the
        // waypoint just reached. The range field keeps its old value until the next frame.
        GetDistanceToTarget(currentWayPoint->gameObject());
    }
    WalkToWayPoint(currentWayPoint.get(), 0.4f);
    return true;
}

// Both callers come here only outside ATTACKRANGE, so the tactic governs the approach; a unit
// already in attack range goes on to its attack step whatever its tactic.
void EnemyAI::KeepTacticDistance() {
    switch (enemyTactic) {
        case ENEMYTACTIC::ENGAGE:
            WalkTo(attackRangeDistance, 0.0f);
            break;
        case ENEMYTACTIC::KEEPCLOSEDISTANCE:
            WalkTo(closeRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
            WalkTo(midRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::KEEPFARDISTANCE:
            WalkTo(farRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::STANDSTILL:
            Ready();
            break;
    }
}

void EnemyAI::AICombat() {
    TurnToTargetDirection(target->transform()->position() - transform()->position());
    if (range != RANGE::ATTACKRANGE) {
        KeepTacticDistance();
        return;
    }
    const Combo* combo = currentCombo();
    const bool hasBlows = combo && !combo->hitsList.empty();
    // A non-zero index means the combo has begun, and its next blow need not wait for
    // comboAttackInterval.
    const bool midCombo = hasBlows && combo->currentHitIndex != 0;
    float entryDuration = 0.0f;
    if (hasBlows) {
        const int i = std::clamp(combo->currentHitIndex, 0, static_cast<int>(combo->hitsList.size()) - 1);
        entryDuration = combo->hitsList[static_cast<size_t>(i)].duration();
    }
    const float since = Time::time() - lastAttackTime;
    if (since > entryDuration) canHitNow = true;
    // With an interval of 2 s and a blow of 0.5 s, a unit 0.6 s after its last attack strikes
    // again if it is mid-combo. At index 0 it wanders instead, until more than 2 s have passed.
    if (since > comboAttackInterval || midCombo) {
        if (canHitNow)
            ATTACK();
        else
            Ready();
    } else if (!isWanderingBeforeNextAttack) {
        StartCoroutine(WanderingBeforeNextAttack());
    }
}

// Run-time state such as targetSpotted and currentWayPoint is left unregistered, so it starts from
// the defaults in the class.
static Registrar reg([] {
    Class<EnemyAI, EnemyActions>("EnemyAI")
        .Field("enableAI", &EnemyAI::enableAI)
        .Field("ActiveAIStates", &EnemyAI::ActiveAIStates)
        .Field("firstWayPointIndex", &EnemyAI::firstWayPointIndex)
        .Field("chooseFirstWayPointRandom", &EnemyAI::chooseFirstWayPointRandom)
        .Field("layersToEnable", &EnemyAI::layersToEnable)
        .Method("Init", &EnemyAI::Init)
        .Method("InitAfterDeath", &EnemyAI::InitAfterDeath)
        .Method("Death", &EnemyAI::Death);
});

}  // namespace game
