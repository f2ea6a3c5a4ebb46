// The flying and swimming modes: velocities and pose values from the sticks and the camera, speeds that
// hold in slow motion, the swimming surface, the mode switches and a death in the air.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/FlyingModeToggle.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerFlyingController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSwimmingController.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

namespace {

// Runs the player's movement modes on a hand-built character, with input set directly and a camera
// that is turned by hand. The advance controller switches modes: it changes the player's state,
// enables one movement component, and sets gravity and the jet pack to match. The enabled
// controller then reads the sticks and the camera on each step and writes the body's velocity, the
// animator's values and the camera state, which the tests read back. Mode switches are mostly
// checked at once, while velocities and pose values need a few frames first.
class FlyingAndSwimmingTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        objects = MakeWith<GameObjectsContainer>("Objects", [](GameObjectsContainer&) {});
        gameState = MakeWith<GameStateController>("State", [](GameStateController&) {});
        auto* eye = new GameObject("Camera");
        camera = eye->AddComponent<Camera>();
        aim = new GameObject("AimPoint");
        cameras = MakeWith<CM_CameraController>("Cameras", [&](CM_CameraController& c) {
            c.mainCamera = camera;
            c.cameraShootingPoint = aim->transform();
        });

        auto* go = new GameObject("Player");
        go->tag = "Player";
        // The player stays inactive until the hub's references are filled, so its components
        // become active with the body, animator and controllers already in place.
        go->SetActive(false);
        body = go->AddComponent<Rigidbody>();
        body->useGravity = true;
        capsule = testing_support::AddPersonCapsule(go);
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(AnimatorController::Load("PlaceholderPlayer"));
        auto* unit = go->AddComponent<UnitAnimator>();
        unit->animator = animator;
        unit->isplayer = true;
        hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        advance = go->AddComponent<PlayerAdvanceController>();
        movement = go->AddComponent<PlayerMovement>();
        flying = go->AddComponent<PlayerFlyingController>();
        // Both free modes start disabled, with PlayerMovement as the running one; the advance
        // controller enables them on request. Their animator layers differ, 3 for flying and 4 for
        // swimming, and the tests read the weights of those same layers.
        flying->SetEnabled(false);
        flying->layersToEnable = {3};
        swimming = go->AddComponent<PlayerSwimmingController>();
        swimming->SetEnabled(false);
        swimming->layersToEnable = {4};
        go->AddComponent<FlyingModeToggle>();
        jetPack = new GameObject("JetPack");
        jetPack->transform()->SetParent(go->transform(), false);
        jetPack->SetActive(false);
        // Order matters in this list: with four entries, the first two are the hands, which
        // weapons hide, and the rest are the feet, which keep burning.
        for (int i = 0; i < 4; ++i) {
            auto* effect = new GameObject("Effect" + std::to_string(i));
            effect->transform()->SetParent(go->transform(), false);
            effect->SetActive(false);
            flying->flyingHandFootEffects.emplace_back(effect);
        }
        hub->animator = animator;
        hub->unitAnimator = unit;
        hub->_rigidBody = body;
        hub->capsuleCollider = capsule;
        hub->unitState = go->AddComponent<UnitState>();
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        hub->playerFlyingController = flying;
        hub->playerSwimmingController = swimming;
        hub->jetPackGameobject = jetPack;
        go->SetActive(true);
        Step();
    }
    void TearDown() override {
        // Input and time settings are global and would carry over into the next test, such as a
        // held Sprint or the slow-motion test's time scale, so they are put back before the base
        // class cleans up.
        for (const char* axis : {"Horizontal", "Vertical", "UpDown"}) Input::SetAxis(axis, 0);
        Input::SetButton("Sprint", false);
        Input::SetButton("Fly", false);
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
        GameTest::TearDown();
    }
    /// The camera at the player's position looking with Euler angles (pitch, yaw, 0).
    void Aim(float pitch, float yaw = 0.0f) {
        // A positive pitch looks down, so 60 is downwards and 315 is 45 degrees up. The camera is
        // only turned, and the aim point is placed 20 m from where the body is now; it does not
        // follow the body afterwards.
        camera->transform()->SetRotation(Quaternion::Euler(pitch, yaw, 0.0f));
        aim->transform()->SetPosition(body->position() + camera->transform()->forward() * 20.0f);
    }
    // Sets all four inputs on each call, so a case never inherits a stick or a held Sprint from
    // the one before.
    void Sticks(float h, float v, float upDown, bool sprint) {
        Input::SetAxis("Horizontal", h);
        Input::SetAxis("Vertical", v);
        Input::SetAxis("UpDown", upDown);
        Input::SetButton("Sprint", sprint);
    }

    // SetUp fills these for each test. They point at components on the objects made there, and the
    // hub refers to the same player components.
    GameObjectsContainer* objects = nullptr;
    GameStateController* gameState = nullptr;
    Camera* camera = nullptr;
    GameObject* aim = nullptr;
    CM_CameraController* cameras = nullptr;
    Rigidbody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    Animator* animator = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerFlyingController* flying = nullptr;
    PlayerSwimmingController* swimming = nullptr;
    GameObject* jetPack = nullptr;
};

