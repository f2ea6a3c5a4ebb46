// The gameplay scene as shipped, played headless with scripted input: the camera follows the player's
// body and changes with the player's state; the scene holds every hub reference and HUD panel.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/touch_controls/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Loads the gameplay scene for each test and checks it through its singletons, its reflected
// fields and its HUD. Input comes in either from a script played over several seconds or from
// clicks and pointer moves on the on-screen controls. Each test begins one frame after the load,
// while the loading picture may still cover the HUD, so a test that clicks there must first wait
// for the picture to go down.
class GamePlaySceneTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely
        // on the scene being loaded.
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        Step();
    }
    /// The scene-start loading picture is down (it covers the HUD for its first seconds).
    void StepUntilTheLoadingPictureIsDown() {
        // The limit of 400 frames stops a picture that never goes down from hanging the run; the
        // assertion below then reports it. That assertion leaves only this helper, not the test
        // that called it.
        for (int i = 0; i < 400 && GameStateController::Instance()->IsLoadingImageEnabled(); ++i) Step();
        ASSERT_FALSE(GameStateController::Instance()->IsLoadingImageEnabled());
    }
    // Gives the name of the object holding the live virtual camera. A missing main camera, brain
    // or live camera gives an empty string, so the caller's comparison fails instead of
    // dereferencing null.
    static std::string Live() {
        Camera* main = Camera::main();
        CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr;
        VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
        return live ? live->gameObject()->name : "";
    }
    /// Runs until the unscaled clock reaches `seconds`.
    void RunUntil(float seconds) {
        while (Time::unscaledTime() < seconds - 1e-4f) Step();
    }
};

TEST_F(GamePlaySceneTest, TheCameraFollowsThePlayerAndSwitchesWithItsState) {
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/gameplay-camera.json", script, errors));
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));

    PlayerCharacterScriptsContainer* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    Transform* body = hub->transform();
    CurrentPlayerStruct* record = GameObjectsContainer::Instance()->CurrentPlayer();
    auto* cameras = CM_CameraController::Instance();
    ASSERT_NE(cameras, nullptr);

    RunUntil(2.0f);  // walking (a new player holds still for its first second): the on-foot camera follows a
                     // moving stick with its running framing
    EXPECT_EQ(Live(), "tpNormalCamera_Running");
    EXPECT_EQ(cameras->Current()->Follow.get(), body);
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::TPCombatMode);
    // Kept as a baseline: by the sixth second the body must be more than 2 units further along z.
    const float walked = body->position().z;
    EXPECT_GT(walked, 0.2f) << "the body walks forward";

    // Targets are absolute times on the unscaled clock, not durations, so this runs one more
    // second, not three.
    RunUntil(3.0f);  // running
    EXPECT_EQ(Live(), "tpNormalCamera_Running");

    RunUntil(4.5f);  // firing: no shooting mode exists yet, so the player stays on foot
    EXPECT_EQ(Live(), "tpNormalCamera_Running");
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::TPCombatMode);

    RunUntil(6.0f);  // stick and trigger let go
    // Letting go of the stick changes only the camera framing; the player's state stays the same.
    EXPECT_EQ(Live(), "tpNormalCamera");
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_GT(body->position().z, walked + 2.0f);

    // The rendering camera has come along with the body.
    const Vector3 cam = Camera::main()->transform()->position();
    // Only an upper limit on the distance, so the framing can be tuned without breaking the test.
    EXPECT_LT(Vector3::Distance(cam, body->position()), 8.0f);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlaySceneTest, TheHubsHoldEveryReferenceAndThePanelsAreNamedAsTheirFields) {
    auto* ui = UIObjectsContainer::Instance();
    ASSERT_NE(ui, nullptr);
    // Walking the reflected fields means that a field newly registered on the container is checked
    // without editing this test.
    for (const FieldInfo& f : ui->type()->fields) {
        // The field is judged by its written text: an unset reference reads null and an empty list
        // reads [].
        const std::string value = f.write(ui);
        if (f.name.find("Sprite") != std::string::npos) continue;  // icons come with the art
        EXPECT_NE(value, "null") << f.name;
        EXPECT_NE(value, "[]") << f.name;
        // Only single object references are held to the naming rule. The text includes its quotes,
        // so a field foo must read "foo" with them.
        if (f.typeName == typeid(Ref<GameObject>).name()) {
            EXPECT_EQ(value, "\"" + f.name + "\"") << "the object is named as the field";
        }
    }

    auto* cameras = CM_CameraController::Instance();
    ASSERT_NE(cameras, nullptr);
    // The casts rely on the camera states being numbered from 0 without gaps up to the count.
    for (int s = 0; s < CM_CameraController::kCameraStateCount; ++s)
        EXPECT_NE(cameras->SlotFor(static_cast<game::CameraState>(s)), nullptr)
            << ToString(static_cast<game::CameraState>(s));
    EXPECT_NE(cameras->mainCamera.get(), nullptr);
    EXPECT_NE(cameras->cameraShootingPoint.get(), nullptr);
    EXPECT_NE(cameras->cameraForwardTransformWithOffset.get(), nullptr);
    EXPECT_NE(GameObjectsContainer::Instance()->sceneLoader.get(), nullptr);
}

