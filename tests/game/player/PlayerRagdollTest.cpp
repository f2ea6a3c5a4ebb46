// The player's ragdoll: a vehicle throw, the delayed stand-up and what cancels it.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdollController.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

// Throws a hand-built player rig with a moving vehicle and checks the limp phase, the timed
// stand-up and the cases that cancel it, then lets the loaded player prefab collapse. SetUp wires
// one pelvis bone into the ragdoll controller and keeps every component pointer in the fixture, so
// each test begins from a standing, settled player. EnableRagdoll starts the wait, StepSeconds
// moves the clock, and ragdollInProgress tells whether the player still lies. Time passes in whole
// steps of 1/60 s, so the checks stay clear of the three-second mark on both sides.
class PlayerRagdollTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* ground = new GameObject("Ground");
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->size = Vector3(50, 1, 50);

        // The rig is assembled while inactive, because the components find each other through the
        // hub. Activating it earlier would run their start-up code with the hub fields still null.
        player = new GameObject("Player");
        player->SetActive(false);
        body = player->AddComponent<Rigidbody>();
        body->constraints = RigidbodyConstraints::FreezeRotation;
        capsule = testing_support::AddPersonCapsule(player);
        state = player->AddComponent<UnitState>();
        health = player->AddComponent<HealthSystem>();
        auto* hub = player->AddComponent<PlayerCharacterScriptsContainer>();
        advance = player->AddComponent<PlayerAdvanceController>();
        movement = player->AddComponent<PlayerMovement>();
        ragdoll = player->AddComponent<PlayerRagdollController>();
        auto* pelvisObject = new GameObject("Hips");
        pelvisObject->transform()->SetParent(player->transform(), false);
        // This hip height is the value the stand-up has to restore. The first test compares the
        // pelvis's local y with it after the throw.
        pelvisObject->transform()->SetLocalPosition(Vector3(0, 0.95f, 0));
        pelvis = pelvisObject->AddComponent<Rigidbody>();
        // The upright state of a bone is a kinematic body with its collider off, the reverse of
        // the root's dynamic body and enabled capsule. A throw swaps the two and standing up swaps
        // them back.
        pelvis->SetIsKinematic(true);
        auto* bone = pelvisObject->AddComponent<BoxCollider>();
        bone->size = Vector3(0.3f, 0.2f, 0.2f);
        bone->SetEnabled(false);
        ragdoll->pelvis = pelvis;
        ragdoll->Rigidbodys = {pelvis};
        ragdoll->Colliders = {bone};
        hub->_rigidBody = body;
        hub->capsuleCollider = capsule;
        hub->unitState = state;
        hub->healthSystem = health;
        hub->playerAdvanceController = advance;
        hub->playerMovement = movement;
        hub->playerRagdollController = ragdoll;
        player->SetActive(true);
        // Lets the capsule settle on the ground, whose top is at y = 0, before a test takes over.
        Step(5);

        // The car serves as a source of velocity and never needs to touch the player. It starts 20
        // m away, drives further off, and without gravity keeps its 20 m/s along x.
        vehicle = (new GameObject("Car"))->AddComponent<Rigidbody>();
        vehicle->useGravity = false;
        vehicle->transform()->SetPosition(Vector3(20, 5, 0));
        vehicle->SetVelocity(Vector3(20, 0, 0));
    }
    // Rounds to the nearest step: 2.9 s gives 174 steps. Without the added half, a product a hair
    // under a whole number would lose a step.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameObject* player = nullptr;
    Rigidbody* body = nullptr;
    Rigidbody* pelvis = nullptr;
    Rigidbody* vehicle = nullptr;
    CapsuleCollider* capsule = nullptr;
    UnitState* state = nullptr;
    HealthSystem* health = nullptr;
    PlayerAdvanceController* advance = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerRagdollController* ragdoll = nullptr;
};

TEST_F(PlayerRagdollTest, AThrowGoesLimpWithTheVehiclesSpeedAndStandsUpAfterThreeSeconds) {
    ragdoll->EnableRagdoll(VehicleType::FourWheeler, vehicle, true);
    EXPECT_EQ(state->currentState, UNITSTATE::Ragdoll);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FALSE(pelvis->isKinematic());
    // Read before any step, while the throw velocity is only stored: the car's 20 m/s along x
    // gives 100 along x, with 1 upward.
    EXPECT_EQ(ragdoll->fixedVelocity, Vector3(100, 1, 0));
    Step(1);
    EXPECT_FALSE(ragdoll->updateVelocity) << "applied at the next physics step";
    // With the single step above this makes 175 steps, about 2.92 s, just short of the stand-up.
    // The 12 steps that follow reach 187, about 3.12 s, just past it.
    StepSeconds(2.9f);
    EXPECT_TRUE(ragdoll->ragdollInProgress);
    StepSeconds(0.2f);
    EXPECT_FALSE(ragdoll->ragdollInProgress);
    // Stood up where the pelvis lay, the pelvis back at hip height in the rig.
    EXPECT_NEAR(pelvis->transform()->localPosition().y, 0.95f, 1e-4f);
    EXPECT_LT(player->transform()->position().y, 0.5f) << "the root on the ground";
    EXPECT_GT(player->transform()->position().x, 5.0f) << "thrown along the car's way";
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(capsule->enabled());
    EXPECT_TRUE(pelvis->isKinematic());
    // Getting up and regaining control are checked apart: the body and colliders are compared
    // first, and the IDLE state and the enabled movement after this call.
    ragdoll->EnableControls();
    EXPECT_EQ(state->currentState, UNITSTATE::IDLE);
    EXPECT_TRUE(movement->enabled());
}

