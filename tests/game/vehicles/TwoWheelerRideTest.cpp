// Getting on and off the two-wheelers (motorbike, cycle, jet ski) and the early ends of a ride, through
// the player's DriveVehicle: the walk-up and climb steps by handle side, the crashed-bike lift, the
// fall-off above 30 or when crashed (never in water), seating at once for a level start, and being pulled
// off or thrown out.
#include <gtest/gtest.h>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/flow/GameController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/player/PlayerRagdollController.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/HandleTriggerTypeBase.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TwoWheelerHandReferences.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;
using namespace engine;

namespace {

// The tests put the player beside or inside a vehicle, start DriveVehicle's routine and run frames
// until a status or a time is reached, then check the player, the vehicle and the ride record
// against each other. Two-wheeler rides are usually armed by hand through Arm and followed with
// Until, while car tests seat the driver at once through SeatInCar. The throw count comes from a
// report hook and runs on between cases, so it is compared before and after. Ride record, input
// and boarding flag are static, so they have to be reset or released around a test.
int ThrownOff() { return app::ReportHooks::All().at("player.thrownOff")().get<int>(); }

class TwoWheelerRideTest : public game_testing::GameTest {
protected:
    GameObject* player = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    DriveVehicle* drive = nullptr;
    CycleCharacterIKController* ik = nullptr;
    CurrentPlayerStruct* current = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        // The record is static, so rides from an earlier test would otherwise be added to the
        // count that the first test expects to be exactly 2.
        PlayerRide::Reset();
        auto* ground = new GameObject("Ground");
        ground->AddComponent<BoxCollider>()->size = {400.0f, 1.0f, 400.0f};
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        (new GameObject("GameObjectsContainer"))->AddComponent<GameObjectsContainer>();
        current = GameObjectsContainer::Instance()->CurrentPlayer();
        (new GameObject("GameStateController"))->AddComponent<GameStateController>();
        (new GameObject("GameController"))->AddComponent<GameController>();
        // Five units to the side of the origin, where Spawn puts vehicles by default, so the rider
        // has a real distance to walk.
        player = Object::Instantiate(Resources::Load<GameObject>("Player/PlaceholderPlayer"),
                                     Vector3{-5, 0, 0}, Quaternion::identity());
        ASSERT_NE(player, nullptr) << log;
        hub = player->GetComponent<PlayerCharacterScriptsContainer>();
        drive = player->GetComponent<DriveVehicle>();
        if (!drive) drive = player->AddComponent<DriveVehicle>();
        ik = player->GetComponent<CycleCharacterIKController>();
        if (!ik) ik = player->AddComponent<CycleCharacterIKController>();
        // Linked by hand, so that a component added just above is reached through the hub exactly
        // like one the prefab brought along.
        hub->driveVehicle = drive;
        hub->cycleCharacterIKController = ik;