// State, gravity, jet pack and effects change within the call itself, so they are checked without
// a step. The animator's flying values are checked after two frames, but IsFlying is already
// cleared when DisableFlyingMode returns.
TEST_F(FlyingAndSwimmingTest, FlyingSwitchesTheCharacterIntoTheAirAndBack) {
    advance->EnableFlyingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::Flying);
    EXPECT_TRUE(flying->enabled());
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(jetPack->activeSelf());
    for (auto& effect : flying->flyingHandFootEffects) EXPECT_TRUE(effect->activeSelf());
    Step(2);
    EXPECT_TRUE(animator->GetBool("IsFlying"));
    EXPECT_EQ(animator->GetInteger("PlayerState"), 3);
    EXPECT_EQ(animator->GetLayerWeight(3), 1.0f);

    // Weapons out: the hand effects go, the feet keep burning; hidden again: the hands come back.
    flying->ShowWeapons();
    EXPECT_FALSE(flying->flyingHandFootEffects[0]->activeSelf());
    EXPECT_FALSE(flying->flyingHandFootEffects[1]->activeSelf());
    EXPECT_TRUE(flying->flyingHandFootEffects[3]->activeSelf());
    flying->HideWeapons();
    EXPECT_TRUE(flying->flyingHandFootEffects[0]->activeSelf());

    advance->DisableFlyingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(flying->enabled());
    EXPECT_TRUE(movement->enabled());
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(jetPack->activeSelf());
    for (auto& effect : flying->flyingHandFootEffects) EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(animator->GetBool("IsFlying"));
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPSimpleCamera);
}

TEST_F(FlyingAndSwimmingTest, TheFlyButtonTakesOffAndLandsButDoesNothingInTheWater) {
    // The button is down for one frame and up for the next. Without the released frame, a second
    // press would just look like the button still being held.
    auto press = [&] {
        Input::SetButton("Fly", true);
        Step();
        Input::SetButton("Fly", false);
        Step();
    };
    press();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::Flying);
    press();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
    // Swimming is entered directly here, without any water. The press that would toggle flying on
    // land must leave this state alone.
    advance->EnableSwimmingMode();
    press();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::Swimming);
}

// Shooting mode is never entered here, yet its exit must still shut down whichever free mode is
// running. A controller left enabled would go on steering the body alongside PlayerMovement.
TEST_F(FlyingAndSwimmingTest, GoingOnFootFromAnyRequestLeavesNoFreeModeRunning) {
    // A character switch puts the player on foot through the shooting mode's exit.
    advance->EnableFlyingMode();
    advance->DisableShootingMode();
    EXPECT_FALSE(flying->enabled());
    EXPECT_TRUE(movement->enabled());
    advance->EnableSwimmingMode();
    advance->DisableShootingMode();
    EXPECT_FALSE(swimming->enabled());
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
}

