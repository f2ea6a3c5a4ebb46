// The horse's gaits under its rider, its fall and landing; the tank's turret torque toward the camera's
// view and its tracks' scroll; the bicycle's pedals; a wheel mesh spinning with its wheel.
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/ai/vehicles/VehicleControl.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/CopyWheelColliderTransform.h"
#include "game/vehicles/HorseController.h"
#include "game/vehicles/HorseGait.h"
#include "game/vehicles/Padel.h"
#include "game/vehicles/TankBarrelController.h"
#include "game/vehicles/TankBeltController.h"
#include "tests/game/vehicles/VehicleRigFixture.h"

using namespace engine;
using namespace game;

namespace {

// Runs the horse, the tank's turret and tracks, the bicycle's pedals and a wheel mesh over fixed
// steps and compares the result with values worked out from speed and time. HorseTest puts a live
// horse on the ground at the origin; tests choose its rider through vehicleStatus and steer it
// through the input axes. The turret is steered by the camera's view instead, while the tests for
// tracks and pedals write speed and gear straight into a controller that is kept from running, so
// nothing overwrites them.
class HorseTest : public game_testing::VehicleRigTest {
protected:
    void SetUp() override {
        VehicleRigTest::SetUp();
        Ground();
        auto* go = new GameObject("Horse");
        go->SetActive(false);
        go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        auto* cc = go->AddComponent<CharacterController>();
        cc->radius = 0.6f;
        cc->height = 2.0f;
        // Half the height of 2, so the capsule's foot is at the object's origin and a height of 0
        // means standing on the ground.
        cc->center = Vector3(0.0f, 1.0f, 0.0f);
        horse = go->AddComponent<HorseController>();
        go->SetActive(true);
        Step();
    }
    Vector3 At() const { return horse->transform()->position(); }
    HorseController* horse = nullptr;
};

TEST_F(HorseTest, ForwardInputWalksAtFullWalkSpeedAndPullingBackBacksAtHalf) {
    horse->vehicleStatus = VehicleStatus::Player;
    struct Case {
        float vertical;
        float metresInTwoSeconds;
    };
    // The size of the input does not scale the speed: 0.2 and 1.0 both give 2 m/s, 4 m in two
    // seconds, and both backward inputs give 1 m/s.
    for (const Case c : {Case{0.2f, 4.0f}, Case{1.0f, 4.0f}, Case{-1.0f, -2.0f}, Case{-0.1f, -2.0f}}) {
        // Back to the origin before each case, so z reads as the distance of this case alone.
        horse->transform()->SetPosition(Vector3::zero());
        Input::SetAxis("Vertical", c.vertical);
        Seconds(2.0f);
        EXPECT_NEAR(At().z, c.metresInTwoSeconds, 0.1f) << "\"Vertical\" " << c.vertical;
        EXPECT_NEAR(At().y, 0.0f, 0.05f) << "stays on the ground, \"Vertical\" " << c.vertical;
    }
}

TEST_F(HorseTest, AtAGallopItGoesStraightAheadAndWalkingItTurns) {
    horse->vehicleStatus = VehicleStatus::Player;
    // No "Vertical" is set: sprinting alone carries the horse forward, 5 m/s for 2 s making 10 m.
    Input::SetButton("Sprint", true);
    Input::SetAxis("Horizontal", 1.0f);
    Seconds(2.0f);
    EXPECT_NEAR(At().x, 0.0f, 0.05f) << "no turning at a gallop";
    EXPECT_NEAR(At().z, 10.0f, 0.2f) << "at runSpeed 5";
    EXPECT_TRUE(horse->_run);
    // "Horizontal" is still held from the gallop, so the turn starts as soon as sprinting ends: 60
    // degrees a second for 1.5 s makes 90.
    Input::SetButton("Sprint", false);
    Seconds(1.5f);
    EXPECT_NEAR(horse->transform()->eulerAngles().y, 90.0f, 1.0f) << "60 degrees a second";
}

TEST_F(HorseTest, AnEmptyHorseIsNotMovedNotEvenByGravity) {
    // Five metres up, where a second of gravity would plainly show. The position is compared
    // exactly, so not even a small drift passes.
    horse->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    Input::SetAxis("Vertical", 1.0f);
    for (const VehicleStatus s : {VehicleStatus::EmptyOff, VehicleStatus::EmptyOn}) {
        horse->vehicleStatus = s;
        Seconds(1.0f);
        EXPECT_EQ(At(), Vector3(0.0f, 5.0f, 0.0f));
    }
}

TEST_F(HorseTest, OffALedgeItFallsAndLandingStopsTheFall) {
    horse->vehicleStatus = VehicleStatus::AI;  // an AI rider: gravity, no steering
    horse->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    Seconds(1.5f);
    EXPECT_NEAR(At().y, 0.0f, 0.05f) << "landed";
    // Without the reset the speed would keep building up while the horse stands, and the next
    // ledge would begin with a plunge.
    EXPECT_EQ(horse->moveDirection.y, 0.0f) << "the downward speed resets on the ground";
    horse->vehicleStatus = VehicleStatus::Player;
    Input::SetAxis("Vertical", 1.0f);
    Seconds(10.0f);
    EXPECT_NEAR(At().y, 0.0f, 0.05f);
    // Walking at 2 m/s for 10 s covers 20 m; the bound leaves a little room.
    EXPECT_GT(horse->distanceRidden, 19.0f);
}

TEST_F(HorseTest, ItsLegsSwingInDiagonalPairsWhileItMovesAndSettleWhenItStands) {
    auto* gait = horse->gameObject()->AddComponent<HorseGait>();
    for (size_t i = 0; i < gait->legs.size(); ++i) {
        auto* leg = new GameObject("Leg" + std::to_string(i));
        leg->transform()->SetParent(horse->transform(), false);
        gait->legs[i] = leg->transform();
    }
    horse->vehicleStatus = VehicleStatus::Player;
    Input::SetAxis("Vertical", 1.0f);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Both legs are read within the same step, as a pair compared across steps would differ by
        // the swing in between.
        const Quaternion lf = gait->legs[0]->localRotation(), rb = gait->legs[3]->localRotation();
        EXPECT_LT(Quaternion::Angle(lf, rb), 0.01f) << "left front with right back";
        // The swing passes through rest again and again, so one reading could be near zero; the
        // widest angle of the whole second is kept.
        widest = std::max(widest, Quaternion::Angle(Quaternion::identity(), lf));
    }
    EXPECT_GT(widest, 8.0f);
    Input::SetAxis("Vertical", 0.0f);
    // The legs ease back rather than snap to rest, hence the wait and the tolerance of one degree.
    Seconds(1.5f);
    for (auto& leg : gait->legs)
        EXPECT_LT(Quaternion::Angle(Quaternion::identity(), leg->localRotation()), 1.0f);
}

