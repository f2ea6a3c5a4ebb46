// The AI vehicle's roles on the game's own car and bike templates: the four role set-ups and the
// passengers set-up, the hand-overs between traffic, the player and standing idle, the automatic braking,
// a crashed bike blended back upright, the kills a wreck reports, and the parts a recovered car gets back.
#include <gtest/gtest.h>

#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/PassengersInCarController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Drives the AI vehicle controller on real vehicle templates and reads the result back from the
// components around it. Make instantiates a template, wires a distance watch and, on request, a
// passengers component into its hub, and lets five frames pass. A test then forces some starting
// state, calls one or more controller methods, and checks flags directly or after stepping frames.
// Timed behaviour is measured at 60 frames to the second. The controller and the police chase also
// keep run-wide state, so both are reset before a test begins.
class AIVehicleRolesTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The wreck count outlives single vehicles. The wreck test expects exactly 1 and then 2,
        // which holds only if the count starts from zero here.
        AIVehicleAdvanceController::ResetRun();
        PoliceChaseController::ResetRun();
        auto* ground = new GameObject("Ground");
        // The box is 1 m high and centred at -0.5, so its top face lies at y = 0 and a vehicle
        // made at the default 0.2 starts just above it.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(400, 1, 400);
        // The gated logger writes in a test run too, so its lines can be asserted on.
        MakeWith<LumenDebugExtensions>("Logger",
                                       [](LumenDebugExtensions& l) { l.onlyDebugInEditorMode = false; });
    }

    // Plain pointers into one vehicle, all null when the template did not load. They dangle once
    // go is destroyed, so a loop makes a fresh Vehicle for each row.
    struct Vehicle {
        GameObject* go = nullptr;
        VehicleScriptsContainer* hub = nullptr;
        AIVehicleAdvanceController* ai = nullptr;
        DistanceFromPlayerController* watch = nullptr;
    };

    /// A vehicle template with the distance watch (and, when asked, a passengers component) a spawner
    /// gives it, wired into its hub.
    Vehicle Make(const std::string& name, Vector3 at = {0, 0.2f, 0}, bool withPassengers = false) {
        Vehicle v;
        auto* source = Resources::Load<GameObject>("Vehicles/" + name);
        // EXPECT rather than ASSERT: a fatal gtest assertion returns without a value, which does
        // not compile in a function returning a Vehicle. The early return below does that job
        // instead.
        EXPECT_NE(source, nullptr) << name;
        if (!source) return v;
        v.go = Object::Instantiate(source, at, Quaternion::identity());
        v.hub = v.go->GetComponent<VehicleScriptsContainer>();
        v.ai = v.go->GetComponent<AIVehicleAdvanceController>();
        v.watch = v.go->AddComponent<DistanceFromPlayerController>();
        // The watch is added after the template was instantiated, so the hub has to be given its
        // reference by hand.
        v.hub->distanceFromPlayerController = v.watch;
        if (withPassengers) {
            auto* passengers = v.go->AddComponent<PassengersInCarController>();
            // Starts switched off, so a test that finds it enabled later knows that the set-up did
            // it.
            passengers->SetEnabled(false);
            v.hub->passengersCarController = passengers;
        }
        Step(5);
        return v;
    }
};

