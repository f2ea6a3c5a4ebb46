/*
 * Runs one AI character as a state machine whose state is its current behaviour. Choosing a
 * behaviour switches the sibling components, reached through the hub, on or off; if the character
 * is inactive at that moment, the switch waits for Update. Hits and alarms lead to AwakeSenses,
 * which picks shooting, melee or flight by identity, and LateUpdate sends a fighter back to
 * wandering once the player is out of sight. Death comes through the health system's event and is
 * final: loot, alarm, ragdoll, then removal of the corpse. The walking and below-ground figures
 * are shared by all characters.
 */
#include "game/ai/characters/AIAdvanceController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/AIDriveVehicle.h"
#include "game/ai/characters/AIShootingController.h"
#include "game/ai/characters/ExtraRidingGadgetsController.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/characters/RagdollDataContainer.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyManagerController.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/TimeManager.h"

namespace game {

namespace {

// Looked up by tag on each call, so no stale pointer is kept. The result may be null, and code
// that reads through it has to test it first.
GameObject* PlayerObject() { return GameObject::FindWithTag("Player"); }

// Totals over all characters, not one. The speed sum is a double because a sample is added per
// walking character per frame, and a float would lose small additions as the sum grows.
struct RunFigures {
    double walkSpeedSum = 0.0;
    long walkSamples = 0;
    int belowGround = 0;
};

// A function-local static is built on first use, so the figures exist whichever code asks for them
// first.
RunFigures& Run() {
    static RunFigures figures;
    return figures;
}

// Tolerates a missing component, so a character set up without, say, a driving component passes
// through the same behaviour code.
template <class T>
void SetOn(const Ref<T>& c, bool on) {
    if (c) c->SetEnabled(on);
}

}  // namespace

AICharacterScriptsContainer* AIAdvanceController::Hub() const {
    return gameObject()->GetComponent<AICharacterScriptsContainer>();
}

EnemyActions* AIAdvanceController::unit() const { return EnemyManager::UnitOf(gameObject()); }

// Null when the character has no unit or when its unit is not an EnemyAI, so callers test the
// result before using it.
EnemyAI* AIAdvanceController::brain() const { return dynamic_cast<EnemyAI*>(unit()); }

UNITSTATE AIAdvanceController::enemyState() const { return UnitState::Of(gameObject()); }

void AIAdvanceController::SetEnemyState(UNITSTATE s) { UnitState::Set(gameObject(), s); }

void AIAdvanceController::PrintMessages(const std::string& text) const {
    if (doDebug) LumenDebugExtensions::LogDebug(text, this);
}

void AIAdvanceController::SetSightDistance(float d, bool forcefully) {
    // A policeman keeps the sight the police gave it unless told otherwise outright.
    if (defaultAIIdentity == AIIdentity::Police && !forcefully) return;
    // Without a brain there is nowhere to store the distance, and the call has no effect.
    if (EnemyAI* b = brain()) {
        b->sightDistance = d;
        PrintMessages(" Enemy Sight Distance Changed " + std::to_string(d));
    }
}

// Does not compare with the old value: setting the same behaviour again reruns the whole component
// switch. While the character is inactive the value is stored at once but applied in Update.
void AIAdvanceController::SetCurrentAIBehavior(AIBehavior value) {
    _currentAIBehavior = value;
    if (isActiveAndEnabled()) {
        ApplyCurrentAIBehavior();
        // Drops a switch still pending from an inactive period, so Update does not apply the
        // behaviour a second time.
        applyCurrentAIBehaviorTemp = false;
    } else {
        applyCurrentAIBehaviorTemp = true;
    }
}

// Succeeds when the draw is a multiple of 100 / chance in integer division. A chance of 25 gives a
// step of 4, so the draws 0, 4, ... 96 succeed, 25 out of 100. Above 50 the step is 1 and each
// draw succeeds.
bool AIAdvanceController::GadgetDrawn(int chance, int draw) {
    const int n = std::clamp(chance, 0, 100);
    // Guards the division below; after the clamp, n is 1 to 100 and the step is at least 1.
    if (n == 0) return false;
    return draw % (100 / n) == 0;
}

// Puts the sibling components into the state the current behaviour needs. Each case sets both what
// it wants on and what it wants off, because the previous behaviour may have been any of the
// others.
void AIAdvanceController::ApplyCurrentAIBehavior() {
    // Makes the next LateUpdate send the new behaviour to the animator; without this reset the
    // layers would stay as the last behaviour left them.
    layerWeightSetted = false;
    AICharacterScriptsContainer* hub = Hub();
    if (!hub) return;
    auto* animator = hub->animator.get();
    const auto rootMotion = [animator](bool on) {
        if (animator) animator->applyRootMotion = on;
    };
    const auto shootingOff = [hub] {
        if (hub->aIShootingController) hub->aIShootingController->PreDisable();
    };
    const auto gadgetsOff = [hub] {
        if (hub->extraRidingGadgetsController) hub->extraRidingGadgetsController->DisableAllGadgets();
    };
    // Common start for the behaviours on foot other than wandering: physics body and capsule on,
    // gadgets, walking and driving off, distance watcher on.
    const auto awake = [&] {
        ComponentsStatus(true);
        gadgetsOff();
        SetOn(hub->aICharacterMovementController, false);
        SetOn(hub->aiDriveVehicle, false);
        SetOn(hub->distanceFromPlayerController, true);
    };
    // Ending shared by patrol and idle. Both keep the brain enabled and register for a fight, and
    // canShoot decides whether the shooting component is started as well.
    const auto tail = [&] {
        SetOn(hub->enemyAI, true);
        if (canShoot && hub->aIShootingController) {
            hub->aIShootingController->SetEnabled(true);
            hub->aIShootingController->Init();
        } else {
            shootingOff();
        }
        rootMotion(false);
        ReInitializeAfterDeath();
        TakeUpFighting();
    };
    switch (_currentAIBehavior) {
        case AIBehavior::Wandering:
            ComponentsStatus(true);
            // The upper bound of the integer Range is exclusive, so the draw is 0 to 99 and the
            // gadget type below is 0 to 3.
            if (GadgetDrawn(chancesToSpawnWithGadget, Random::Range(0, 100))) {
                const auto type = static_cast<GadgetType>(Random::Range(0, 4));
                if (hub->extraRidingGadgetsController) hub->extraRidingGadgetsController->EnableGadget(type);
                if (hub->aICharacterMovementController)
                    hub->aICharacterMovementController->DisableRootMotion();
            }
            SetOn(hub->aICharacterMovementController, true);
            SetOn(hub->distanceFromPlayerController, true);
            SetOn(hub->aiDriveVehicle, false);
            SetOn(hub->enemyAI, false);
            rootMotion(false);
            shootingOff();
            ReInitializeAfterDeath();
            SetRigidbodyConstraints();
            break;
        case AIBehavior::Fighting:
            awake();
            SetOn(hub->enemyAI, true);
            // Fighting is the one case that turns root motion on, letting the animation clips move
            // the character; the other cases turn it off.
            rootMotion(true);
            shootingOff();
            ReInitializeAfterDeath();
            TakeUpFighting();
            break;
        case AIBehavior::Shooting:
            awake();
            SetOn(hub->enemyAI, true);
            if (hub->aIShootingController) {
                hub->aIShootingController->SetEnabled(true);
                hub->aIShootingController->Init();
            }
            rootMotion(false);
            ReInitializeAfterDeath();
            TakeUpFighting();
            break;
        case AIBehavior::Petrolling:
        case AIBehavior::Idle:
            // Patrol and idle are set up alike; they differ in the number AnimationLayerSetter
            // later gives the animator.
            awake();
            tail();
            break;
        case AIBehavior::Driving:
            gadgetsOff();
            SetOn(hub->distanceFromPlayerController, false);
            SetOn(hub->aICharacterMovementController, false);
            SetOn(hub->aiDriveVehicle, true);
            if (hub->aiDriveVehicle) hub->aiDriveVehicle->Init();
            SetOn(hub->enemyAI, false);
            shootingOff();
            rootMotion(false);
            ReInitializeAfterDeath();
            // ReInitializeAfterDeath has already done this for a living driver, but it returns
            // early for a dead one. The last call leaves the body kinematic and the capsule off in
            // both cases.
            ComponentsStatus(false);
            break;
    }
}

void AIAdvanceController::TakeUpFighting() {
    // The brain registers with the enemy manager and takes its values when the character takes up a fight.
    if (EnemyAI* b = brain()) b->Init();
    // Follows the brain's Init, so the character is registered with the manager by the time
    // tactics are set.
    EnemyManager::SetEnemyTactics(gameObject());
}

// Takes effect once. If it has run before Start, Start skips its own first-time block, including
// the choice of the player as target.
void AIAdvanceController::Init() {
    if (isInitialized) return;
    PrintMessages("Init");
    currentAIIdentity = defaultAIIdentity;
    SetSightDistance(defaultSightDistance, false);
    AICharacterScriptsContainer* hub = Hub();
    // Cleared before the behaviour is applied below, because applying patrol or idle runs the
    // brain's Init through TakeUpFighting.
    if (EnemyAI* b = brain();
        b && (_currentAIBehavior == AIBehavior::Petrolling || _currentAIBehavior == AIBehavior::Idle))
        b->randomizeValues = false;
    if (hub && hub->aICharacterMovementController) hub->aICharacterMovementController->Init();
    if (hub && hub->aIShootingController) hub->aIShootingController->PreDisable();
    ApplyCurrentAIBehavior();
    isInitialized = true;
}

// Saves the authored sight distance before Init writes the default back to the brain;
// SetBehaviorToWandering later returns to this value.
void AIAdvanceController::Awake() {
    if (EnemyAI* b = brain()) defaultSightDistance = b->sightDistance;
}

// Called from both OnEnable and Start. A listener id of 0 means not subscribed, so the second call
// adds no second listener and one death is reported once.
void AIAdvanceController::ListenToDeath() {
    auto* health = gameObject()->GetComponent<HealthSystem>();
    if (health && _deathListener == 0)
        _deathListener = health->onDeath.AddListener(this, [this](bool byPlayer) { Death(byPlayer); });
}

void AIAdvanceController::OnEnable() { ListenToDeath(); }

void AIAdvanceController::Start() {
    ListenToDeath();  // a health store added after the hub woke
    if (!isInitialized) {
        Init();
        if (EnemyAI* b = brain()) {
            // Read again because Init may have run the brain's own Init since Awake. It has to
            // come before the alert distance is set below, or that distance would become the
            // default.
            defaultSightDistance = b->sightDistance;
            if (_currentAIBehavior == AIBehavior::Fighting || _currentAIBehavior == AIBehavior::Shooting) {
                SetSightDistance(distanceToAlertOthers, false);
                b->target = PlayerObject();
            }
        }
    }
    // With a style count of 0, max gives the range 0 to 1, whose exclusive upper bound leaves
    // style 0.
    if (chooseCharacterStyleRandom) characterStyle = Random::Range(0, std::max(1, totalAICharacterStyles));
    if (AICharacterScriptsContainer* hub = Hub(); hub && hub->animator)
        hub->animator->SetFloat("Style", static_cast<float>(characterStyle));
    // Passing true counts as being hit itself, so a Public character started this way fights
    // instead of running.
    if (awakeAISensesOnStart) AwakeSenses(true, PlayerObject());
}

void AIAdvanceController::OnDisable() {
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->onDeath.RemoveListener(_deathListener);
    // Back to 0 so that the next OnEnable subscribes again.
    _deathListener = 0;
}

// Applies a behaviour that was set while the character was inactive. The flag is cleared first, so
// the switch happens once.
void AIAdvanceController::Update() {
    if (!applyCurrentAIBehaviorTemp) return;
    applyCurrentAIBehaviorTemp = false;
    ApplyCurrentAIBehavior();
}

// Mean horizontal speed over the samples LateUpdate took, or 0 before the first sample, which
// avoids dividing by zero.
float AIAdvanceController::meanWalkSpeed() {
    return Run().walkSamples > 0
               ? static_cast<float>(Run().walkSpeedSum / static_cast<double>(Run().walkSamples))
               : 0.0f;
}

int AIAdvanceController::belowGround() { return Run().belowGround; }

// Clears the figures for all characters at once, since they share one set.
void AIAdvanceController::ResetRun() { Run() = RunFigures{}; }

// Counts a character at most once: after the first finding the flag stops further checks. Until
// then the ray is cast once per interval, not each frame.
void AIAdvanceController::CheckBelowGround() {
    if (_foundBelowGround || Time::time() < _nextBelowGroundCheck) return;
    // Seated in a vehicle its feet are under the car's floor by design.
    if (_currentAIBehavior == AIBehavior::Driving) return;
    _nextBelowGroundCheck = Time::time() + belowGroundCheckInterval;
    // Ground surface above the feet, just over them, means the character sank into it; far below the
    // streets it fell through.
    const Vector3 feet = transform()->position();
    RaycastHit hit;
    // Every layer except the character's own and the named ones, so that other characters and the
    // traffic and pedestrian nodes are not taken for ground.
    const int ground = ~((1 << gameObject()->layer) |
                         LayerMask::GetMask({"Player", "Enemy", "PedestrianNode", "TrafficNode"}));
    // The ray starts 1 above the feet and ends 0.5 below them. With the feet at height 0, a
    // surface at 0.5 counts as sunk, while one at 0.1 is within the 0.3 tolerance and does not.
    // Below -5 no ray is needed.
    const bool fell = feet.y < -5.0f || (Physics::Raycast(feet + Vector3(0, 1.0f, 0), Vector3::down(), hit,
                                                          1.5f, ground, QueryTriggerInteraction::Ignore) &&
                                         hit.point.y > feet.y + 0.3f);
    if (!fell) return;
    _foundBelowGround = true;
    ++Run().belowGround;
    LumenDebugExtensions::LogDebug(fmt::format("{} is below the ground at ({:.1f}, {:.1f}, {:.1f})",
                                               gameObject()->name, feet.x, feet.y, feet.z),
                                   this);
}

void AIAdvanceController::LateUpdate() {
    // Runs before the dead check, so a layer update still pending at death is carried out.
    AnimationLayerSetter();
    if (isDead) return;
    CheckBelowGround();
    // Samples just the walking public with a body under physics; a kinematic body is skipped
    // because its velocity would not describe the walk. Height is left out of the speed.
    if (_currentAIBehavior == AIBehavior::Wandering && currentAIIdentity == AIIdentity::Public)
        if (const auto* body = gameObject()->GetComponent<Rigidbody>(); body && !body->isKinematic()) {
            const Vector3 v = body->velocity();
            Run().walkSpeedSum += Vector2(v.x, v.z).magnitude();
            ++Run().walkSamples;
        }
    // From here on just shooters and fighters are handled: the rest have no fight to give up.
    if (_currentAIBehavior != AIBehavior::Shooting && _currentAIBehavior != AIBehavior::Fighting) return;
    EnemyAI* b = brain();
    const GameObject* player = PlayerObject();
    if (!b || !player) return;
    const Vector3 d = player->transform()->position() - transform()->position();
    // Measured on the ground plane, so a player high above or below does not count as far away.
    const float away = Vector2(d.x, d.z).magnitude();
    // The brain's current sight distance is the limit. AwakeSenses widens or narrows it when the
    // fight starts, and giving up restores the default for characters other than police.
    if (away > b->sightDistance) {
        PrintMessages("Late Update : " + std::to_string(away) + "    " + std::to_string(b->sightDistance));
        SetBehaviorToWandering();
    }
}

// Does its work once per behaviour change, on the first LateUpdate after the flag was reset.
void AIAdvanceController::AnimationLayerSetter() {
    if (layerWeightSetted) return;
    layerWeightSetted = true;
    AICharacterScriptsContainer* hub = Hub();
    // The animator receives the enum's number, so reordering the AIBehavior values changes which
    // animator state is chosen.
    if (hub && hub->animator) hub->animator->SetInteger("CurrentState", static_cast<int>(_currentAIBehavior));
    if (hub && hub->aICharacterMovementController &&
        hub->aICharacterMovementController->isActiveAndEnabled()) {
        // The movement and driving components keep a flag of the same kind. It has to be cleared
        // before the call, so that they treat their layers as not yet set.
        hub->aICharacterMovementController->layerWeightSetted = false;
        hub->aICharacterMovementController->AnimationLayerSetter();
    }
    if (hub && hub->aiDriveVehicle && hub->aiDriveVehicle->isActiveAndEnabled()) {
        hub->aiDriveVehicle->layerWeightSetted = false;
        hub->aiDriveVehicle->AnimationLayerSetter();
    }
}

// Decides how a character reacts to a hit or an alarm. The first argument tells a character that
// was hit itself from one that heard about it, which matters for the Public identity: the first
// fights back, the second runs.
void AIAdvanceController::AwakeSenses(bool ifHitItSElf, GameObject* target) {
    // Stamped before any decision, because the Hit overloads compare against it to limit how often
    // a run of hits wakes the senses.
    lastAISensesAwake = Time::time();
    switch (currentAIIdentity) {
        case AIIdentity::Police:
            // Forced, since an ordinary change is refused for characters whose default identity is
            // Police. For them the unforced change in the combat and shooting calls below then
            // leaves this value in place.
            SetSightDistance(policeMenSightDistance, true);
            break;
        case AIIdentity::Gaurd:
        case AIIdentity::Gangster:
            break;
        case AIIdentity::Public:
            if (ifHitItSElf) break;
            // A driver goes back to walking and gets a waypoint group first, because flight is
            // handled by the movement component, which is disabled while driving. The danger flag
            // is set now and again one second later.
            if (_currentAIBehavior == AIBehavior::Driving) {
                SetBehaviorToWandering();
                Find_Assign_NearestWayPointGroup();
                Invoke("AwakeSensesToRunAway", 1.0f);
            }
            AwakeSensesToRunAway();
            return;
    }
    // A character already in a fight keeps its present target.
    if (_currentAIBehavior == AIBehavior::Fighting || _currentAIBehavior == AIBehavior::Shooting) return;
    if (canShoot)
        AwakeSensesToShooting(target);
    else
        AwakeSensesToCombat(target);
}

void AIAdvanceController::AwakeSensesToShooting(GameObject* target) {
    SetSightDistance(distanceToAlertOthers, false);
    SetCurrentAIBehavior(AIBehavior::Shooting);
    // Without a target the character still changes to shooting, and the targets already set stay
    // as they are.
    if (!target) return;
    // Set after the behaviour, so that when the switch is immediate the shooting component and the
    // brain have finished their Init. Both get the same target: one as a transform, the other as
    // an object.
    if (AICharacterScriptsContainer* hub = Hub(); hub && hub->aIShootingController)
        hub->aIShootingController->target = target->transform();
    if (EnemyAI* b = brain()) b->target = target;
}

void AIAdvanceController::AwakeSensesToCombat(GameObject* target) {
    SetSightDistance(distanceToAlertOthers, false);
    SetCurrentAIBehavior(AIBehavior::Fighting);
    if (EnemyAI* b = brain(); b && target) b->target = target;
}

// Just raises a flag on the movement component; the behaviour value does not change. Also called
// by name through Invoke.
void AIAdvanceController::AwakeSensesToRunAway() {
    if (AICharacterScriptsContainer* hub = Hub(); hub && hub->aICharacterMovementController)
        hub->aICharacterMovementController->isInDanger = true;
}

// Ends a fight: default sight, wandering components, no target, and out of the enemy manager's
// list. Police keep their sight distance, because the change is not forced.
void AIAdvanceController::SetBehaviorToWandering() {
    PrintMessages("SetBehaviorToWandering");
    SetSightDistance(defaultSightDistance, false);
    SetCurrentAIBehavior(AIBehavior::Wandering);
    if (EnemyAI* b = brain()) b->target = nullptr;
    EnemyManager::RemoveEnemyFromList(gameObject());
}

// The node closest to the character among the first count entries. Null entries and colliders
// without a PedestrianNode are passed over, the first found wins a tie, and null means none was
// found.
GameObject* AIAdvanceController::NearestNode(const std::vector<Collider*>& colliders, int count) const {
    GameObject* best = nullptr;
    float bestDistance = Mathf::Infinity;
    const Vector3 at = transform()->position();
    for (int i = 0; i < std::min(count, static_cast<int>(colliders.size())); ++i) {
        Collider* c = colliders[static_cast<size_t>(i)];
        if (!c || !c->GetComponent<PedestrianNode>()) continue;
        const float d = Vector3::Distance(at, c->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = c->gameObject();
        }
    }
    return best;
}

void AIAdvanceController::Find_Assign_NearestWayPointGroup() {
    // The query writes into this buffer without allocating, so the buffer's size limits how many
    // colliders are found. Clearing it removes pointers from the last search.
    std::fill(aiPedestrianNodes.begin(), aiPedestrianNodes.end(), nullptr);
    const int layer = LayerMask::NameToLayer("PedestrianNode");
    // If the layer does not exist the search covers all layers; NearestNode still filters by
    // component.
    const int mask = layer >= 0 ? 1 << layer : ~0;
    const int n = Physics::OverlapSphereNonAlloc(transform()->position(), areaRadiusToGenerateHumanTrafficMax,
                                                 aiPedestrianNodes, mask, QueryTriggerInteraction::Collide);
    GameObject* node = NearestNode(aiPedestrianNodes, n);
    AICharacterScriptsContainer* hub = Hub();
    // When no node is in range the character keeps its old waypoint group.
    if (node && hub) hub->wayPointGroup = node->GetComponent<PedestrianNode>()->wayPointGroup;
}

void AIAdvanceController::AlertNearbyEnemies(float range, int targetLayer) {
    // Those alerted were not hit themselves, so the Public among them run instead of fighting.
    isSelfHit = false;
    GameObject* alarmTarget = nullptr;
    // Passes on this character's own target, so the others join the same fight; the player stands
    // in when there is none.
    if (EnemyAI* b = brain()) alarmTarget = b->target.get();
    if (!alarmTarget) alarmTarget = PlayerObject();
    AlertAround(transform()->position(), range, targetLayer, alarmTarget, isSelfHit, collidersToAlert,
                gameObject());
}

// Wakes the characters around a point while the number already engaged is below the area's limit.
// Beyond it, just the Public react, by running. The caller supplies the buffer, whose size bounds
// the colliders looked at.
void AIAdvanceController::AlertAround(Vector3 centre, float range, int layers, GameObject* target,
                                      bool isSelfHit, std::vector<Collider*>& buffer,
                                      const GameObject* except) {
    std::fill(buffer.begin(), buffer.end(), nullptr);
    const int n =
        Physics::OverlapSphereNonAlloc(centre, range, buffer, layers, QueryTriggerInteraction::Ignore);
    const auto* area = EnemyManagerController::Instance();
    // Without an area controller the cap is 0, so nobody is sent into a fight and the Public run.
    const int cap = area ? area->totalMaxEnemiesInArea : 0;
    std::vector<AIAdvanceController*> alerted;  // a character with several colliders wakes once
    for (int i = 0; i < n; ++i) {
        Collider* c = buffer[static_cast<size_t>(i)];
        if (!c) continue;
        Rigidbody* body = c->attachedRigidbody();
        // A collider may sit on a child object; its rigidbody leads to the object that is expected
        // to carry the hub.
        GameObject* other = body ? body->gameObject() : c->gameObject();
        auto* otherHub = other->GetComponent<AICharacterScriptsContainer>();
        if (!otherHub || other == except) continue;
        AIAdvanceController* ai = otherHub->aIAdvanceController.get();
        if (!ai || ai->isDead || std::find(alerted.begin(), alerted.end(), ai) != alerted.end()) continue;
        // A driver is skipped, not the end of the alarm: the characters beyond it still hear it.
        if (ai->currentAIBehavior() == AIBehavior::Driving) continue;
        alerted.push_back(ai);
        // Counted anew for each character, because one woken earlier in the loop may have joined
        // these lists. With a cap of 3 and 2 engaged, one that joins fills the last place, and the
        // next is not sent to fight.
        const int engaged = EnemyManager::LiveCount(EnemyManager::enemiesAttackingPlayer) +
                            EnemyManager::LiveCount(EnemyManager::enemiesWaitingToAttackPlayer);
        if (engaged < cap)
            ai->AwakeSenses(isSelfHit, target);
        else if (ai->currentAIIdentity == AIIdentity::Public)
            ai->AwakeSensesToRunAway();
    }
}

// Melee entry point. The damage object is handed on by move, so the values needed afterwards are
// read from it first.
void AIAdvanceController::Hit(DamageObject lastAttack, bool isDamageByPlayer) {
    EnemyActions* body = unit();
    const int damage = lastAttack.damage();
    // A blow that would kill ends, about one time in two, in the unit's stealth death instead: no
    // reaction, no floating text.
    if (body)
        if (const auto* health = gameObject()->GetComponent<HealthSystem>();
            health && damage >= health->CurrentHp && Random::Range(0, 100) > 50) {
            // The return skips the stagger and the waking of the senses as well; the unit handles
            // the rest.
            body->StealthHit(std::move(lastAttack), isDamageByPlayer);
            return;
        }
    // Recovery time and inflictor have to be read here, since the move into the unit's Hit below
    // may empty the object.
    const float recovery = lastAttack.hitRecoveryTime();
    GameObject* inflictor = lastAttack.inflictor.get();
    if (!inflictor && isDamageByPlayer) inflictor = PlayerObject();
    if (body) body->Hit(std::move(lastAttack), isDamageByPlayer);
    // Picks the overload taking a time and a target, which handles the stagger and the senses. It
    // runs after the unit has taken the damage, so it can see whether the blow killed.
    Hit(recovery, inflictor);
    if (isDamageByPlayer)
        if (auto* texts = DamageTextController::Instance())
            texts->ShowFloatingText("-" + std::to_string(damage),
                                    transform()->position() + Vector3(0, 1.5f, 0), Color::white());
}

// Entry point for hits given as a plain number, such as bullets. Health is reduced through the
// unit if there is one, otherwise directly on the health component.
void AIAdvanceController::Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, Vector3 pointOfHit,
                              bool doKnockBack) {
    AICharacterScriptsContainer* hub = Hub();
    // The stagger lasts a fixed 0.6 here, whatever the damage, unlike the melee path, where it
    // follows the attack's recovery time.
    if (hub && hub->aICharacterMovementController && hub->aICharacterMovementController->isActiveAndEnabled())
        hub->aICharacterMovementController->Hit(0.6f);
    if (EnemyActions* body = unit())
        body->Hit(damage, isDamageByPlayer, inflictor, "BulletHit", -1, pointOfHit, doKnockBack);
    else if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->SubstractHealth(damage, isDamageByPlayer);
    // Hits that follow within awakeAiSensesDeltaTime still do damage but do not choose a reaction
    // again.
    if (Time::time() > lastAISensesAwake + awakeAiSensesDeltaTime) AwakeSenses(true, inflictor);
    if (isDamageByPlayer)
        if (auto* texts = DamageTextController::Instance())
            texts->ShowFloatingText("-" + std::to_string(static_cast<int>(damage)),
                                    transform()->position() + Vector3(0, 1.5f, 0), Color::white());
}

