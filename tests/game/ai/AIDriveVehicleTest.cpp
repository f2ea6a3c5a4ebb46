// The AI driver in a car: seated with its hands on the wheel, its way out timed by the getting-out
// animation's progress on the animator (pinned to the seat until 40 %, then drawn to the door, its senses
// woken at the end), by the left or the right door; a car taken from the left door letting its driver
// climb out; and the seated IK's targets.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AIDriveVehicle.h"
#include "game/ai/characters/CharactersSittingIKsController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/TwoWheelerHandReferences.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kReactions = 8;  // the getting-out layer of the characters' animator

class AIDriveVehicleTest : public game_testing::EnemyTest {
protected:
    GameObject* car = nullptr;
    Transform* seat = nullptr;
    HandleTriggerType* handle = nullptr;
    TwoWheelerHandReferences* wheel = nullptr;

    void SetUp() override {
        EnemyTest::SetUp();
        AIAdvanceController::ResetRun();
        auto* floor = new GameObject("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {80, 1, 80};
        player->transform()->SetPosition({0, 0, -20});
        // A car at (10, 0, 0) facing +z: the seat left of centre, the left door's handle beyond it (facing
        // into the car), the wheel's two hand targets ahead of the seat.
        car = new GameObject("Car");
        car->transform()->SetPosition({10, 0, 0});
        seat = Child(car->transform(), "Seat", {-0.4f, 0.3f, 0.2f});
        Transform* h = Child(car->transform(), "HandleLeft", {-1.46f, 0, 0});
        h->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        handle = h->gameObject()->AddComponent<HandleTriggerType>();
        handle->vehicleHandleType = VehicleHandleType::Left;
        Transform* steering = Child(car->transform(), "SteeringWheel", {-0.4f, 0.9f, 0.6f});
        wheel = car->AddComponent<TwoWheelerHandReferences>();
        wheel->leftHandPos = Child(steering, "HandTargetL", {-0.16f, 0, 0});
        wheel->rightHandPos = Child(steering, "HandTargetR", {0.16f, 0, 0});
    }
    static Transform* Child(Transform* parent, const std::string& name, Vector3 local) {
        auto* go = new GameObject(name);
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(local);
        return go->transform();
    }
    /// A passer-by from the game's own template, seated on the car's seat as its driver.
    GameObject* SeatedPedestrian() {
        auto* original = Resources::Load<GameObject>("Characters/Pedestrian");
        EXPECT_TRUE(original);
        if (!original) return nullptr;
        GameObject* go = Object::Instantiate(original, Vector3::zero(), Quaternion::identity());
        go->transform()->SetParent(seat, true);
        go->transform()->SetLocalPosition({0, -0.2f, 0});
        EXPECT_TRUE(AIDriveVehicle::SeatIn(go, wheel));
        Step(2);
        return go;
    }
    static std::string StateOn(Animator* a, int layer) {
        const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layer);
        for (const char* name :
             {"Empty", "SittingInCar", AIDriveVehicle::kLeftState, AIDriveVehicle::kRightState})
            if (info.IsName(name)) return name;
        return "?";
    }
};

TEST_F(AIDriveVehicleTest, ASeatedPassersByDrivesSitsAndHoldsTheWheel) {
    GameObject* d = SeatedPedestrian();
    ASSERT_TRUE(d);
    auto* hub = d->GetComponent<AICharacterScriptsContainer>();
    auto* drive = d->GetComponent<AIDriveVehicle>();
    ASSERT_TRUE(drive);
    EXPECT_EQ(hub->aiDriveVehicle.get(), drive);
    EXPECT_EQ(hub->aIAdvanceController->currentAIBehavior(), AIBehavior::Driving);
    EXPECT_TRUE(drive->isActiveAndEnabled());
    EXPECT_STREQ(drive->Phase(), "seated");
    Animator* a = drive->animator();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->GetBool("IsSittingInCar"));
    EXPECT_FALSE(a->GetBool("KickOutOfCar"));
    EXPECT_EQ(a->GetLayerWeight(kReactions), 1.0f);
    Step(20);
    EXPECT_EQ(StateOn(a, kReactions), "SittingInCar");
    auto* iks = d->GetComponent<CharactersSittingIKsController>();
    ASSERT_TRUE(iks);
    EXPECT_EQ(iks->leftHandPos.get(), wheel->leftHandPos.get());
    EXPECT_EQ(iks->rightHandPos.get(), wheel->rightHandPos.get());
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::RightHand), wheel->rightHandPos->position());
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);  // no pedal targets: left to the pose
    // A prop without a hub is no AI driver; nothing is added to it.
    auto* prop = new GameObject("Prop");
    EXPECT_EQ(AIDriveVehicle::SeatIn(prop, wheel), nullptr);
    EXPECT_EQ(prop->GetComponent<AIDriveVehicle>(), nullptr);
    EXPECT_EQ(AIDriveVehicle::SeatIn(nullptr, wheel), nullptr);
}