// One table row per role. Before the set-up runs, several fields are given values the role must
// change, such as a distance of 42 that has to come back as 0, so a set-up that skips them fails.
TEST_F(AIVehicleRolesTest, EachRoleSetUpConfiguresACarForItsRole) {
    using RoleSetUp = void (AIVehicleAdvanceController::*)();
    using Mode = Torvo_AI::NavigationMode;
    // Rows are filled by position, so the order of these fields matters: swapping two of the bools
    // still compiles. playerController alone settles four checks: the player's controller and its
    // parts must be on exactly when the traffic controller and its parts are off.
    struct Case {
        const char* role;
        RoleSetUp setup;
        bool watched, police, playerController, canControl, driverAtStart, addOn;
        Mode mode;
        AIIdentity identity;
        VehicleStatus status;
    };
    // Being watched and being driven by traffic are separate matters: the police row is watched
    // like the public one, yet has the player's controller enabled and ends as EmptyOff.
    const Case cases[] = {
        {"public", &AIVehicleAdvanceController::_1SetUpVehicleToPublicAI, true, false, false, false, false,
         false, Mode::Off, AIIdentity::Public, VehicleStatus::AI},
        {"stand idle", &AIVehicleAdvanceController::_2SetUpVehicleToStandIdleInEnvironment, false, false,
         true, false, false, false, Mode::Off, AIIdentity::Gangster, VehicleStatus::EmptyOff},
        {"follow path", &AIVehicleAdvanceController::_3SetUpVehicleToFollowPath, false, false, true, true,
         true, true, Mode::FollowWaypoints, AIIdentity::Gangster, VehicleStatus::FollowingPath},
        {"police", &AIVehicleAdvanceController::_4SetUpVehicleToPoliceVehicle, true, true, true, false, false,
         true, Mode::FollowTarget, AIIdentity::Police, VehicleStatus::EmptyOff},
    };
    for (const Case& c : cases) {
        // The passengers component is present for every role, so the three roles that must leave
        // it disabled are tested as well as the police one that enables it.
        Vehicle v = Make("CityTrafficSedan", {0, 0.2f, 0}, true);
        ASSERT_NE(v.go, nullptr);
        auto* car = v.go->GetComponent<CarComponents>();
        auto* torvo = v.go->GetComponent<Torvo_CarController>();
        auto* kelp = v.go->GetComponent<Kelp_CarController>();
        auto* passengers = v.go->GetComponent<PassengersInCarController>();
        // Set-ups leave an identity alone unless the role has one of its own.
        v.ai->aIIdentity = AIIdentity::Gangster;
        car->doOverridePassengers = true;
        car->doEjectDriverOnStopPoint = false;
        passengers->doOverridePassengers = true;
        v.watch->distanceFromPlayerValue = 42.0f;
        (v.ai->*c.setup)();

        EXPECT_EQ(v.watch->enabled(), c.watched) << c.role;
        EXPECT_EQ(v.watch->isPolice, c.police) << c.role;
        EXPECT_EQ(v.watch->distanceFromPlayerValue, 0.0f) << c.role;
        EXPECT_EQ(v.watch->distanceFromPlayerObjectType, DistanceFromPlayerObjectType::Vehicle) << c.role;
        EXPECT_EQ(torvo->enabled(), c.playerController) << c.role;
        EXPECT_EQ(torvo->canControl, c.canControl) << c.role;
        EXPECT_EQ(kelp->enabled(), !c.playerController) << c.role;
        EXPECT_EQ(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf(), !c.playerController)
            << c.role << ": the traffic parts show only while traffic drives it";
        EXPECT_EQ(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf(), c.playerController) << c.role;
        EXPECT_TRUE(car->doEjectDriverOnStopPoint) << c.role;
        EXPECT_EQ(car->instantiateDriverOnStart, c.driverAtStart) << c.role;
        // Traffic and police drivers are chosen by the car's identity.
        EXPECT_EQ(car->doOverridePassengers, !(c.status == VehicleStatus::AI || c.police)) << c.role;
        // Looked up only after the set-up, which may be what adds it. Follow path and police must
        // have it enabled; for the other two roles it may be missing, but if it exists it must be
        // off with navigation mode Off.
        auto* addOn = v.go->GetComponent<Torvo_AI>();
        if (c.addOn) {
            ASSERT_NE(addOn, nullptr) << c.role;
            EXPECT_TRUE(addOn->enabled()) << c.role;
        }
        if (addOn) {
            EXPECT_EQ(addOn->enabled(), c.addOn) << c.role;
            EXPECT_EQ(addOn->navigationMode, c.mode) << c.role;
        }
        EXPECT_EQ(v.ai->aIIdentity, c.identity) << c.role;
        EXPECT_EQ(v.ai->vehicleStatus, c.status) << c.role;
        EXPECT_EQ(passengers->enabled(), c.police) << c.role << ": only police cars fill their seats";
        if (c.police) {
            EXPECT_FALSE(passengers->doOverridePassengers) << "police men of the current stars";
        }
        auto* camera = v.hub->cameraConfig.get();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->targetedPlayerState, CurrentPlayerStateEnum::Driving) << c.role;
        EXPECT_TRUE(camera->forceOverrideValues) << c.role;
        // Destroyed at once, with a frame to settle, because the next row's car is made at the
        // same spot and would otherwise overlap this one.
        Object::DestroyImmediate(v.go);
        Step();
    }
}