// Speed does not scale with the stick: up held halfway still climbs at 8 m/s, and only the pose
// value is 0.5. Sprint alone flies at 14 m/s along the camera without any stick. Looking steeply
// up gives pose 1 and steeply down gives -1, while flying level gives 0.2.
TEST_F(FlyingAndSwimmingTest, FlyingVelocityAndPoseFollowTheSticksAndTheCameraPitch) {
    struct Case {
        const char* what;
        // Euler angles read back as 0 to 360, so looking 80 up arrives as 280 and has to become
        // 280 - 360 = -80. An angle of 75 stays positive and must count as down.
        float pitch;  // camera Euler x as it reads back, 0..360
        float h, v, upDown;
        bool sprint;
        float speed;       // m/s
        bool alongCamera;  // the velocity runs along the camera's forward (else straight up)
        float poseUpDown;  // animator "UpDown"
        float aimAngle;    // animator "aimmingAngleY" (only when upDown is 0)
    } cases[] = {
        {"sprint, stick released, looking 80 up", 280, 0, 0, 0, true, 14, true, 1, -80},
        {"stick forward, looking 60 down", 60, 0, 1, 0, false, 8, true, -1, 60},
        {"looking 75 down is down, not up", 75, 0, 1, 0, false, 8, true, -1, 75},
        {"level", 0, 0, 1, 0, false, 8, true, 0.2f, 0},
        {"up held halfway, no stick", 0, 0, 0, 0.5f, false, 8, false, 0.5f, 0},
        {"nothing held", 10, 0, 0, 0, false, 0, true, 0, 10},
    };
    advance->EnableFlyingMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The yaw of 30 keeps the camera off the world axes, so a velocity that ignored the
        // camera's heading would fail the direction check.
        Aim(c.pitch, 30.0f);
        Sticks(c.h, c.v, c.upDown, c.sprint);
        Step(3);
        const Vector3 v = body->velocity();
        EXPECT_NEAR(v.magnitude(), c.speed, 0.05f);
        // A resting body has no direction to compare, so the case with nothing held skips this.
        // Otherwise the dot product of two unit vectors is 1 only when they point the same way.
        if (c.speed > 0) {
            const Vector3 want = c.alongCamera ? camera->transform()->forward() : Vector3::up();
            EXPECT_NEAR(Vector3::Dot(v.normalized(), want), 1.0f, 1e-3f);
        }
        // The animator receives the squared speed: 64 for 8 m/s and 196 for 14 m/s. Anything that
        // reads MovementSpeed has to compare it with squares.
        EXPECT_NEAR(animator->GetFloat("MovementSpeed"), c.speed * c.speed, 0.5f);
        if (c.upDown == 0.0f) {
            EXPECT_NEAR(animator->GetFloat("aimmingAngleY"), c.aimAngle, 0.05f);
            EXPECT_NEAR(flying->lookUpOrDownValue, c.aimAngle, 0.05f);
        }
        EXPECT_NEAR(animator->GetFloat("UpDown"), c.poseUpDown, 1e-3f);
        EXPECT_EQ(animator->GetBool("Run"), c.sprint);
        EXPECT_EQ(cameras->CurrentCameraState(), c.speed > 0 ? game::CameraState::TPFlyingCamera_Running
                                                             : game::CameraState::TPFlyingCamera);
    }
}

// With Sprint and the stick held, a free body would fly at 14 m/s. A kinematic one keeps zero
// velocity, and the camera stays in its resting state, although Run and the downward pose still
// follow the input.
TEST_F(FlyingAndSwimmingTest, AKinematicBodyIsLeftAloneWhileThePoseStillFollows) {
    advance->EnableFlyingMode();
    body->SetIsKinematic(true);
    Aim(60);
    Sticks(0, 1, 0, true);
    Step(3);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("UpDown"), -1.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPFlyingCamera);
}

// A list of just two entries holds the feet and no hands, so its first two places must not be
// treated as hands. Neither hiding nor showing weapons touches them; entering the mode is what
// switches them on.
TEST_F(FlyingAndSwimmingTest, HidingWeaponsWithOnlyFootEffectsShowsNothing) {
    auto* left = new GameObject("LeftFoot");
    auto* right = new GameObject("RightFoot");
    left->SetActive(false);
    right->SetActive(false);
    swimming->flyingHandFootEffects = {Ref<GameObject>(left), Ref<GameObject>(right)};
    swimming->HideWeapons();
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    advance->EnableSwimmingMode();  // becoming active shows them all
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    swimming->ShowWeapons();  // the feet stay as they are
    EXPECT_TRUE(left->activeSelf());
}

TEST_F(FlyingAndSwimmingTest, SpeedsAreMetresPerSecondOfGameTimeInSlowMotion) {
    // Slow motion shrinks the physics step with the time scale; the body keeps its game-time speed.
    Time::SetTimeScale(0.25f);
    // The physics step shrinks by the same factor as time, 0.02 * 0.25 = 0.005, so physics runs as
    // often per real second as before. A speed wrongly scaled along with time would read 2 instead
    // of 8.
    Time::SetFixedDeltaTime(0.005f);
    Aim(0);
    Sticks(0, 1, 0, false);
    advance->EnableFlyingMode();
    Step(8);
    EXPECT_NEAR(body->velocity().magnitude(), 8.0f, 0.05f);
    Input::SetButton("Sprint", true);
    Step(8);
    EXPECT_NEAR(body->velocity().magnitude(), 14.0f, 0.05f);

    // Sprint is released before the switch so that swimming is first measured at its normal 2 m/s
    // and only then at the 3.5 m/s of a sprint.
    Input::SetButton("Sprint", false);
    advance->DisableFlyingMode();
    advance->EnableSwimmingMode();
    Step(8);
    EXPECT_NEAR(body->velocity().magnitude(), 2.0f, 0.05f);
    Input::SetButton("Sprint", true);
    Step(8);
    EXPECT_NEAR(body->velocity().magnitude(), 3.5f, 0.05f);
}