        current->ChangeCurrentPlayer(player->transform(), CurrentPlayerStateEnum::TPCombatMode, nullptr);
        Step(5);
    }
    void TearDown() override {
        // A fatal assertion can end a test between pressing and releasing, and a button left down
        // would act in the next test.
        Input::SetButton("EnterExit", false);
        Input::SetAxis("Vertical", 0.0f);
        GameTest::TearDown();
    }
    GameObject* Spawn(const char* name, Vector3 at = {0, 0.05f, 0}) {
        GameObject* v = Object::Instantiate(Resources::Load<GameObject>(std::string("Vehicles/") + name), at,
                                            Quaternion::identity());
        EXPECT_NE(v, nullptr) << name;
        // The vehicle is placed slightly above its rest height and gets a second to settle, so a
        // test does not start on one that is still dropping.
        Seconds(1.0f);
        return v;
    }
    // Gives the first handle on that side, or nullptr when the vehicle has none there.
    HandleTriggerType* Handle(GameObject* vehicle, VehicleHandleType side) {
        for (HandleTriggerType* h : vehicle->GetComponentsInChildren<HandleTriggerType>(true))
            if (h->vehicleHandleType == side) return h;
        return nullptr;
    }
    /// Arms the two-wheeler routine at `side`'s handle, as the drive request does there.
    void Arm(GameObject* vehicle, VehicleHandleType side) {
        auto* v = vehicle->GetComponent<VehicleScriptsContainer>();
        drive->handleTrigger = Handle(vehicle, side);
        drive->bikeComponents = v->twoWheeler.bikeComponents;
        drive->m_BikeControl = v->twoWheeler.bikeControl;
        drive->aIVehicleAdvanceController = v->aIVehicleAdvanceController;
        drive->sitPoint = v->twoWheeler.bikeComponents->sitPoint;
        drive->vehicleHandlerInTrigger = side;
        // The routine starts from this flag on the next frame, so the references above must all be
        // set by then. No frame runs in here, which leaves the caller free to read the starting
        // state.
        drive->gettingOnBike = true;
    }
    /// Runs frames until the routine reaches `status` (or `limit` seconds pass); true when reached.
    bool Until(PlayerBikeStatus status, float limit = 8.0f) {
        // At 60 frames a second the default limit is 480 steps. The status is tested before each
        // step, so one already reached costs no frame, but one that comes and goes within a single
        // step is missed.
        for (int i = 0; i < static_cast<int>(limit * 60.0f); ++i) {
            if (drive->playerBikeStatus == status) return true;
            Step();
        }
        return drive->playerBikeStatus == status;
    }
    // Both parts are needed: the flag shows that the routine has let go, the missing parent that
    // the body has left the seat.
    bool OnFoot() const { return !drive->gettingOnBike && player->transform()->parent() == nullptr; }

public:
    // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
    // does not lose one; 1.2 s gives 72 frames. Public because SeatInCar, a free function, calls
    // it.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(TwoWheelerRideTest, TheRiderWalksUpClimbsOnRidesAndGetsOffOnEitherSide) {
    struct Case {
        const char* vehicle;
        VehicleHandleType side;
        const char* kind;
        const char* climb;
    } cases[] = {{"Motorbike", VehicleHandleType::Left, "bike", "Drive Bike Left"},
                 {"Cycle", VehicleHandleType::Right, "cycle", "Drive Bike Right"}};
    for (const Case& c : cases) {
        GameObject* bike = Spawn(c.vehicle);
        Arm(bike, c.side);
        // One frame after arming, the rider already counts as driving and has lost the collider,
        // long before reaching the handle.
        Step();
        EXPECT_EQ(current->State(), CurrentPlayerStateEnum::Driving) << c.vehicle;
        EXPECT_FALSE(hub->capsuleCollider->enabled()) << "the body rides along, no collider";
        ASSERT_TRUE(Until(PlayerBikeStatus::GettingOn)) << c.vehicle;
        Handle(bike, c.side);
        EXPECT_LT(
            Vector3::Distance(player->transform()->position(), Handle(bike, c.side)->transform()->position()),
            1e-3f)
            << "the climb starts at the handle";
        EXPECT_TRUE(hub->animator->GetBool("DriveBike"));
        EXPECT_TRUE(hub->animator->GetCurrentAnimatorStateInfo(drive->layerIndexOnAnimator).IsName(c.climb))
            << c.vehicle;
        EXPECT_FALSE(ik->isIkActive) << "hands take the grips only once seated";
        ASSERT_TRUE(Until(PlayerBikeStatus::Sit)) << c.vehicle;
        EXPECT_TRUE(ik->isIkActive);
        // The grips must be those of the bike just boarded. The second case would show references
        // kept from the first.
        EXPECT_EQ(ik->twoWheelerHandReferences.get(), bike->GetComponent<TwoWheelerHandReferences>());
        EXPECT_EQ(PlayerRide::Kind(), c.kind);
        EXPECT_EQ(current->PlayerTransform(), bike->transform()) << "the controls and camera go to the bike";
        Step();
        EXPECT_EQ(player->transform()->parent(), drive->sitPoint.get());
        EXPECT_EQ(bike->GetComponent<AIVehicleAdvanceController>()->vehicleStatus, VehicleStatus::Player);
        EXPECT_TRUE(bike->GetComponent<BikeControl>()->activeControl);
        Seconds(1.2f);
        // Held until the climb-off begins and then released at once, so the same press is not
        // still down when the rider stands beside the bike again.
        Input::SetButton("EnterExit", true);
        ASSERT_TRUE(Until(PlayerBikeStatus::GettingOff)) << c.vehicle;
        Input::SetButton("EnterExit", false);
        // The bike stops taking control as soon as the climb-off starts, not when the rider has
        // reached the ground.
        EXPECT_FALSE(bike->GetComponent<BikeControl>()->activeControl);
        Step();
        EXPECT_EQ(ik->twoWheelerHandReferences.get(), nullptr) << "dropped in every frame of the climb-off";
        ASSERT_TRUE(Until(PlayerBikeStatus::Idle)) << c.vehicle;
        Step(2);
        EXPECT_TRUE(OnFoot());
        EXPECT_TRUE(hub->capsuleCollider->enabled());
        EXPECT_EQ(current->State(), CurrentPlayerStateEnum::TPCombatMode);
        EXPECT_EQ(current->PlayerTransform(), player->transform());
        EXPECT_FALSE(PlayerRide::Riding());
        // Removed at once because the next case spawns its vehicle on the same spot.
        Object::DestroyImmediate(bike);
    }
    EXPECT_EQ(PlayerRide::Count(), 2);
}