// By either door and at either playback speed: 0.6 s of waiting, then the side's clip; the character
// follows the seat (even as the car moves) until the clip's progress reaches 0.4, which at half speed
// takes twice as long; then it is free, drawn to one unit outside the handle, and woken at the end.
TEST_F(AIDriveVehicleTest, TheWayOutFollowsTheAnimationsProgressAndLeavesTheSeatAtFortyPercent) {
    struct Case {
        bool right;
        float speed;
    };
    float detachSeconds[2][2] = {};
    for (const Case c : {Case{false, 1.0f}, Case{true, 1.0f}, Case{false, 0.5f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(std::string(c.right ? "right" : "left") + " at speed " + std::to_string(c.speed));
        car->transform()->SetPosition({10, 0, 0});
        GameObject* d = SeatedPedestrian();
        ASSERT_TRUE(d);
        auto* drive = d->GetComponent<AIDriveVehicle>();
        Animator* a = drive->animator();
        a->speed = c.speed;
        drive->handleTriggerType = handle;
        drive->GetOutOfVehicleAnimator({0, -0.2f, 0}, c.right);

        // The wait: still seated.
        for (float t = 0; t < drive->delayInGettingOut - 2 * kDt; t += kDt) Step(1, kDt);
        EXPECT_STREQ(drive->Phase(), "seated");
        EXPECT_EQ(d->transform()->parent(), seat);

        float seconds = 0.0f, last = 0.0f, seen = 0.0f;
        int frames = 0;
        while (std::string(drive->Phase()) != "out" && frames < 600) {
            if (!drive->isGetOutOfVehicleCalled)
                car->transform()->SetPosition(car->transform()->position() + Vector3(0, 0, 2.0f * kDt));
            Step(1, kDt);
            ++frames;
            if (!drive->isGettingKickOutOfVehicle) continue;
            seconds += kDt;
            // What the component saw this frame is what the animator showed at the end of the last one.
            const float progress = drive->GetOutProgress();
            if (std::string(drive->Phase()) == "gettingOut") {
                EXPECT_LT(seen, AIDriveVehicle::kDetachAt);
                EXPECT_EQ(d->transform()->parent(), seat);
                EXPECT_LT((d->transform()->position() - seat->TransformPoint({0, -0.2f, 0})).magnitude(),
                          1e-3f);
                if (progress > 0.0f) {
                    EXPECT_EQ(StateOn(a, kReactions), c.right ? "KickOutOfCarRight" : "KickOutOfCar");
                }
                last = seconds;
            }
            seen = progress;
        }
        ASSERT_STREQ(drive->Phase(), "out");
        EXPECT_EQ(a->GetBool("KickOutFromRight"), c.right);
        EXPECT_FALSE(a->GetBool("IsSittingInCar"));
        // Left at the first frame past 40 %: no later than one frame's worth of the clip.
        EXPECT_GE(drive->detachedAt(), AIDriveVehicle::kDetachAt);
        EXPECT_LT(drive->detachedAt(), AIDriveVehicle::kDetachAt + 0.05f);
        detachSeconds[c.right][c.speed < 1.0f] = last;
        EXPECT_EQ(d->transform()->parent(), nullptr);
        const Vector3 door = AIDriveVehicle::HandleExitPoint(handle->transform());
        EXPECT_LT((d->transform()->position() - door).magnitude(), 0.3f);
        // Woken at the end: a passer-by runs off on foot.
        EXPECT_TRUE(drive->sensesWoken());
        EXPECT_EQ(d->GetComponent<AIAdvanceController>()->currentAIBehavior(), AIBehavior::Wandering);
        Object::Destroy(d);
        Step();
    }
    for (int side = 0; side < 2; ++side) {
        // 40 % of the 1.5 s clip at full speed, and twice that at half speed.
        EXPECT_NEAR(detachSeconds[side][0], 0.6f, 0.1f);
        EXPECT_NEAR(detachSeconds[side][1], 2.0f * detachSeconds[side][0], 0.1f);
    }
}

TEST_F(AIDriveVehicleTest, RepeatedRequestsNeitherRestartTheClipNorPinTheCharacterAgain) {
    GameObject* d = SeatedPedestrian();
    ASSERT_TRUE(d);
    auto* drive = d->GetComponent<AIDriveVehicle>();
    drive->handleTriggerType = handle;
    drive->GetOutOfVehicleAnimator({0, -0.2f, 0}, false);
    Step(60, kDt);  // 0.6 s of wait, then a little of the clip
    ASSERT_STREQ(drive->Phase(), "gettingOut");
    const float before = drive->GetOutProgress();
    ASSERT_GT(before, 0.0f);
    drive->GetOutOfVehicleAnimator({0, -0.2f, 0}, false);  // before leaving the seat: the same settings
    Step(45, kDt);
    EXPECT_GT(drive->GetOutProgress(), before);
    for (int i = 0; i < 120 && std::string(drive->Phase()) == "gettingOut"; ++i) Step(1, kDt);
    ASSERT_STREQ(drive->Phase(), "detached");
    const float detachedAt = drive->detachedAt();
    drive->GetOutOfVehicleAnimator({0, -0.2f, 0}, true);  // after: ignored
    Step(60, kDt);
    EXPECT_EQ(drive->detachedAt(), detachedAt);
    EXPECT_FALSE(drive->outFromRight());
    EXPECT_EQ(d->transform()->parent(), nullptr);
}

// A layer the animator does not have (bad character data) does not stop the way out: the character's own
// clock times a clip of the fallback length instead, and nothing is asked of the animator's missing layer.
TEST_F(AIDriveVehicleTest, ALayerTheAnimatorLacksIsTimedByTheFallbackClock) {
    for (const int layer : {-1, 42}) {
        SCOPED_TRACE(layer);
        GameObject* d = SeatedPedestrian();
        ASSERT_TRUE(d);
        auto* drive = d->GetComponent<AIDriveVehicle>();
        drive->layerIndexOnAnimator = layer;
        drive->handleTriggerType = handle;
        drive->GetOutOfVehicleAnimator({0, -0.2f, 0}, true);
        float seconds = 0.0f;
        while (std::string(drive->Phase()) != "detached" && seconds < 5.0f) {
            Step(1, kDt);
            seconds += kDt;
        }
        EXPECT_NEAR(
            seconds,
            drive->delayInGettingOut + AIDriveVehicle::kDetachAt * AIDriveVehicle::kFallbackClipSeconds,
            0.05f);
        for (int i = 0; i < 300 && std::string(drive->Phase()) != "out"; ++i) Step(1, kDt);
        EXPECT_STREQ(drive->Phase(), "out");
        Object::Destroy(d);
        Step();
    }
}

// The car's side of it: taken from the left door (the player's kick) its AI driver climbs out by its own
// animation and is drawn to that door; otherwise it is thrown out at once.
TEST_F(AIDriveVehicleTest, ACarTakenFromTheLeftDoorLetsItsDriverClimbOut) {
    for (const bool climbOut : {true, false}) {
        SCOPED_TRACE(climbOut ? "left door" : "right door");
        GameObject* d = SeatedPedestrian();
        ASSERT_TRUE(d);
        CarComponents* cc = car->GetComponent<CarComponents>();
        if (!cc) cc = car->AddComponent<CarComponents>();
        cc->sitPoint = seat;
        cc->handleTrigger = handle;
        cc->driverInstance = d;
        cc->driving = false;
        cc->isCharacterOutFromPlayer = climbOut;
        Step(1, kDt);
        EXPECT_EQ(cc->driverInstance.get(), nullptr);
        auto* drive = d->GetComponent<AIDriveVehicle>();
        if (!climbOut) {
            EXPECT_EQ(d->transform()->parent(), nullptr);
            EXPECT_FALSE(drive->isGettingKickOutOfVehicle);
            EXPECT_FALSE(drive->isActiveAndEnabled());
            EXPECT_FALSE(drive->animator()->isActiveAndEnabled());
            continue;
        }
        EXPECT_EQ(drive->handleTriggerType.get(), handle);
        EXPECT_EQ(d->transform()->parent(), seat);  // still seated through the wait
        for (int i = 0; i < 400 && std::string(drive->Phase()) != "out"; ++i) Step(1, kDt);
        EXPECT_STREQ(drive->Phase(), "out");
        EXPECT_FALSE(drive->outFromRight());
        EXPECT_LT(
            (d->transform()->position() - AIDriveVehicle::HandleExitPoint(handle->transform())).magnitude(),
            0.3f);
        cc->driving = true;
    }
}

// A police car's driver is a police man of the current wanted level; a level the chase's table does not
// reach picks nobody rather than reading past the table.
TEST_F(AIDriveVehicleTest, APoliceCarsDriverComesFromTheCurrentStarsEntryOfTheChasesTable) {
    auto* chase = MakeWith<PoliceChaseController>("PoliceChase", [](PoliceChaseController& c) {
        c.policeMenPrefabs = {StarsLevel{}, StarsLevel{}};
        c.policeMenPrefabs[1].assetPrefabs = {"Characters/PoliceMan"};
    });
    for (const int stars : {1, 0, 7, -1}) {
        SCOPED_TRACE(stars);
        chase->currentStars = stars;
        auto* police = new GameObject("PoliceCar");
        police->SetActive(false);
        auto* control = police->AddComponent<AIVehicleAdvanceController>();
        control->aIIdentity = AIIdentity::Police;
        police->AddComponent<VehicleScriptsContainer>()->aIVehicleAdvanceController = control;
        auto* cc = police->AddComponent<CarComponents>();
        GameObject* pick = cc->driver();
        if (stars == 1) {
            ASSERT_TRUE(pick);
            EXPECT_EQ(pick, Resources::Load<GameObject>("Characters/PoliceMan"));
        } else {
            EXPECT_EQ(pick, nullptr);
        }
        Object::Destroy(police);
        Step();
    }
}

TEST_F(AIDriveVehicleTest, SeatedIKFindsItsTargetsByNameSkipsMissingOnesAndLetsGo) {
    auto* body = new GameObject("Body");
    auto* a = body->AddComponent<Animator>();
    auto* refs = new GameObject("References");
    Transform* right = Child(refs->transform(), "Wheel_RightHand", {0.2f, 1, 0.5f});
    right->gameObject()->SetActive(false);  // inactive ones count
    Transform* left = Child(refs->transform(), "LeftHandGrip", {-0.2f, 1, 0.5f});
    auto* iks = body->AddComponent<CharactersSittingIKsController>();
    iks->referenceIKPositionsContainer = refs->transform();
    iks->positionWeightLeftHand = 0.5f;
    iks->FindAllMissingReferences();
    EXPECT_EQ(iks->animator.get(), a);
    EXPECT_EQ(iks->rightHandPos.get(), right);
    EXPECT_EQ(iks->leftHandPos.get(), left);
    EXPECT_EQ(iks->rightFootPos.get(), nullptr);
    EXPECT_EQ(iks->leftFootPos.get(), nullptr);
    iks->OnAnimatorIK(kReactions);
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_EQ(a->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::LeftHand), left->position());
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f);
    iks->LetGo();
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(a->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(iks->leftHandPos.get(), nullptr);
}

}  // namespace
