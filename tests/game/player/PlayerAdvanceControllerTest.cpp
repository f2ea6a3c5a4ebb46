// The player hub's switchboard: the mode table as far as modes exist, the web-target ray, the layer
// request and the yaw-only turning.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/population/CreateAI.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/GameTest.h"

using namespace game;

// Drives the player controller through direct calls and simulated frames, then reads the outcome
// from the objects it acts on: the player state, camera rig, rigidbody, animator and population.
// The fixture wires one player with a hub, locomotion and unit state, plus a camera that tests can
// aim. Turning and bumping are read straight after the call, while the web target, the layers and
// the reported speed need a step first. Blocks within a test share that player, so each starts
// from the state the one before it left behind.
class PlayerAdvanceControllerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        objects = MakeWith<GameObjectsContainer>("Objects", [](GameObjectsContainer&) {});
        gameState = MakeWith<GameStateController>("State", [](GameStateController&) {});
        auto* eye = new GameObject("Camera");
        camera = eye->AddComponent<Camera>();
        MakeWith<CM_CameraController>("Cameras", [&](CM_CameraController& c) { c.mainCamera = camera; });
        auto* go = new GameObject("Player");
        // Inactive until the hub's references are filled in, because activation enters the on-foot
        // mode, which already makes a layer request.
        go->SetActive(false);
        body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        advance = go->AddComponent<PlayerAdvanceController>();
        movement = go->AddComponent<PlayerMovement>();
        hub->_rigidBody = body;
        hub->unitState = go->AddComponent<UnitState>();
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        go->SetActive(true);
    }
    // `at` is the middle of the box, so a wall at z 20 that is 1 deep has its near face at z 19.5.
    GameObject* Target(const char* name, const char* tag, Vector3 at, Vector3 size) {
        auto* go = new GameObject(name);
        go->tag = tag;
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    /// Points the camera from `from` at `to` and runs a physics step.
    void Look(Vector3 from, Vector3 to) {
        // `from` and `to` must differ, as their difference is the view direction. The steps come
        // after the move so that callers read a result for the new aim.
        camera->transform()->SetPosition(from);
        camera->transform()->SetRotation(Quaternion::LookRotation(to - from));
        Step(2);
    }

    GameObjectsContainer* objects = nullptr;
    GameStateController* gameState = nullptr;
    Camera* camera = nullptr;
    Rigidbody* body = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(PlayerAdvanceControllerTest, ShootingModeTakesTheShootingCameraAndEveryModeComesBackOnFoot) {
    // Both are off beforehand, so the checks at the end pass only if a return to the on-foot mode
    // switched them on again.
    movement->SetEnabled(false);
    body->useGravity = false;
    // Emptied so that the search below sees only what entering the shooting mode logs.
    log.clear();
    advance->EnableShootingMode();
    EXPECT_FALSE(Logged("not available")) << log;
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPShootingMode);
    EXPECT_EQ(CM_CameraController::Instance()->CurrentCameraState(),
              game::CameraState::TPShootingSimpleCamera);
    advance->DisableShootingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedGun(), -1) << "no gun in hand on foot";
    // Coming back from any mode is the on-foot mode: locomotion on, gravity on, the plain camera.
    objects->CurrentPlayer()->SetState(CurrentPlayerStateEnum::Flying);
    // Only the state was set to Flying, with no flying mode entered, so the return has to restore
    // everything by itself.
    advance->DisableFlyingMode();
    EXPECT_EQ(objects->CurrentPlayer()->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_TRUE(movement->enabled());
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(CM_CameraController::Instance()->CurrentCameraState(), game::CameraState::TPSimpleCamera);
}