TEST_F(TwoWheelerRideTest, AFallenBikeIsLiftedBeforeTheClimbAndTheRiderIsNotSeatedMeanwhile) {
    GameObject* bike = Spawn("Motorbike");
    auto* control = bike->GetComponent<BikeControl>();
    auto* controller = bike->GetComponent<AIVehicleAdvanceController>();
    control->Crashed();
    controller->canPickVehicle = false;  // the vehicle does not allow the lift yet
    Arm(bike, VehicleHandleType::Left);
    const Vector3 start = player->transform()->position();
    Step(6);
    EXPECT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Idle);
    EXPECT_EQ(player->transform()->parent(), nullptr) << "not on the seat of a fallen bike";
    const float walked = Vector3::Distance(start, player->transform()->position());
    // Six frames are 0.1 s, so the expected walk is 1.0 m. That is well short of the bike, so the
    // rider is still under way when this is measured.
    EXPECT_NEAR(walked, 10.0f * 6.0f / 60.0f, 0.05f) << "10 m/s toward the handle";
    EXPECT_TRUE(control->crash);
    controller->canPickVehicle = true;
    // One frame is enough, which shows that only canPickVehicle was holding the lift back.
    Step();
    EXPECT_TRUE(controller->recoveringUpright()) << "the lift has begun";
    EXPECT_TRUE(hub->animator->GetBool("LiftingBike"));
    Seconds(AIVehicleAdvanceController::kRecoverySeconds / 2.0f);
    EXPECT_TRUE(control->crash) << "it comes up gradually";
    EXPECT_EQ(player->transform()->parent(), nullptr) << "no climbing on while it comes up";
    // Together with the first half this passes the recovery time by 0.1 s. The crash flag is still
    // set at the middle and clears only when the bike is up, and the climb waits for that.
    Seconds(AIVehicleAdvanceController::kRecoverySeconds / 2.0f + 0.1f);
    EXPECT_FALSE(control->crash) << "lifted";
    ASSERT_TRUE(Until(PlayerBikeStatus::GettingOn));
    // The rider hangs on the seat point from the start of the climb, not only once seated.
    EXPECT_EQ(player->transform()->parent(), drive->sitPoint.get());
}

