#include "game/ai/enemies/EnemyAI.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/enemies/EnemyManager.h"

namespace game {

void EnemyAI::Start() {
    EnemyActions::Start();
    // A character's hub takes the brain up (Init) when it fights or shoots; a bare brain starts itself.
    if (!gameObject()->GetComponent<AIAdvanceController>()) Init();
}

void EnemyAI::Init() {
    if (_isDead) {
        StopAllCoroutines();
        CancelInvoke();
        SetEnemyState(UNITSTATE::IDLE);
        StandStill();
    }
    _isDead = false;
    enableAI = true;
    targetSpotted = false;
    EnemyManager::Register(gameObject());
    if (randomizeValues) SetRandomValues();
    OnStart(false);
    if (PickRandomAttack && !PunchCombos.empty())
        currentCombatComboListIndex = Random::Range(0, static_cast<int>(PunchCombos.size()));
}

void EnemyAI::Death() {
    if (_isDead) return;
    _isDead = true;
    enableAI = false;
    StopAllCoroutines();
    CancelInvoke();
    StandStill();
    EnemyManager::RemoveEnemyFromList(gameObject());
    Trigger("Death");
    SetEnemyState(UNITSTATE::DEATH);
    DestroyUnit();
}

float EnemyAI::GetDistanceToObject(const GameObject* other) {
    distanceToTarget = other ? other->transform()->position() - transform()->position() : Vector3::zero();
    distance = Vector2(distanceToTarget.x, distanceToTarget.z).magnitude();
    return distance;
}

RANGE EnemyAI::GetDistanceToTarget(const GameObject* other) {
    if (!other) return RANGE::FARRANGE;
    GetDistanceToObject(other);
    // The first matching band wins: the close band runs up to the medium distance, the medium band from the
    // close distance up to the far one.
    if (distance <= attackRangeDistance) return RANGE::ATTACKRANGE;
    if (distance < midRangeDistance) return RANGE::CLOSERANGE;
    if (distance > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

void EnemyAI::Update() {
    IsGrounded();
    if (isWanderingBeforeNextAttack && Time::time() - lastWanderActionTimeInAttack > 0.3f)
        isWanderingBeforeNextAttack = false;
    if (target && !target->activeInHierarchy()) {
        GameObject* player = GameObject::FindWithTag("Player");
        target = target->CompareTag("Player") && player && player != target.get() ? player : nullptr;
    }
    if (!target || !enableAI || _isDead) {
        // Nothing to fight: stand ready (once, not a fresh "Idle" every frame).
        if (!_isDead && InStates(ActiveAIStates, enemyState()) && enemyState() != UNITSTATE::IDLE) Ready();
        return;
    }
    range = GetDistanceToTarget(target);
    if (isWanderingBeforeNextAttack) return;
    if (!InStates(ActiveAIStates, enemyState()) || !targetSpotted) {
        if (!targetSpotted && sightDistance > distanceToTarget.magnitude()) {
            targetSpotted = true;
            // A character's hub asked for its role when it woke; a bare brain asks itself.
            if (!gameObject()->GetComponent<AIAdvanceController>())
                EnemyManager::SetEnemyTactics(gameObject());
        }
        return;
    }
    if (HubShooting())
        AIShooting();
    else
        AICombat();
}

bool EnemyAI::HubShooting() const {
    const auto* hub = gameObject()->GetComponent<AIAdvanceController>();
    return hub && hub->currentAIBehavior() == AIBehavior::Shooting;
}

float EnemyAI::EntryDuration() {
    const Combo* combo = currentCombo();
    if (!combo || combo->hitsList.empty()) return currentShooterWeapon.duration();
    const int i = std::clamp(combo->currentHitIndex, 0, static_cast<int>(combo->hitsList.size()) - 1);
    return combo->hitsList[static_cast<size_t>(i)].duration();
}

void EnemyAI::AIShooting() {
    TurnToTargetDirection(target->transform()->position() - transform()->position());
    const bool wandering = isWanderingBeforeNextAttack;
    if (range != RANGE::ATTACKRANGE && !wandering) {
        KeepTacticDistance();
        return;
    }
    if (!wandering && Time::time() - lastWanderActionTimeInAttack > 5.0f && isActiveAndEnabled())
        StartCoroutine(WanderingBeforeNextShoot());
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
    const bool midCombo = hasBlows && combo->currentHitIndex != 0;
    float entryDuration = 0.0f;
    if (hasBlows) {
        const int i = std::clamp(combo->currentHitIndex, 0, static_cast<int>(combo->hitsList.size()) - 1);
        entryDuration = combo->hitsList[static_cast<size_t>(i)].duration();
    }
    const float since = Time::time() - lastAttackTime;
    if (since > entryDuration) canHitNow = true;
    if (since > comboAttackInterval || midCombo) {
        if (canHitNow)
            ATTACK();
        else
            Ready();
    } else if (!isWanderingBeforeNextAttack) {
        StartCoroutine(WanderingBeforeNextAttack());
    }
}

static Registrar reg([] {
    Class<EnemyAI, EnemyActions>("EnemyAI")
        .Field("enableAI", &EnemyAI::enableAI)
        .Field("ActiveAIStates", &EnemyAI::ActiveAIStates)
        .Method("Init", &EnemyAI::Init)
        .Method("Death", &EnemyAI::Death);
});

}  // namespace game