TEST_F(FlyingAndSwimmingTest, SwimmingStopsClimbingAtTheSurfaceButKeepsFullSpeedAlongIt) {
    auto* water = new GameObject("Water");
    water->transform()->SetPosition(Vector3(0, -5, 0));  // top at y = 0
    auto* box = water->AddComponent<BoxCollider>();
    box->size = Vector3(100, 10, 100);
    // As a trigger the box does not push the body out, so the player can be placed inside the
    // water. Its top face is what the controller takes as the surface.
    box->SetIsTrigger(true);
    swimming->waterCollider = box;
    advance->EnableSwimmingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::Swimming);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(swimming->enabled());

    Aim(315);  // looking 45 degrees up
    Sticks(0, 1, 0, false);
    body->SetPosition(Vector3(0, -2, 0));  // deep: climbs along the camera
    Step(2);
    EXPECT_NEAR(body->velocity().magnitude(), 2.0f, 0.02f);
    // Looking 45 degrees up splits the direction equally between up and ahead, so the unit
    // vector's y is the square root of 0.5, about 0.707.
    EXPECT_NEAR(body->velocity().normalized().y, std::sqrt(0.5f), 1e-3f);

    body->SetPosition(Vector3(0, -0.05f, 0));  // within 0.1 m of the surface: only along it
    // Clears the speed from the climb, so the next reading comes from the surface rule alone. The
    // wanted (0, 1.41, 1.41) loses its upward part and the remaining 1.41 is stretched back to 2.
    body->SetVelocity(Vector3::zero());
    Step(1);
    Vector3 v = body->velocity();
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.magnitude(), 2.0f, 0.02f) << "the horizontal part is renormalised";

    // Once the upward part is removed nothing is left to stretch, so the result has to be zero and
    // not a division by a zero length.
    Sticks(0, 0, 1, false);  // straight up at the surface: nothing left to move
    Step(2);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
    Sticks(0, 0, -1, false);  // down still works
    Step(2);
    EXPECT_LT(body->velocity().y, -1.9f);

    // Knocked out of the swimming state while still in the water: swimming is asked for again and the
    // surface stays the water's, not the player's own collider.
    objects->CurrentPlayer()->SetState(CurrentPlayerStateEnum::TPCombatMode);
    Step(1);
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_TRUE(gameState->isGoingIntoWater);
    EXPECT_EQ(swimming->waterCollider.get(), box);

    advance->DisableSwimmingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(swimming->enabled());
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(movement->enabled());
    EXPECT_FALSE(animator->GetBool("IsSwimming"));
}

// No water collider is assigned, so this also covers swimming without a known surface. The camera
// and stick are level, so the body should end facing +x and stay upright.
TEST_F(FlyingAndSwimmingTest, SwimmingTurnsTheBodyToItsVelocity) {
    advance->EnableSwimmingMode();
    Aim(0, 90);  // the camera looks along +x
    Sticks(0, 1, 0, false);
    // The long run leaves time for the turn to finish; 0.95 accepts a heading within about 18
    // degrees of +x.
    Step(200);
    const Vector3 f = body->rotation() * Vector3::forward();
    EXPECT_GT(f.x, 0.95f);
    EXPECT_NEAR(f.y, 0.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("IsSwimming"));
    EXPECT_EQ(animator->GetLayerWeight(4), 1.0f);
}

TEST_F(FlyingAndSwimmingTest, ADeathInTheAirStopsTheBodyOnce) {
    advance->EnableFlyingMode();
    Aim(0);
    Sticks(0, 1, 0, false);
    Step(3);
    // Makes sure the body was really flying, at about 8 m/s, since the zero speed after death
    // would otherwise prove nothing.
    ASSERT_GT(body->velocity().magnitude(), 7.0f);
    advance->Death(false);
    EXPECT_TRUE(flying->isDead);
    EXPECT_FALSE(flying->enabled());
    EXPECT_FALSE(hub->unitAnimator->enabled());
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
    // A second death leaves the controller alone.
    flying->SetEnabled(true);
    // The flying controller is called directly with isDead already set. It was enabled again by
    // hand, so a Death that ran its full course twice would show up as a disabled controller.
    flying->Death();
    EXPECT_TRUE(flying->enabled());
}

}  // namespace