TEST_F(TwoWheelerRideTest, GettingOffFastOrCrashedThrowsTheRiderOffExceptInWater) {
    // The speed limit is strict: 35 throws the rider, exactly 30 does not. A crash throws even at
    // a standstill, and water prevents the throw even at 45.
    struct Case {
        float speed;
        bool crash;
        bool water;
        bool thrown;
    } cases[] = {{35.0f, false, false, true},
                 {0.0f, true, false, true},
                 {30.0f, false, false, false},
                 {45.0f, false, true, false}};
    for (const Case& c : cases) {
        GameObject* bike = Spawn("Motorbike");
        Arm(bike, VehicleHandleType::Left);
        ASSERT_TRUE(Until(PlayerBikeStatus::Sit));
        Seconds(1.2f);
        Input::SetButton("EnterExit", true);
        ASSERT_TRUE(Until(PlayerBikeStatus::GettingOff));
        Input::SetButton("EnterExit", false);
        auto* control = bike->GetComponent<BikeControl>();
        control->SetEnabled(false);  // holds the speed the case sets
        control->speed = c.speed;
        control->crash = c.crash;
        const int before = ThrownOff();
        // The routine's frames run here, each right after the case's water flag is set (the player's
        // own checks clear it on land).
        drive->SetEnabled(false);
        // The disabled component no longer runs the routine within Step, so the call in the loop
        // advances it once per frame. The bound of 120 frames, 2 s, turns a routine that never
        // finishes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 120 && drive->playerBikeStatus != PlayerBikeStatus::Idle; ++i) {
            GameStateController::Instance()->isGoingIntoWater = c.water;
            drive->GetinBike();
            Step();
        }
        drive->SetEnabled(true);
        ASSERT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Idle);
        // The routine ends in Idle whether the rider climbs off or is thrown; the ragdoll flag and
        // the throw count tell the two apart.
        EXPECT_EQ(hub->playerRagdollController->ragdollInProgress, c.thrown)
            << c.speed << " " << c.crash << " " << c.water;
        EXPECT_EQ(ThrownOff() - before, c.thrown ? 1 : 0);
        EXPECT_FALSE(drive->gettingOnBike);
        EXPECT_EQ(player->transform()->parent(), nullptr);
        // The flag sits on a shared controller and would otherwise reach into the recovery below
        // and the next case.
        GameStateController::Instance()->isGoingIntoWater = false;
        Seconds(6.0f);  // a thrown rider stands up after 3 s and gets the controls back
        EXPECT_FALSE(hub->playerRagdollController->ragdollInProgress);
        EXPECT_EQ(hub->unitState->currentState, UNITSTATE::IDLE) << "up and in control again";
        EXPECT_EQ(current->State(), CurrentPlayerStateEnum::TPCombatMode);
        Object::DestroyImmediate(bike);
    }
}

TEST_F(TwoWheelerRideTest, ALevelStartingOnABikeSeatsTheRiderAtOnceLiftingItFirst) {
    GameObject* bike = Spawn("Motorbike");
    bike->GetComponent<BikeControl>()->Crashed();
    drive->PlayerStartWithVehicle(bike);
    // No frame has run since the call, so the seating, the hand grips, the player state and the
    // ride record must all be complete when PlayerStartWithVehicle returns.
    EXPECT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Sit);
    // Despite its name the flag stays true for the whole ride and is cleared only by getting off,
    // being thrown or being pulled off.
    EXPECT_TRUE(drive->gettingOnBike);
    EXPECT_TRUE(bike->GetComponent<AIVehicleAdvanceController>()->recoveringUpright()) << "lifted first";
    EXPECT_EQ(player->transform()->parent(), drive->sitPoint.get());
    EXPECT_EQ(player->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(ik->isIkActive);
    EXPECT_EQ(current->State(), CurrentPlayerStateEnum::Driving);
    EXPECT_EQ(hub->animator->GetFloat("BikeStatus"), 2.0f);
    EXPECT_EQ(PlayerRide::Kind(), "bike");
    Step(3);
    // In contrast to the walk-up, the rider sits on the bike while it is still being lifted. The
    // crash flag that is set meanwhile must not throw him off.
    EXPECT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Sit) << "stays seated";
    Seconds(AIVehicleAdvanceController::kRecoverySeconds);
    EXPECT_FALSE(bike->GetComponent<BikeControl>()->crash) << "up on its wheels";
    EXPECT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Sit);
}