// The bike counterpart of the car table. Here the path follower takes the place of the driving
// add-on, and only the follow path role may leave it running.
TEST_F(AIVehicleRolesTest, EachRoleSetUpConfiguresABikeAndItsPathFollower) {
    using RoleSetUp = void (AIVehicleAdvanceController::*)();
    struct Case {
        const char* role;
        RoleSetUp setup;
        // clearsOverride is true for the public and police rows: those two must turn
        // doOverridePassengers off, while the other two must leave the true set beforehand.
        bool watched, driverAtStart, follower, clearsOverride;
        VehicleStatus status;
    };
    const Case cases[] = {
        {"public", &AIVehicleAdvanceController::_1SetUpVehicleToPublicAI, true, false, false, true,
         VehicleStatus::AI},
        {"stand idle", &AIVehicleAdvanceController::_2SetUpVehicleToStandIdleInEnvironment, false, false,
         false, false, VehicleStatus::EmptyOff},
        {"follow path", &AIVehicleAdvanceController::_3SetUpVehicleToFollowPath, false, true, true, false,
         VehicleStatus::FollowingPath},
        {"police", &AIVehicleAdvanceController::_4SetUpVehicleToPoliceVehicle, true, false, false, true,
         VehicleStatus::EmptyOff},
    };
    for (const Case& c : cases) {
        Vehicle v = Make("Motorbike");
        ASSERT_NE(v.go, nullptr);
        auto* bike = v.go->GetComponent<BikeComponents>();
        ASSERT_NE(bike, nullptr);
        auto* follower = v.go->AddComponent<AIVehiclePathFollower>();
        // Starts as the opposite of what the row expects: disabled for follow path, enabled for
        // the other three. Leaving it untouched therefore fails in every row.
        // instantiateDriverOnStart is inverted below for the same reason.
        follower->SetEnabled(!c.follower);
        v.hub->twoWheeler.aiVehiclePathFollower = follower;
        bike->doOverridePassengers = true;
        bike->doEjectDriverOnStopPoint = false;
        bike->instantiateDriverOnStart = !c.driverAtStart;
        (v.ai->*c.setup)();
        EXPECT_EQ(v.watch->enabled(), c.watched) << c.role;
        EXPECT_TRUE(bike->doEjectDriverOnStopPoint) << c.role;
        EXPECT_EQ(bike->instantiateDriverOnStart, c.driverAtStart) << c.role;
        EXPECT_EQ(bike->doOverridePassengers, !c.clearsOverride) << c.role;
        EXPECT_EQ(follower->enabled(), c.follower) << c.role;
        EXPECT_EQ(v.ai->vehicleStatus, c.status) << c.role;
        Object::DestroyImmediate(v.go);
        Step();
    }
}

TEST_F(AIVehicleRolesTest, ThePassengersSetUpNeedsAPassengersComponent) {
    Vehicle bare = Make("CityTrafficSedan");
    // Remembered so that the refused set-up can be shown to leave the status as it was, whatever
    // the template starts with.
    const VehicleStatus before = bare.ai->vehicleStatus;
    bare.ai->SetUpVehicleToHavePassengers();
    EXPECT_TRUE(Logged("Add Passengers Car Controller"));
    EXPECT_EQ(bare.ai->vehicleStatus, before) << "nothing else changes";

    // Placed 10 m to the side because the first car is still standing at the origin.
    Vehicle seated = Make("CityTrafficSedan", {10, 0.2f, 0}, true);
    auto* passengers = seated.go->GetComponent<PassengersInCarController>();
    seated.ai->SetUpVehicleToHavePassengers();
    EXPECT_TRUE(passengers->enabled());
    // This is where the set-up differs from the police one, which also enables the component but
    // must end with this flag false.
    EXPECT_TRUE(passengers->doOverridePassengers) << "its own list of passengers";
}

