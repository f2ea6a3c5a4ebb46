// The AI vehicle's damage stages: crash below 70 %, severe damage at 24 % with the explosion 4 s later
// (one wreck, called off by recovery or a later stage), melee damage by health, collision damage once per
// second and credited to the player when the other vehicle is the player's, the kill for the police
// chase, and the player's car running an enemy over.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

namespace {

// Puts hand-built vehicles through damage and checks the flags, smoke objects, health and counters
// that result. Damage enters by three ways: straight into the health component, as a melee hit, or
// as a collision handed to the AI controller. Make wires health, controller and smoke together
// through the hub, so a change of health can reach the stages. Some results come within the call,
// while the delayed explosion and the collision cooldown need Step to pass time. The wreck count
// is static, hence the reset before each test.
class AIVehicleDamageTest : public game_testing::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        AIVehicleAdvanceController::ResetRun();
        PoliceChaseController::ResetRun();
    }
    struct Vehicle {
        GameObject* go;
        AIVehicleAdvanceController* ai;
        HealthSystem* health;
        VehicleScriptsContainer* hub;
        GameObject* smoke[3];
    };
    // Assembled while inactive and switched on last, so the components first become active with
    // the hub links, smoke objects and status already in place. Full health is 100, which lets the
    // tests read points as percentages.
    Vehicle Make(const char* name, Vector3 at = {5, 0, 0}, VehicleStatus status = VehicleStatus::AI) {
        Vehicle v{};
        v.go = new GameObject(name);
        v.go->SetActive(false);
        v.go->tag = "Vehicle";
        v.go->transform()->SetPosition(at);
        // Kinematic, so gravity and contacts do not move the vehicle during the long waits.
        v.go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        v.go->AddComponent<BoxCollider>();
        v.hub = v.go->AddComponent<VehicleScriptsContainer>();
        v.health = v.go->AddComponent<HealthSystem>();
        v.health->MaxHp = v.health->CurrentHp = 100;
        v.ai = v.go->AddComponent<AIVehicleAdvanceController>();
        v.ai->vehicleStatus = status;
        v.hub->healthSystem = v.health;
        v.hub->aIVehicleAdvanceController = v.ai;
        for (int i = 0; i < 3; ++i) {
            v.smoke[i] = new GameObject("Smoke");
            v.smoke[i]->SetActive(false);
            v.hub->smokeObjectList[static_cast<size_t>(i)] = v.smoke[i];
        }
        v.go->SetActive(true);
        return v;
    }
};

TEST_F(AIVehicleDamageTest, StagesFollowTheHealthShare) {
    struct Case {
        int hp;
        bool crashed, severe;
    };
    // Pairs on either side of each limit: 70 is still sound and 69 crashed, 25 is only crashed and
    // 24 severe. For 69 the loop subtracts 100 - 69 = 31.
    for (Case c :
         {Case{70, false, false}, Case{69, true, false}, Case{25, true, false}, Case{24, true, true}}) {
        // A new vehicle for each case, as the sent flags of the previous one would spoil the false
        // expectations.
        Vehicle v = Make("Car");
        v.health->SubstractHealth(100 - c.hp, false);
        EXPECT_EQ(v.ai->isCrashedEventSent, c.crashed) << c.hp;
        EXPECT_EQ(v.smoke[0]->activeSelf(), c.crashed) << c.hp;
        EXPECT_EQ(v.ai->isVehicleVarnexlyDamagedEventSent, c.severe) << c.hp;
        EXPECT_EQ(v.ai->explosionPending(), c.severe) << c.hp;
        Object::DestroyImmediate(v.go);
    }
}

TEST_F(AIVehicleDamageTest, SevereDamageExplodesFourSecondsLaterIntoOneWreck) {
    Vehicle v = Make("Car");
    v.health->SubstractHealth(80, true);
    ASSERT_TRUE(v.ai->explosionPending());
    EXPECT_EQ(v.ai->vehicleStatus, VehicleStatus::EmptyOn) << "the driver stops driving";
    Step(60 * 2);
    v.health->SubstractHealth(1, true);  // a later severe-stage hit does not start a second explosion
    // At 60 steps a second this makes 120 + 110 = 230 steps, about 3.8 s; the 20 that follow reach
    // 250, about 4.2 s. Had the second hit restarted the delay, the explosion would still be
    // pending then.
    Step(60 * 2 - 10);
    EXPECT_FALSE(v.ai->isVehicleDestroyedEventSent) << "not before 4 s";
    Step(20);
    EXPECT_TRUE(v.ai->isVehicleDestroyedEventSent);
    EXPECT_FALSE(v.go->activeSelf()) << "the wreck is switched off";
    EXPECT_EQ(AIVehicleAdvanceController::wrecksMade(), 1);
}