TEST_F(TwoWheelerRideTest, AJetSkiIsBoardedFromTheWaterAndCountsAsAJetSki) {
    // A pool 2 m deep; the jet ski floats on it and the player swims beside it.
    auto* pool = new GameObject("Pool");
    pool->layer = LayerMask::NameToLayer("Water");
    pool->transform()->SetPosition({0, -1.0f, 0});
    pool->AddComponent<BoxCollider>()->size = {200.0f, 2.0f, 200.0f};
    // As a trigger the box does not hold bodies up, so whatever floats in it is carried by the
    // water handling and not by a collision.
    pool->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // The ground's top moves from 0 to -2, the bottom of the pool. This comes before the spawn:
    // left at 0 the ground would carry the jet ski at the same height as the water, and the check
    // below would pass without any floating.
    GameObject::Find("Ground")->transform()->SetPosition({0, -2.5f, 0});
    GameObject* jetSki = Spawn("JetSki", {0, 0.1f, 0});
    EXPECT_NEAR(jetSki->transform()->position().y, 0.0f, 0.25f) << "it floats on the top of the water";
    current->SetState(CurrentPlayerStateEnum::Swimming);
    Arm(jetSki, VehicleHandleType::Right);
    ASSERT_TRUE(Until(PlayerBikeStatus::Sit));
    EXPECT_EQ(PlayerRide::Kind(), "jetski");
    Input::SetAxis("Vertical", 1.0f);
    Seconds(4.0f);
    Input::SetAxis("Vertical", 0.0f);
    auto* control = jetSki->GetComponent<BikeControl>();
    EXPECT_GT(control->speed, 20.0f) << "it drives on the water " << control->activeControl << " "
                                     << control->grounded << " " << control->crash << " "
                                     << jetSki->transform()->position().y;
    // The height is checked again after four seconds of throttle, with slightly more room than at
    // rest, since driving must neither sink the jet ski nor lift it off.
    EXPECT_NEAR(jetSki->transform()->position().y, 0.0f, 0.3f);
}

