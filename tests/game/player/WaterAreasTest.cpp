// Water areas and deep water: walking in and out starts and ends swimming (also across two overlapping
// areas), a vehicle the player drives into the water throws the player out, and staying in deep water for
// more than 3 s drowns the player, once per volume.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSwimmingController.h"
#include "game/player/WaterAreaColliderController.h"
#include "game/player/WaterDeathCollider.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

namespace {

// Builds a small world around one player and checks what water volumes do to it. Set-up creates
// the shared state, input and camera objects, then a player whose hub links its scripts. Each test
// adds trigger boxes, teleports bodies in or out, and runs frames so the engine reports the
// contacts. Results are read from the player state, the going-into-water flag, component switches,
// health and the volumes' own counters. A teleport has no effect on the water until frames have
// run, so moving and stepping belong together.
class WaterAreasTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        objects = MakeWith<GameObjectsContainer>("Objects", [](GameObjectsContainer&) {});
        gameState = MakeWith<GameStateController>("State", [](GameStateController&) {});
        inputs = MakeWith<InputsHandler>("Inputs", [](InputsHandler&) {});
        auto* eye = new GameObject("Camera");
        auto* camera = eye->AddComponent<Camera>();
        cameras =
            MakeWith<CM_CameraController>("Cameras", [&](CM_CameraController& c) { c.mainCamera = camera; });

        player = new GameObject("Player");
        player->tag = "Player";
        // The player stays inactive while components are added and the hub's references are filled
        // in, so its scripts are activated only when they are fully wired and placed.
        player->SetActive(false);
        body = player->AddComponent<Rigidbody>();
        body->useGravity = false;
        auto* capsule = testing_support::AddPersonCapsule(player);
        hub = player->AddComponent<PlayerCharacterScriptsContainer>();
        advance = player->AddComponent<PlayerAdvanceController>();
        movement = player->AddComponent<PlayerMovement>();
        swimming = player->AddComponent<PlayerSwimmingController>();
        // Swimming starts switched off, so a later enabled() check proves that the water switched
        // it on.
        swimming->SetEnabled(false);
        health = player->AddComponent<HealthSystem>();
        health->MaxHp = health->CurrentHp = 100;
        hub->_rigidBody = body;
        hub->capsuleCollider = capsule;
        hub->unitState = player->AddComponent<UnitState>();
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        hub->playerSwimmingController = swimming;
        hub->healthSystem = health;
        cameras->SetFollowTransform(player->transform(), false);
        // This spot lies outside every box used below: none reaches farther than 20 m from the
        // origin along z, and none rises above y = 0.
        Place(player, Vector3(0, 10, -50));
        player->SetActive(true);
        Step();
    }
    /// Puts a body's object at `at` (its body too) and lets the triggers see it.
    static void Place(GameObject* go, Vector3 at) {
        go->transform()->SetPosition(at);
        if (auto* rb = go->GetComponent<Rigidbody>()) {
            // Transform and body are both set so they agree on the position before the next step,
            // and the velocity is cleared so that speed from an earlier move cannot carry the body
            // away.
            rb->SetPosition(at);
            rb->SetVelocity(Vector3::zero());
        }
    }
    // Three frames give enter and exit handling time to settle. The drowning tests pass 1 instead,
    // because there each frame inside the volume adds to the time being measured.
    void MoveTo(GameObject* go, Vector3 at, int frames = 3) {
        Place(go, at);
        Step(frames);
    }
    // The box extends half of size to each side of center: center y -1 with height 2 gives a
    // volume from -2 up to a surface at 0. The water component goes on last, when the box already
    // has its size and is a trigger.
    template <class T>
    T* Volume(const char* name, Vector3 center, Vector3 size) {
        auto* go = new GameObject(name);
        go->layer = 4;  // "Water"
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->SetIsTrigger(true);
        return go->AddComponent<T>();
    }
    // The status decides how the water treats a car, so it is set, along with the position, before
    // the car becomes active. Callers start cars about 100 m away and move them in afterwards,
    // which gives a real entry.
    GameObject* Vehicle(VehicleStatus status, Vector3 at) {
        auto* go = new GameObject("Car");
        go->tag = "Vehicle";
        go->SetActive(false);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        go->AddComponent<BoxCollider>()->size = Vector3(2, 1.5f, 4);
        go->AddComponent<AIVehicleAdvanceController>()->vehicleStatus = status;
        Place(go, at);
        go->SetActive(true);
        return go;
    }
    /// The player floats where it is put (no locomotion, no gravity).
    void StandStill() {
        // The timing tests count frames at a fixed depth, so nothing but the test itself may move
        // the player.
        movement->SetEnabled(false);
        body->useGravity = false;
    }
    CurrentPlayerStateEnum State() const { return objects->CurrentPlayer()->State(); }

    GameObjectsContainer* objects = nullptr;
    GameStateController* gameState = nullptr;
    InputsHandler* inputs = nullptr;
    CM_CameraController* cameras = nullptr;
    GameObject* player = nullptr;
    Rigidbody* body = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerSwimmingController* swimming = nullptr;
    HealthSystem* health = nullptr;
};

