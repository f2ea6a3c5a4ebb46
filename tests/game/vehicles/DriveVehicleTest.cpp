// The player's car routine in the headless engine: the player character and a parked or traffic car on
// flat ground; the drive key is held at a handle and the steps run on the player's animator progress.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/garage/Door.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TwoWheelerHandReferences.h"
#include "game/vehicles/VehicleDriverSeat.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::PlayerCarStatus;
using game::VehicleHandleType;

namespace {

class DriveVehicleTest : public game_testing::GameTest {
protected:
    GameObject* player = nullptr;
    GameObject* car = nullptr;
    game::DriveVehicle* drive = nullptr;
    game::CarComponents* carComponents = nullptr;
    game::AIVehicleAdvanceController* controller = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        game::PlayerRide::Reset();
        auto* ground = new GameObject("Ground");
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(200, 1, 200);
    }
    void TearDown() override {
        Input::SetButton("EnterExit", false);
        Input::SetAxis("Vertical", 0.0f);
        game::PlayerRide::Reset();
        GameTest::TearDown();
    }
    void Spawn(const char* carTemplate) {
        car = Object::Instantiate(Resources::Load<GameObject>(carTemplate), Vector3(0, 0.2f, 0),
                                  Quaternion::identity());
        ASSERT_NE(car, nullptr) << log;
        player = Object::Instantiate(Resources::Load<GameObject>("Player/PlaceholderPlayer"),
                                     Vector3(-4, 0, 0), Quaternion::identity());
        ASSERT_NE(player, nullptr) << log;
        drive = player->GetComponent<game::DriveVehicle>();
        ASSERT_NE(drive, nullptr) << "the player carries the vehicle entry";
        carComponents = car->GetComponent<game::CarComponents>();
        controller = car->GetComponent<game::AIVehicleAdvanceController>();
        ASSERT_NE(carComponents, nullptr);
        ASSERT_NE(controller, nullptr);
        Step(30);
    }
    game::HandleTriggerType* Handle(VehicleHandleType side) {
        for (auto* h : car->GetComponentsInChildren<game::HandleTriggerType>(true))
            if (h->vehicleHandleType == side) return h;
        return nullptr;
    }
    /// Stands at the handle and asks to drive, as the trigger stay does each physics step.
    void RequestAt(game::HandleTriggerType* handle) {
        player->transform()->SetPosition(handle->transform()->position() + Vector3(0, 0, -0.5f));
        Input::SetButton("EnterExit", true);
        Step();
        drive->OnTriggerStay(handle->GetComponent<Collider>());
        Input::SetButton("EnterExit", false);
        Step();
    }
    /// Steps until the car routine reaches `status` (or gives up after `limit` frames).
    bool RunUntil(PlayerCarStatus status, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (drive->playerCarStatus == status) return true;
            Step();
        }
        return drive->playerCarStatus == status;
    }
    game::Door* DoorOf(VehicleHandleType side) {
        Transform* door = side == VehicleHandleType::Left ? carComponents->leftDoorInstanced.get()
                                                          : carComponents->rightDoorInstanced.get();
        return door ? door->GetComponent<game::Door>() : nullptr;
    }
    void Board(VehicleHandleType side) {
        RequestAt(Handle(side));
        ASSERT_TRUE(drive->gettingOnCar);
        ASSERT_TRUE(RunUntil(PlayerCarStatus::Sit)) << game::ToString(drive->playerCarStatus) << log;
    }
};