// A tank whose turret is a separate body on an upright hinge, with the barrel as its child and a
// main camera to aim by. The tank stays inactive until the turret controller has its hub, gun,
// body and barrel. The rider's status is kept in the vehicle controller that the hub points to, so
// tests change it there.
class TankTest : public game_testing::VehicleRigTest {
protected:
    void SetUp() override {
        VehicleRigTest::SetUp();
        auto* cam = new GameObject("MainCamera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        auto* tank = new GameObject("Tank");
        tank->SetActive(false);
        hub = tank->AddComponent<VehicleScriptsContainer>();
        hub->aIVehicleAdvanceController = tank->AddComponent<AIVehicleAdvanceController>();
        auto* turret = new GameObject("Turret");
        turret->transform()->SetParent(tank->transform(), false);
        turret->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        auto* body = turret->AddComponent<Rigidbody>();
        // Nothing pulls the turret down, so the torque of its controller is what moves it.
        body->useGravity = false;
        // At most 2 radians a second, about 115 degrees, however long the torque acts.
        body->maxAngularVelocity = 2.0f;
        turret->AddComponent<BoxCollider>();
        auto* hinge = turret->AddComponent<HingeJoint>();
        hinge->axis = Vector3::up();
        auto* barrel = new GameObject("Barrel");
        barrel->transform()->SetParent(turret->transform(), false);
        barrel->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
        turretControl = tank->AddComponent<TankBarrelController>();
        turretControl->VehicleScriptsContainerInstance = hub;
        turretControl->mainGun = turret->transform();
        turretControl->mainGunRigid = body;
        turretControl->barrel = barrel->transform();
        tank->SetActive(true);
        Step();
    }
    // Folds the yaw from 0..360 into -180..180: 350 becomes -10 and 90 stays 90. A slight turn to
    // the left then reads as a small negative number and cannot pass for a large turn to the
    // right.
    float TurretYaw() const {
        const float y = turretControl->mainGun->eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    Camera* camera = nullptr;
    VehicleScriptsContainer* hub = nullptr;
    TankBarrelController* turretControl = nullptr;
};

TEST_F(TankTest, NotDrivenByThePlayerTheTurretStaysStillAndItsTargetWhereItWas) {
    // The view is turned away from the gun, so a turret that followed it without a driver would
    // give itself away.
    camera->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Vector3 target = turretControl->locatedTarget->position();
    Seconds(2.0f);
    EXPECT_NEAR(TurretYaw(), 0.0f, 0.01f);
    EXPECT_EQ(turretControl->locatedTarget->position(), target);
    EXPECT_EQ(turretControl->steerInput, 0.0f);
}

TEST_F(TankTest, DrivenByThePlayerTheTurretTurnsTowardTheViewWithItsTorqueLimited) {
    hub->aIVehicleAdvanceController->vehicleStatus = VehicleStatus::Player;
    camera->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Step();
    EXPECT_EQ(turretControl->locatedTarget->gameObject()->name, "Located Target");
    // The camera stands at the origin and looks along +x after its turn of 90 degrees, so the
    // target's x is the range itself.
    EXPECT_NEAR(turretControl->locatedTarget->position().x, 100.0f, 0.01f) << "shootingRange ahead";
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        // By magnitude, since the torque can be of either sign once the turret swings past its
        // aim.
        largest = std::max(largest, std::fabs(turretControl->steerInput));
    }
    EXPECT_LE(largest, 1.0f) << "the torque never passes rotationTorque";
    EXPECT_GT(TurretYaw(), 5.0f) << "turning right toward the view";
    EXPECT_GT(turretControl->rotationOfTheGun, 5.0f);
    // Set each physics step, before the step turns the turret under it.
    EXPECT_LT(Vector3::Angle(turretControl->barrel->forward(), camera->transform()->forward()), 5.0f)
        << "the barrel looks where the camera looks";
}

class TankTracksTest : public game_testing::VehicleRigTest {};

TEST_F(TankTracksTest, TheTracksScrollWithSpeedForwardOrBackAndNotAtAStandstill) {
    auto* tank = new GameObject("Tank");
    tank->SetActive(false);
    auto* control = tank->AddComponent<VehicleControl>();
    auto* track = new GameObject("Track");
    track->AddComponent<MeshRenderer>();
    auto* belt = track->AddComponent<TankBeltController>();
    belt->VehicleControlInstance = control;
    // The belt gets its first frame while the tank is still inactive, before the case values are
    // set.
    Step();
    control->SetEnabled(false);  // the test sets speed and gear itself
    tank->SetActive(true);
    belt->scrollSpeed = 0.05f;
    // The expected rate is 3 times speed over limit, with the sign of the gear: 22.5 of 45 gives
    // 1.5, and -1.5 in reverse.
    struct Case {
        float speed;
        int gear;
        float limit;
        float perSecond;  // texture lengths
    };
    // At the speed limit a forward gear scrolls scrollSpeed per 1/60 s frame: 3 lengths a second.
    for (const Case c :
         {Case{45.0f, 1, 45.0f, 3.0f}, Case{22.5f, 1, 45.0f, 1.5f}, Case{22.5f, -1, 45.0f, -1.5f},
          Case{0.0f, 1, 45.0f, 0.0f}, Case{0.0f, -1, 45.0f, 0.0f}, Case{10.0f, 1, 0.0f, 0.0f}}) {
        control->speed = c.speed;
        control->currentGear = c.gear;
        // The last case sets a limit of 0, where speed over limit has no value; the belt must then
        // stand still.
        control->carSetting.LimitForwardSpeed = c.limit;
        // 0.1 s of frames at 30 and then at 60 frames a second: the same distance either way.
        for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f}) {
            // Starting in the middle keeps the largest change, 0.3 either way, between 0.2 and
            // 0.8, clear of any wrap at 0 or 1.
            belt->offset = 0.5f;
            // 3 frames at 30 a second or 6 at 60. The added half rounds to the nearest count, as a
            // quotient of 2.9999 would otherwise be cut to 2.
            Step(static_cast<int>(0.1f / dt + 0.5f), dt);
            EXPECT_NEAR(belt->offset - 0.5f, c.perSecond * 0.1f, 1e-3f)
                << c.speed << " km/h in gear " << c.gear << " limit " << c.limit << " at dt " << dt;
            // At a standstill the material may still show the offset of an earlier case, so it is
            // compared only when the belt has moved.
            if (c.perSecond != 0.0f) {
                EXPECT_FLOAT_EQ(track->GetComponent<MeshRenderer>()->material()->mainTextureOffset.y,
                                belt->offset);
            }
        }
    }
}