TEST_F(GamePlaySceneTest, TheHudsControlsFeedTheSameNamesAsTheKeys) {
    // Without this wait the loading picture would still lie over the buttons clicked below.
    StepUntilTheLoadingPictureIsDown();
    // A touch screen: the on-screen controls show from the first touch on.
    Input::NoteTouch();
    Step();
    std::vector<std::pair<std::string, BUTTONSTATE>> raised;
    // The event refuses a listener without an owner, so this empty object serves as one.
    auto* listener = new GameObject("Listener");
    InputsHandler::OnInputEvent.AddListener(listener,
                                            [&](std::string n, BUTTONSTATE s) { raised.emplace_back(n, s); });
    const std::string panel = "HUDCanvas/touchControlsCanvas/tpsControlsPanel/";
    for (const char* button : {"PunchButton", "KickButton", "JumpButton", "UseButton"}) {
        raised.clear();
        ASSERT_TRUE(UI::Click(panel + button)) << button << "\n" << log;
        // Two frames give the click time to reach the hub, and the size check then shows that it
        // raised one event and did not repeat in the next frame.
        Step(2);
        ASSERT_EQ(raised.size(), 1u) << button;
        EXPECT_EQ(raised[0].second, BUTTONSTATE::PRESS) << button;
    }
    // The list is cleared for each button, so it now holds only the event of the last one,
    // UseButton. For the other buttons the loop checks the state but not the name.
    EXPECT_EQ(raised[0].first, "Use");

    // The stick drives the movement axes.
    auto* stick = GameObject::Find(panel + "joystick")->GetComponent<Joystick>();
    ASSERT_NE(stick, nullptr);
    // The same pointer id runs through down, drag and up, so the three calls form one gesture. The
    // drag goes 100 units up in y, which must bring dir.y close to 1.
    stick->PointerDown({200, 200}, 1);
    stick->PointerDrag({200, 300}, 1);
    Step();
    EXPECT_GT(InputsHandler::Instance()->dir.y, 0.9f);
    stick->PointerUp({200, 300}, 1);
    Step();
    // Both axes must return to exactly zero, or the player would keep drifting after the finger
    // lifts.
    EXPECT_EQ(InputsHandler::Instance()->dir, Vector2(0, 0));

    // The get-in button asks to drive.
    Transform* getIn =
        GameObject::Find("HUDCanvas")->transform()->Find("touchControlsCanvas/getInVehicleButton");
    ASSERT_NE(getIn, nullptr);
    // The button may still be inactive here, so it was looked up through its parent's transform;
    // the click below needs it active.
    getIn->gameObject()->SetActive(true);
    Step();
    ASSERT_TRUE(UI::Click("HUDCanvas/touchControlsCanvas/getInVehicleButton")) << log;
    EXPECT_TRUE(InputsHandler::driving);
}

TEST_F(GamePlaySceneTest, ProjectSettingsNameEveryTagAndLayerTheGameUses) {
    for (const char* tag : {"Player",
                            "PlayerDetectionBigColliderTag",
                            "Enemy",
                            "Companion",
                            "Wall",
                            "Vehicle",
                            "Drageable",
                            "CheckPoint",
                            "Exploded",
                            "HandleTrigger",
                            "HandleTriggerCopter",
                            "HandleTriggerHorse",
                            "HandleTriggerChidCollider",
                            "Dirt",
                            "Metal",
                            "Wood",
                            "Water",
                            "Glass",
                            "Flesh",
                            "Stone",
                            "Usable",
                            "PickUp",
                            "NoHitMark"})
        EXPECT_TRUE(ProjectSettings::Get().IsTagDefined(tag)) << tag;
    // Layer 0 is a valid layer and an unknown name gives a negative number, hence the comparison
    // with 0.
    for (const char* layer : {"Player", "Walls", "Enemy", "Torvo_Vehicle", "VehicleFrontCollider",
                              "Environment", "DestroyableObject", "PlayerDetectionBigCollider"})
        EXPECT_GE(LayerMask::NameToLayer(layer), 0) << layer;
}

}  // namespace