TEST_F(TwoWheelerRideTest, PulledOffABikeTheRiderFallsWithoutAPushAndMustPressAgain) {
    GameObject* bike = Spawn("Motorbike");
    Arm(bike, VehicleHandleType::Left);
    ASSERT_TRUE(Until(PlayerBikeStatus::Sit));
    // Stands for a boarding press still pending. If the pull did not clear it, the rider could be
    // put straight back on.
    InputsHandler::driving = true;
    const int before = ThrownOff();
    drive->PrePlayerPulledOutOfBike();
    EXPECT_FALSE(InputsHandler::driving) << "a new boarding needs a new press";
    EXPECT_FALSE(drive->gettingOnBike);
    EXPECT_EQ(drive->playerBikeStatus, PlayerBikeStatus::Idle);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_TRUE(hub->playerRagdollController->ragdollInProgress);
    EXPECT_EQ(ThrownOff(), before) << "a pull is not a throw";
    EXPECT_EQ(bike->GetComponent<AIVehicleAdvanceController>()->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_FALSE(PlayerRide::Riding());
    // A few more frames show that nothing arms the routine again by itself.
    Step(3);
    EXPECT_FALSE(drive->gettingOnBike) << "the dispatch stays stopped";
}

/// A car the player sits in, seated as a level start does.
GameObject* SeatInCar(TwoWheelerRideTest& t, DriveVehicle* drive, VehicleDriveType driveType) {
    GameObject* car = Object::Instantiate(Resources::Load<GameObject>("Vehicles/CarSaloon"),
                                          Vector3{0, 0.3f, 0}, Quaternion::identity());
    EXPECT_NE(car, nullptr);
    // Set before the driver is seated, because the side decides which kick-out animation plays
    // later.
    car->GetComponent<AIVehicleAdvanceController>()->vehicleDriveType = driveType;
    t.Seconds(1.0f);
    drive->PlayerStartWithVehicle(car);
    // As with the bike, this flag covers the whole stay in the car, so it is already true for a
    // driver who never walked to a door.
    EXPECT_TRUE(drive->gettingOnCar);
    return car;
}

TEST_F(TwoWheelerRideTest, PulledOutOfACarTheDriverIsKickedOutByTheCarsDriveSideThenStandsAtTheHandle) {
    for (VehicleDriveType side :
         {VehicleDriveType::RightHandedVehicle, VehicleDriveType::LeftHandedVehicle}) {
        GameObject* car = SeatInCar(*this, drive, side);
        Step(2);
        ASSERT_TRUE(PlayerRide::Riding());
        InputsHandler::driving = true;
        // The pull-out has two halves. This one clears the driving state and hands the car back at
        // once but keeps the body on the seat; PlayerPulledOutOfVehicle further down detaches it
        // and gives the collider back. Calling only the first would leave the player parented to
        // the car.
        drive->PrePlayerPulledOutOfVehicle();
        EXPECT_FALSE(InputsHandler::driving) << "a new boarding needs a new press";
        EXPECT_FALSE(drive->gettingOnCar);
        EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Idle);
        EXPECT_NE(player->transform()->parent(), nullptr) << "held on the seat while the kick plays";
        EXPECT_TRUE(car->GetComponent<CarComponents>()->driving) << "the car goes back to its AI driver";
        EXPECT_EQ(car->GetComponent<AIVehicleAdvanceController>()->vehicleStatus, VehicleStatus::EmptyOn);
        Step();
        const char* kick =
            side == VehicleDriveType::RightHandedVehicle ? "KickOutOfCarRight" : "KickOutOfCarLeft";
        EXPECT_TRUE(hub->animator->GetCurrentAnimatorStateInfo(1).IsName(kick)) << kick;
        // Leaves time for the kick to play before the second half, which the test calls itself
        // here.
        Seconds(3.0f);
        drive->PlayerPulledOutOfVehicle();
        EXPECT_EQ(player->transform()->parent(), nullptr);
        EXPECT_TRUE(hub->capsuleCollider->enabled());
        EXPECT_FALSE(PlayerRide::Riding());
        Step(2);
        EXPECT_EQ(current->State(), CurrentPlayerStateEnum::TPCombatMode);
        Object::DestroyImmediate(car);
        Step();
    }
}

TEST_F(TwoWheelerRideTest, ThrownOutOfAFastCarTheDoorSwingsThenTheDriverFallsFromTheHandle) {
    GameObject* car = SeatInCar(*this, drive, VehicleDriveType::LeftHandedVehicle);
    Step(2);
    const int before = ThrownOff();
    drive->RagdollOutOfCar();
    EXPECT_TRUE(drive->inRagdollCoroutineInProcess);
    // The door shows open for 0.2 s of game time before the throw.
    Step(6);
    // Six frames are 0.1 s, half of the door's time, so the throw must not have happened yet. The
    // twelve frames that follow bring the total to 0.3 s, past the 0.2 s.
    EXPECT_TRUE(drive->inRagdollCoroutineInProcess);
    EXPECT_FALSE(hub->playerRagdollController->ragdollInProgress);
    Step(12);
    EXPECT_FALSE(drive->inRagdollCoroutineInProcess);
    EXPECT_TRUE(hub->playerRagdollController->ragdollInProgress);
    EXPECT_EQ(ThrownOff() - before, 1);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(drive->gettingOnCar);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_FALSE(PlayerRide::Riding());
    Seconds(4.5f);
    EXPECT_EQ(current->State(), CurrentPlayerStateEnum::TPCombatMode) << "stood up";
    Object::DestroyImmediate(car);
}