TEST_F(WaterAreasTest, WalkingInStartsSwimmingAndWalkingOutEndsIt) {
    auto* pond = Volume<WaterAreaColliderController>("Pond", Vector3(0, -1, 0), Vector3(20, 2, 20));
    int entered = 0, left = 0;
    pond->onTriggerEnterEvent.AddListener([&] { ++entered; });
    pond->onTriggerExitEvent.AddListener([&] { ++left; });

    MoveTo(player, Vector3(0, -0.5f, 0));
    EXPECT_EQ(State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_TRUE(gameState->isGoingIntoWater);
    EXPECT_TRUE(swimming->enabled());
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(body->useGravity);
    // The swimming controller must hold the box of the area entered, since with several areas that
    // reference tells which water the player is in.
    EXPECT_EQ(swimming->waterCollider.get(), pond->GetComponent<BoxCollider>());
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPFlyingCamera) << "still in the water";
    EXPECT_EQ(entered, 1);

    // The pond ends at x = 10, so x = 30 is well clear of it, even with the width of the body.
    MoveTo(player, Vector3(30, 0.5f, 0));
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(gameState->isGoingIntoWater);
    EXPECT_FALSE(swimming->enabled());
    EXPECT_TRUE(movement->enabled());
    // The fixture created the body with gravity off, so true here is a value set during the run,
    // not the starting value put back.
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(left, 1);
}