void AIAdvanceController::Hit(float resetTime, GameObject* target) {
    AICharacterScriptsContainer* hub = Hub();
    // The movement component is held three times as long as the attack's recovery time: 0.2
    // becomes 0.6.
    if (hub && hub->aICharacterMovementController && hub->aICharacterMovementController->isActiveAndEnabled())
        hub->aICharacterMovementController->Hit(resetTime * 3.0f);
    // The blow just dealt may have killed the character, and the dead must not be woken into a new
    // behaviour.
    if (isDead) return;
    if (Time::time() > lastAISensesAwake + awakeAiSensesDeltaTime) AwakeSenses(true, target);
}

// Maps the direction of the bump to a value for the animator's HitIndex: 45 gives 12, -45 gives
// 11. Exactly 0 and anything from 100 outwards on either side give 13.
int AIAdvanceController::BumpHitIndex(float angle) {
    if (angle > 0.0f && angle < 100.0f) return 12;
    if (angle < 0.0f && angle > -100.0f) return 11;
    return 13;
}

// Plays a stagger if the unit's state is one of BumpedStates; in other states the bump is ignored.
// Without a target the trigger still fires, but the state stays as it was.
void AIAdvanceController::BumpedIntoCharacter(Transform* target, int hitIndexBumped) {
    if (std::find(BumpedStates.begin(), BumpedStates.end(), enemyState()) == BumpedStates.end()) return;
    AICharacterScriptsContainer* hub = Hub();
    UnitAnimator* animator = hub ? hub->unitAnimator.get() : gameObject()->GetComponent<UnitAnimator>();
    if (animator) animator->SetAnimatorTrigger("Hit");
    if (!target) {
        LumenDebugExtensions::LogDebug("Target GameObject is not assigned.", this);
        return;
    }
    // The angle from this character's forward direction to the other, signed around its up axis.
    const float angle = Vector3::SignedAngle(transform()->forward(),
                                             target->position() - transform()->position(), transform()->up());
    if (animator) {
        animator->SetAnimatorFloat("HitIndex", static_cast<float>(BumpHitIndex(angle)));
        animator->SetAnimatorFloat("HitIndexBumped", static_cast<float>(hitIndexBumped));
    }
    SetEnemyState(UNITSTATE::BumpedIntoCharacter);
    // Back on its feet once the stagger is over.
    Invoke("ReadyAfterBump", 0.6f);
}