TEST_F(PlayerAdvanceControllerTest, TheWebTargetRayKeepsItsLastAcceptedTarget) {
    // The three targets stand 50 m apart along x, so a look at one cannot hit another.
    GameObject* wall = Target("Wall", "Wall", Vector3(0, 5, 20), Vector3(10, 10, 1));
    Target("Floor", "Wall", Vector3(50, -0.5f, 0), Vector3(10, 1, 10));
    Target("Lamp", "Untagged", Vector3(-50, 0, 20), Vector3(1, 10, 1));
    // At 1/60 s a step, 70 steps are about 1.17 s.
    Step(70);  // more than a second after the (never) last climb

    Look(Vector3(0, 5, 0), Vector3(0, 5, 20));
    EXPECT_EQ(advance->currentlyHittedTransform.get(), wall->transform());
    EXPECT_TRUE(gameState->canShootWeb);

    Look(Vector3(0, 5, 0), Vector3(0, 5, -20));  // nothing there: target and permission stay
    EXPECT_EQ(advance->currentlyHittedTransform.get(), wall->transform());
    EXPECT_TRUE(gameState->canShootWeb);

    Look(Vector3(50, 5, 0), Vector3(50, 0, 0));  // a floor tagged "Wall" is not climbable
    // A refused hit withdraws the permission but keeps the stored target, so a non-null target
    // alone does not mean a throw is allowed.
    EXPECT_FALSE(gameState->canShootWeb);
    EXPECT_EQ(advance->currentlyHittedTransform.get(), wall->transform());

    Look(Vector3(-50, 5, 0), Vector3(-50, 5, 20));  // an untagged object
    EXPECT_FALSE(gameState->canShootWeb);
    EXPECT_EQ(advance->currentlyHittedTransform.get(), wall->transform());

    // An invisible trigger volume in front of the wall does not stop the web.
    Target("Water", "Untagged", Vector3(0, 5, 10), Vector3(10, 10, 1))
        ->GetComponent<BoxCollider>()
        ->SetIsTrigger(true);
    // The permission was false after the previous look, so it must be granted afresh here, by a
    // ray that passes the trigger at z 10 and reaches the wall behind it.
    Look(Vector3(0, 5, 0), Vector3(0, 5, 20));
    EXPECT_TRUE(gameState->canShootWeb);
    EXPECT_EQ(advance->currentlyHittedTransform.get(), wall->transform());

    // The aim below is the one just accepted, which leaves the stop time as the only reason for a
    // refusal.
    gameState->lastClimbingStopTime = Time::time();  // just stopped climbing: no throw whatever is hit
    Look(Vector3(0, 5, 0), Vector3(0, 5, 20));
    EXPECT_FALSE(gameState->canShootWeb);
}

TEST_F(PlayerAdvanceControllerTest, TurningKeepsOnlyTheHeadingAndAUnitRotation) {
    struct Case {
        Vector3 direction;
        bool forceful;
    } cases[] = {{Vector3(1, 1, 0), true}, {Vector3(0, -3, 2), true}, {Vector3(-1, 0.5f, -1), false}};
    for (const Case& c : cases) {
        // The height is dropped before the heading is taken: (0, -3, 2) must end up facing (0, 0,
        // 1). The rotation is read without a step, so even the turn that is not forceful has to
        // arrive within this call, which is why the speed is so high.
        advance->TurnToTargetDirection(c.direction, c.forceful, 1000.0f);
        const Quaternion q = body->rotation();
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        const Vector3 up = q * Vector3::up();
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "no pitch or roll";
        Vector3 want(c.direction.x, 0, c.direction.z);
        want = want.normalized();
        const Vector3 f = q * Vector3::forward();
        EXPECT_NEAR(Vector3::Dot(f, want), 1.0f, 1e-3f);
    }
    // The direction to itself has zero length and gives no heading. The last case left the body
    // facing (-0.71, 0, -0.71), so facing +z shows that the rotation was really replaced.
    advance->TurnToTargetDirection(hub->transform(), true, 10.0f);  // toward itself: the identity
    EXPECT_NEAR((body->rotation() * Vector3::forward()).z, 1.0f, 1e-4f);
}

