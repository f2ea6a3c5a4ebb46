// Ground locomotion on a real physics body: walking and running relative to the camera, turning, jumps,
// landing, the wall check and gliding.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

class PlayerMovementTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        slippery = std::make_unique<Slippery>();
        (new GameObject("Inputs"))->AddComponent<InputsHandler>();
        Box("Ground", Vector3(0, -0.5f, 0), Vector3(200, 1, 200), 0);
    }
    void TearDown() override {
        Input::SetAxis("Horizontal", 0);
        Input::SetAxis("Vertical", 0);
        Input::SetButton("Jump", false);
        Input::SetButton("Sprint", false);
        slippery.reset();
        GameTest::TearDown();
    }
    static GameObject* Box(const char* name, Vector3 centre, Vector3 size, int layer) {
        auto* go = new GameObject(name);
        go->layer = layer;
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    void MakePlayer(Vector3 at) {
        auto* go = new GameObject("Player");
        go->SetActive(false);
        go->tag = "Player";
        go->transform()->SetPosition(at);
        body = go->AddComponent<Rigidbody>();
        body->mass = 70;
        body->constraints = RigidbodyConstraints::FreezeRotation;
        auto* capsule = testing_support::AddPersonCapsule(go);
        // The character slides without friction, as its template's material has it: the movement sets the
        // speed, friction must not eat it.
        capsule->material = slippery.get();
        state = go->AddComponent<UnitState>();
        auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        advance = go->AddComponent<PlayerAdvanceController>();
        movement = go->AddComponent<PlayerMovement>();
        movement->WallsLayer = 1 << kWallLayer;
        hub->_rigidBody = body;
        hub->capsuleCollider = capsule;
        hub->unitState = state;
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        go->SetActive(true);
    }
    void Stick(float x, float y) {
        Input::SetAxis("Horizontal", x);
        Input::SetAxis("Vertical", y);
    }
    void Press(const char* button) {
        Input::SetButton(button, true);
        Step(1);
        Input::SetButton(button, false);
    }
    Vector3 position() const { return body->transform()->position(); }

    static constexpr int kWallLayer = 9;
    struct Slippery : PhysicMaterial {
        Slippery() {
            dynamicFriction = staticFriction = 0.0f;
            frictionCombine = PhysicMaterialCombine::Minimum;
        }
    };
    std::unique_ptr<Slippery> slippery;  // made once the engine exists
    Rigidbody* body = nullptr;
    UnitState* state = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(PlayerMovementTest, WalksAndRunsAtTheirSpeedsAndTurnsToTheMove) {
    MakePlayer(Vector3(0, 0.05f, 0));
    Step(10);
    ASSERT_TRUE(movement->IsGrounded());
    Stick(1, 0);
    Step(60);
    EXPECT_NEAR(body->velocity().x, 3.0f, 0.2f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 0.05f);
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE);  // walking does not change the state
    // Facing where it goes, upright.
    const Vector3 forward = body->transform()->forward();
    EXPECT_GT(forward.x, 0.95f);
    EXPECT_NEAR(body->transform()->up().y, 1.0f, 1e-3f);
    const Quaternion q = body->transform()->rotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);

    Input::SetButton("Sprint", true);
    Step(30);
    EXPECT_EQ(state->currentState, UNITSTATE::RUN);
    // The run action pushes the stick forward while keeping its side part: (1, 1) normalised at 6 m/s.
    EXPECT_NEAR(Vector3(body->velocity().x, 0, body->velocity().z).magnitude(), 6.0f, 0.2f);
    Input::SetButton("Sprint", false);
    Stick(0, 0);
    Step(5);
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
}

TEST_F(PlayerMovementTest, JumpDoubleJumpAndLanding) {
    MakePlayer(Vector3(0, 0.05f, 0));
    Step(10);
    Press("Jump");
    Step(1);
    EXPECT_EQ(state->currentState, UNITSTATE::JUMPING);
    EXPECT_TRUE(movement->jumpInProgress);
    // Near the top of the first jump the second press becomes a double jump: +1.5 x 8 m/s.
    while (body->velocity().y > 0.5f) Step(1);
    const float before = body->velocity().y;
    Press("Jump");
    Step(1);
    EXPECT_EQ(state->currentState, UNITSTATE::DoubleJump);
    EXPECT_NEAR(body->velocity().y, before + 12.0f, 0.6f);
    const float peakBefore = position().y;
    // A third press does nothing: the state is no longer JUMPING.
    Press("Jump");
    EXPECT_FALSE(movement->doubleJumpNextFixedUpdate);
    float top = peakBefore;
    for (int i = 0; i < 600 && state->currentState != UNITSTATE::LAND; ++i) {
        Step(1);
        top = std::max(top, position().y);
    }
    EXPECT_GT(top, 4.0f);
    EXPECT_EQ(state->currentState, UNITSTATE::LAND);
    EXPECT_FALSE(movement->jumpInProgress);
    EXPECT_FALSE(movement->doubleJumpInProgress);
    Step(12);  // land recovery 0.1 s
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE);
}