void AIAdvanceController::ReadyAfterBump() {
    // Another state may have been set during the stagger. Going to IDLE from that one would cut it
    // short, so just the bump's own state is ended.
    if (enemyState() == UNITSTATE::BumpedIntoCharacter) SetEnemyState(UNITSTATE::IDLE);
}

// Turns a collision between two AI characters into a stagger for both. The wait time counts from
// the last collision accepted, whatever was hit, so touching a wall also starts it.
void AIAdvanceController::OnCollisionEnter(const Collision& collision) {
    if (Time::time() < lastCollisionTime + maxWaitTimeBetweenCollision) return;
    lastCollisionTime = Time::time();
    GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("Enemy")) return;
    auto* ai = other->GetComponent<AIAdvanceController>();
    if (!ai) return;
    // One draw, 0 or 1, is shared, so both characters get the same HitIndexBumped.
    const int b = Random::Range(0, 2);
    const auto bumpable = [](const AIAdvanceController* c) {
        return std::find(c->BumpedStates.begin(), c->BumpedStates.end(), c->enemyState()) !=
               c->BumpedStates.end();
    };
    // Both are tested before either is touched, so there is no half bump in which just one of them
    // staggers.
    if (!bumpable(this) || !bumpable(ai)) return;
    BumpedIntoCharacter(other->transform(), b);
    ai->BumpedIntoCharacter(transform(), b);
}

