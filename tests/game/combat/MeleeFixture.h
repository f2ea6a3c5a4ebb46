#pragma once
// A flat yard with a player fighter and target dummies, built in code: the player carries the real
// locomotion (for the ground check) and combat, the dummies the AI hub's fields as the shipped dummy does.
// No animator: tests fire the hit frame (CheckForHit) and the end of an action (Ready) themselves.
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/damage/DamageObject.h"
#include "game/combat/damage/DamageObject_DC.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/TargetsController.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

namespace melee_testing {

using namespace game;

class MeleeTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        enemyLayer = LayerMask::NameToLayer("Enemy");
        propLayer = LayerMask::NameToLayer("DestroyableObject");
        slippery = std::make_unique<PhysicMaterial>();
        slippery->dynamicFriction = slippery->staticFriction = 0.0f;
        slippery->frictionCombine = PhysicMaterialCombine::Minimum;
        auto* ground = new GameObject("Ground");
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
    }
    void TearDown() override {
        InputsHandler::isDefendKeyDown = false;
        descriptions.clear();
        GameTest::TearDown();
        slippery.reset();
    }

    /// An attack description kept alive by the fixture.
    DamageObject Attack(const std::string& trigger, int damage, float index = 1, float duration = 0.5f) {
        auto d = std::make_unique<DamageObject_DC>();
        d->animTrigger = trigger;
        d->animTriggerIndex = static_cast<int>(index);
        d->damage = damage;
        d->duration = duration;
        d->comboResetTime = 0.5f;
        d->CollSize = 1.0f;
        d->collDistance = 0.9f;
        d->collHeight = 1.0f;
        DamageObject r;
        r.damageObject_DC = d.get();
        descriptions.push_back(std::move(d));
        return r;
    }
    DamageObject_DC* Description(const DamageObject& r) { return r.damageObject_DC.get(); }

    /// The player at `at` facing +z with punch combo {P1 5, P2 6, P3 10}, kicks {K1 8, K2 9, K3 14},
    /// ground punch 7 / kick 8, running punch 12, jump kick 12; fixed combo choice. `setup` runs before it
    /// wakes.
    template <class Setup>
    PlayerCombat* MakePlayer(Vector3 at, Setup setup) {
        auto* go = new GameObject("Player");
        go->SetActive(false);
        go->tag = "Player";
        go->layer = LayerMask::NameToLayer("Player");
        go->transform()->SetPosition(at);
        body = go->AddComponent<Rigidbody>();
        body->mass = 70;
        body->constraints = RigidbodyConstraints::FreezeRotation;
        auto* capsule = testing_support::AddPersonCapsule(go);
        capsule->material = slippery.get();
        state = go->AddComponent<UnitState>();
        unit = go->AddComponent<UnitAnimator>();
        unit->isplayer = true;
        health = go->AddComponent<HealthSystem>();
        health->MaxHp = health->CurrentHp = 100;
        hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        advance = go->AddComponent<PlayerAdvanceController>();
        movement = go->AddComponent<PlayerMovement>();
        combat = go->AddComponent<PlayerCombat>();
        targets = go->AddComponent<TargetsController>();
        hub->_rigidBody = body;
        hub->capsuleCollider = capsule;
        hub->unitState = state;
        hub->unitAnimator = unit;
        hub->healthSystem = health;
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        hub->playerCombat = combat;
        combat->targetLayer = 1 << enemyLayer;
        combat->breakableTargetLayer = 1 << propLayer;
        combat->doUpdateComboRandomly = false;
        combat->currentlyUnlockCombos = {0};
        combat->PunchCombos = {
            Combo{"Test", 0, {Attack("Punch", 5, 1), Attack("Punch", 6, 2), Attack("Punch", 10, 3)}}};
        combat->KickCombo = {Attack("Kick", 8, 1), Attack("Kick", 9, 2), Attack("Kick", 14, 3)};
        combat->GroundPunchData = Attack("GroundPunch", 7);
        Description(combat->GroundPunchData)->isGroundAttack = true;
        combat->GroundKickData = Attack("GroundKick", 8);
        Description(combat->GroundKickData)->isGroundAttack = true;
        combat->RunningPunch = Attack("RunningPunch", 12);
        combat->JumpKickData = Attack("JumpKick", 12);
        setup(*combat);
        go->SetActive(true);
        return combat;
    }
    PlayerCombat* MakePlayer(Vector3 at = Vector3::zero()) {
        return MakePlayer(at, [](PlayerCombat&) {});
    }

    /// A dummy as the shipped template has it: kinematic body, capsule, Enemy tag and layer, AI hub with
    /// health store and unit state, EnemyAI, TargetDummy. `extraColliders` adds child box colliders.
    GameObject* Dummy(Vector3 at, UNITSTATE s = UNITSTATE::IDLE, int extraColliders = 0) {
        auto* go = new GameObject("Dummy");
        go->SetActive(false);
        go->tag = "Enemy";
        go->layer = enemyLayer;
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        testing_support::AddPersonCapsule(go);
        go->AddComponent<UnitState>()->currentState = s;
        auto* h = go->AddComponent<HealthSystem>();
        h->MaxHp = h->CurrentHp = 100;
        go->AddComponent<EnemyAI>();
        go->AddComponent<TargetDummy>();
        auto* aiHub = go->AddComponent<AICharacterScriptsContainer>();
        aiHub->healthSystem = h;
        aiHub->_rigidBody = rb;
        for (int i = 0; i < extraColliders; ++i) {
            auto* part = new GameObject("Part");
            part->layer = enemyLayer;
            part->transform()->SetParent(go->transform(), false);
            part->transform()->SetLocalPosition(Vector3(0, 0.6f + 0.4f * static_cast<float>(i), 0));
            part->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.3f, 0.5f);
        }
        go->SetActive(true);
        return go;
    }
    static int Health(GameObject* dummy) { return dummy->GetComponent<HealthSystem>()->CurrentHp; }
    static int Hits(GameObject* dummy) { return dummy->GetComponent<TargetDummy>()->hitsTaken; }

    /// A button press as the input hub raises it.
    void Press(const char* action) { InputsHandler::OnInputEvent.Invoke(action, BUTTONSTATE::PRESS); }
    /// The hit frame and the end of the current action, as the attack state's clip and behaviour give them.
    void HitFrameAndReady() {
        combat->CheckForHit();
        combat->Ready();
    }
    UNITSTATE State() const { return state->currentState; }
    const DamageObject_DC* Playing() const { return combat->lastAttack.damageObject_DC.get(); }
    /// Faces the player along `forward` (about the vertical axis).
    void Face(Vector3 forward) {
        const Quaternion q = Quaternion::LookRotation(forward);
        combat->transform()->SetRotation(q);
        body->SetRotation(q);
    }

    int enemyLayer = 0, propLayer = 0;
    std::unique_ptr<PhysicMaterial> slippery;
    std::vector<std::unique_ptr<DamageObject_DC>> descriptions;
    PlayerCombat* combat = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
    TargetsController* targets = nullptr;
    UnitState* state = nullptr;
    UnitAnimator* unit = nullptr;
    HealthSystem* health = nullptr;
    Rigidbody* body = nullptr;
};

}  // namespace melee_testing