class PedalsAndWheelsTest : public game_testing::VehicleRigTest {};

TEST_F(PedalsAndWheelsTest, PedalsTurnWithTheBikesSpeedAndGear) {
    auto* bikeObject = new GameObject("Cycle");
    // Never activated, so BikeControl does not run and the speed and gear set below stay as
    // written.
    bikeObject->SetActive(false);
    auto* bike = bikeObject->AddComponent<BikeControl>();
    auto* crank = new GameObject("Crank");
    auto* left = new GameObject("PedalLeft");
    auto* right = new GameObject("PedalRight");
    auto* padel = crank->AddComponent<Padel>();
    padel->BikeControlInstance = bike;
    padel->pedalLeft = left->transform();
    padel->pedalRight = right->transform();
    // The gear decides both direction and rate: at speed 12, gear 1 turns 2 degrees forward a step
    // and gear 0 turns 6 degrees back, though the speed is positive in both.
    struct Case {
        float speed;
        int gear;
        float degreesPerStep;
    };
    for (const Case c :
         {Case{12.0f, 1, 2.0f}, Case{12.0f, 0, -6.0f}, Case{0.0f, 1, 0.0f}, Case{0.0f, 0, 0.0f}}) {
        bike->speed = c.speed;
        bike->currentGear = c.gear;
        for (GameObject* g : {crank, left, right}) g->transform()->SetLocalRotation(Quaternion::identity());
        Step(3);  // 3 frames of 1/60 s: 2 or 3 physics steps of 0.02 s
        for (GameObject* g : {crank, left, right}) {
            const float turned = Quaternion::Angle(Quaternion::identity(), g->transform()->localRotation());
            const float perStep = std::fabs(c.degreesPerStep);
            // How many physics steps fell into the frames is not fixed, so the turn must be a
            // whole multiple of the step: 4 or 6 degrees for 2, 12 or 18 for 6. The small amount
            // added before the remainder keeps 3.9999 from leaving almost 2.
            EXPECT_TRUE(perStep == 0.0f
                            ? turned < 1e-3f
                            : std::fabs(std::fmod(turned + 1e-3f, perStep)) < 2e-3f && turned > 0.0f)
                << g->name << " turned " << turned << " at " << c.speed << " in gear " << c.gear;
            if (perStep > 0.0f) {
                // The angle above has no sign. Turning forward tips the up vector toward forward,
                // so this product is the sine of the turn: about 0.07 for 4 degrees, negative when
                // turning back.
                const float sign =
                    Vector3::Dot(g->transform()->localRotation() * Vector3::up(), Vector3::forward());
                EXPECT_EQ(sign > 0.0f, c.degreesPerStep > 0.0f) << "forward or back";
            }
        }
    }
}