// Collects the ragdoll's bodies and colliders at first use, inactive children included. The
// attempt is made once per character: without a ragdoll root the lists stay empty and later calls
// do nothing.
void AIAdvanceController::GatherRagdollParts() {
    if (_partsGathered) return;
    _partsGathered = true;
    AICharacterScriptsContainer* hub = Hub();
    GameObject* root = hub ? hub->rootTransformFroRagdol.get() : nullptr;
    if (!root) return;
    for (Rigidbody* b : root->GetComponentsInChildren<Rigidbody>(true)) Rigidbodys.emplace_back(b);
    for (Collider* c : root->GetComponentsInChildren<Collider>(true)) Colliders.emplace_back(c);
}

// The argument works opposite to the name: true turns the ragdoll on, with bodies moved by physics
// and colliders enabled; false freezes it for animation.
void AIAdvanceController::DisableRagdoll(bool active) {
    GatherRagdollParts();
    for (const Ref<Rigidbody>& b : Rigidbodys)
        if (b) b->SetIsKinematic(!active);
    for (const Ref<Collider>& c : Colliders)
        if (c) c->SetEnabled(active);
}

// As above, true means go limp. Animation, movement and brain are switched against the ragdoll so
// that they do not drive the same bones, and in both cases InitAfterRagdoll is scheduled ten
// seconds on.
void AIAdvanceController::DisableRagdollComplete(bool active) {
    // Saved first, as InitAfterRagdoll brings this behaviour back.
    lastAiBehaviorBeforeRagdoll = _currentAIBehavior;
    AICharacterScriptsContainer* hub = Hub();
    if (hub) {
        SetOn(hub->unitAnimator, !active);
        SetOn(hub->animator, !active);
        if (hub->aIShootingController) hub->aIShootingController->PreDisable();
        if (hub->aICharacterMovementController) {
            hub->aICharacterMovementController->isInDanger = active;
            hub->aICharacterMovementController->SetEnabled(!active);
        }
        SetOn(hub->enemyAI, !active);
    }
    DisableRagdoll(active);
    Invoke("InitAfterRagdoll", 10.0f);
}