TEST_F(AIVehicleDamageTest, RecoveryCallsOffThePendingExplosion) {
    Vehicle v = Make("Car");
    v.health->SubstractHealth(80, false);
    ASSERT_TRUE(v.ai->explosionPending());
    v.ai->RecoverDestroyedVehicle();
    EXPECT_FALSE(v.ai->explosionPending());
    EXPECT_FALSE(v.smoke[1]->activeSelf());
    // Six seconds, well past the four after which the explosion would have come.
    Step(60 * 6);
    EXPECT_FALSE(v.ai->isVehicleDestroyedEventSent);
    EXPECT_EQ(AIVehicleAdvanceController::wrecksMade(), 0);
}

TEST_F(AIVehicleDamageTest, MeleeDealsHalfAboveHalfHealthAndAnEighthBelow) {
    Vehicle v = Make("Car");
    v.health->CurrentHp = 60;
    v.ai->Hit(DamageObject(10, true, player), true);
    EXPECT_EQ(v.health->CurrentHp, 55);
    // Exactly half already takes the lower rate: 10 / 8 = 1.25 costs one whole point, 50 to 49,
    // whereas at 60 the same hit cost 5.
    v.health->CurrentHp = 50;
    v.ai->Hit(DamageObject(10, true, player), true);
    EXPECT_EQ(v.health->CurrentHp, 49);
}

TEST_F(AIVehicleDamageTest, ThePlayerDestroyingAPoliceCarCountsTwoKills) {
    auto* chase = MakeWith<PoliceChaseController>("Chase", [](PoliceChaseController& c) {
        c.policeCountDataWRTStarsList = {{0, 0, 3}, {1, 1, 3}};
    });
    Vehicle v = Make("Police");
    // Health drops from 100 to 0 in one call and no Step follows, so the destruction and both
    // kills must be registered at once, without the severe stage's delay.
    v.health->SubstractHealth(100, true);
    EXPECT_EQ(chase->totalKills, 2);
    EXPECT_TRUE(v.ai->isVehicleDestroyedEventSent);
}

TEST_F(AIVehicleDamageTest, CollisionsCostATenthOncePerSecondAndThePlayersCarGetsTheCredit) {
    Vehicle v = Make("Traffic");
    Vehicle mine = Make("PlayersCar", {8, 0, 0}, VehicleStatus::Player);
    Collision hit;
    hit.gameObject = mine.go;
    hit.rigidbody = mine.go->GetComponent<Rigidbody>();
    bool byPlayer = false;
    v.health->onHealthChnageLocalEvent.AddListener([&](float, bool p) { byPlayer = p; });
    Step();
    v.ai->OnCollisionEnter(hit);
    v.ai->OnCollisionEnter(hit);
    EXPECT_EQ(v.health->CurrentHp, 90) << "two hits within a second cost 10 % once";
    EXPECT_TRUE(byPlayer) << "the other vehicle is the player's";
    // 70 steps are about 1.17 s, enough for the one-second limit to run out.
    Step(70);
    v.ai->OnCollisionEnter(hit);
    // The tenth is of full health, not of what remains: 90 - 10 = 80, where a tenth of 90 would
    // leave 81.
    EXPECT_EQ(v.health->CurrentHp, 80);
}

TEST_F(AIVehicleDamageTest, ThePlayersCarRunsOverAFastEnemy) {
    Vehicle mine = Make("PlayersCar", {2, 0, 0}, VehicleStatus::Player);
    auto* enemy = new GameObject("Enemy");
    enemy->tag = "Enemy";
    auto* body = enemy->AddComponent<Rigidbody>();
    auto* health = enemy->AddComponent<HealthSystem>();
    Step();
    // Set after the Step, so no simulation alters the speed before the collision is handed over.
    // The car itself is given no velocity; the speed here is the enemy's.
    body->SetVelocity({6, 0, 0});
    Collision hit;
    hit.gameObject = enemy;
    hit.rigidbody = body;
    mine.ai->OnCollisionEnter(hit);
    EXPECT_EQ(health->CurrentHp, 0);
}

}  // namespace
