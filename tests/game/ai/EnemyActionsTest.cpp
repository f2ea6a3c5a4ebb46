// The enemy's fighting body: combo chains and their guards, the hit box against a target with several
// colliders and against a turned unit, evade odds, ground hits, lethal and negative blows, and the
// roles a blow reshuffles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

class EnemyActionsTest : public game_testing::EnemyTest {
protected:
    /// A fighter with a health store and the AI hub that takes its blows.
    EnemyAI* Fighter(Vector3 at, int hp = 20) {
        EnemyAI* u = Unit("Fighter", at);
        auto* health = u->gameObject()->AddComponent<HealthSystem>();
        health->MaxHp = health->CurrentHp = hp;
        u->gameObject()->AddComponent<UnitState>();
        u->gameObject()->AddComponent<AIAdvanceController>();
        Step(1);
        return u;
    }
    static int Hp(EnemyAI* u) { return u->gameObject()->GetComponent<HealthSystem>()->CurrentHp; }
    static UNITSTATE State(EnemyAI* u) { return u->enemyState(); }
};

TEST_F(EnemyActionsTest, AnOrderedComboPlaysEachBlowAndChecksTheNextOne) {
    EnemyAI* u = Fighter({0, 0, 2});
    u->PunchCombos.push_back({"Punches", 0, {Blow("P1", 1), Blow("P2", 2), Blow("P3", 3)}});
    u->ATTACK();
    EXPECT_EQ(State(u), UNITSTATE::ATTACK);
    EXPECT_EQ(u->lastAttack.animTrigger(), "P2");
    EXPECT_EQ(u->lastAttack.inflictor.get(), u->gameObject());
    u->ATTACK();
    u->ATTACK();
    EXPECT_EQ(u->lastAttack.animTrigger(), "P1");  // the third plays entry 2 and stores entry 0
    // Ready comes after the stored blow's duration.
    Step(40);
    EXPECT_EQ(State(u), UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, AComboIndexOrAListThatDoesNotFitAttacksNothing) {
    EnemyAI* u = Fighter({0, 0, 2});
    u->PunchCombos.push_back({"Punches", 5, {Blow("P1", 1)}});
    u->WeaponCombos.push_back({"Empty", 0, {}});
    struct Case {
        const char* name;
        int index;
        bool weapons;
        bool attacks;
    };
    for (Case c :
         {Case{"index past the punch combos", 1, false, false}, Case{"empty weapon combo", 0, true, false},
          Case{"negative index", -1, false, false}, Case{"stale hit index", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        u->SetEnemyState(UNITSTATE::IDLE);
        u->currentCombatComboListIndex = c.index;
        u->combatWeaponAttackFlag = c.weapons;
        u->ATTACK();
        EXPECT_EQ(State(u) == UNITSTATE::ATTACK, c.attacks);
    }
}

TEST_F(EnemyActionsTest, AJumpingPlayerIsAttackedOnlyByAirborneAttackers) {
    EnemyAI* u = Fighter({0, 0, 2});
    u->PunchCombos.push_back({"Punches", 0, {Blow("P1", 1)}});
    u->target = player;
    player->AddComponent<PlayerMovement>()->jumpInProgress = true;
    u->ATTACK();
    EXPECT_EQ(State(u), UNITSTATE::IDLE);
    u->AttackPlayerAirborne = true;
    u->ATTACK();
    EXPECT_EQ(State(u), UNITSTATE::ATTACK);
}

TEST_F(EnemyActionsTest, OneSwingHitsEachReceiverOnceAndTheBoxTurnsWithTheUnit) {
    EnemyAI* u = Fighter({0, 0, 0});
    // A target with a body and two colliders (its own and a child's), one metre in front of the unit.
    auto* target = new GameObject("Target");
    target->transform()->SetPosition({0, 0, 1.2f});
    auto* body = target->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetIsKinematic(true);
    target->AddComponent<CapsuleCollider>()->center = Vector3(0, 0.9f, 0);
    auto* arm = new GameObject("Arm");
    arm->transform()->SetParent(target->transform(), false);
    arm->transform()->SetLocalPosition({0, 1, 0});
    arm->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
    target->AddComponent<HealthSystem>()->CurrentHp = 100;
    auto* counter = target->AddComponent<TargetDummy>();
    Step(1);

    u->lastAttack = Blow("P1", 1);
    u->CheckForHit();
    EXPECT_EQ(counter->hitsTaken, 1);

    // Turned to face +x, the unit's blow no longer reaches what is in front of its old facing...
    u->TurnToTargetDirection({1, 0, 0});
    Step(1);
    u->CheckForHit();
    EXPECT_EQ(counter->hitsTaken, 1);
    // ...and a wide, shallow swing reaches a target off to the side of its new facing, which a box left
    // unturned (narrow across x) would miss.
    target->transform()->SetPosition({1, 0, 1.2f});
    Step(1);
    descriptions.back()->CollSize = 3.0f;
    u->hitZRange = 0.4f;
    u->CheckForHit();
    EXPECT_EQ(counter->hitsTaken, 2);
}

TEST_F(EnemyActionsTest, TurningKeepsTheRotationForAZeroDirectionAndStaysUpright) {
    EnemyAI* u = Fighter({0, 0, 0});
    u->TurnToTargetDirection({1, 0, 0});
    const Quaternion facing = u->transform()->rotation();
    u->TurnToTargetDirection({0, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(facing, u->transform()->rotation()), 0.0f, 1e-3f);
    u->TurnToTargetDirection({0, 5, 1});  // a target high above: the unit only turns about the vertical
    const Vector3 f = u->transform()->forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-4f);
    EXPECT_NEAR(f.z, 1.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(MathExtentions::YawOnly(Quaternion::Euler(90, 0, 0), facing), facing), 0.0f,
                1e-3f);
}

TEST_F(EnemyActionsTest, ASmoothTurnGetsThereOverAFewStepsAndStaysUpright) {
    EnemyAI* u = Unit("Turner", {0, 0, 0});
    u->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    u->TurnToTargetDirection({1, 0, 0}, false);
    const float first = u->transform()->eulerAngles().y;
    EXPECT_GT(first, 1.0f);
    EXPECT_LT(first, 89.0f) << "one step is not all the way";
    for (int i = 0; i < 20; ++i) u->TurnToTargetDirection({1, 0.5f, 0}, false);
    EXPECT_NEAR(u->transform()->eulerAngles().y, 90.0f, 0.5f);
    EXPECT_NEAR(u->transform()->up().y, 1.0f, 1e-4f);
}

TEST_F(EnemyActionsTest, EvadeOddsAndTheDefenceOverride) {
    EnemyAI* u = Fighter({0, 0, 2}, 1000);
    u->defendChance = 100;
    DamageObject blow = Blow("P1", 1);
    u->gameObject()->GetComponent<AIAdvanceController>()->Hit(blow, true);
    EXPECT_EQ(State(u), UNITSTATE::DEFEND);
    EXPECT_EQ(Hp(u), 1000);
    // Defending is a defendable state: the next blow is evaded too.
    u->gameObject()->GetComponent<AIAdvanceController>()->Hit(blow, true);
    EXPECT_EQ(Hp(u), 1000);
    descriptions.back()->DefenceOverride = true;
    u->SetEnemyState(UNITSTATE::IDLE);
    u->Hit(blow, true);
    EXPECT_EQ(State(u), UNITSTATE::HIT);
    EXPECT_EQ(Hp(u), 999);
    // Never evading: every blow lands.
    u->defendChance = 0;
    descriptions.back()->DefenceOverride = false;
    int landed = 0;
    for (int i = 0; i < 20; ++i) {
        u->SetEnemyState(UNITSTATE::IDLE);
        const int before = Hp(u);
        u->Hit(blow, true);
        landed += Hp(u) < before;
    }
    EXPECT_EQ(landed, 20);
}

TEST_F(EnemyActionsTest, AfterAnEvadeOrABlockTheUnitIsReadyAgainAndTakesBlows) {
    // DEFEND takes neither blows nor decisions, so a unit left in it would be out of the fight for good.
    for (bool evade : {true, false}) {
        SCOPED_TRACE(evade ? "evade" : "block");
        EnemyAI* u = Fighter({0, 0, 2}, 100);
        u->defendChance = evade ? 100.0f : 0.0f;
        if (evade)
            u->Hit(Blow("P1", 1), true);
        else
            u->Defend();
        EXPECT_EQ(State(u), UNITSTATE::DEFEND);
        Step(36);  // 0.6 s
        EXPECT_EQ(State(u), UNITSTATE::IDLE);
        u->defendChance = 0.0f;
        u->Hit(Blow("P1", 1), true);
        EXPECT_EQ(Hp(u), 99);
    }
}

TEST_F(EnemyActionsTest, OnTheGroundOnlyGroundAttacksLandAndTheyMakeAGroundHit) {
    EnemyAI* u = Fighter({0, 0, 2});
    u->SetEnemyState(UNITSTATE::KNOCKDOWNGROUNDED);
    DamageObject punch = Blow("P1", 2);
    u->Hit(punch, true);
    EXPECT_EQ(Hp(u), 20);
    EXPECT_EQ(State(u), UNITSTATE::KNOCKDOWNGROUNDED);
    DamageObject stomp = Blow("Stomp", 3);
    descriptions.back()->isGroundAttack = true;
    u->Hit(stomp, true);
    EXPECT_EQ(Hp(u), 17);
    EXPECT_EQ(State(u), UNITSTATE::GROUNDHIT);
    u->Hit(stomp, true);  // still on the ground: a second ground blow lands
    EXPECT_EQ(Hp(u), 14);
    Step(120);  // recovery, then standing up
    EXPECT_EQ(State(u), UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, ALethalBlowKillsWithoutAReactionAndANegativeOverrideDoesNotHeal) {
    EnemyAI* u = Fighter({0, 0, 2}, 5);
    DamageObject heal = Blow("P1", 1);
    heal.SetDamage(-4);
    u->Hit(heal, true);
    EXPECT_EQ(Hp(u), 5);
    DamageObject lethal = Blow("P1", 5);
    u->SetEnemyState(UNITSTATE::IDLE);
    u->Hit(lethal, true);
    EXPECT_EQ(Hp(u), 0);
    EXPECT_NE(State(u), UNITSTATE::HIT);
    EXPECT_TRUE(u->unitDead());
    EXPECT_EQ(EnemyManager::kills(), 1);
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    // The body is removed after ten seconds.
    Ref<GameObject> body = u->gameObject();
    Step(590);
    EXPECT_TRUE(body);
    Step(20);
    EXPECT_FALSE(body);
}

TEST_F(EnemyActionsTest, ABlowOnADistanceKeeperMakesItEngage) {
    EnemyAI* keeper = Fighter({0, 0, 3});
    EnemyAI* other = Fighter({0, 0, 2});
    EnemyManager::getActiveEnemies();
    keeper->enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    keeper->Hit(Blow("P1", 1), true);
    EXPECT_EQ(keeper->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_EQ(other->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

TEST_F(EnemyActionsTest, AKnockDownThrowsLandsLiesThenStandsAndWaitsItsTurn) {
    auto* ground = new GameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
    EnemyAI* u = Fighter({0, 0, 2}, 100);
    auto* body = u->gameObject()->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotation;
    u->gameObject()->AddComponent<CapsuleCollider>()->center = Vector3(0, 1, 0);
    u->KnockdownTimeout = 0.5f;
    u->standUpTime = 0.4f;
    // Attackers full and one unit waiting: the unit that stands up gives its place.
    EnemyAI* others[3] = {Fighter({3, 0, 3}), Fighter({-3, 0, 3}), Fighter({0, 0, 6})};
    EnemyManager::AddEnemyToAttackingList(u->gameObject());
    EnemyManager::AddEnemyToAttackingList(others[0]->gameObject());
    EnemyManager::AddEnemyToAttackingList(others[1]->gameObject());
    EnemyManager::AddEnemyToWaitingList(others[2]->gameObject());
    Step(10);

    DamageObject kick = Blow("Kick", 1);
    descriptions.back()->knockDown = true;
    descriptions.back()->knockBackForce = 2.0f;
    u->Hit(kick, true);
    EXPECT_EQ(State(u), UNITSTATE::KNOCKDOWN);
    u->Hit(Blow("P1", 1), true);  // in the air no blow lands
    EXPECT_EQ(Hp(u), 99);

    float highest = 0.0f;
    int groundedAt = -1, standingAt = -1, idleAt = -1;
    for (int frame = 0; frame < 300 && idleAt < 0; ++frame) {
        Step(1);
        highest = std::max(highest, u->transform()->position().y);
        const UNITSTATE s = State(u);
        if (s == UNITSTATE::KNOCKDOWNGROUNDED && groundedAt < 0) groundedAt = frame;
        if (s == UNITSTATE::STANDUP && standingAt < 0) standingAt = frame;
        if (s == UNITSTATE::IDLE && standingAt >= 0) idleAt = frame;
    }
    EXPECT_GT(highest, 0.2f);
    ASSERT_GE(groundedAt, 0);
    // Lying: about half a second of slide, then the timeout; standing up takes standUpTime.
    EXPECT_GE(standingAt - groundedAt, 50);
    EXPECT_GE(idleAt - standingAt, 20);
    EXPECT_FALSE(game_testing::In(EnemyManager::enemiesAttackingPlayer, u->gameObject()));
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesWaitingToAttackPlayer, u->gameObject()));
    EXPECT_TRUE(game_testing::In(EnemyManager::enemiesAttackingPlayer, others[2]->gameObject()));
    EXPECT_GT(u->transform()->position().z, 2.1f);  // thrown away from the player at the origin
}

TEST_F(EnemyActionsTest, GunHitsAlwaysLandAndReactByState) {
    struct Case {
        UNITSTATE before;
        bool knockBack;
        UNITSTATE after;
    };
    for (Case c :
         {Case{UNITSTATE::IDLE, false, UNITSTATE::HIT}, Case{UNITSTATE::DEFEND, false, UNITSTATE::DEFEND},
          Case{UNITSTATE::KNOCKDOWNGROUNDED, false, UNITSTATE::GROUNDHIT},
          Case{UNITSTATE::IDLE, true, UNITSTATE::IDLE}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        EnemyAI* u = Fighter({0, 0, 2});
        u->defendChance = 100;  // bullets are never evaded
        u->SetEnemyState(c.before);
        u->Hit(3.9f, true, player, "", 2, Vector3(), c.knockBack);
        EXPECT_EQ(Hp(u), 17);
        EXPECT_EQ(State(u), c.after);
        u->Hit(-5.0f, true, player, "", 2, Vector3(), false);
        EXPECT_EQ(Hp(u), 17);  // no healing bullet
    }
}

TEST_F(EnemyActionsTest, AStealthKillWalksUpStandsInFrontAndDiesWhenTheAnimationEnds) {
    auto* playerState = player->AddComponent<UnitState>();
    EnemyAI* u = Fighter({0, 0, 2.5f}, 30);
    u->StealthHit(Blow("P1", 30), true);
    Step(1);
    EXPECT_EQ(State(u), UNITSTATE::DEATH);
    EXPECT_EQ(playerState->currentState, UNITSTATE::PUNCH);
    EXPECT_EQ(Hp(u), 30) << "the stealth blow itself does no damage";
    Step(90);  // 0.9 m at a metre a second, then the unit stands in front of the player
    EXPECT_NEAR(u->transform()->position().z, 1.6f, 1e-3f);
    EXPECT_NEAR(u->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(u->gameObject()->GetComponent<Rigidbody>() == nullptr ||
                u->gameObject()->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(Hp(u), 30);
    EXPECT_FALSE(u->unitDead());
    u->StealthDeathCallBack();  // the stealth animation's end event
    EXPECT_EQ(Hp(u), 0);
    EXPECT_TRUE(u->unitDead());
    EXPECT_EQ(playerState->currentState, UNITSTATE::IDLE) << "the player's blow ends with the unit";
    u->StealthDeathCallBack();
    EXPECT_EQ(EnemyManager::kills(), 1);
}

TEST_F(EnemyActionsTest, AStealthKillNeverOutlastsItsLimits) {
    // The player walks off during the approach, steps away once the unit stands in front, or the stealth
    // animation never ends: the death applies all the same, and the unit has not chased on.
    struct Case {
        const char* what;
        float unitZ;     ///< where the unit starts; the player is at the origin facing +z
        float playerVz;  ///< the player's walk along z, metres a second
        int walkFrom;    ///< frame the player starts walking
        int deadBy;      ///< frame by which the unit must be dead
    };
    for (Case c : {Case{"walks away during the approach", -2.5f, 3.0f, 0, 200},
                   Case{"steps back once faced", 2.5f, -3.0f, 60, 75},
                   Case{"stays; the animation never ends", 2.5f, 0.0f, 0, 360}}) {
        SCOPED_TRACE(c.what);
        player->transform()->SetPosition({0, 0, 0});
        EnemyAI* u = Fighter({0, 0, c.unitZ}, 10);
        u->stealthApproachTimeLimit = 3.0f;
        u->StealthHit(Blow("P1", 10), true);
        int diedAt = -1;
        for (int frame = 0; frame < 400 && diedAt < 0; ++frame) {
            if (frame >= c.walkFrom)
                player->transform()->SetPosition(player->transform()->position() +
                                                 Vector3(0, 0, c.playerVz / 60.0f));
            Step(1);
            if (u->unitDead()) diedAt = frame;
        }
        ASSERT_GE(diedAt, 0);
        EXPECT_LE(diedAt, c.deadBy);
        EXPECT_EQ(Hp(u), 0);
        // A unit walking up moves a metre a second: within the limit it covers at most about 3 m.
        EXPECT_LT(std::abs(u->transform()->position().z - c.unitZ), 3.2f);
        EnemyManager::ResetRun();
    }
}

TEST_F(EnemyActionsTest, AStealthKillWhosePlayerIsRemovedStillEnds) {
    for (int removeAt : {10, 80}) {  // during the approach, and once the unit stands in front
        SCOPED_TRACE(removeAt);
        if (!player) {
            player = new GameObject("Player");
            player->tag = "Player";
        }
        EnemyAI* u = Fighter({0, 0, 2.5f}, 10);
        u->StealthHit(Blow("P1", 10), true);
        Step(removeAt);
        Object::DestroyImmediate(player);
        player = nullptr;
        Step(5);
        EXPECT_TRUE(u->unitDead());
        EnemyManager::ResetRun();
    }
}

TEST_F(EnemyActionsTest, AStealthBlowIsRefusedOrEvadedLikeAnyBlow) {
    EnemyAI* u = Fighter({0, 0, 1.6f}, 10);
    u->SetEnemyState(UNITSTATE::KNOCKDOWN);
    u->StealthHit(Blow("P1", 10), true);
    Step(400);
    EXPECT_EQ(State(u), UNITSTATE::KNOCKDOWN);
    EXPECT_FALSE(u->unitDead());
    u->SetEnemyState(UNITSTATE::IDLE);
    u->defendChance = 100.0f;
    u->StealthHit(Blow("P1", 10), true);
    EXPECT_EQ(State(u), UNITSTATE::DEFEND);
    Step(400);
    EXPECT_FALSE(u->unitDead());
    EXPECT_EQ(Hp(u), 10);
}