// Gets a character up again after a fall; one that died in the meantime stays down.
void AIAdvanceController::InitAfterRagdoll() {
    if (isDead) return;
    AICharacterScriptsContainer* hub = Hub();
    if (hub && hub->pelvisTransform) {
        Transform* pelvis = hub->pelvisTransform->transform();
        // The world position is read before the local one is zeroed, or the place where the body
        // came to rest would be lost. If the pelvis lies at (3, 0, 1), the character itself is
        // moved to (3, 0, 1).
        const Vector3 at = pelvis->position();
        pelvis->SetLocalPosition(Vector3::zero());
        transform()->SetPosition(at);
    }
    PrintMessages("lastAiBehaviorBeforeRagdoll");
    // Applying the behaviour also ends the ragdoll, through ReInitializeAfterDeath, and switches
    // the animators back on.
    SetCurrentAIBehavior(lastAiBehaviorBeforeRagdoll);
}

// False makes the main body kinematic and disables its capsule, as needed for drivers and the
// dead. The ragdoll's parts are handled separately in DisableRagdoll.
void AIAdvanceController::ComponentsStatus(bool active) {
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(!active);
    if (auto* capsule = gameObject()->GetComponent<CapsuleCollider>()) capsule->SetEnabled(active);
}

// Runs on every behaviour change, not just after a death: restores body, animators and layers, and
// freezes the ragdoll.
void AIAdvanceController::ReInitializeAfterDeath() {
    if (isDead) return;  // the dead stay down; a fresh character comes from the spawner
    layerWeightSetted = false;
    // A driver stays kinematic and without a capsule, so physics does not push it around inside
    // the vehicle.
    ComponentsStatus(_currentAIBehavior != AIBehavior::Driving);
    if (AICharacterScriptsContainer* hub = Hub()) {
        SetOn(hub->animator, true);
        SetOn(hub->unitAnimator, true);
    }
    DisableRagdoll(false);
}