TEST_F(DriveVehicleTest, TheCarRoutineRunsItsStepsInOrderAndTheDoorSwingsOnTheStepThresholds) {
    Spawn("Vehicles/CarSaloon");
    auto* handle = Handle(VehicleHandleType::Left);
    ASSERT_NE(handle, nullptr);
    RequestAt(handle);
    ASSERT_TRUE(drive->gettingOnCar);
    EXPECT_EQ(drive->door.get(), carComponents->leftDoorInstanced.get())
        << "a left handle opens the left door";
    ASSERT_TRUE(RunUntil(PlayerCarStatus::OpenDoor));
    EXPECT_FALSE(player->GetComponent<CapsuleCollider>()->enabled()) << "kinematic and without collider";
    EXPECT_TRUE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(controller->vehicleStatus, game::VehicleStatus::EmptyOn);
    EXPECT_TRUE(controller->AIBrake);
    game::Door* door = DoorOf(VehicleHandleType::Left);
    ASSERT_NE(door, nullptr);
    // The door swings open only past 0.6 of the open step.
    while (drive->playerCarStatus == PlayerCarStatus::OpenDoor && drive->StepProgress() <= 0.6f) {
        EXPECT_EQ(door->doorStatus, 0) << "at progress " << drive->StepProgress();
        Step();
    }
    ASSERT_TRUE(RunUntil(PlayerCarStatus::inCar, 60)) << "no driver inside: the kick step is skipped";
    EXPECT_EQ(door->doorStatus, 1);
    ASSERT_TRUE(RunUntil(PlayerCarStatus::RollDoor));
    ASSERT_TRUE(RunUntil(PlayerCarStatus::Sit));
    EXPECT_EQ(door->doorStatus, 0) << "closed behind the player";
    EXPECT_EQ(player->transform()->parent(), carComponents->sitPoint.get());
    EXPECT_EQ(game::PlayerRide::Vehicle(), car);
    EXPECT_EQ(game::PlayerRide::Kind(), "car");
    Step(2);
    EXPECT_EQ(controller->vehicleStatus, game::VehicleStatus::Player);
    EXPECT_TRUE(controller->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(Torvo_SceneManager::IsPlayerVehicle(car->GetComponent<Torvo_CarController>()));

    // The exit counts only once the seat animation has played through, and only while the key is held.
    Step(60);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Sit);
    Input::SetButton("EnterExit", true);
    Step(2);
    Input::SetButton("EnterExit", false);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::OutCar);
    EXPECT_EQ(controller->vehicleStatus, game::VehicleStatus::EmptyOn);
    EXPECT_FALSE(controller->isThisVehicleIsActiveVehicle);
    ASSERT_TRUE(RunUntil(PlayerCarStatus::CloseDoor));
    ASSERT_TRUE(RunUntil(PlayerCarStatus::Idle));
    EXPECT_FALSE(drive->gettingOnCar);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_TRUE(player->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(game::PlayerRide::Riding());
    EXPECT_EQ(game::PlayerRide::Count(), 1);
    Step(30);
    EXPECT_EQ(door->doorStatus, 0);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(DriveVehicleTest, EntryFromEitherSideSlidesToTheDriversSeatThroughTheSideItCameIn) {
    struct Case {
        VehicleHandleType side;
        float seatSideOffset;  ///< where in the seat's frame the player is brought during inCar
    };
    for (const Case c : {Case{VehicleHandleType::Left, 0.0f}, Case{VehicleHandleType::Right, 0.75f}}) {
        SCOPED_TRACE(game::ToString(c.side));
        Spawn("Vehicles/CarSaloon");
        RequestAt(Handle(c.side));
        EXPECT_EQ(drive->door.get(), c.side == VehicleHandleType::Left
                                         ? carComponents->leftDoorInstanced.get()
                                         : carComponents->rightDoorInstanced.get());
        ASSERT_TRUE(RunUntil(PlayerCarStatus::RollDoor));
        Transform* seat = carComponents->sitPoint.get();
        const Vector3 local = seat->InverseTransformPoint(player->transform()->position());
        EXPECT_NEAR(local.x, c.seatSideOffset, 0.05f);
        ASSERT_TRUE(RunUntil(PlayerCarStatus::Sit));
        Step(2);
        EXPECT_NEAR(player->transform()->localPosition().magnitude(), 0.0f, 1e-4f) << "on the seat";
        Object::DestroyImmediate(car);
        Object::DestroyImmediate(player);
        Step();
    }
}

TEST_F(DriveVehicleTest, TheDriveButtonFollowsThePlayerStateAndACarIsBoardedOnlyBelowFiveKmh) {
    Spawn("Vehicles/CarSaloon");
    auto* handle = Handle(VehicleHandleType::Left);
    auto* body = car->GetComponent<Rigidbody>();
    // A car rolling at 5 km/h or more: the request has no effect; the same request boards it when slower.
    body->SetVelocity(Vector3(0, 0, 6.0f / 3.6f));
    car->GetComponent<Torvo_CarController>()->speed = 6.0f;
    RequestAt(handle);
    EXPECT_FALSE(drive->gettingOnCar);
    body->SetVelocity(Vector3::zero());
    car->GetComponent<Torvo_CarController>()->speed = 4.9f;
    RequestAt(handle);
    EXPECT_TRUE(drive->gettingOnCar);
    EXPECT_EQ(drive->handleTrigger.get(), handle);
}

TEST_F(DriveVehicleTest, ATrafficCarsDriverIsThrownOutFromTheRightAndKickedOutFromTheLeft) {
    struct Case {
        VehicleHandleType side;
        bool kickStep;
    };
    for (const Case c : {Case{VehicleHandleType::Right, false}, Case{VehicleHandleType::Left, true}}) {
        SCOPED_TRACE(game::ToString(c.side));
        Spawn("Vehicles/CityTrafficSedan");
        Ref<GameObject> driver = carComponents->driverInstance;
        ASSERT_NE(driver.get(), nullptr) << "a traffic car has its driver at the wheel";
        EXPECT_EQ(driver->transform()->parent(), carComponents->sitPoint.get());
        RequestAt(Handle(c.side));
        bool sawKick = false;
        for (int i = 0; i < 600 && drive->playerCarStatus != PlayerCarStatus::Sit; ++i) {
            sawKick = sawKick || drive->playerCarStatus == PlayerCarStatus::KickAndInCar;
            Step();
        }
        EXPECT_EQ(sawKick, c.kickStep);
        EXPECT_EQ(carComponents->driverInstance.get(), nullptr) << "the driver has left the car";
        if (driver) {
            EXPECT_EQ(driver->transform()->parent(), nullptr);
            EXPECT_FALSE(driver->GetComponent<Rigidbody>()->isKinematic()) << "thrown as a ragdoll";
            EXPECT_NEAR(Vector3::Distance(driver->transform()->position(),
                                          carComponents->handleTrigger->transform()->position()),
                        0.0f, 2.0f);
        }
        Object::DestroyImmediate(car);
        Object::DestroyImmediate(player);
        if (driver) Object::DestroyImmediate(driver.get());
        Step();
    }
}

TEST_F(DriveVehicleTest, ACarGoesFromTrafficToThePlayerAndTheFormerCarBackToTraffic) {
    auto* spawnerObject = new GameObject("Traffic");
    auto* spawner = spawnerObject->AddComponent<Kelp_TrafficSpawner>();
    spawner->maximumActiveVehicles = 0;
    Spawn("Vehicles/CityTrafficSedan");
    GameObject* second = Object::Instantiate(Resources::Load<GameObject>("Vehicles/CityTrafficHatchback"),
                                             Vector3(10, 0.2f, 0), Quaternion::identity());
    spawner->spawnedTrafficVehicles = {Ref<GameObject>(car), Ref<GameObject>(second)};
    car->transform()->SetParent(spawnerObject->transform(), true);
    Step(5);
    auto* kelp = car->GetComponent<Kelp_CarController>();
    auto* torvo = car->GetComponent<Torvo_CarController>();
    ASSERT_TRUE(kelp->enabled());
    ASSERT_FALSE(torvo->enabled());

    controller->SetThisVehicleAsPlayerVehicle();
    EXPECT_FALSE(kelp->enabled());
    EXPECT_TRUE(torvo->enabled());
    EXPECT_TRUE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());
    EXPECT_FALSE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());
    EXPECT_EQ(car->transform()->parent(), nullptr) << "the spawner no longer recycles it";
    EXPECT_EQ(spawner->spawnedTrafficVehicles.size(), 1u);
    EXPECT_TRUE(Torvo_SceneManager::IsPlayerVehicle(torvo));

    // Taking the second car hands the first back to traffic.
    second->GetComponent<game::AIVehicleAdvanceController>()->SetThisVehicleAsPlayerVehicle();
    EXPECT_TRUE(kelp->enabled());
    EXPECT_FALSE(torvo->enabled());
    EXPECT_TRUE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());
    EXPECT_FALSE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());
    ASSERT_EQ(spawner->spawnedTrafficVehicles.size(), 1u);
    EXPECT_EQ(spawner->spawnedTrafficVehicles[0].get(), car);
    EXPECT_EQ(car->transform()->parent(), spawnerObject->transform());
}