TEST_F(PlayerAdvanceControllerTest, TheRequestedLayersAreAppliedOnceAfterTheFrame) {
    auto* controller = AnimatorController::Load("PlaceholderPlayer");
    ASSERT_NE(controller, nullptr) << log;
    auto* animatorObject = new GameObject("Animated");
    auto* animator = animatorObject->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The hub weights layers 1 to 9; the web-throw layer beyond them always plays at full weight.
    ASSERT_EQ(animator->layerCount(), 11);
    // Eleven layers have indices 0 to 10, so this is the last one and lies just outside the
    // weighted range.
    EXPECT_EQ(animator->GetLayerName(10), "WebThrow");
    auto* unit = animatorObject->AddComponent<UnitAnimator>();
    unit->animator = animator;
    hub->animator = animator;
    hub->unitAnimator = unit;
    Step(1);  // the on-foot mode's own first request, made when it became active, is applied
    animator->SetLayerWeight(3, 1.0f);  // a layer left on by an earlier mode

    // These three fields are the request and must be filled in before UpdateLayers. Layer 3 is
    // left out of the list on purpose: it has to drop to 0 without being named.
    advance->stateToSetToAnimator = CurrentPlayerStateEnum::WallClimbing;
    advance->doApplyRootMotion = false;
    advance->layersToEnable = {2, 9};
    advance->UpdateLayers();
    Step(1);
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(9), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(3), 0.0f);
    // The mode reaches the animator as a plain integer, 4 for WallClimbing, which the controller
    // asset has to agree with.
    EXPECT_EQ(animator->GetInteger("PlayerState"), 4);
    EXPECT_FALSE(animator->applyRootMotion);
    Step(2);
    EXPECT_TRUE(advance->layerWeightSetted);
}

TEST_F(PlayerAdvanceControllerTest, BumpingIntoAnAICharacterStaggersBothOnceAWhile) {
    auto* other = new GameObject("Passer-by");
    other->SetActive(false);
    other->tag = "Enemy";
    other->transform()->SetPosition({0, 0, 1});
    other->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // facing the player
    other->AddComponent<UnitState>()->SetState(UNITSTATE::WALK);
    auto* ai = other->AddComponent<AIAdvanceController>();
    other->SetActive(true);
    Step();
    hub->unitState->SetState(UNITSTATE::WALK);
    // The contact is built by hand and passed straight to the callback, so the test needs no
    // colliders or real impact.
    Collision contact;
    contact.gameObject = other;
    contact.transform = other->transform();
    advance->OnCollisionEnter(contact);
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::BumpedIntoCharacter);
    EXPECT_EQ(ai->enemyState(), UNITSTATE::BumpedIntoCharacter);
    EXPECT_FLOAT_EQ(movement->rigidBodyVelocityRotationThreashhold, 10.0f);
    // Both go back to WALK, otherwise the state left by the first bump would look like a second
    // one.
    hub->unitState->SetState(UNITSTATE::WALK);
    ai->SetEnemyState(UNITSTATE::WALK);
    advance->OnCollisionEnter(contact);
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::WALK) << "held back for maxWaitTimeBetweenCollision";
    // Moves the last bump far into the past, so that the wait is over and only the PUNCH state can
    // hold this one back.
    advance->lastCollisionTime = -100.0f;
    hub->unitState->SetState(UNITSTATE::PUNCH);
    advance->OnCollisionEnter(contact);
    EXPECT_EQ(ai->enemyState(), UNITSTATE::WALK) << "no bump while the player attacks";
}

TEST_F(PlayerAdvanceControllerTest, ThePlayersSpeedOnFootIsReportedToThePopulation) {
    auto* population = (new GameObject("Population"))->AddComponent<CreateAI>();
    objects->createAIScriptReference = population;
    // A 3-4-5 triangle: the length of the velocity is 5, while adding up its components would give
    // 7.
    body->SetVelocity({3, 0, 4});
    Step();
    EXPECT_NEAR(population->currentPlayerVelocity, 5.0f, 0.01f);
}