// The second throw comes at 2 s, inside the first wait. If the first timer survived, the player
// would be up by the check at 4 s; with the wait restarted, the end falls at 5 s, which the last
// 1.2 s passes.
TEST_F(PlayerRagdollTest, ANewThrowRestartsTheWait) {
    ragdoll->EnableRagdoll(VehicleType::TwoWheeler, vehicle, false);
    StepSeconds(2.0f);
    ragdoll->EnableRagdoll(VehicleType::FourWheeler, vehicle, false);
    StepSeconds(2.0f);  // 4 s after the first throw, 2 s after the second
    EXPECT_TRUE(ragdoll->ragdollInProgress) << "the first throw's stand-up was cancelled";
    StepSeconds(1.2f);
    EXPECT_FALSE(ragdoll->ragdollInProgress);
}

TEST_F(PlayerRagdollTest, DeathCancelsTheStandUpAndADeadPlayerNeverStandsUp) {
    ragdoll->EnableRagdoll(VehicleType::FourWheeler, vehicle, true);
    StepSeconds(1.0f);
    health->SubstractHealth(999999, false);  // death through the hub
    // Checked at once, so the pending stand-up has to be dropped by the death itself and not by a
    // later step.
    EXPECT_FALSE(ragdoll->recoveryPending());
    // Brings the total to 4 s after the throw, a second past the moment the stand-up would have
    // come.
    StepSeconds(3.0f);
    EXPECT_TRUE(ragdoll->ragdollInProgress);
    EXPECT_EQ(state->currentState, UNITSTATE::Ragdoll);
    ragdoll->DisableRagdoll();  // asked directly: still nothing
    EXPECT_TRUE(ragdoll->ragdollInProgress);
    EXPECT_TRUE(body->isKinematic());
    // A throw of the dead player arms no stand-up either.
    ragdoll->EnableRagdoll(VehicleType::FourWheeler, vehicle, false);
    EXPECT_FALSE(ragdoll->recoveryPending());
}

TEST_F(PlayerRagdollTest, TheFinalRagdollAtDeathHasNoRecovery) {
    ragdoll->EnableRagdoll(VehicleType::Helicopter, vehicle, false);
    // Called on top of a throw that already has its stand-up pending, so this must cancel that
    // wait as well as start none of its own.
    ragdoll->EnableDeathFinalRagdoll();
    StepSeconds(4.0f);
    EXPECT_TRUE(ragdoll->ragdollInProgress);
}

// The shipped character, live: at death its bones go limp under gravity, the body folds onto the ground,
// and every joint holds its bone to its parent (nothing flies apart or sinks through the floor).
TEST_F(PlayerRagdollTest, TheShippedCharacterFallsLimpAndStaysInOnePiece) {
    // The hand-built rig is switched off so that its bodies take no part in the prefab's fall.
    player->SetActive(false);
    auto* proto = Resources::Load<GameObject>("Player/PlaceholderPlayer");
    ASSERT_NE(proto, nullptr) << log;
    GameObject* character = Object::Instantiate(proto, Vector3(5, 0, 5), Quaternion::identity());
    Step(10);
    auto* limp = character->GetComponent<PlayerRagdollController>();
    ASSERT_NE(limp, nullptr);
    ASSERT_NE(limp->pelvis.get(), nullptr);
    struct Link {
        Transform* bone;
        Transform* parent;
        float rest;  ///< m between the two at rest
    };
    std::vector<Link> links;
    for (auto* joint : character->GetComponentsInChildren<CharacterJoint>()) {
        ASSERT_NE(joint->connectedBody.get(), nullptr) << joint->gameObject()->name;
        Transform* a = joint->transform();
        Transform* b = joint->connectedBody->transform();
        // The lengths are taken before the body goes limp. Distance between bone and parent is
        // what can be compared later, since positions and rotations all change in the fall.
        links.push_back({a, b, Vector3::Distance(a->position(), b->position())});
    }
    ASSERT_GE(links.size(), 5u) << "spine, head, two arms and two legs are jointed";

    limp->EnableDeathFinalRagdoll();
    StepSeconds(3.0f);

    const Vector3 hips = limp->pelvis->transform()->position();
    EXPECT_LT(hips.y, 0.6f) << "the body folded down from standing hip height 0.95";
    EXPECT_GT(hips.y, -0.05f) << "and did not sink through the ground";
    // The height is flattened out, so this bounds sideways drift alone: a bad joint or an overlap
    // that kicks the body away would show here.
    EXPECT_LT(Vector3::Distance(Vector3(hips.x, 0, hips.z), Vector3(5, 0, 5)), 2.0f) << "fell where it stood";
    for (const Link& l : links) {
        const float d = Vector3::Distance(l.bone->position(), l.parent->position());
        EXPECT_NEAR(d, l.rest, 0.08f) << l.bone->gameObject()->name << " stays on its joint";
    }
    EXPECT_LT(limp->pelvis->velocity().magnitude(), 0.5f) << "came to rest";
}
