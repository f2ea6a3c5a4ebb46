// AI characters on foot: the hub's behaviour switch, senses by identity, the alarm spread by radius and
// the area's cap, hits, the death sequence, bumps and the gadget draw; the waypoint walker's route loop,
// pauses, probes and stuck hop; the gun's clip, reload and fire gates; each enemy tracer's own record.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/AIGunController.h"
#include "game/ai/characters/AIShadowAlignWithNormal.h"
#include "game/ai/characters/AIShootingController.h"
#include "game/ai/characters/AwakeAllChildsSenses.h"
#include "game/ai/characters/CalculateCurrentEnvironmentBoundPoints.h"
#include "game/ai/characters/RagdollDataContainer.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/enemies/EnemyManagerController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/NPCTracerCollisionController.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/flow/GameController.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "tests/game/ai/EnemyFixture.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

namespace {

// Runs whole characters in a headless engine and checks the state their components end in. Make
// builds a character on an inactive object and sets its fields; Start then activates it and steps
// once, after which a test calls the behaviour, sense or hit methods directly and steps again
// where the effect needs a frame. WalkerTest adds routes and GunTest an armed, woken shooter on
// top of the same two helpers. The player and the static enemy lists are shared by the characters
// of a test, so the loops that reuse one spot destroy their character and reset the lists before
// the next row.
class AICharactersTest : public game_testing::EnemyTest {
protected:
    // The base set-up has to run first, as the lines after it work on its `player`. The kinematic
    // body keeps pushes and gravity from moving the player, whose position the tests measure
    // against.
    void SetUp() override {
        EnemyTest::SetUp();
        AIAdvanceController::ResetRun();
        player->AddComponent<Rigidbody>()->SetIsKinematic(true);
        player->AddComponent<CapsuleCollider>()->center = Vector3(0, 1, 0);
    }
    // The default box is 1 thick and centred at y = -0.5, so its top lies at y = 0, the height
    // characters are placed at. A caller with another thickness must shift `at` to keep that top.
    GameObject* Floor(Vector3 size = {80, 1, 80}, Vector3 at = {0, -0.5f, 0}) {
        auto* f = new GameObject("Floor");
        f->transform()->SetPosition(at);
        f->AddComponent<BoxCollider>()->size = size;
        return f;
    }
    // Plain pointers into one character's object, valid only while `go` lives; a test that waits
    // for the removal holds a Ref instead. `shooting` and `gun` stay null unless Make was asked
    // for a gun.
    struct Character {
        GameObject* go;
        AIAdvanceController* ai;
        AICharacterMovementController* walker;
        EnemyAI* brain;
        AICharacterScriptsContainer* hub;
        AIShootingController* shooting = nullptr;
        AIGunController* gun = nullptr;
    };
    /// A character at `at` with the hub, walker and brain (and a gun when `gun`), not yet started.
    Character Make(const std::string& name, Vector3 at, AIIdentity who, AIBehavior behaviour,
                   bool gun = false) {
        Character c{};
        c.go = new GameObject(name);
        // Inactive before the first component is added, so none of them wakes with half its fields
        // set.
        c.go->SetActive(false);
        c.go->tag = "Enemy";
        // The tests' alert masks of `1 << 8` select this layer. The walker's masks of 1 select
        // layer 0 alone, so characters never count as ground or walls to its probes.
        c.go->layer = 8;
        c.go->transform()->SetPosition(at);
        // Without frozen rotation the upright capsule could topple on contact.
        c.go->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
        testing_support::AddPersonCapsule(c.go);
        c.go->AddComponent<UnitState>();
        auto* health = c.go->AddComponent<HealthSystem>();
        // The tests' arithmetic starts from these 20 points: a hit of 7 leaves 13, and blows of 30
        // or 100 kill.
        health->MaxHp = health->CurrentHp = 20;
        c.brain = c.go->AddComponent<EnemyAI>();
        c.brain->randomizeValues = false;
        c.ai = c.go->AddComponent<AIAdvanceController>();
        c.ai->defaultAIIdentity = who;
        c.ai->_currentAIBehavior = behaviour;
        // No wait between two awakenings, so a call to the senses right after the start takes
        // effect. The hit test raises this to 100 to get the opposite.
        c.ai->awakeAiSensesDeltaTime = 0.0f;
        c.walker = c.go->AddComponent<AICharacterMovementController>();
        // The flag and its default are both cleared, so copying the default back would still leave
        // the walker off root motion.
        c.walker->doRunWalkOnRootMotion = c.walker->doRunWalkOnRootMotionDefaultValue = false;
        c.walker->CollisionLayer = 1;  // the test floor and walls
        c.walker->groundCollisionLayers = 1;
        // The hub's references are filled by hand, before anything wakes. Its route is left out
        // here; WalkerTest sets one between Make and Start.
        c.hub = c.go->AddComponent<AICharacterScriptsContainer>();
        c.hub->aIAdvanceController = c.ai;
        c.hub->aICharacterMovementController = c.walker;
        c.hub->enemyAI = c.brain;
        // The pistol hangs below a Guns object, so switching that one object shows or hides the
        // weapon. The shooting controller sits on the character itself and therefore stays on an
        // active object while the guns are put away.
        if (gun) {
            auto* guns = new GameObject("Guns");
            guns->transform()->SetParent(c.go->transform(), false);
            guns->transform()->SetLocalPosition({0, 1.4f, 0.4f});
            auto* pistol = new GameObject("Pistol");
            pistol->transform()->SetParent(guns->transform(), false);
            c.gun = pistol->AddComponent<AIGunController>();
            // GunTest looks for this same 5 in the brain's weapon record, to show that the gun
            // handed its record over.
            c.gun->curentWeapon.SetDamage(5);
            c.shooting = c.go->AddComponent<AIShootingController>();
            c.shooting->guns.emplace_back(c.gun);
            c.hub->aIShootingController = c.shooting;
            c.hub->gunsParentTransform = guns;
            // This flag makes woken senses choose Shooting where they would otherwise choose
            // Fighting.
            c.ai->canShoot = true;
        }
        return c;
    }
    // Activation wakes the components and the step gives them their first frame. The struct goes
    // in and out by value, but its pointers still name the same objects.
    Character Start(Character c) {
        c.go->SetActive(true);
        Step();
        return c;
    }
};

// Each row starts from an armed wanderer, so it checks what the switch itself changes. The
// Wandering row shows that setting the behaviour a character already has leaves it intact.
TEST_F(AICharactersTest, TheBehaviourSwitchTurnsTheRightComponentsOnAndOff) {
    struct Case {
        AIBehavior behaviour;
        bool walker, brain, shooting, kinematic;
    };
    // The columns are walker, brain, shooting and kinematic. Shooting, for one, turns the walker
    // off and the other two on, so the guns and a place in the enemy list are expected as well.
    // Driving is the one row with a kinematic body, and there the capsule must be off.
    for (Case k : {Case{AIBehavior::Wandering, true, false, false, false},
                   Case{AIBehavior::Fighting, false, true, false, false},
                   Case{AIBehavior::Shooting, false, true, true, false},
                   Case{AIBehavior::Driving, false, false, false, true}}) {
        SCOPED_TRACE(ToString(k.behaviour));
        Character c = Start(Make("C", {0, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering, true));
        c.ai->SetCurrentAIBehavior(k.behaviour);
        EXPECT_EQ(c.walker->enabled(), k.walker);
        EXPECT_EQ(c.brain->enabled(), k.brain);
        EXPECT_EQ(c.shooting->enabled(), k.shooting);
        EXPECT_EQ(c.hub->gunsParentTransform->activeSelf(), k.shooting) << "the guns come out to shoot";
        EXPECT_EQ(c.go->GetComponent<Rigidbody>()->isKinematic(), k.kinematic);
        EXPECT_EQ(c.go->GetComponent<CapsuleCollider>()->enabled(), !k.kinematic);
        EXPECT_EQ(game_testing::In(EnemyManager::enemyList, c.go),
                  k.behaviour == AIBehavior::Fighting || k.behaviour == AIBehavior::Shooting)
            << "only a character that takes up a fight is an enemy";
        // The next row puts its character on the same spot, so this one has to go at once and not
        // at the end of a frame. The enemy lists outlive the object and are cleared separately.
        Object::DestroyImmediate(c.go);
        ResetEnemies();
    }
}

TEST_F(AICharactersTest, ABehaviourSetWhileInactiveIsAppliedOnItsFirstActiveFrame) {
    Character c = Start(Make("C", {0, 0, 5}, AIIdentity::Gaurd, AIBehavior::Wandering));
    // Only the controller component is switched off; the object and its walker stay active, which
    // is why the walker can still be seen enabled below.
    c.ai->SetEnabled(false);
    c.ai->SetCurrentAIBehavior(AIBehavior::Fighting);
    // The change is kept as pending by this flag. The controller's next active frame applies it
    // and clears the flag, hence the step after enabling.
    EXPECT_TRUE(c.ai->applyCurrentAIBehaviorTemp);
    EXPECT_TRUE(c.walker->enabled()) << "nothing changes while inactive";
    c.ai->SetEnabled(true);
    Step();
    EXPECT_FALSE(c.ai->applyCurrentAIBehaviorTemp);
    EXPECT_FALSE(c.walker->enabled());
    EXPECT_TRUE(c.brain->enabled());
}

TEST_F(AICharactersTest, SensesWakeByIdentity) {
    struct Case {
        AIIdentity who;
        bool hitItself, canShoot;
        AIBehavior then;
        bool runs;
    };
    // Two questions decide the outcome. Identity and a hit settle whether the character fights: an
    // alerted passer-by only runs and stays Wandering, while a gangster or guard needs no hit.
    // Then canShoot settles how: Fighting without a gun, Shooting with one.
    for (Case k : {Case{AIIdentity::Public, false, false, AIBehavior::Wandering, true},
                   Case{AIIdentity::Public, true, false, AIBehavior::Fighting, false},
                   Case{AIIdentity::Public, true, true, AIBehavior::Shooting, false},
                   Case{AIIdentity::Gangster, false, false, AIBehavior::Fighting, false},
                   Case{AIIdentity::Gaurd, false, true, AIBehavior::Shooting, false}}) {
        SCOPED_TRACE(std::string(ToString(k.who)) + (k.hitItself ? " hit" : " alerted"));
        // canShoot is passed as Make's `gun`, which builds the weapon and sets the controller's
        // flag together, so a row never has one without the other.
        Character c = Start(Make("C", {0, 0, 5}, k.who, AIBehavior::Wandering, k.canShoot));
        c.ai->AwakeSenses(k.hitItself, player);
        EXPECT_EQ(c.ai->currentAIBehavior(), k.then);
        EXPECT_EQ(c.walker->isInDanger, k.runs);
        if (k.then != AIBehavior::Wandering) {
            EXPECT_EQ(c.brain->target.get(), player);
            // Waking copies the alert distance into the brain's sight. Police use a figure of
            // their own, covered by the next test.
            EXPECT_FLOAT_EQ(c.brain->sightDistance, c.ai->distanceToAlertOthers);
        }
        if (k.canShoot && k.then == AIBehavior::Shooting) {
            // The shooting controller keeps a target of its own, a transform where the brain holds
            // an object, so both have to be set.
            EXPECT_EQ(c.shooting->target.get(), player->transform());
        }
        Object::DestroyImmediate(c.go);
        ResetEnemies();
    }
}

TEST_F(AICharactersTest, APolicemanKeepsItsSightWhateverUnforcedChangesFollow) {
    Character c = Start(Make("Cop", {0, 0, 5}, AIIdentity::Police, AIBehavior::Wandering));
    // Set before the senses wake, because that is when the sight distance is chosen.
    c.ai->policeMenSightDistance = 40.0f;
    c.ai->AwakeSenses(false, player);
    EXPECT_FLOAT_EQ(c.brain->sightDistance, 40.0f);
    EXPECT_EQ(c.ai->currentAIBehavior(), AIBehavior::Fighting);
    // Going back to wandering is a behaviour change too, and it must not put the alert distance in
    // place of the 40.
    c.ai->SetBehaviorToWandering();
    EXPECT_FLOAT_EQ(c.brain->sightDistance, 40.0f);
    EXPECT_FALSE(game_testing::In(EnemyManager::enemyList, c.go)) << "giving up leaves the enemy lists";
}

// Near stands 4 from the victim and Far 40, against a radius of 10. Both are gangsters that would
// fight if woken, so the distance alone separates them.
TEST_F(AICharactersTest, TheDeathAlarmWakesCharactersInItsRadiusWhileTheAreaCapAllows) {
    auto* area = (new GameObject("Area"))->AddComponent<EnemyManagerController>();
    area->layerMaskToAlertNearbyEnemies = 1 << 8;
    // A cap above the number of characters in the scene, so it cannot be what keeps Far out.
    area->totalMaxEnemiesInArea = 5;
    Character victim = Start(Make("Victim", {0, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    Character near = Start(Make("Near", {4, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering));
    Character far = Start(Make("Far", {40, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering));
    victim.ai->distanceToAlertOthers = 10.0f;
    Step();
    victim.go->GetComponent<HealthSystem>()->SubstractHealth(100, true);
    Step();
    EXPECT_TRUE(victim.ai->isDead);
    EXPECT_EQ(near.ai->currentAIBehavior(), AIBehavior::Fighting) << "within the radius";
    EXPECT_EQ(near.brain->target.get(), player) << "against the player when the dead had no target";
    EXPECT_EQ(far.ai->currentAIBehavior(), AIBehavior::Wandering) << "beyond it";
}

TEST_F(AICharactersTest, AtTheAreaCapAlertedFightersStayAndPassersByRun) {
    auto* area = (new GameObject("Area"))->AddComponent<EnemyManagerController>();
    // A cap of 0 means the area is full from the start. Waking the gangster would add a fighter,
    // so it is refused; a passer-by that runs adds none and is let through.
    area->totalMaxEnemiesInArea = 0;
    Character alarm = Start(Make("Alarm", {0, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering));
    Character gangster = Start(Make("Gangster", {2, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering));
    Character passerBy = Start(Make("PasserBy", {-2, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    Step();
    // Radius and mask are passed in here, so the area's own mask can stay unset. Both others stand
    // 2 away, well inside the 10.
    alarm.ai->AlertNearbyEnemies(10.0f, 1 << 8);
    EXPECT_EQ(gangster.ai->currentAIBehavior(), AIBehavior::Wandering);
    EXPECT_TRUE(passerBy.walker->isInDanger);
}

TEST_F(AICharactersTest, HitsHoldAWandererAndWakeItAgainstItsAttacker) {
    Floor();
    Character c = Start(Make("C", {0, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    // This overload takes damage first: 20 - 7 = 13. The later call on `d` takes the recovery time
    // instead and no damage.
    c.ai->Hit(7.0f, true, player, c.go->transform()->position(), false);
    EXPECT_EQ(c.go->GetComponent<HealthSystem>()->CurrentHp, 13);
    EXPECT_EQ(c.ai->currentAIBehavior(), AIBehavior::Fighting) << "a passer-by hit itself fights back";
    EXPECT_EQ(c.brain->target.get(), player);

    Character d = Start(Make("D", {3, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    d.ai->awakeAiSensesDeltaTime = 100.0f;
    // Pretends the senses woke just now. With a wait of 100 s they cannot wake again in this test,
    // which leaves only the hold and the danger flag to see.
    d.ai->lastAISensesAwake = Time::time();
    d.ai->Hit(0.2f, player);
    EXPECT_TRUE(d.walker->isInDanger);
    // 0.2 × 3 = 0.6, read straight after the hit, before a step can change it.
    EXPECT_NEAR(d.walker->holdTimeLeft, 0.6f, 1e-5f) << "three times the blow's recovery";
    EXPECT_EQ(d.ai->currentAIBehavior(), AIBehavior::Wandering) << "woken too recently to wake again";
    Step(2);
    EXPECT_EQ(d.walker->enemyState(), UNITSTATE::IDLE) << "held at each physics step";
}

TEST_F(AICharactersTest, DeathHappensOnceAndTheBodyIsRemovedAfterTenSeconds) {
    Floor();
    Character c = Start(Make("C", {0, 0, 5}, AIIdentity::Gangster, AIBehavior::Fighting));
    // A plain pointer would dangle once the body is removed; the Ref turns false instead and can
    // still be asked.
    Ref<GameObject> body(c.go);
    c.go->GetComponent<HealthSystem>()->SubstractHealth(100, true);
    Step();
    EXPECT_TRUE(c.ai->isDead);
    EXPECT_TRUE(c.go->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(c.go->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(c.walker->enabled());
    EXPECT_FALSE(c.brain->enabled());
    EXPECT_TRUE(c.brain->unitDead());
    EXPECT_FALSE(game_testing::In(EnemyManager::enemyList, c.go));
    EXPECT_EQ(EnemyManager::kills(), 1);
    // Kills are counted in a static total, so a repeated death would show up there as 2.
    c.ai->Death(true);
    EXPECT_EQ(EnemyManager::kills(), 1) << "a second death does nothing";
    // 9.5 s and then 1 s more put one check on either side of the ten seconds. The coarse 1/30 s
    // frames keep the wait cheap.
    eng->RunFor(9.5f, 1.0f / 30.0f);
    EXPECT_TRUE(body) << "still there";
    eng->RunFor(1.0f, 1.0f / 30.0f);
    EXPECT_FALSE(body) << "removed after ten seconds";
}

// The draw is a parameter, so all 100 possible draws are tried and the counts are exact, not
// statistical. A chance of 25 must hit for 25 of them; -5 acts as 0 and 150 as 100. Chance 0 must
// miss even on draw 0.
TEST_F(AICharactersTest, TheGadgetDrawIsClampedAndZeroDrawsNothing) {
    struct Case {
        int chance;
        int hitsIn100;
    };
    for (Case k : {Case{0, 0}, Case{-5, 0}, Case{100, 100}, Case{150, 100}, Case{50, 50}, Case{25, 25}}) {
        SCOPED_TRACE(k.chance);
        int hits = 0;
        for (int draw = 0; draw < 100; ++draw)
            hits += AIAdvanceController::GadgetDrawn(k.chance, draw) ? 1 : 0;
        EXPECT_EQ(hits, k.hitsIn100);
    }
}

TEST_F(AICharactersTest, BumpsPlayBySideAndOnlyInBumpableStates) {
    struct Case {
        float angle;
        int index;
    };
    // The sign picks the side: 45 gives 12 and -45 gives 11, while 0 and wide angles give 13. The
    // pair 99 and 100 pins the positive limit exactly; the negative one is only shown to lie
    // between -45 and -150.
    for (Case k : {Case{0.0f, 13}, Case{45.0f, 12}, Case{-45.0f, 11}, Case{100.0f, 13}, Case{-150.0f, 13},
                   Case{99.0f, 12}}) {
        SCOPED_TRACE(k.angle);
        EXPECT_EQ(AIAdvanceController::BumpHitIndex(k.angle), k.index);
    }
    Character c = Start(Make("C", {0, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    // Off, so the walker cannot overwrite the states the test sets by hand.
    c.walker->SetEnabled(false);
    c.ai->SetEnemyState(UNITSTATE::ATTACK);
    c.ai->BumpedIntoCharacter(player->transform(), 1);
    EXPECT_EQ(c.ai->enemyState(), UNITSTATE::ATTACK) << "not a bumpable state";
    c.ai->SetEnemyState(UNITSTATE::WALK);
    c.ai->BumpedIntoCharacter(player->transform(), 1);
    EXPECT_EQ(c.ai->enemyState(), UNITSTATE::BumpedIntoCharacter);
    // One second must be enough for the bump to play out and the state to return to idle.
    eng->RunFor(1.0f, 1.0f / 30.0f);
    EXPECT_EQ(c.ai->enemyState(), UNITSTATE::IDLE) << "back on its feet";
}

class WalkerTest : public AICharactersTest {
protected:
    // The list order becomes the waypoint index. Each point is placed after it is parented, so the
    // given positions are world positions.
    WayPointGroup* Route(std::initializer_list<Vector3> points) {
        auto* go = new GameObject("Route");
        auto* group = go->AddComponent<WayPointGroup>();
        for (Vector3 p : points) {
            auto* wp = new GameObject("WP");
            wp->transform()->SetParent(go->transform(), false);
            wp->transform()->SetPosition(p);
            group->wayPoints.emplace_back(wp->transform());
        }
        return group;
    }
    Character Walker(Vector3 at, WayPointGroup* route, int first = 0) {
        Character c = Make("Walker", at, AIIdentity::Public, AIBehavior::Wandering);
        // Route and first index are set while the object is still inactive, so they are in place
        // when the walker wakes.
        c.hub->wayPointGroup = route;
        c.walker->firstWayPointIndex = first;
        c = Start(c);
        // Cleared after the start, so whatever waking did to it, the walker takes the points in
        // list order.
        c.walker->doReverseWalk = false;
        return c;
    }
    void Seconds(float s) { eng->RunFor(s, 1.0f / 60.0f); }
};

TEST_F(WalkerTest, WalksTheRouteInALoopAndPausesAtWaypointsOnlyAfterItsFirstFiveSeconds) {
    Floor();
    WayPointGroup* route = Route({{0, 0, 6}, {0, 0, 12}});
    // Starts 0.05 above the floor's top, clear of the box, and settles onto it.
    Character c = Walker({0, 0.05f, 0}, route, 0);
    Seconds(2.0f);
    EXPECT_GT(c.go->transform()->position().z, 2.5f) << "walking to the first waypoint";
    EXPECT_NEAR(c.go->GetComponent<Rigidbody>()->velocity().magnitude(), c.walker->walkSpeed, 0.3f);
    // Four seconds in, the walker has passed z = 6 while still inside its first five seconds, so
    // no wait may be set.
    Seconds(2.0f);
    EXPECT_EQ(c.walker->currentWayPointIndex, 1) << "reached the first and went on to the next";
    EXPECT_FLOAT_EQ(c.walker->waitOnWayPointBeforeMovingToNext, 0.0f) << "no pause in the first 5 s";
    // Eight seconds in, it has also reached z = 12, this time after the five-second mark. The
    // index wraps from 1 to 0 and a wait is set.
    Seconds(4.0f);
    EXPECT_EQ(c.walker->currentWayPointIndex, 0) << "the route loops";
    EXPECT_GT(c.walker->waitOnWayPointBeforeMovingToNext, 0.0f) << "a pause after the first 5 s";
    EXPECT_GT(AIAdvanceController::meanWalkSpeed(), 0.5f);
}

// Index 5 does not exist in a route of one, so the walker joins at 0. On arrival the next index
// wraps round to 0 again, which must neither run past the list nor send it away.
TEST_F(WalkerTest, AFirstWaypointBeyondTheRouteJoinsAtTheFirstAndOneWaypointWrapsToItself) {
    Floor();
    WayPointGroup* route = Route({{0, 0, 3}});
    Character c = Walker({0, 0.05f, 0}, route, 5);
    Step();
    EXPECT_EQ(c.walker->currentWayPointIndex, 0);
    Seconds(8.0f);
    EXPECT_EQ(c.walker->currentWayPointIndex, 0);
    EXPECT_NEAR(c.go->transform()->position().z, 3.0f, 0.6f) << "reached it and stays";
}

TEST_F(WalkerTest, InDangerItRunsAndNeverPauses) {
    Floor();
    WayPointGroup* route = Route({{0, 0, 4}, {0, 0, 8}});
    Character c = Walker({0, 0.05f, 0}, route, 0);
    c.walker->lastEnableTime = -100.0f;  // long enabled: pauses would be due
    // Raises danger without a fight, so the walker stays in charge and keeps to its route.
    c.ai->AwakeSensesToRunAway();
    bool ran = false;
    // The wait is checked on each step, since a short pause could be over by the end. The run
    // state is collected over the loop because it need not hold on every step.
    for (int i = 0; i < 360; ++i) {
        Step();
        ran = ran || c.walker->enemyState() == UNITSTATE::RUN;
        EXPECT_FLOAT_EQ(c.walker->waitOnWayPointBeforeMovingToNext, 0.0f);
    }
    EXPECT_TRUE(ran);
}

TEST_F(WalkerTest, ProbesSeeWallsAheadAndDropsBelow) {
    // The roof covers x from 8 to 12 and z from -2 to 2, with its top at y = 0.
    Floor({4, 1, 4}, {10, -0.5f, 0});  // a small roof: its edge is 2 m from the middle
    auto* wall = new GameObject("Wall");
    // Centred at z = 0.6 and 0.2 thick, the wall has its near face at z = 0.5, just ahead of the
    // character at z = 0. Facing back, the probe must find nothing.
    wall->transform()->SetPosition({10, 1, 0.6f});
    wall->AddComponent<BoxCollider>()->size = {3, 2, 0.2f};
    Character c = Start(Make("C", {10, 0.05f, 0}, AIIdentity::Public, AIBehavior::Wandering));
    c.walker->SetEnabled(false);  // the test probes by hand
    c.walker->moveDirection = Vector3::forward();
    Step();
    EXPECT_TRUE(c.walker->WallSpotted());
    c.walker->moveDirection = Vector3::back();
    EXPECT_FALSE(c.walker->WallSpotted());
    // Still facing back from the middle, with 2 m of roof behind: ground is found, so this is no
    // drop.
    EXPECT_FALSE(c.walker->PitfallSpotted());
    // Now 0.4 m from the edge at x = 12. z = -1 keeps it clear of the wall, so only the missing
    // ground can stop it.
    c.go->transform()->SetPosition({11.6f, 0.05f, -1});
    c.walker->moveDirection = Vector3::right();
    EXPECT_TRUE(c.walker->PitfallSpotted()) << "no ground ahead beyond the edge";
    c.walker->ignoreCliffs = true;
    EXPECT_FALSE(c.walker->PitfallSpotted());
}

TEST_F(WalkerTest, PressedAgainstAWallNearItsWaypointItHopsOnce) {
    Floor();
    auto* wall = new GameObject("Wall");
    wall->transform()->SetPosition({0, 1, 1.0f});
    wall->AddComponent<BoxCollider>()->size = {6, 2, 0.2f};
    // The waypoint lies beyond the wall, whose near face is at z = 0.9, so the walker presses on
    // without ever arriving.
    WayPointGroup* route = Route({{0, 0, 2.5f}});
    route->wayPoints[0]->SetRotation(Quaternion::Euler(0, -90, 0));  // its right points into the wall too
    Character c = Walker({0, 0.05f, 0}, route, 0);
    int hops = 0;
    float pause = 0.0f;
    for (int i = 0; i < 150; ++i) {
        const float before = c.walker->timeSinceJump;
        Step();
        // A hop shows as timeSinceJump leaping up by more than 0.1 within one step. `pause` keeps
        // the highest value seen, which should be close to 0.3.
        if (c.walker->timeSinceJump > before + 0.1f) ++hops;
        pause = std::max(pause, c.walker->timeSinceJump);
    }
    EXPECT_EQ(hops, 1);
    EXPECT_NEAR(pause, 0.3f, 0.02f);
}

TEST_F(WalkerTest, ZeroLookDirectionsKeepTheRotation) {
    Character c = Start(Make("C", {0, 0, 0}, AIIdentity::Public, AIBehavior::Wandering));
    c.go->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    c.walker->TurnToTargetDirection(Vector3::zero(), true);
    // Up has no horizontal part, so once flattened it is as empty as zero and gives no heading to
    // turn to.
    c.walker->TurnToTargetDirection(Vector3::up(), true);
    EXPECT_NEAR(c.go->transform()->eulerAngles().y, 40.0f, 0.01f);
    // The height is dropped: (1, 1, 0) becomes (1, 0, 0), a yaw of 90 with no pitch.
    c.walker->TurnToTargetDirection(Vector3(1, 1, 0), true);
    EXPECT_NEAR(c.go->transform()->eulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(c.go->transform()->eulerAngles().x, 0.0f, 0.01f) << "yaw only";
}

class GunTest : public AICharactersTest {
protected:
    // An armed gangster already woken against the player, with 3 rounds loaded, 10 in reserve and
    // a reload of 1 s extra plus a 2 s animation. The figures are set before the start, when the
    // clip size is still to be taken from the loaded rounds.
    Character Shooter() {
        Character c = Make("Shooter", {0, 0, 0}, AIIdentity::Gangster, AIBehavior::Wandering, true);
        c.gun->currentammo = 3;
        c.gun->ammo = 10;
        c.gun->extraLoadTimeToAddIn = 1.0f;
        c.gun->reloadAnimLength = 2.0f;
        c = Start(c);
        // The guns are hidden while a character wanders. Waking it switches to Shooting and brings
        // them out, and the step after lets the gun run.
        c.ai->AwakeSenses(true, player);
        Step();
        return c;
    }
    // Fire only places a request; the gun acts on it during the following step.
    void Fire(Character& c) {
        c.gun->Fire();
        Step();
    }
};

TEST_F(GunTest, TheClipEmptiesReloadsAfterItsTimeAndTheReserveNeverShrinks) {
    Character c = Shooter();
    ASSERT_TRUE(c.gun->gameObject()->activeInHierarchy());
    EXPECT_EQ(c.gun->clipSize, 3);
    EXPECT_EQ(c.brain->currentShooterWeapon.damage(), 5) << "the gun's record is the brain's";
    // Standing still keeps the rule for moving shooters, tested below, out of this case.
    c.ai->SetEnemyState(UNITSTATE::IDLE);
    for (int i = 0; i < 3; ++i) Fire(c);
    EXPECT_EQ(c.gun->shotsFired, 0) << "no tracer system in this scene: nothing is sent";
    EXPECT_EQ(c.gun->currentammo, 0);
    EXPECT_TRUE(c.gun->isreloading) << "the last shot starts a reload at once";
    Fire(c);
    EXPECT_EQ(c.gun->currentammo, 0) << "the next shot waits for the reload";
    // The refill comes at 1 + 2 / 2 = 2 s, but the reload lasts until the animation ends at 1 + 2
    // = 3 s. The check at 2.1 s therefore finds a full clip and a gun still reloading, and the one
    // a second later finds it ready.
    eng->RunFor(2.1f, 1.0f / 60.0f);
    EXPECT_EQ(c.gun->currentammo, 3) << "refilled 2 s in (extra 1 s + half the clip)";
    EXPECT_TRUE(c.gun->isreloading);
    eng->RunFor(1.0f, 1.0f / 60.0f);
    EXPECT_FALSE(c.gun->isreloading);
    EXPECT_EQ(c.gun->ammo, 10);
}

TEST_F(GunTest, AMovingShooterFiresOnlyOnRequestAndAnEmptyGunWithoutReserveNeverFires) {
    Character c = Shooter();
    c.brain->SetEnabled(false);  // the test drives the gun itself
    c.ai->SetEnemyState(UNITSTATE::WALK);
    Step();
    EXPECT_FALSE(c.gun->canfire) << "moving, no request";
    c.gun->Fire();
    Step();
    // 3 - 1 = 2 also proves that no round left the gun during the step without a request.
    EXPECT_EQ(c.gun->currentammo, 2) << "a request opens the gate";
    // With clip and reserve both at 0 there is nothing to reload from. The request must still be
    // used up, or it would stay pending.
    c.gun->currentammo = 0;
    c.gun->ammo = 0;
    c.gun->Fire();
    Step();
    EXPECT_FALSE(c.gun->canfire);
    EXPECT_FALSE(c.gun->fireInput) << "the request only plays the empty sound";
    EXPECT_FALSE(c.gun->isreloading);
}

TEST_F(GunTest, EachTracerDealsItsOwnShotsRecordOnceAndNoOtherShotsAreCut) {
    auto* victim = new GameObject("Victim");
    victim->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* dummy = victim->AddComponent<TargetDummy>();
    auto* tracers = (new GameObject("Tracers"))->AddComponent<NPCTracerCollisionController>();
    Step();
    DamageObject a, b;
    a.SetDamage(7);
    b.SetDamage(11);
    const uint32_t ta = tracers->Arm(a), tb = tracers->Arm(b);
    EXPECT_NE(ta, tb);
    // The second tracer lands first, so damage has to be matched by id and not by the order of
    // arming. Each id counts once and an unknown one not at all: 2 hits, 11 + 7 = 18.
    tracers->ParticleHit(victim, tb);
    tracers->ParticleHit(victim, ta);
    tracers->ParticleHit(victim, ta);  // the same tracer again: nothing
    tracers->ParticleHit(victim, 12345);
    EXPECT_EQ(dummy->hitsTaken, 2);
    EXPECT_EQ(dummy->damageTaken, 18);
}

TEST_F(AICharactersTest, AShadowOverAGapHidesAndComesBackOverGround) {
    Floor({4, 1, 4});
    auto* eye = new GameObject("Camera");
    eye->transform()->SetPosition({5, 8, -12});
    // The camera looks at x = 5, halfway between the shadow's two places at 0 and 10, to have both
    // in view.
    eye->transform()->SetRotation(Quaternion::LookRotation(Vector3(5, 0, 0) - Vector3(5, 8, -12)));
    eye->AddComponent<Camera>();
    auto* shadow = new GameObject("Shadow");
    shadow->SetActive(false);
    shadow->transform()->SetPosition({0, 0.02f, 0});
    shadow->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
    auto* renderer = shadow->AddComponent<MeshRenderer>();
    auto* align = shadow->AddComponent<AIShadowAlignWithNormal>();
    align->groundLayerMask = 1;
    shadow->SetActive(true);
    Step(2);
    EXPECT_TRUE(renderer->enabled());
    // The floor ends at x = 2, so the shadow now hangs 8 m beyond it.
    shadow->transform()->SetPosition({10, 0.02f, 0});
    Step(2);
    // Only the renderer is switched off. The object stays active, which lets the component go on
    // probing and show it again later.
    EXPECT_FALSE(renderer->enabled()) << "no ground under it";
    Floor({4, 1, 4}, {10, -0.5f, 0});  // ground laid under it
    Step(3);
    EXPECT_TRUE(renderer->enabled()) << "a hidden shadow keeps probing";
    EXPECT_NEAR(shadow->transform()->position().y, 0.02f, 0.01f);
}

}  // namespace

namespace {

class SupportTest : public AICharactersTest {};

TEST_F(SupportTest, ADriverKilledWithItsVehicleIsThrownOutAsARagdoll) {
    struct Case {
        bool stealth;
        float force;
        float speed;
    };
    // A negative force selects the default throw of 5, a positive one is the speed itself, and a
    // stealth kill gives no throw at all, even with a force of 12.
    for (Case k : {Case{false, -1.0f, 5.0f}, Case{false, 12.0f, 12.0f}, Case{true, 12.0f, 0.0f}}) {
        SCOPED_TRACE(k.force);
        auto* seat = new GameObject("Seat");
        auto* driver = new GameObject("Driver");
        driver->SetActive(false);
        driver->transform()->SetParent(seat->transform(), false);
        driver->transform()->SetPosition({0, 5, 10});
        auto* ragdoll = driver->AddComponent<RagdollDataContainer>();
        auto* bone = new GameObject("Pelvis");
        bone->transform()->SetParent(driver->transform(), false);
        auto* pelvis = bone->AddComponent<Rigidbody>();
        pelvis->SetIsKinematic(true);
        // Without gravity the speed read three steps later is still that of the throw.
        pelvis->useGravity = false;
        auto* boneCollider = bone->AddComponent<BoxCollider>();
        boneCollider->SetEnabled(false);
        ragdoll->Rigidbodys.emplace_back(pelvis);
        ragdoll->Colliders.emplace_back(boneCollider);
        // The one bone serves as pelvis and as the whole list of bodies, so freeing the bodies and
        // throwing the pelvis are both read from it.
        ragdoll->pelvis = pelvis;
        driver->SetActive(true);
        Ref<GameObject> alive(driver);
        ragdoll->EnableRagdoll(nullptr, k.force, k.stealth);
        Step(3);
        EXPECT_EQ(driver->transform()->parent(), nullptr) << "out of the seat";
        EXPECT_FALSE(pelvis->isKinematic());
        EXPECT_TRUE(boneCollider->enabled());
        // Away from the player at the origin, a little up.
        const Vector3 away = Vector3(0, 5, 10).normalized() + Vector3(0, 0.2f, 0);
        // The lift is added after normalising, so `away` is longer than 1: (0, 0.447 + 0.2, 0.894)
        // has length 1.104. The expected speeds are thus about 5.52, 13.25 and 0.
        EXPECT_NEAR(pelvis->velocity().magnitude(), k.speed * away.magnitude(), 0.3f);
        eng->RunFor(10.5f, 1.0f / 30.0f);
        EXPECT_FALSE(alive) << "removed after ten seconds";
    }
}

TEST_F(SupportTest, AGroupWakesAgainstThePlayerAtOnce) {
    Character a = Start(Make("A", {0, 0, 5}, AIIdentity::Gaurd, AIBehavior::Wandering));
    Character b = Start(Make("B", {2, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    auto* group = (new GameObject("Group"))->AddComponent<AwakeAllChildsSenses>();
    // The empty reference in the middle must be skipped without ending the loop, or B behind it
    // would never wake.
    group->aiAdvanceControllers = {Ref<AIAdvanceController>(a.ai), Ref<AIAdvanceController>(),
                                   Ref<AIAdvanceController>(b.ai)};
    group->AwakeAllControllersSenses();
    EXPECT_EQ(a.ai->currentAIBehavior(), AIBehavior::Fighting);
    EXPECT_EQ(b.ai->currentAIBehavior(), AIBehavior::Fighting)
        << "as if hit by the player: a passer-by fights";
    EXPECT_EQ(b.brain->target.get(), player);
}

TEST_F(SupportTest, TheWalkableAreaIsMeasuredFromTheNavigationMeshAndRandomPointsLieOnIt) {
    Floor({20, 1, 20});
    // The mesh has to exist before the measuring component wakes, as the area is read from it.
    ASSERT_TRUE(NavMesh::Bake());
    auto* state = (new GameObject("State"))->AddComponent<GameStateController>();
    auto* measure = (new GameObject("Measure"))->AddComponent<CalculateCurrentEnvironmentBoundPoints>();
    Step();
    const BoundPoints b = state->GetBoundPoint();
    // The floor reaches 10 to each side; the tolerance leaves room for the margin a baked mesh
    // keeps from edges.
    EXPECT_NEAR(b.minBoundsPoint.x, -10.0f, 0.6f);
    EXPECT_NEAR(b.maxBoundsPoint.z, 10.0f, 0.6f);
    // More than one side of 20 and in keeping with the diagonal, 20 × √2 = 28.3, less the margin.
    EXPECT_GT(b.boundsSize, 25.0f);
    EXPECT_FALSE(measure->isPointCalculated) << "handed to the game state";
    Character c = Start(Make("C", {0, 0, 0}, AIIdentity::Public, AIBehavior::Wandering));
    for (int i = 0; i < 10; ++i) {
        const Vector3 p = c.ai->GetRandomTargetPoint(NavMesh::AllAreas);
        if (AIAdvanceController::IsPositiveInfinityFN(p)) continue;  // the draw missed the mesh
        EXPECT_LE(std::abs(p.x), 10.5f);
        EXPECT_NEAR(p.y, 0.0f, 0.5f);
    }
    // An infinitely negative size stands for an area that was never measured. No step runs between
    // the two position reads, so they can be compared exactly.
    state->boundPoints[0].boundsSize = -Mathf::Infinity;
    const Vector3 at = c.go->transform()->position();
    c.ai->PlaceOnNavMesh(NavMesh::AllAreas);
    EXPECT_EQ(c.go->transform()->position(), at) << "no area: the character stays";
}

}  // namespace

namespace {

TEST_F(SupportTest, ThePlayersShoutWakesThePeopleAroundWhileTheAreaCapAllows) {
    player->AddComponent<PlayerCharacterScriptsContainer>();
    auto* area = (new GameObject("Area"))->AddComponent<EnemyManagerController>();
    area->layerMaskToAlertNearbyEnemies = 1 << 8;
    // Room for a single fighter, which Near takes. The passer-by runs in either order of waking,
    // since running needs no place.
    area->totalMaxEnemiesInArea = 1;
    Character near = Start(Make("Near", {3, 0, 5}, AIIdentity::Gangster, AIBehavior::Wandering));
    Character passerBy = Start(Make("PasserBy", {-3, 0, 5}, AIIdentity::Public, AIBehavior::Wandering));
    Character far = Start(Make("Far", {0, 0, 40}, AIIdentity::Gangster, AIBehavior::Wandering));
    Step();
    auto* go = new GameObject("GameController");
    go->SetActive(false);  // only the call is tested, not the level start
    auto* controller = go->AddComponent<GameController>();
    controller->AlertNearbyEnemies();
    EXPECT_TRUE(passerBy.walker->isInDanger) << "a passer-by only alerted runs";
    EXPECT_EQ(near.ai->currentAIBehavior(), AIBehavior::Fighting);
    EXPECT_EQ(near.brain->target.get(), player);
    EXPECT_EQ(far.ai->currentAIBehavior(), AIBehavior::Wandering) << "out of earshot";
}

TEST_F(SupportTest, TheShoutSkipsADriverAndWakesThoseBeyondIt) {
    player->AddComponent<PlayerCharacterScriptsContainer>();
    auto* area = (new GameObject("Area"))->AddComponent<EnemyManagerController>();
    area->layerMaskToAlertNearbyEnemies = 1 << 8;
    // There are six drivers against four places. If drivers used places up, or ended the scan, the
    // fighter could be left asleep.
    area->totalMaxEnemiesInArea = 4;
    std::vector<Character> drivers;
    for (int i = 0; i < 3; ++i)
        drivers.push_back(Start(
            Make("Driver" + std::to_string(i), {1.0f + i, 0, 3}, AIIdentity::Gangster, AIBehavior::Driving)));
    Character fighter = Start(Make("Fighter", {-3, 0, 6}, AIIdentity::Gangster, AIBehavior::Wandering));
    // More drivers after the fighter, so some stand before it in the scan's order whichever way it runs.
    for (int i = 0; i < 3; ++i)
        drivers.push_back(Start(
            Make("Late" + std::to_string(i), {1.0f + i, 0, 8}, AIIdentity::Gangster, AIBehavior::Driving)));
    // A seated driver's capsule is off, but a seat trigger or a limb's collider still answers the scan.
    for (const Character& d : drivers) d.go->AddComponent<BoxCollider>()->size = {0.5f, 1.0f, 0.5f};
    Step();
    auto* go = new GameObject("GameController");
    go->SetActive(false);
    go->AddComponent<GameController>()->AlertNearbyEnemies();
    EXPECT_EQ(fighter.ai->currentAIBehavior(), AIBehavior::Fighting) << "heard past the drivers";
    for (const Character& d : drivers) EXPECT_EQ(d.ai->currentAIBehavior(), AIBehavior::Driving);
}

}  // namespace

namespace {

TEST_F(GunTest, TheGunAimsAtTheTargetOnlyInAttackRangeAndRestsOtherwise) {
    Character c = Shooter();
    c.brain->SetEnabled(false);  // the test sets the range itself
    auto* aim = c.gun->gameObject()->AddComponent<AIGunDirectionController>();
    aim->_aiCharacterScriptsContainer = c.hub;
    // Shooter and player both start at the origin; moving the player away gives the gun a
    // direction to aim in.
    player->transform()->SetPosition({6, 0, 6});
    Step();
    // Read after the step, once the component has woken and stored the pose it returns to.
    const Quaternion rest = aim->defaultRotation;
    c.brain->range = RANGE::ATTACKRANGE;
    eng->RunFor(1.0f, 1.0f / 60.0f);
    const Vector3 toTarget =
        (player->transform()->position() + Vector3::up() - c.gun->transform()->position()).normalized();
    // A dot product above 0.99 means within about 8 degrees. For the rotations below, 0.999 means
    // within about 5 degrees.
    EXPECT_GT(Vector3::Dot(c.gun->transform()->forward(), toTarget), 0.99f) << "aimed at the target's chest";
    c.brain->range = RANGE::FARRANGE;
    eng->RunFor(1.0f, 1.0f / 60.0f);
    EXPECT_GT(Quaternion::Dot(c.gun->transform()->localRotation(), rest), 0.999f) << "back to its rest pose";
    // The range is set back to attack range afterwards, so the disabled controller is the only
    // thing left that can hold the aim back.
    c.shooting->SetEnabled(false);
    c.brain->range = RANGE::ATTACKRANGE;
    eng->RunFor(0.5f, 1.0f / 60.0f);
    EXPECT_GT(Quaternion::Dot(c.gun->transform()->localRotation(), rest), 0.999f)
        << "no aim while the shooting controller is off";
}

TEST_F(WalkerTest, EvadingDefendsWithOneOfTwoEvasions) {
    Character c = Start(Make("C", {0, 0, 0}, AIIdentity::Public, AIBehavior::Wandering));
    // Off, so the walker's own update cannot replace the state before it is read. Either evasion
    // must end in the same DEFEND state.
    c.walker->SetEnabled(false);
    c.walker->Evade();
    EXPECT_EQ(c.walker->enemyState(), UNITSTATE::DEFEND);
    c.walker->Hit(0.1f);
    EXPECT_TRUE(c.walker->isInDanger);
}

}  // namespace

namespace {

TEST_F(AICharactersTest, AKillingMeleeBlowEndsInTheStealthDeathAboutOneTimeInTwo) {
    Floor();
    // A fixed seed makes the draws the same on every run, so the counts below cannot pass once and
    // fail the next time.
    Random::InitState(7);
    int stealth = 0, plain = 0;
    for (int i = 0; i < 40; ++i) {
        Character c = Start(
            Make("C" + std::to_string(i), {i * 3.0f, 0, 5}, AIIdentity::Gangster, AIBehavior::Fighting));
        c.ai->Hit(Blow("P1", 30), true);
        // Read straight after the blow, before a step lets the stealth death follow. At that
        // moment 20 means untouched, so stealth, and 0 means a plain kill, the 30 having stopped
        // at zero.
        const int hp = c.go->GetComponent<HealthSystem>()->CurrentHp;
        if (hp == 20)
            ++stealth;  // the stealth blow itself does no damage; the unit's stealth death follows
        else if (hp == 0)
            ++plain;
    }
    // A total of 40 rules out any third health value. The bounds of 8 sit far below the expected
    // 20, so they test that both outcomes occur and not the exact share.
    EXPECT_EQ(stealth + plain, 40);
    EXPECT_GT(stealth, 8);
    EXPECT_GT(plain, 8);

    Character c = Start(Make("Healthy", {0, 0, -5}, AIIdentity::Gangster, AIBehavior::Fighting));
    // Ten blows of 1 leave 20 - 10 = 10. A stealth hit among them would do no damage and leave
    // more.
    for (int i = 0; i < 10; ++i) c.ai->Hit(Blow("P1", 1), true);
    EXPECT_EQ(c.go->GetComponent<HealthSystem>()->CurrentHp, 10)
        << "a blow that does not kill is never a stealth hit";
}

}  // namespace