TEST_F(PlayerMovementTest, WallCheckLooksAheadAlongTheCameraRelativeMove) {
    // The camera looks along +x, so the stick's forward moves the player along +x.
    auto* cameraObject = new GameObject("Camera");
    cameraObject->transform()->SetRotation(Quaternion::LookRotation(Vector3::right()));
    auto* camera = cameraObject->AddComponent<Camera>();
    MakeWith<CM_CameraController>("Cameras", [&](CM_CameraController& c) { c.mainCamera = camera; });
    // A wall ahead along +x; nothing along +z, where the raw stick direction would look.
    Box("Wall", Vector3(1.0f, 1.5f, 0), Vector3(0.2f, 3, 4), kWallLayer);
    MakePlayer(Vector3(0, 0.05f, 0));
    Step(10);
    Stick(0, 1);
    Step(30);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f) << "the wall ahead stops the move";
    // Stopped by the look-ahead before the body touches the wall (contact would be at 0.6).
    EXPECT_LT(position().x, 0.5f);
    EXPECT_GT(position().x, 0.3f);
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE);
    // Turned away from the wall (stick back = -x), the player walks off.
    Stick(0, -1);
    Step(30);
    EXPECT_NEAR(body->velocity().x, -3.0f, 0.2f);
}

TEST_F(PlayerMovementTest, GlidesOnlyAboveFortyMetres) {
    struct Case {
        float height;
        bool glides;
    } cases[] = {{30.0f, false}, {60.0f, true}};
    for (const Case& c : cases) {
        MakePlayer(Vector3(0, c.height, 0));
        bool glided = false, gravityOnWhileGliding = false;
        for (int i = 0; i < 600 && !movement->IsGrounded(); ++i) {
            Step(1);
            glided = glided || movement->isGliding;
            if (movement->isGliding && body->useGravity) gravityOnWhileGliding = true;
        }
        EXPECT_EQ(glided, c.glides) << "from " << c.height << " m";
        EXPECT_FALSE(gravityOnWhileGliding) << "gliding replaces gravity by its own share";
        Step(5);
        EXPECT_FALSE(movement->isGliding) << "touching ground ends the glide";
        EXPECT_TRUE(body->useGravity);
        Object::DestroyImmediate(body->gameObject());
    }
}

// The melee combat's hold on locomotion: a recent attack press holds the stick, steering drops the target
// (semi-automatic style), a run to the target moves the body at the combat's velocity, and with the
// stick at rest the body faces an engaged enemy.
TEST_F(PlayerMovementTest, TheMeleeCombatHoldsTheStickAndRunsThePlayerToItsTarget) {
    MakePlayer(Vector3(0, 0.05f, 0));
    auto* combat = body->gameObject()->AddComponent<PlayerCombat>();
    body->GetComponent<PlayerCharacterScriptsContainer>()->playerCombat = combat;
    auto* enemyObject = new GameObject("Enemy");
    enemyObject->transform()->SetPosition(Vector3(0, 0, 4));
    enemyObject->AddComponent<UnitState>();
    enemyObject->AddComponent<HealthSystem>();
    enemyObject->AddComponent<EnemyAI>();
    Step(70);  // the one-second hold of the start runs out
    ASSERT_EQ(combat->lastAttackButtonPressedTime, 0.0f);

    combat->lastAttackButtonPressedTime = 0.5f;
    Stick(1, 0);
    Step(10);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f) << "an attack press holds the stick";
    Step(40);
    EXPECT_NEAR(body->velocity().x, 3.0f, 0.2f) << "and lets go after it";

    combat->currentTarget = enemyObject->transform();
    movement->isMovingTowardsTarget = true;
    Step(1);
    EXPECT_FALSE(combat->currentTarget) << "steering drops the target";
    EXPECT_FALSE(movement->isMovingTowardsTarget);

    Stick(0, 0);
    body->transform()->SetPosition(Vector3(0, 0.05f, 0));
    Step(5);
    combat->currentTarget = enemyObject->transform();
    movement->isMovingTowardsTarget = true;
    combat->directionToMoveTowards = Vector3(0, 0, 6);
    Step(5);
    EXPECT_EQ(state->currentState, UNITSTATE::RUN);
    EXPECT_NEAR(body->velocity().z, 6.0f, 0.3f);
    EXPECT_GT(body->transform()->forward().z, 0.95f) << "faces the engaged enemy";

    // A knocked-down enemy is not engaged: the body no longer turns to it.
    movement->isMovingTowardsTarget = false;
    enemyObject->GetComponent<UnitState>()->SetState(UNITSTATE::KNOCKDOWN);
    enemyObject->transform()->SetPosition(body->transform()->position() + Vector3(3, 0, 0));
    Step(5);
    EXPECT_GT(body->transform()->forward().z, 0.95f);
    enemyObject->GetComponent<UnitState>()->SetState(UNITSTATE::IDLE);
    Step(1);
    EXPECT_GT(body->transform()->forward().x, 0.95f) << "an engaged enemy beside is faced at once";
}