// Gives the listed layers full weight and the others none; layer 0 is left alone. Returns true if
// no layer had to be switched off. With {2} listed and layer 1 still at weight 1, the first call
// returns false and the next one true.
bool AIAdvanceController::ApplyLayerRule(Animator* animator, int totalLayers,
                                         const std::vector<int>& layersToEnable) {
    bool settled = true;
    // Keeps the configured layer count from running past the layers the animator has.
    const int count = std::min(totalLayers, animator->layerCount());
    for (int i = 1; i < count; ++i) {
        if (std::find(layersToEnable.begin(), layersToEnable.end(), i) != layersToEnable.end()) {
            animator->SetLayerWeight(i, 1.0f);
        } else if (animator->GetLayerWeight(i) != 0.0f) {
            animator->SetLayerWeight(i, 0.0f);
            settled = false;
        }
    }
    return settled;
}

void AIAdvanceController::SetRigidbodyConstraints() {
    if (_currentAIBehavior != AIBehavior::Wandering && _currentAIBehavior != AIBehavior::Fighting) return;
    // Assigns the constraints instead of adding to them, so a frozen position axis is released
    // while rotation stays frozen.
    if (auto* body = gameObject()->GetComponent<Rigidbody>())
        body->constraints = RigidbodyConstraints::FreezeRotation;
}