TEST_F(PedalsAndWheelsTest, AWheelMeshTurnsWithItsWheelsRevolutions) {
    auto* car = new GameObject("Car");
    car->SetActive(false);
    // High enough that the wheel meets no ground, which would slow it and push the car.
    car->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    auto* body = car->AddComponent<Rigidbody>();
    body->useGravity = false;  // held in the air
    auto* wheel = car->AddComponent<WheelCollider>();
    wheel->motorTorque = 20.0f;  // spinning in the air
    auto* mesh = new GameObject("WheelMesh");
    mesh->transform()->SetParent(car->transform(), false);
    auto* copy = mesh->AddComponent<CopyWheelColliderTransform>();
    copy->wheelCollider = wheel;
    car->SetActive(true);
    float revolutions = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Step();
        // Revolutions a minute over 60 gives those of a second, and over 60 again those of one
        // frame: 120 rpm adds 1/30 of a turn.
        revolutions += wheel->rpm() / 60.0f / 60.0f;
    }
    // A wheel at rest would make the comparisons below pass with nothing but zeros.
    ASSERT_GT(std::fabs(wheel->rpm()), 1.0f);
    EXPECT_NEAR(copy->totalRotations, revolutions, 1e-3f);
    // Drops the whole turns: 2.25 revolutions leave 90 degrees. Rounding down also suits a wheel
    // spinning backward, where -0.25 becomes 270.
    const float turn = (revolutions - std::floor(revolutions)) * 360.0f;
    const Quaternion expected = Quaternion::Euler(turn, 0.0f, 0.0f);
    EXPECT_LT(Quaternion::Angle(expected, mesh->transform()->localRotation()), 0.1f);
}

}  // namespace