// Follows one car through a chain of hand-overs, so each stage starts from the state the previous
// one left: player, left idle, traffic, then driver removed. Reordering the calls changes what the
// later checks prove.
TEST_F(AIVehicleRolesTest, ACarGoesFromThePlayerBackToTrafficAndStandsIdleWhenLeft) {
    auto* spawnerObject = new GameObject("Traffic");
    auto* spawner = spawnerObject->AddComponent<Kelp_TrafficSpawner>();
    // With a limit of zero the spawner should add no cars of its own, so the single entry expected
    // in its list further down can only be this car.
    spawner->maximumActiveVehicles = 0;
    Vehicle v = Make("CityTrafficSedan");
    auto* torvo = v.go->GetComponent<Torvo_CarController>();
    auto* kelp = v.go->GetComponent<Kelp_CarController>();

    v.ai->SetThisVehicleAsPlayerVehicle();
    EXPECT_TRUE(v.ai->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(torvo->enabled());
    EXPECT_FALSE(v.watch->enabled()) << "the player's car is not despawned";
    // The text is matched with its odd capitals, so the logged message and this string have to
    // change together.
    EXPECT_TRUE(Logged("SEtted To True"));

    // Left standing: the player's controller holds it without control, on the player's wheels.
    v.watch->dontDisableWhenOutOfDistance = true;
    v.ai->PlayerLeftTheVehicleIdle();
    EXPECT_TRUE(torvo->enabled());
    EXPECT_FALSE(torvo->canControl);
    EXPECT_FALSE(kelp->enabled());
    EXPECT_TRUE(v.watch->enabled());
    EXPECT_FALSE(v.watch->dontDisableWhenOutOfDistance) << "it may be despawned once left behind";
    EXPECT_FALSE(v.ai->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());
    EXPECT_FALSE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());

    // Back to traffic: listed once with the spawner, under its container, driven by the traffic parts.
    v.ai->SetThisVehicleAsAIVehicle();
    // The repeat is deliberate: a hand-over that added the car without looking for it first would
    // leave two entries, and the size check below would fail.
    v.ai->SetThisVehicleAsAIVehicle();
    EXPECT_TRUE(kelp->enabled());
    EXPECT_FALSE(torvo->enabled());
    EXPECT_TRUE(kelp->parentTransformToKeepSubObjects_Kelp->activeSelf());
    EXPECT_FALSE(torvo->parentTransformToKeepSubObjects_Torvo->activeSelf());
    // Fatal on a mismatch, because the next line indexes the first entry.
    ASSERT_EQ(spawner->spawnedTrafficVehicles.size(), 1u);
    EXPECT_EQ(spawner->spawnedTrafficVehicles[0].get(), v.go);
    EXPECT_EQ(v.go->transform()->parent(), spawnerObject->transform());
    EXPECT_FALSE(v.ai->isThisVehicleIsActiveVehicle);

    // Set by hand so that the EmptyOn checked next must come from removing the driver.
    v.ai->vehicleStatus = VehicleStatus::AI;
    v.ai->RemoveDriverFromVehicle();
    EXPECT_EQ(v.ai->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_FALSE(v.go->GetComponent<CarComponents>()->driving);
}

// Bikes have their own pair of hand-over calls. Taking the bike both switches the watch off and
// sets its keep-alive flag; leaving it must undo both, or an abandoned bike would stay exempt from
// despawning.
TEST_F(AIVehicleRolesTest, ThePlayersBikeIsNeverDespawnedUntilTheyLeaveIt) {
    Vehicle v = Make("Motorbike");
    v.ai->SetThisBikeAsPlayerBike();
    EXPECT_TRUE(v.ai->isThisVehicleIsActiveVehicle);
    EXPECT_FALSE(v.watch->enabled());
    EXPECT_TRUE(v.watch->dontDisableWhenOutOfDistance);
    v.ai->PlayerLeftTheBikeIdle();
    EXPECT_FALSE(v.ai->isThisVehicleIsActiveVehicle);
    EXPECT_TRUE(v.watch->enabled());
    EXPECT_FALSE(v.watch->dontDisableWhenOutOfDistance);
}

TEST_F(AIVehicleRolesTest, AutoBrakingHoldsTheCarForThreeSecondsAndARepeatRestartsThem) {
    Vehicle v = Make("CityTrafficSedan");
    auto* body = v.go->GetComponent<Rigidbody>();
    auto* torvo = v.go->GetComponent<Torvo_CarController>();
    // Given control first, so that finding it false after the call shows the braking took it away.
    torvo->canControl = true;
    v.ai->StartAutoBraking();
    EXPECT_EQ(v.ai->currentVehicleAutoState, CurrentVehicleAutoState::Braking);
    // Drag grows with mass: a 1500 kg body would brake with a drag of 1.5.
    EXPECT_FLOAT_EQ(body->drag, body->mass / 1000.0f);
    EXPECT_FALSE(torvo->canControl);
    // The second call comes 2 s into the first hold. After 2 s more, 4 s have passed since the
    // first call but only 2 s since the second, so a timer that was not restarted would already
    // have released the car.
    Step(60 * 2);
    v.ai->StartAutoBraking();
    Step(60 * 2);
    EXPECT_EQ(v.ai->currentVehicleAutoState, CurrentVehicleAutoState::Braking) << "3 s from the second call";
    // Brings the time since the second call to 190 frames, about 3.17 s, which leaves ten frames
    // of margin past the 3 s.
    Step(60 + 10);
    EXPECT_EQ(v.ai->currentVehicleAutoState, CurrentVehicleAutoState::None);
    EXPECT_FLOAT_EQ(body->drag, 0.01f);
}

TEST_F(AIVehicleRolesTest, ACrashedBikeIsBlendedBackUprightKeepingItsHeading) {
    struct Case {
        const char* lying;
        Quaternion rotation;
    };
    // The rows tilt the bike's up axis by about 80, 70 and 180 degrees. The second and third also
    // move its forward axis, so keeping the heading is not simply a matter of removing roll.
    const Case cases[] = {
        {"on its side", Quaternion::Euler(0.0f, 30.0f, 80.0f)},
        {"nose down", Quaternion::Euler(70.0f, -45.0f, 0.0f)},
        {"on its back", Quaternion::Euler(180.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        Vehicle v = Make("Motorbike", {0, 1.0f, 0});
        auto* body = v.go->GetComponent<Rigidbody>();
        auto* control = v.go->GetComponent<BikeControl>();
        control->Crashed();  // no balancing from here on: it lies as it fell
        body->SetRotation(c.rotation);
        // One frame carries the rotation set on the body over to the transform, which is what the
        // heading is read from.
        Step();
        const Vector3 f = v.go->transform()->forward();
        // Flattened to the ground plane, since pitch must not count as heading. On its back the
        // bike faces -Z, and that is the direction it must still face once upright.
        const Vector3 heading = Vector3(f.x, 0.0f, f.z);

        v.ai->LiftCrashedVehicle();
        EXPECT_FALSE(v.ai->canPickVehicle) << c.lying;
        // Kinematic for the length of the lift, so gravity and contacts do not work against the
        // blend; it must be handed back to physics afterwards.
        EXPECT_TRUE(body->isKinematic()) << c.lying;
        Step(30);
        // Half a second in, the tilt must lie strictly between 3 degrees and the starting tilt:
        // for the bike on its side, between 3 and 80. That rules out both a snap upright and a
        // lift that has not begun.
        const float halfway = Vector3::Angle(v.go->transform()->up(), Vector3::up());
        EXPECT_GT(halfway, 3.0f) << c.lying << ": not stood up at once";
        EXPECT_LT(halfway, Vector3::Angle(c.rotation * Vector3::up(), Vector3::up())) << c.lying;
        EXPECT_TRUE(control->crash) << c.lying << ": still being lifted";
        EXPECT_TRUE(v.ai->recoveringUpright()) << c.lying;

        // With the 30 frames above this makes 130, a little over 2 s, by which time the lift must
        // have finished and restored every flag it changed.
        Step(100);
        EXPECT_FALSE(v.ai->recoveringUpright()) << c.lying;
        EXPECT_LT(Vector3::Angle(v.go->transform()->up(), Vector3::up()), 5.0f) << c.lying;
        // A bike pointing almost straight up or down has no usable heading, and comparing against
        // a near-zero vector would mean nothing. The nose-down row still passes the guard: cos 70
        // is about 0.34.
        if (heading.magnitude() > 0.1f) {
            const Vector3 now = v.go->transform()->forward();
            EXPECT_LT(Vector3::Angle(Vector3(now.x, 0.0f, now.z), heading), 5.0f) << c.lying;
        }
        EXPECT_FALSE(body->isKinematic()) << c.lying;
        EXPECT_FALSE(control->crash) << c.lying;
        EXPECT_TRUE(v.ai->canPickVehicle) << c.lying;
        EXPECT_EQ(v.ai->timeSinceRotationReset, 0.0f) << c.lying;
        Object::DestroyImmediate(v.go);
        Step();
    }
}

TEST_F(AIVehicleRolesTest, AWreckReportsItsKillsOnceAndOnlyWhenThePlayerMadeIt) {
    auto* chase = MakeWith<PoliceChaseController>("Chase", [](PoliceChaseController& c) {
        c.policeCountDataWRTStarsList = {{0, 0, 3}, {1, 1, 3}};
    });
    struct Case {
        bool byPlayer;
        int kills;
    };
    // The order of the rows matters. Kills are cleared for each row but the wreck count is not, so
    // it reads 1 after the player's wreck and 2 after the one made by traffic: both count as
    // wrecks, and only the first as kills.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        chase->totalKills = 0;
        Vehicle v = Make("CityTrafficSedan");
        auto* health = v.go->AddComponent<HealthSystem>();
        health->MaxHp = health->CurrentHp = 100;
        v.hub->healthSystem = health;
        // The controller listens to the health it finds when enabled.
        v.ai->SetEnabled(false);
        v.ai->SetEnabled(true);
        health->SubstractHealth(80, c.byPlayer);  // severe damage: the delayed explosion starts
        // Without a pending explosion the wait below would prove nothing, least of all in the
        // traffic row, where zero kills is the expected result.
        ASSERT_TRUE(v.ai->explosionPending());
        // About 4.2 s, long enough for the delayed explosion to go off. An exact total afterwards
        // also shows that the kills were not reported a second time in later frames.
        Step(60 * 4 + 10);
        EXPECT_TRUE(v.ai->isVehicleDestroyedEventSent);
        EXPECT_EQ(chase->totalKills, c.kills) << (c.byPlayer ? "by the player" : "by traffic");
        EXPECT_EQ(AIVehicleAdvanceController::wrecksMade(), c.byPlayer ? 1 : 2);
    }
}

TEST_F(AIVehicleRolesTest, ARecoveredCarGetsItsLooseDoorsAndPanelsBack) {
    Vehicle v = Make("CityTrafficSedan");
    auto* damage = v.go->GetComponentInChildren<Torvo_Damage>(true);
    ASSERT_NE(damage, nullptr);
    ASSERT_FALSE(damage->detachableParts.empty());
    Torvo_DetachablePart* part = damage->detachableParts.front().get();
    // InitialPos is a local position, so it is compared with the part's localPosition at the end;
    // world positions would also include any movement of the car.
    const Vector3 home = part->InitialPos;
    part->SetAsLoose();
    Step(20);
    // Confirms that the part really came loose, so the false expected after the recovery is a
    // change and not the starting state.
    ASSERT_TRUE(part->IsLoose);
    // Marked by hand as already reported. Recovery has to clear the crash flag again.
    v.ai->isCrashedEventSent = v.ai->isVehicleVarnexlyDamagedEventSent = true;
    v.ai->RecoverDestroyedVehicle();
    EXPECT_FALSE(part->IsLoose);
    // Recovery refills the part's remaining strength to its full LooseForce as well as putting it
    // back in place.
    EXPECT_EQ(part->LooseHealth, part->LooseForce);
    EXPECT_EQ(part->Hinge.get(), nullptr);
    EXPECT_LT(Vector3::Distance(part->transform()->localPosition(), home), 1e-4f);
    EXPECT_FALSE(v.ai->isCrashedEventSent);
    EXPECT_TRUE(v.ai->canPickVehicle);
    // The same call that starts the upright blend on a bike. On a car it must not start one, nor
    // leave canPickVehicle false, since no blend would follow to set it true again.
    v.ai->LiftCrashedVehicle();
    EXPECT_TRUE(v.ai->canPickVehicle) << "a car has nothing to lift and may still be taken";
    EXPECT_FALSE(v.ai->recoveringUpright());
}

TEST_F(AIVehicleRolesTest, ThePlayerDyingInTheirCarLeavesNoDriverOnTheSeat) {
    Vehicle v = Make("CityTrafficSedan");
    auto* car = v.go->GetComponent<CarComponents>();
    // A bare object is enough for the driver, as the test only checks what becomes of the
    // reference and whether the object stays active.
    auto* seated = new GameObject("Seated");
    car->driverInstance = seated;
    car->driving = true;
    // The kill applies to a vehicle whose status is Player, so this has to be set before the call.
    v.ai->vehicleStatus = VehicleStatus::Player;
    v.ai->IfPlayerIsInVehicleThenKillItFirst();
    EXPECT_EQ(car->driverInstance.get(), nullptr);
    EXPECT_FALSE(car->driving);
    EXPECT_FALSE(v.go->activeSelf());
    // Once: the vehicle is no longer the player's.
    EXPECT_NE(v.ai->vehicleStatus, VehicleStatus::Player);
    // The car is switched off but the driver object is not: the seat only lets go of its
    // reference.
    EXPECT_TRUE(seated->activeSelf()) << "the body is left to the player's own death";
}

}  // namespace
