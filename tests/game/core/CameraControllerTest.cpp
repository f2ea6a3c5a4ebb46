// The camera states on the camera rig, and the current-player record that moves the camera between bodies.
#include <gtest/gtest.h>

#include <array>

#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/camera_rig/CameraOffset.h"
#include "engine/packages/camera_rig/CameraShake.h"
#include "engine/packages/camera_rig/TransposerBody.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/camera/CM_CameraControllerBackup.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Runs the camera rig in the test frame loop and reads the result from fourteen virtual cameras.
// SetUp wires the cameras into the rig while its root is inactive, in the order of their state
// numbers, and then wakes it. A test writes a state or a target, which only marks the rig, and
// calls Step so that the switch happens; it then checks priorities, Follow and LookAt, and
// sometimes the brain's output. The later tests reach the same cameras through a
// CurrentPlayerStruct, or through a CM_CameraControllerBackup that owns just one of them.
class CameraControllerTest : public game_testing::GameTest {
protected:
    CM_CameraController* rig = nullptr;
    CameraBrain* brain = nullptr;
    std::array<VirtualCamera*, 14> cams{};

    void SetUp() override {
        GameTest::SetUp();
        auto* camera = new GameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        brain = camera->AddComponent<CameraBrain>();
        // Without a blend time the brain cuts straight to the new camera, so one Step after a
        // switch is enough to compare its active camera.
        brain->defaultBlend = 0.0f;

        auto* root = new GameObject("CameraRig");
        // The root stays inactive until every camera field is filled, so the rig wakes with its
        // references in place.
        root->SetActive(false);
        rig = root->AddComponent<CM_CameraController>();
        for (int i = 0; i < 14; ++i) {
            auto* go = new GameObject("Cam" + std::to_string(i));
            go->transform()->SetParent(root->transform());
            cams[i] = go->AddComponent<VirtualCamera>();
            // 5 differs from both 20 (live) and -1 (not live), so a camera that no switch has
            // touched yet can be told apart.
            cams[i]->priority = 5;  // as authored in the scene
            // Only the x damping is set to zero; the body's other settings keep their defaults.
            go->AddComponent<TransposerBody>()->xDamping = 0.0f;
        }
        // The index in cams has to equal the number of the CameraState that the field serves:
        // ExpectLive(10) after state 10 looks for priority 20 on cams[10]. Swapping two of these
        // lines breaks the state tests.
        rig->tpNormalCamera = cams[0];
        rig->carCamera = cams[1];
        rig->tpShooterCamera = cams[2];
        rig->tpAimCamera = cams[3];
        rig->tpTargetLockedCamera = cams[4];
        rig->tpWallClimbingCamera = cams[5];
        rig->tpFlyingCamera = cams[6];
        rig->tpNormalCamera_Running = cams[7];
        rig->tpNormalCamera_Combat = cams[8];
        rig->tpFlyingCamera_Running = cams[9];
        rig->helicopterCameraFlying = cams[10];
        rig->horseRiddingCameraFlying = cams[11];
        rig->swimmingCamera = cams[12];
        rig->bikeCamera = cams[13];
        // Shares cams[0] with the normal camera, which is also the camera of the starting state 0.
        rig->controllerCamera = cams[0];
        root->SetActive(true);
    }
    // Checks all fourteen cameras, not just the expected one, so a previous camera left at 20 also
    // fails. The rig's own idea of the current camera must agree with the priorities.
    void ExpectLive(int index) {
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(cams[i]->priority, i == index ? 20 : -1)
                << "camera " << i << ", expected " << index << " live";
        EXPECT_EQ(rig->Current(), cams[index]);
    }
    static Transform* Body(const std::string& name, Vector3 at = {}) {
        auto* go = new GameObject(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

TEST_F(CameraControllerTest, EveryStateHasItsOwnCamera) {
    // State 0 comes last because the rig starts in it, and writing the state it already has marks
    // nothing. Beginning with 1 makes each entry a real change, including the final one from 13 to
    // 0.
    for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}) {
        rig->SetCurrentCameraState(static_cast<game::CameraState>(s));
        Step();
        ExpectLive(s);
        EXPECT_EQ(brain->ActiveVirtualCamera(), cams[s]);
    }
}

TEST_F(CameraControllerTest, CamerasKeepTheirScenePrioritiesUntilTheFirstSwitch) {
    rig->SetCurrentCameraState(game::CameraState::TPSimpleCamera);  // already the state: nothing marked
    EXPECT_FALSE(rig->doUpdateCameraSystem);
    Step();
    for (VirtualCamera* c : cams) EXPECT_EQ(c->priority, 5);
    EXPECT_EQ(rig->switchCount(), 0);
}

// The second write returns to the starting state, but the mark left by the first stays. The switch
// therefore still runs once and replaces the authored priorities with 20 and -1.
TEST_F(CameraControllerTest, SeveralWritesInOneFrameMakeOneSwitchToTheLast) {
    rig->SetCurrentCameraState(game::CameraState::TPShootingSimpleCamera);
    rig->SetCurrentCameraState(game::CameraState::TPSimpleCamera);
    Step();
    ExpectLive(0);
    EXPECT_EQ(rig->switchCount(), 1);
    Step(3);
    EXPECT_EQ(rig->switchCount(), 1) << "nothing marked since";
}

TEST_F(CameraControllerTest, AStateOutsideTheRigIsIgnoredAndTheLiveCameraKeepsItsPriority) {
    rig->SetCurrentCameraState(game::CameraState::TPVehicleCamera);
    Step();
    ExpectLive(1);
    // 14 is one past the last camera and -1 one before the first; the setter must refuse both ends
    // as well as a far value such as 99.
    for (int bad : {14, 99, -1}) {
        rig->SetCurrentCameraState(static_cast<game::CameraState>(bad));
        EXPECT_EQ(rig->CurrentCameraState(), game::CameraState::TPVehicleCamera);
        Step();
        ExpectLive(1);
    }
    // A bad value read from data reaches the switch itself: the live camera stays live.
    rig->currentCameraState = static_cast<game::CameraState>(40);
    // Writing the field directly goes round the setter, so the mark has to be raised by hand for
    // the switch to run at all.
    rig->doUpdateCameraSystem = true;
    Step();
    ExpectLive(1);
}

TEST_F(CameraControllerTest, TargetsWithoutTheFlagWaitForTheNextSwitchOrAnUpdate) {
    Transform* a = Body("A", {0, 0, 0});
    Transform* b = Body("B", {50, 0, 0});
    // The true flag marks the rig although the state has not changed. The Step below therefore
    // makes a switch, the single one counted at the end of the test.
    rig->SetFollowTransform(a, true);
    Step();
    ASSERT_EQ(cams[0]->Follow.get(), a);

    rig->SetFollowTransform(b, false);
    rig->SetLookAtTransform(b, false);
    Step(2);
    EXPECT_EQ(cams[0]->Follow.get(), a) << "stored, not applied";
    EXPECT_EQ(cams[0]->LookAt.get(), nullptr);
    // Applies the stored targets inside the call; no Step is needed before the checks.
    rig->UpdateCameraSettings();
    EXPECT_EQ(cams[0]->Follow.get(), b);
    EXPECT_EQ(cams[0]->LookAt.get(), b);
    EXPECT_EQ(rig->switchCount(), 1) << "an update is not a switch";
}

TEST_F(CameraControllerTest, AnEmptyFollowTargetFreezesTheCameraWhereItIs) {
    Transform* a = Body("A");
    rig->SetFollowTransform(a, true);
    // Several frames let the camera settle behind the target first, so that later movement can't
    // be mistaken for the last of its approach.
    Step(5);
    const Vector3 before = brain->output().position;
    rig->SetFollowTransform(nullptr, false);
    rig->UpdateCameraSettings();
    // Moves the former target about 42 units away. A camera still tied to it would shift far
    // beyond the 1e-4 tolerance.
    a->SetPosition({30, 0, 30});
    Step(5);
    EXPECT_EQ(cams[0]->Follow.get(), nullptr);
    EXPECT_LT(Vector3::Distance(brain->output().position, before), 1e-4f);
}

TEST_F(CameraControllerTest, OnlyAForcedConfigSetsTheOffsetAndIsThenCleared) {
    // Only camera 1, the vehicle camera, gets the offset component, so the test has to be in that
    // state for a config to show any effect.
    auto* offset = cams[1]->gameObject()->AddComponent<CameraOffset>();
    offset->offset = {1, 2, 3};
    rig->SetCurrentCameraState(game::CameraState::TPVehicleCamera);

    // No config: the offset stays.
    Transform* plain = Body("Plain");
    rig->SetFollowTransform(plain, true);
    Step();
    EXPECT_EQ(offset->offset, Vector3(1, 2, 3));
    EXPECT_EQ(rig->cM_CameraConfig.get(), nullptr);

    // A config without the force flag: stays too (and is kept as found).
    Transform* car = Body("Car");
    auto* config = car->gameObject()->AddComponent<CM_CameraConfig>();
    config->offset = {0, 5, -2};
    rig->SetFollowTransform(car, true);
    Step();
    EXPECT_EQ(offset->offset, Vector3(1, 2, 3));
    EXPECT_EQ(rig->cM_CameraConfig.get(), config);

    // With the force flag: applied, then cleared.
    config->forceOverrideValues = true;
    // Setting the same target again is what brings the config back into use: it marks the rig even
    // though the transform is unchanged.
    rig->SetFollowTransform(car, true);
    Step();
    EXPECT_EQ(offset->offset, Vector3(0, 5, -2));
    EXPECT_EQ(rig->cM_CameraConfig.get(), nullptr);

    // A forced config on a camera without the offset extension changes nothing and is still cleared.
    rig->SetCurrentCameraState(game::CameraState::TPBikeCamera);
    Step();
    EXPECT_EQ(cams[13]->GetComponent<CameraOffset>(), nullptr);
    EXPECT_EQ(rig->cM_CameraConfig.get(), nullptr);
    EXPECT_EQ(offset->offset, Vector3(0, 5, -2));
}

TEST_F(CameraControllerTest, ShakeReachesEveryCameraThatCanShakeAndStopEndsThem) {
    // Camera 0 belongs to the starting state and camera 6 does not, so the shake must reach
    // cameras that are not live. The other twelve have no CameraShake and must be passed over.
    auto* s1 = cams[0]->gameObject()->AddComponent<CameraShake>();
    auto* s2 = cams[6]->gameObject()->AddComponent<CameraShake>();
    rig->ShakeCamera(0.5f, 2.0f);
    EXPECT_TRUE(s1->isShaking());
    EXPECT_TRUE(s2->isShaking());
    rig->StopShakeCamera();
    EXPECT_FALSE(s1->isShaking());
    EXPECT_FALSE(s2->isShaking());
}

TEST_F(CameraControllerTest, ResetFindsTheFreeLookRigChild) {
    auto* child = new GameObject("ControllerFreeLookRig");
    child->transform()->SetParent(rig->transform());
    auto* cam = child->AddComponent<VirtualCamera>();
    // Cleared first, so the reference checked below can only come from the search in Reset, not
    // from SetUp.
    rig->controllerCamera = nullptr;
    rig->Reset();
    EXPECT_EQ(rig->controllerCamera.get(), cam);
}

// ---- the current-player record ----

TEST_F(CameraControllerTest, StateWriteRaisesOnlyOnChangeAndKeepsTheLastState) {
    CurrentPlayerStruct record;
    int raised = 0;
    CurrentPlayerStateEnum seenInside = CurrentPlayerStateEnum::None;
    // The listener reads the state back from the record, which shows whether the new value is
    // already stored when the event is raised.
    record.onStateChanged.AddListener([&] {
        ++raised;
        seenInside = record.State();
    });
    record.SetState(CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_EQ(raised, 0) << "the state it starts in";
    record.SetState(CurrentPlayerStateEnum::Driving);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seenInside, CurrentPlayerStateEnum::Driving) << "raised after the write";
    EXPECT_EQ(record.LastState(), CurrentPlayerStateEnum::TPCombatMode);
    // A repeated write must return early. If it ran through, LastState would become Driving and
    // the state before it would be lost.
    record.SetState(CurrentPlayerStateEnum::Driving);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(record.LastState(), CurrentPlayerStateEnum::TPCombatMode) << "kept";
}

TEST_F(CameraControllerTest, OnlyDrivingIsNotOnFoot) {
    CurrentPlayerStruct record;
    for (int s = 0; s <= 7; ++s) {
        record.SetState(static_cast<CurrentPlayerStateEnum>(s));
        // The expected value is worked out from Driving's own number, so the test holds wherever
        // Driving stands in the enumeration.
        EXPECT_EQ(record.IsOnFoot(), s != static_cast<int>(CurrentPlayerStateEnum::Driving)) << "state " << s;
    }
}

TEST_F(CameraControllerTest, ChangeCurrentPlayerMovesTheCameraOntoTheNewBodyInTheNextSwitch) {
    CurrentPlayerStruct record;
    Transform* hero = Body("Hero");
    Transform* head = Body("Head");
    Transform* car = Body("Car", {10, 0, 0});
    int raised = 0;
    record.onStateChanged.AddListener([&] { ++raised; });

    // The record starts in TPCombatMode, so this call changes the targets without raising the
    // event. The rig is not passed in, yet the next Step must show the new targets on it.
    record.ChangeCurrentPlayer(hero, CurrentPlayerStateEnum::TPCombatMode, head);
    EXPECT_EQ(raised, 0);
    Step();
    EXPECT_EQ(cams[0]->Follow.get(), hero);
    EXPECT_EQ(cams[0]->LookAt.get(), head);

    record.ChangeCurrentPlayer(car, CurrentPlayerStateEnum::Driving, car);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(record.LastState(), CurrentPlayerStateEnum::TPCombatMode);
    Step();
    // Still checked on cams[0]: the player state is now Driving, but the test itself writes no
    // camera state.
    EXPECT_EQ(cams[0]->Follow.get(), car);
    EXPECT_EQ(cams[0]->LookAt.get(), car);

    // None keeps the state and a null look-at keeps the look-at target: only the follow target moves.
    record.ChangeCurrentPlayer(hero, CurrentPlayerStateEnum::None, nullptr);
    EXPECT_EQ(record.State(), CurrentPlayerStateEnum::Driving);
    EXPECT_EQ(record.ToLookAtTransform(), car);
    EXPECT_EQ(record.PlayerTransform(), hero);
    Step();
    EXPECT_EQ(cams[0]->Follow.get(), hero);
    EXPECT_EQ(cams[0]->LookAt.get(), car);
}

// ---- the single-camera variant ----

TEST_F(CameraControllerTest, BackupAppliesWhenItWakesAndAfterTheFrameWhenMarked) {
    Transform* a = Body("A");
    Transform* b = Body("B");
    auto* config = a->gameObject()->AddComponent<CM_CameraConfig>();
    auto* go = new GameObject("Backup");
    // The component applies its settings as it wakes, so it is kept inactive until its camera and
    // both targets are set.
    go->SetActive(false);
    auto* backup = go->AddComponent<CM_CameraControllerBackup>();
    backup->controllerCamera = cams[5];
    backup->follow = a;
    backup->lookAt = b;
    go->SetActive(true);
    // No Step has run since the activation, so these values must have been applied within
    // SetActive itself.
    EXPECT_EQ(cams[5]->Follow.get(), a);
    EXPECT_EQ(cams[5]->LookAt.get(), b);
    // Down from the authored 5. This variant uses 0, unlike the 20 and -1 that the full rig
    // writes.
    EXPECT_EQ(cams[5]->priority, 0);
    EXPECT_EQ(backup->cM_CameraConfig.get(), config);

    backup->SetFollowTransform(b, false);
    Step();
    EXPECT_EQ(cams[5]->Follow.get(), a) << "unmarked: not applied";
    backup->SetFollowTransform(b, true);
    Step();
    EXPECT_EQ(cams[5]->Follow.get(), b);
    // The mark is dropped once it has been applied, so one request leads to one application.
    EXPECT_FALSE(backup->changeCameraSettingsChangesOnNextFrame);
}

}  // namespace