void AIAdvanceController::TurnToTargetDirection(Vector3 direction, bool doForcefully, float turnSpeed) {
    AICharacterMovementController::TurnYaw(transform(), direction, doForcefully, turnSpeed);
}

// One infinite component is enough; GetRandomTargetPoint returns such a point when it finds
// nothing.
bool AIAdvanceController::IsPositiveInfinityFN(Vector3 p) {
    return p.x == Mathf::Infinity || p.y == Mathf::Infinity || p.z == Mathf::Infinity;
}

bool AIAdvanceController::IsNegativeInfinityFN(Vector3 p) {
    return p.x == -Mathf::Infinity || p.y == -Mathf::Infinity || p.z == -Mathf::Infinity;
}

// Draws a point in the level's bounds and moves it onto the nav mesh. All components are positive
// infinity when there is no game state, no usable size or no mesh nearby, so callers must test the
// result before using it.
Vector3 AIAdvanceController::GetRandomTargetPoint(int navMeshAreaMask) {
    const Vector3 none(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    auto* state = GameStateController::Instance();
    if (!state) return none;
    const BoundPoints b = state->GetBoundPoint();
    minBoundsPoint = b.minBoundsPoint;
    maxBoundsPoint = b.maxBoundsPoint;
    boundsSize = b.boundsSize;
    randomPoint = Vector3(Random::Range(minBoundsPoint.x, maxBoundsPoint.x),
                          Random::Range(minBoundsPoint.y, maxBoundsPoint.y),
                          Random::Range(minBoundsPoint.z, maxBoundsPoint.z));
    NavMeshHit hit;
    // The search radius is a hundredth of the bounds size: 500 gives 5. A size that is not finite
    // or not positive would make a useless radius and is refused first.
    if (!std::isfinite(boundsSize) || boundsSize <= 0.0f ||
        !NavMesh::SamplePosition(randomPoint, hit, boundsSize / 100.0f, navMeshAreaMask))
        return none;
    return hit.position;
}

void AIAdvanceController::PlaceOnNavMesh(int navMeshAreaMask) {
    destinationPosition = GetRandomTargetPoint(navMeshAreaMask);
    const Vector3 p = destinationPosition;
    // Catches the infinite point that means failure; the character then stays where it is.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    transform()->SetPosition(p);
}

// What is dropped depends on the behaviour at the moment of death, so this has to run while that
// value still stands.
void AIAdvanceController::DropLoot() {
    // Draws 0 to 30 drop nothing, so about 69 deaths in 100 go on to the choice below.
    if (Random::Range(0, 100) <= 30) return;
    const Vector3 at = transform()->position();
    EnemyAI* b = brain();
    if (_currentAIBehavior == AIBehavior::Fighting && b && b->combatWeaponAttackFlag) {
        auto* objects = GameObjectsContainer::Instance();
        if (objects && !objects->pickableWeaponsWithPointsList.empty()) {
            const auto& list = objects->pickableWeaponsWithPointsList;
            if (GameObject* weapon =
                    list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))].get())
                Object::Instantiate(weapon, at, Quaternion::identity());
        }
        // Leaves even when no weapon could be placed: an armed melee fighter drops no cash.
        return;
    }
    auto* pool = ObjectPool::Instance();
    // A drop the scene's pool does not hold is left out rather than logged as a fault of the death.
    const auto spawn = [pool](int index, Vector3 p) {
        if (pool && !pool->Copies(index).empty()) pool->Spawn(index, p, Quaternion::identity());
    };
    if (_currentAIBehavior == AIBehavior::Shooting) {
        // The upper bound is exclusive, so the + 1 lets the last index be drawn too.
        spawn(Random::Range(firstShooterDropPoolIndex, lastShooterDropPoolIndex + 1), at);
        return;
    }
    // 0 to 3 pieces of cash, so a death that passed the first draw can still leave none.
    const int c = Random::Range(0, 4);
    for (int i = 0; i < c; ++i) {
        Vector3 p = at;
        if (c != 1) {
            p.x += static_cast<float>(Random::Range((1 - c) / 2, (c - 1) / 2));
            p.z += static_cast<float>(Random::Range((1 - c) / 2, (c - 1) / 2));
        }
        spawn(cashDropPoolIndex, p);
    }
}