TEST_F(DriveVehicleTest, TheDriversHandsLetGoWhileReversingAndShiftingAndTheCyclistsFeetFollowTheSpeed) {
    Spawn("Vehicles/CarSaloon");
    auto* driverAnimation = car->GetComponent<Torvo_CharacterController>();
    auto* refs = car->GetComponent<game::TwoWheelerHandReferences>();
    ASSERT_NE(driverAnimation, nullptr);
    ASSERT_NE(refs, nullptr);
    auto* body = car->GetComponent<Rigidbody>();
    struct Reverse {
        float forwardSpeed;
        float rightHand;
    };
    // Forward, then backing up: the hand lets go at -2 (the resting car's slight pitch is allowed for)
    // and grips again only above -1.
    for (const Reverse r : {Reverse{3.0f, 1.0f}, Reverse{-1.5f, 1.0f}, Reverse{-2.01f, 0.0f},
                            Reverse{-1.5f, 0.0f}, Reverse{-0.9f, 1.0f}}) {
        body->SetVelocity(Vector3(0, 0, r.forwardSpeed));
        driverAnimation->Drive(0.0f, false, 1.0f / 60.0f);
        EXPECT_EQ(refs->positionWeightRightHand, r.rightHand) << "at " << r.forwardSpeed << " m/s";
    }
    driverAnimation->Drive(0.0f, true, 1.0f / 60.0f);
    EXPECT_EQ(refs->positionWeightLeftHand, 0.0f) << "the left hand on the gear lever";
    driverAnimation->Drive(0.0f, false, 1.0f / 60.0f);
    EXPECT_EQ(refs->positionWeightLeftHand, 1.0f);

    auto* ik = player->GetComponent<game::CycleCharacterIKController>();
    ASSERT_NE(ik, nullptr);
    ik->twoWheelerHandReferences = refs;
    struct Pedal {
        float speed;
        float rightHand, rightFoot, leftFoot;
    };
    for (const Pedal p :
         {Pedal{0.0f, 1, 1, 0}, Pedal{3.0f, 1, 1, 1}, Pedal{-1.0f, 1, 1, 1}, Pedal{-2.0f, 0, 0, 0}}) {
        ik->_speed = p.speed;
        ik->SettingCycleIKWeight();
        EXPECT_EQ(refs->positionWeightRightHand, p.rightHand) << "at " << p.speed;
        EXPECT_EQ(refs->positionWeightRightFoot, p.rightFoot) << "at " << p.speed;
        EXPECT_EQ(refs->positionWeightLeftFoot, p.leftFoot) << "at " << p.speed;
    }
}