TEST_F(TwoWheelerRideTest, AThrowOutWhileAlreadyARagdollStillFinishesTheExit) {
    GameObject* car = SeatInCar(*this, drive, VehicleDriveType::LeftHandedVehicle);
    Step(2);
    hub->playerRagdollController->EnableRagdoll();  // knocked into a ragdoll on the seat (a blast)
    const int before = ThrownOff();
    drive->RagdollOutOfCar();
    // Twenty frames are about 0.33 s, enough for the door's 0.2 s. The throw itself is skipped for
    // a body that is already limp, but detaching it and ending the ride must not depend on that
    // throw.
    Step(20);
    EXPECT_FALSE(drive->inRagdollCoroutineInProcess);
    EXPECT_EQ(ThrownOff(), before) << "not thrown a second time";
    EXPECT_EQ(player->transform()->parent(), nullptr) << "not left on the seat";
    EXPECT_FALSE(drive->gettingOnCar);
    EXPECT_EQ(drive->playerCarStatus, PlayerCarStatus::Idle);
    EXPECT_FALSE(PlayerRide::Riding());
    Object::DestroyImmediate(car);
}

/// An enemy beside the car that may pull players out, already fighting the player.
EnemyAI* Puller(GameObject* player, Vector3 at) {
    auto* go = new GameObject("Puller");
    go->transform()->SetPosition(at);
    // Keeps physics from tipping the capsule over while the unit walks.
    go->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    testing_support::AddPersonCapsule(go);
    auto* unit = go->AddComponent<EnemyAI>();
    // Fixed values make the unit behave alike in each run.
    unit->randomizeValues = false;
    auto* health = go->AddComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = 50;
    go->AddComponent<UnitState>();
    auto* ai = go->AddComponent<AIAdvanceController>();
    ai->_currentAIBehavior = AIBehavior::Fighting;
    ai->canPullOutPlayerOutOfVehicle = true;
    unit->Init();
    // Given after Init, so nothing Init sets up can undo it. With the target already spotted, the
    // test does not depend on the unit noticing the player.
    unit->target = player;
    unit->targetSpotted = true;
    return unit;
}

TEST_F(TwoWheelerRideTest, AnEnemyBesideTheCarWalksToAHandleAndPullsTheDriverOut) {
    GameObject* car = SeatInCar(*this, drive, VehicleDriveType::LeftHandedVehicle);
    Step(2);
    ASSERT_TRUE(PlayerRide::Riding());
    EnemyAI* unit = Puller(player, car->transform()->position() + Vector3(-3.0f, 0.0f, 0.5f));
    bool grabbed = false;
    // Stops as soon as the ride ends. The limit is 720 frames, 12 s, for the walk to the handle
    // and the pull.
    for (int i = 0; i < 12 * 60 && PlayerRide::Riding(); ++i) {
        Step();

        // Collected in every frame because the flag is true only while the pull runs and is down
        // again by the time the loop's result is checked.
        grabbed = grabbed || unit->isPlayerPullingOutInProcess;
    }
    EXPECT_TRUE(grabbed) << "the unit reached a handle";
    EXPECT_FALSE(PlayerRide::Riding()) << "the driver was pulled out";
    Step(2);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(current->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(unit->isPlayerPullingOutInProcess);
    Object::DestroyImmediate(unit->gameObject());
    Object::DestroyImmediate(car);
    // The call is static: the manager's record of the run does not go away with the unit destroyed
    // above, so it is cleared for the next test.
    EnemyManager::ResetRun();
}

TEST_F(TwoWheelerRideTest, ACarWithoutHandlePointsIsNotPulledFrom) {
    GameObject* car = SeatInCar(*this, drive, VehicleDriveType::LeftHandedVehicle);
    Step(2);
    EnemyAI* unit = Puller(player, car->transform()->position() + Vector3(-3.0f, 0.0f, 0.5f));
    // Waits up to a second for the unit to register the car. The handle list is emptied only
    // afterwards, so that registering cannot fill it again.
    for (int i = 0; i < 60 && !unit->playerVehicleSittingIn; ++i) Step();
    ASSERT_TRUE(unit->playerVehicleSittingIn);
    unit->handleTriggersList.clear();  // the vehicle as the unit found it: no handle points
    Seconds(5.0f);
    EXPECT_TRUE(PlayerRide::Riding()) << "nothing to pull through";
    EXPECT_FALSE(unit->isPlayerPullingOutInProcess);
    Object::DestroyImmediate(unit->gameObject());
    Object::DestroyImmediate(car);
    EnemyManager::ResetRun();
}

}  // namespace