// Takes the character out of play for good. Loot and alarm come first, while behaviour and target
// are intact; then components are switched off, the ragdoll takes over, and the outside systems
// are told. A second call returns at once.
void AIAdvanceController::Death(bool isDeathByPlayer) {
    if (isDead) return;
    DropLoot();
    if (const auto* area = EnemyManagerController::Instance())
        AlertNearbyEnemies(distanceToAlertOthers, area->layerMaskToAlertNearbyEnemies);
    isDead = true;
    AICharacterScriptsContainer* hub = Hub();
    ComponentsStatus(false);
    if (hub) {
        SetOn(hub->unitAnimator, false);
        if (hub->animator) {
            hub->animator->applyRootMotion = false;
            // Off before the ragdoll starts, or the animator would keep writing the poses of the
            // bones that physics is to move.
            hub->animator->SetEnabled(false);
        }
        SetOn(hub->aICharacterMovementController, false);
        SetOn(hub->ragdollDataContainer, false);
        SetOn(hub->distanceFromPlayerController, false);
        if (hub->aIShootingController) hub->aIShootingController->PreDisable();
    }
    if (auto* tm = TimeManager::Instance()) {
        const auto* objects = GameObjectsContainer::Instance();
        const bool shooting =
            objects && objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::TPShootingMode;
        tm->DoSlowmotion(shooting ? 0.5f : 5.0f);
    }
    // True turns the ragdoll on. It must come before the push below, because a kinematic body does
    // not respond to forces.
    DisableRagdoll(true);
    if (hub && hub->pelvisTransform)
        if (auto* pelvis = hub->pelvisTransform->GetComponent<Rigidbody>()) {
            Vector3 push;
            if (isDeathByStealthAttack) {
                push = -hub->pelvisTransform->transform()->forward().normalized() * 50.0f;
            } else if (const GameObject* player = PlayerObject()) {
                // Away from the player and slightly up: with the character straight along x from
                // the player, (1, 0, 0) becomes (50, 10, 0).
                push = ((transform()->position() - player->transform()->position()).normalized() +
                        Vector3(0, 0.2f, 0)) *
                       50.0f;
            }
            // VelocityChange ignores mass, so the push sets the same speed change for light and
            // heavy characters.
            pelvis->AddForce(push, ForceMode::VelocityChange);
        }
    GlobalAudioPlayer::PlaySFXAtPosition(CompareTag("Player") ? "PlayerDeath" : "DeathPublic",
                                         transform()->position());
    if (EnemyAI* b = brain()) b->Death();
    if (hub && hub->enemyAI) hub->enemyAI->SetEnabled(false);
    if (hub && hub->shadowTransform) hub->shadowTransform->SetActive(false);
    if (auto* chase = PoliceChaseController::Instance()) {
        // A fallen policeman is reported whoever killed him, while the kill count below goes up
        // just for deaths caused by the player.
        if (currentAIIdentity == AIIdentity::Police) chase->OnPoliceManDown(gameObject());
        if (isDeathByPlayer) chase->OnKillCallBack(OnDeathKillCountToAdd);
    }
    Invoke("RemoveCorpse", kCorpseSeconds);
}

// The body lies for a while; then the distance watcher does the pool's and the chase's bookkeeping and the
// character goes.
void AIAdvanceController::RemoveCorpse() {
    // Death has disabled the watcher, but its methods can still be called. It has to do its work
    // before the object is destroyed.
    if (AICharacterScriptsContainer* hub = Hub())
        if (DistanceFromPlayerController* watch = hub->distanceFromPlayerController.get())
            watch->DisableAICharacter(false);
    Object::Destroy(gameObject());
}

// Registers the class by name when the program's static objects are built. The strings passed to
// Invoke in this class match method names listed here, so a renamed method needs both changed.
static Registrar reg([] {
    using C = AIAdvanceController;
    Class<C, Behaviour>("AIAdvanceController")
        .Field("defaultAIIdentity", &C::defaultAIIdentity)
        .Field("currentAIIdentity", &C::currentAIIdentity)
        .Field("_currentAIBehavior", &C::_currentAIBehavior)
        .Field("canPullOutPlayerOutOfVehicle", &C::canPullOutPlayerOutOfVehicle)
        .Field("willPlayerBustedOnPullingOutFromVehicle", &C::willPlayerBustedOnPullingOutFromVehicle)
        .Field("doDebug", &C::doDebug)
        .Field("chooseCharacterStyleRandom", &C::chooseCharacterStyleRandom)
        .Field("characterStyle", &C::characterStyle)
        .Field("totalAICharacterStyles", &C::totalAICharacterStyles)
        .Field("awakeAISensesOnStart", &C::awakeAISensesOnStart)
        .Field("BumpedStates", &C::BumpedStates)
        .Field("maxWaitTimeBetweenCollision", &C::maxWaitTimeBetweenCollision)
        .Field("awakeAiSensesDeltaTime", &C::awakeAiSensesDeltaTime)
        .Field("canShoot", &C::canShoot)
        .Field("chancesToSpawnWithGadget", &C::chancesToSpawnWithGadget)
        .Field("OnDeathKillCountToAdd", &C::OnDeathKillCountToAdd)
        .Field("distanceToAlertOthers", &C::distanceToAlertOthers)
        .Field("policeMenSightDistance", &C::policeMenSightDistance)
        .Field("areaRadiusToGenerateHumanTrafficMax", &C::areaRadiusToGenerateHumanTrafficMax)
        .Field("totalNumberOfLayers", &C::totalNumberOfLayers)
        .Field("cashDropPoolIndex", &C::cashDropPoolIndex)
        .Field("firstShooterDropPoolIndex", &C::firstShooterDropPoolIndex)
        .Field("lastShooterDropPoolIndex", &C::lastShooterDropPoolIndex)
        .Method("Death", &C::Death)
        .Method("AwakeSensesToRunAway", &C::AwakeSensesToRunAway)
        .Method("InitAfterRagdoll", &C::InitAfterRagdoll)
        .Method("RemoveCorpse", &C::RemoveCorpse)
        .Method("ReadyAfterBump", &C::ReadyAfterBump)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // Reports a value out of range without altering it; the clamping happens in
            // GadgetDrawn.
            const auto* c = static_cast<const C*>(o);
            if (c->chancesToSpawnWithGadget < 0 || c->chancesToSpawnWithGadget > 100)
                problems.push_back("chancesToSpawnWithGadget " + std::to_string(c->chancesToSpawnWithGadget) +
                                   " is outside 0..100 (it is clamped)");
        });
});

}  // namespace game