TEST_F(DriveVehicleTest, ARideWhoseCarLosesItsSeatMidwayEndsOnceWithThePlayerBackOnFoot) {
    Spawn("Vehicles/CarSaloon");
    RequestAt(Handle(VehicleHandleType::Left));
    ASSERT_TRUE(RunUntil(PlayerCarStatus::inCar));
    ASSERT_EQ(player->transform()->parent(), carComponents->sitPoint.get());
    Ref<GameObject> alive(player);
    Object::DestroyImmediate(carComponents);
    Log::ResetCounts();
    Step(30);
    EXPECT_FALSE(drive->gettingOnCar);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Idle);
    ASSERT_TRUE(alive) << "the player was not destroyed with the car";
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_TRUE(player->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(Log::warningCount(), 1) << "logged once, not every frame: " << log;
}

TEST_F(DriveVehicleTest, DriverPicksAreBoundsCheckedAndAnEmptyListPicksNothing) {
    int counter = 0;
    EXPECT_EQ(game::VehicleDriverSeat::NextFromList({}, counter), nullptr);
    EXPECT_EQ(counter, 0);
    auto* a = new GameObject("A");
    auto* b = new GameObject("B");
    const std::vector<Ref<GameObject>> list{Ref<GameObject>(a), Ref<GameObject>(b)};
    counter = 7;  // outside the list: starts again at the first
    EXPECT_EQ(game::VehicleDriverSeat::NextFromList(list, counter), a);
    EXPECT_EQ(game::VehicleDriverSeat::NextFromList(list, counter), b);
    EXPECT_EQ(counter, 0) << "wraps after the last";
    EXPECT_EQ(game::VehicleDriverSeat::RandomFromResources({}), nullptr);
    EXPECT_EQ(game::VehicleDriverSeat::RandomClip({}), nullptr);
}

}  // namespace