TEST_F(WaterAreasTest, LeavingOneOfTwoOverlappingAreasKeepsThePlayerSwimming) {
    // West covers x from -18 to 2 and east from -2 to 18, so they share the strip from -2 to 2.
    // The stops at -12, 0 and 12 are therefore west only, both, and east only.
    auto* west = Volume<WaterAreaColliderController>("West", Vector3(-8, -1, 0), Vector3(20, 2, 20));
    auto* east = Volume<WaterAreaColliderController>("East", Vector3(8, -1.5f, 0), Vector3(20, 3, 20));
    MoveTo(player, Vector3(-12, -1, 0));  // west only
    ASSERT_EQ(State(), CurrentPlayerStateEnum::Swimming);
    MoveTo(player, Vector3(0, -1, 0));  // both
    EXPECT_EQ(State(), CurrentPlayerStateEnum::Swimming);
    MoveTo(player, Vector3(12, -1, 0));  // east only: out of the west one
    EXPECT_EQ(State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_TRUE(swimming->enabled());
    // The exit from the west box must not end swimming or leave the reference on the box just
    // left.
    EXPECT_EQ(swimming->waterCollider.get(), east->GetComponent<BoxCollider>())
        << "the surface is the east one's";
    // Crossing back the other way shows that the outcome does not depend on which volume was
    // created first.
    MoveTo(player, Vector3(0, -1, 0));    // back into both
    MoveTo(player, Vector3(-12, -1, 0));  // west only again
    EXPECT_EQ(State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_EQ(swimming->waterCollider.get(), west->GetComponent<BoxCollider>());
    MoveTo(player, Vector3(-40, 1, 0));  // out of both
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(swimming->enabled());
}

TEST_F(WaterAreasTest, ADrivenVehicleInTheWaterThrowsThePlayerOut) {
    auto* river = Volume<WaterAreaColliderController>("River", Vector3(0, -1, 0), Vector3(40, 2, 40));
    // Storing the flag at the moment of the event shows that it is already up when listeners run;
    // the number of entries also counts the enter events.
    std::vector<bool> goingIntoWaterAtEnter;
    int left = 0;
    river->onTriggerEnterEvent.AddListener(
        [&] { goingIntoWaterAtEnter.push_back(gameState->isGoingIntoWater); });
    river->onTriggerExitEvent.AddListener([&] { ++left; });

    // Traffic and an empty car: nothing happens.
    GameObject* traffic = Vehicle(VehicleStatus::AI, Vector3(-100, 0, 0));
    GameObject* parked = Vehicle(VehicleStatus::EmptyOff, Vector3(-110, 0, 0));
    Step();
    MoveTo(traffic, Vector3(-5, -0.5f, 0));
    MoveTo(parked, Vector3(5, -0.5f, 0));
    EXPECT_TRUE(goingIntoWaterAtEnter.empty());
    EXPECT_FALSE(gameState->isGoingIntoWater);
    // A body that was ignored on entry must be ignored on exit too, so no exit event is expected.
    MoveTo(traffic, Vector3(-100, 0, 0));
    EXPECT_EQ(left, 0);

    // The player's car: the player gets out (the driving request drops) and the flag is up.
    GameObject* car = Vehicle(VehicleStatus::Player, Vector3(100, 0, 0));
    // The driving request is a static member and is set by hand, because nothing in this test
    // seats the player in the car.
    InputsHandler::driving = true;
    inputs->drivingTimer = 0.0f;
    Step();
    // z = 10 keeps the car clear of the parked one, which is still in the river at x = 5, z = 0.
    MoveTo(car, Vector3(0, -0.5f, 10));
    ASSERT_EQ(goingIntoWaterAtEnter.size(), 1u);
    EXPECT_TRUE(goingIntoWaterAtEnter[0]);
    EXPECT_FALSE(InputsHandler::driving) << "asked to get out";
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode) << "the car does not swim";

    // The flag is raised by hand so that finding it down afterwards proves the car's exit cleared
    // it, whatever happened to it in between.
    gameState->isGoingIntoWater = true;
    MoveTo(car, Vector3(100, 0, 0));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(gameState->isGoingIntoWater);
}

TEST_F(WaterAreasTest, StayingInDeepWaterForMoreThanThreeSecondsDrownsThePlayerOnce) {
    auto* deep = Volume<WaterDeathCollider>("Deep", Vector3(0, -5, 0), Vector3(40, 10, 40));
    StandStill();
    const Vector3 inside(0, -4, 0), outside(0, 10, -60);

    MoveTo(player, inside, 1);
    // 2.9 * 60 is 174 frames; one has already run inside MoveTo, so 173 remain.
    Step(int(2.9f * 60) - 1);  // 2.9 s
    EXPECT_GT(deep->timeInCollision, 2.7f);
    MoveTo(player, outside);
    EXPECT_FALSE(health->isDead()) << "2.9 s and out";
    // Leaving sets the time to exactly zero instead of pausing it, so short dips do not add up.
    EXPECT_EQ(deep->timeInCollision, 0.0f);

    // Back in: the count starts over. A pedestrian floating in does not reset it.
    MoveTo(player, inside, 1);
    Step(120);  // 2 s
    EXPECT_NEAR(deep->timeInCollision, 2.0f, 0.1f);
    auto* pedestrian = new GameObject("Pedestrian");
    pedestrian->AddComponent<Rigidbody>()->useGravity = false;
    pedestrian->AddComponent<CapsuleCollider>();
    // The pedestrian lacks the player's tag and floats about 7 m away, so it enters the volume
    // without touching the player.
    MoveTo(pedestrian, Vector3(5, -4, 5), 1);
    EXPECT_GT(deep->timeInCollision, 2.0f);
    // The frames inside are now 1 + 120 + 1 + 45 = 167, about 2.8 s and still under the limit; the
    // next 30 make 197, about 3.3 s.
    Step(45);  // 2.75 s
    EXPECT_FALSE(health->isDead());
    Step(30);  // 3.25 s
    EXPECT_TRUE(health->isDead());
    EXPECT_TRUE(deep->didLevelFailedCalled);
    EXPECT_EQ(cameras->follow.get(), nullptr) << "the camera stays where it is";

    // Never again in this volume.
    health->Init();
    // Going out and in again gives the volume a fresh entry, so survival cannot be explained by a
    // missing contact.
    MoveTo(player, outside);
    MoveTo(player, inside, 1);
    // 300 frames are 5 s, well over the limit; the revived player lives because this volume has
    // already reported its failure.
    Step(300);
    EXPECT_FALSE(health->isDead());
}

TEST_F(WaterAreasTest, ThePlayersCarInDeepWaterDrownsThePlayerButTrafficDoesNot) {
    auto* deep = Volume<WaterDeathCollider>("Deep", Vector3(0, -5, 0), Vector3(40, 10, 40));
    // The player stays at its starting place outside the water for the whole test, so a death here
    // can only come through a vehicle.
    StandStill();
    GameObject* traffic = Vehicle(VehicleStatus::AI, Vector3(-100, 0, 0));
    Step();
    MoveTo(traffic, Vector3(-5, -4, 0), 1);
    // Four seconds exceed the limit, yet the timer stays at zero: traffic does not even start the
    // count.
    Step(240);
    EXPECT_FALSE(health->isDead());
    EXPECT_EQ(deep->timeInCollision, 0.0f);

    GameObject* car = Vehicle(VehicleStatus::Player, Vector3(100, 0, 0));
    Step();
    MoveTo(car, Vector3(5, -4, 0), 1);
    // With the frame from MoveTo this makes 191 frames, just past 3 s. The traffic car is still in
    // the volume, 10 m away, and must not disturb the count.
    Step(190);  // 3.2 s
    EXPECT_TRUE(health->isDead());
}

}  // namespace