namespace {

TEST_F(DriveVehicleTest, ACarDestroyedWithThePlayerInsideDropsTheDeadPlayerOutAndEndsTheRide) {
    Spawn("Vehicles/CarSaloon");
    Board(VehicleHandleType::Left);
    Step(2);
    ASSERT_TRUE(game::PlayerRide::Riding());
    auto* hub = player->GetComponent<game::PlayerCharacterScriptsContainer>();
    const Vector3 wreck = car->transform()->position();
    hub->playerAdvanceController->PlayerDeathInCar(wreck);
    EXPECT_TRUE(hub->healthSystem->isDead());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_NEAR(player->transform()->position().y, wreck.y + 1.0f, 0.05f);
    EXPECT_FALSE(game::PlayerRide::Riding());
    EXPECT_EQ(game::PlayerRide::Count(), 1);
    EXPECT_EQ(controller->vehicleStatus, game::VehicleStatus::EmptyOn);
    EXPECT_FALSE(controller->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(carComponents->driving);
}

}  // namespace

namespace {

TEST_F(DriveVehicleTest, ALevelStartingInACarSeatsThePlayerAtOnceAndTheRoutineGoesOnFromSit) {
    Spawn("Vehicles/CarSaloon");
    drive->PlayerStartWithVehicle(car);
    EXPECT_TRUE(drive->gettingOnCar);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Sit);
    EXPECT_EQ(player->transform()->parent(), carComponents->sitPoint.get());
    EXPECT_EQ(controller->vehicleStatus, game::VehicleStatus::Player);
    EXPECT_TRUE(game::InputsHandler::driving);
    Step(2);
    EXPECT_TRUE(controller->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(game::PlayerRide::Riding());
}

TEST_F(DriveVehicleTest, BoardingACarThatAsksForAnAdNeverPaysAnEarlierAdsRewardNorWaitsForTheAd) {
    MakeWith<game::ShowAdsController>("Ads", [](auto&) {});
    Spawn("Vehicles/CarSaloon");
    controller->doWatchVideoAdToPick = true;
    game::Data_Container::currentRewardedAdId = 401;  // a weapon pick-up's ad asked for earlier
    RequestAt(Handle(VehicleHandleType::Left));
    ASSERT_TRUE(RunUntil(PlayerCarStatus::OpenDoor));
    EXPECT_NE(game::Data_Container::currentRewardedAdId, 401) << "the boarding ad would pay the weapon";
    EXPECT_TRUE(RunUntil(PlayerCarStatus::Sit)) << "the ride goes on whether or not the ad completes";
}

}  // namespace
