// The unit animator bridge: parameters, animation events routed to the player's or the enemy's components,
// the push routines, the flicker, and the state behaviours that report the end of an action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/audio/CamShake.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/Projectile.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/WallClimbingController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// ---- stand-ins that record what reaches them ----
struct Calls {
    // Player, enemy and camera each get their own set of counters, so a call that reaches the
    // wrong side shows up as a count in the wrong set.
    int ready = 0, checkForHit = 0, throwWeb = 0, stopClimbing = 0, climbToTopEnd = 0, stealthDeath = 0;
    // These lists keep the values in order of arrival, so a test can check both how often a call
    // came and with what.
    std::vector<bool> rootMotion;
    std::vector<Vector3> climbVelocities;
    std::vector<float> shakes;
};
// The overrides do not call the base class, so an event is counted without starting any real
// combat. The calls pointer has to be set before the first event arrives, as it is used without a
// null check; the same goes for the recorders below.
class RecordingCombat : public PlayerCombat {
public:
    Calls* calls = nullptr;
    void Ready() override { ++calls->ready; }
    void CheckForHit() override { ++calls->checkForHit; }
};
// Keeps each requested value without applying it, so the animator's own flag shows whether the
// unit wrote to it directly.
class RecordingAdvance : public PlayerAdvanceController {
public:
    Calls* calls = nullptr;
    void SetApplyRootMotion(bool v) override { calls->rootMotion.push_back(v); }
};
class RecordingGrappling : public Grappling {
public:
    Calls* calls = nullptr;
    void ThrowWeb() override { ++calls->throwWeb; }
};
// Takes the climb velocities in place of the real climb, which makes the number of pushes and the
// size of each one visible.
class RecordingClimbing : public WallClimbingController {
public:
    Calls* calls = nullptr;
    void StopWallClimbing() override { ++calls->stopClimbing; }
    void ClimbToTopEnd() override { ++calls->climbToTopEnd; }
    void SetVelocityFromAnimator(Vector3 v) override { calls->climbVelocities.push_back(v); }
};
// Uses the same counters as the player's combat recorder, but writes them to the enemy's set.
class RecordingEnemy : public EnemyAI {
public:
    Calls* calls = nullptr;
    void Ready() override { ++calls->ready; }
    void CheckForHit() override { ++calls->checkForHit; }
    void StealthDeathCallBack() override { ++calls->stealthDeath; }
};
class RecordingCamShake : public CamShake {
public:
    Calls* calls = nullptr;
    void Shake(float intensity) override { calls->shakes.push_back(intensity); }
};

// Each recorder is registered with the game class it derives from, so a lookup by that class, such
// as GetComponent<EnemyAI>, finds the recorder.
static Registrar reg([] {
    Class<RecordingCombat, PlayerCombat>("UnitAnimatorTest.RecordingCombat");
    Class<RecordingAdvance, PlayerAdvanceController>("UnitAnimatorTest.RecordingAdvance");
    Class<RecordingGrappling, Grappling>("UnitAnimatorTest.RecordingGrappling");
    Class<RecordingClimbing, WallClimbingController>("UnitAnimatorTest.RecordingClimbing");
    Class<RecordingEnemy, EnemyAI>("UnitAnimatorTest.RecordingEnemy");
    Class<RecordingCamShake, CamShake>("UnitAnimatorTest.RecordingCamShake");
});

// Clip events at fixed frames, and attack states carrying the state behaviours.
constexpr const char* kController = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "Combo", "type": "Int"}, {"name": "Grounded", "type": "Bool"},
    {"name": "Attack", "type": "Trigger"}, {"name": "Leave", "type": "Trigger"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "loop": true, "length": 1,
       "transitions": [{"to": "AttackBoth", "duration": 0, "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
      {"name": "Events", "length": 1,
       "events": [{"time": 0.1, "function": "Check4Hit"}, {"time": 0.2, "function": "SpawnWeb"},
                  {"time": 0.3, "function": "StopWallClimbing"}, {"time": 0.4, "function": "ClimbToTop"},
                  {"time": 0.5, "function": "CamShake", "float": 2.5}, {"time": 0.6, "function": "PlayStepVoice"}]},
      {"name": "AttackBoth", "length": 1,
       "behaviours": [{"type": "StateMachineFunctions", "NotifyAnimatorOnFinish": true, "doSendReadyEvent": true,
                       "applyRootMotionOnStart": true}],
       "transitions": [{"to": "Idle", "duration": 0, "conditions": [{"parameter": "Leave", "mode": "If"}]}]},
      {"name": "AttackSendOnly", "length": 1,
       "behaviours": [{"type": "StateMachineFunctions", "doSendReadyEvent": true, "normalizeTimeToSentEvent": 0.85}],
       "transitions": [{"to": "Idle", "duration": 0, "conditions": [{"parameter": "Leave", "mode": "If"}]}]},
      {"name": "StealthKill", "length": 1, "loop": true,
       "behaviours": [{"type": "RagdollAfterStealthAttack_StateMachineFunctions", "doSendReadyEvent": true}],
       "transitions": [{"to": "Idle", "duration": 0, "conditions": [{"parameter": "Leave", "mode": "If"}]}]}
    ]}]
})";

// SetUp parses one controller that every unit in a test shares, and the helpers build the player
// hub, units, enemies and camera that its clip events are routed to. MakeUnit only makes the
// animated character. MakePlayerHub creates the player's components on a separate object, so a
// test can leave the hub out and see what happens without it.
class UnitAnimatorTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = game_testing::GameFixturesDir();
        c.devMode = true;  // the gated logger writes
        return c;
    }
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> errors;
        // A failed parse gives null and fills the error list, whose first entry is then printed.
        // The fatal check keeps the test body from running without a controller.
        controller = AnimatorController::Parse(kController, "UnitAnimatorTest", errors);
        ASSERT_NE(controller, nullptr) << (errors.empty() ? "" : errors[0]);
    }

    // Owned by the fixture, while each unit's animator gets only the raw pointer. It therefore has
    // to outlive every frame in which a unit is stepped.
    std::unique_ptr<AnimatorController> controller;
    Calls player, enemy, camera;

    /// The player's hub with recording components, on its own object.
    PlayerCharacterScriptsContainer* MakePlayerHub() {
        auto* go = new GameObject("PlayerHub");
        // The object is inactive while it is put together, so its components become active only
        // after the recorders have their counters and the hub its references.
        go->SetActive(false);
        auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        auto* combat = go->AddComponent<RecordingCombat>();
        auto* advance = go->AddComponent<RecordingAdvance>();
        auto* grappling = go->AddComponent<RecordingGrappling>();
        auto* climbing = go->AddComponent<RecordingClimbing>();
        // All four components write to the same set, since together they stand for the player.
        combat->calls = advance->calls = &player;
        grappling->calls = climbing->calls = &player;
        hub->playerCombat = combat;
        hub->playerAdvanceController = advance;
        hub->grapplingComponent = grappling;
        hub->wallClimbingController = climbing;
        go->SetActive(true);
        return hub;
    }
    /// A character with an animator, a unit animator and a body, facing `facing`.
    UnitAnimator* MakeUnit(const std::string& name, bool isPlayer, Transform* parent = nullptr,
                           Vector3 facing = Vector3::forward()) {
        auto* go = new GameObject(name);
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent);
        go->transform()->SetRotation(Quaternion::LookRotation(facing));
        auto* anim = go->AddComponent<Animator>();
        anim->SetRuntimeAnimatorController(controller.get());
        auto* body = go->AddComponent<Rigidbody>();
        // Without gravity the vertical speed stays at 0, so in the push tests a change of velocity
        // comes from the push alone.
        body->useGravity = false;
        auto* unit = go->AddComponent<UnitAnimator>();
        // This flag decides the routing: true sends events to the player hub's components, false
        // to an EnemyAI found above the unit.
        unit->isplayer = isPlayer;
        go->SetActive(true);
        return unit;
    }
    /// An enemy: the EnemyAI sits on the character's root, the animator on a child.
    UnitAnimator* MakeEnemy() {
        auto* root = new GameObject("Brawler");
        root->SetActive(false);
        root->AddComponent<RecordingEnemy>()->calls = &enemy;
        root->SetActive(true);
        // The model is a child of the root that carries the EnemyAI, so the unit has to search
        // upwards to find it.
        return MakeUnit("Model", false, root->transform());
    }
    void MakeMainCamera() {
        auto* go = new GameObject("Main Camera");
        // The tag marks this object as the main camera, which is where a shake event has to
        // arrive.
        go->tag = "MainCamera";
        go->SetActive(false);
        go->AddComponent<Camera>();
        go->AddComponent<RecordingCamShake>()->calls = &camera;
        go->SetActive(true);
    }
    /// Plays a state from its start and runs `seconds` of frames at 1/50 s.
    void PlayFor(UnitAnimator* unit, const char* state, float seconds) {
        unit->animator->Play(state, 0, 0.0f);
        // Adding 0.5 rounds to the nearest frame. 0.9 s at 50 frames per second gives 45 steps of
        // 0.02 s.
        Step(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f);
    }
};

TEST_F(UnitAnimatorTest, ParameterSettersReachTheAnimator) {
    UnitAnimator* unit = MakeUnit("Unit", false);
    unit->SetAnimatorFloat("Speed", 3.5f);
    unit->SetAnimatorInt("Combo", 2);
    unit->SetAnimatorBool("Grounded", true);
    EXPECT_FLOAT_EQ(unit->animator->GetFloat("Speed"), 3.5f);
    EXPECT_EQ(unit->animator->GetInteger("Combo"), 2);
    EXPECT_TRUE(unit->animator->GetBool("Grounded"));
    unit->SetAnimatorTrigger("Attack");
    // The transition from Idle has a duration of 0, so two frames are enough to be fully in
    // AttackBoth and not in a blend.
    Step(2, 0.02f);
    EXPECT_TRUE(unit->animator->GetCurrentAnimatorStateInfo(0).IsName("AttackBoth"))
        << "the trigger was taken";
}

TEST_F(UnitAnimatorTest, EffectsAreTakenFromTheObjectPoolAboveTheUnit) {
    auto* burst = new GameObject("Burst");
    auto* pool = MakeWith<ObjectPool>("Pool", [&](ObjectPool& p) { p.pools = {PooledObject{burst, 1}}; });
    // Both effects are given the id 0, the index of the only pool entry. This lets the loop below
    // look at the same copy for the hit effect and for the landing dust.
    MakeWith<WeaponEffects>("Effects", [](WeaponEffects& fx) {
        fx.hitEffectParticleID = {0};
        fx.dustEffectLandParticleID = {0};
    });
    UnitAnimator* unit = MakeUnit("Unit", false);
    unit->transform()->SetPosition(Vector3(2, 0, 3));
    // Pairs a member function with the height its effect should have above the unit, so both
    // effects go through the same checks.
    struct Case {
        void (UnitAnimator::*show)();
        float height;
    };
    for (const Case& c :
         {Case{&UnitAnimator::ShowHitEffect, 1.6f}, Case{&UnitAnimator::ShowDustEffectLand, 0.13f}}) {
        (unit->*c.show)();
        GameObject* copy = pool->Copies(0).at(0).get();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), Vector3(2, c.height, 3)), 0.0f, 1e-4f);
        // The second effect needs the copy back. Left active, it would count as in use and the
        // next round could not take it from the pool.
        copy->SetActive(false);  // back to its pool
    }
}

TEST_F(UnitAnimatorTest, AThrownProjectileCarriesTheHeldWeaponsAttackRecord) {
    PlayerCharacterScriptsContainer* hub = MakePlayerHub();
    auto* hand = new GameObject("Hand");
    hub->lightWeaponBone = hand->transform();
    UnitAnimator* unit = MakeUnit("Player", true);
    Weapon knife;
    knife.weaponName = "Knife";
    knife.damageObject = DamageObject(42, true, nullptr);
    // The projectile takes its damage from the weapon the hub's combat holds at the moment of the
    // throw, so the weapon has to be set before SpawnProjectile.
    hub->playerCombat->currentWeapon = knife;
    unit->SpawnProjectile("ThrownKnife");
    auto* thrown = FindObjectOfType<Projectile>();
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(thrown->isSpawnByPlayer);
    // 42 was given only to the knife's record, so finding it on the projectile shows that the
    // record was carried over.
    EXPECT_EQ(thrown->damage.damage(), 42);
}

TEST_F(UnitAnimatorTest, ThePlayersClipEventsReachThePlayerHubsComponents) {
    MakePlayerHub();
    MakeMainCamera();
    UnitAnimator* unit = MakeUnit("PlayerModel", true);
    // 45 frames run past all six events, the last at 0.6 s, and end before the clip does. Each
    // event therefore fires exactly once.
    PlayFor(unit, "Events", 0.9f);
    EXPECT_EQ(player.checkForHit, 1);
    EXPECT_EQ(player.throwWeb, 1);
    EXPECT_EQ(player.stopClimbing, 1);
    EXPECT_EQ(player.climbToTopEnd, 1);
    EXPECT_GT(InputsHandler::stopMovementInputFlagValue, 0.0f) << "climbing over the top mutes the stick";
    // The event's own float parameter, 2.5, has to arrive as the intensity, and only once.
    EXPECT_EQ(camera.shakes, std::vector<float>{2.5f});
}

TEST_F(UnitAnimatorTest, AnEnemysClipEventsReachItsEnemyAIAndNothingOfThePlayer) {
    // The player hub exists here on purpose. Without it an event sent to the wrong side would go
    // nowhere, and the zero counts below would prove nothing.
    MakePlayerHub();
    UnitAnimator* unit = MakeEnemy();
    PlayFor(unit, "Events", 0.9f);
    EXPECT_EQ(enemy.checkForHit, 1);
    EXPECT_EQ(player.checkForHit, 0);
    EXPECT_EQ(player.throwWeb, 0);
    EXPECT_EQ(player.stopClimbing, 0);
    EXPECT_EQ(player.climbToTopEnd, 0);
    EXPECT_EQ(InputsHandler::stopMovementInputFlagValue, 0.0f);
    // The EnemyAI sits on the parent and not on the unit itself, so equality shows that the upward
    // search found the right one.
    EXPECT_EQ(unit->enemyAI(), unit->transform()->parent()->GetComponent<EnemyAI>()) << "found in the parent";
}

TEST_F(UnitAnimatorTest, WithNobodyToRouteToTheEventsAreLoggedAndSkipped) {
    UnitAnimator* playerUnit = MakeUnit("PlayerModel", true);  // no player hub exists
    UnitAnimator* lonely = MakeUnit("Lonely", false);          // no EnemyAI anywhere above
    // None of these calls has a receiver. They must return without touching a null hub or a null
    // EnemyAI, and the log is the only trace they leave.
    playerUnit->Check4Hit();
    playerUnit->Ready();
    playerUnit->StartRootMotion();
    lonely->Check4Hit();
    lonely->Ready();
    lonely->EnemyRagdollAfterStealthAttack();
    EXPECT_TRUE(Logged("Check4Hit: no player hub to hand it to; skipped")) << log;
    EXPECT_TRUE(Logged("Check4Hit: not the player and no EnemyAI")) << log;

    // A hub whose component is missing is skipped the same way.
    auto* hub = MakePlayerHub();
    // Here the hub exists and only the one reference is empty, which is a second check separate
    // from the missing hub. The message names the absent component.
    hub->playerCombat = nullptr;
    playerUnit->Ready();
    EXPECT_TRUE(Logged("Ready: the player hub has no playerCombat; skipped")) << log;
}

TEST_F(UnitAnimatorTest, RootMotionGoesToThePlayersModesOrTheEnemysAnimator) {
    MakePlayerHub();
    UnitAnimator* playerUnit = MakeUnit("PlayerModel", true);
    playerUnit->StartRootMotion();
    playerUnit->StopRootMotion();
    EXPECT_EQ(player.rootMotion, (std::vector<bool>{true, false}));
    // The player's unit passes the request on and leaves the flag alone, because the advance
    // controller decides. The recorder does not apply it, so the flag stays false.
    EXPECT_FALSE(playerUnit->animator->applyRootMotion);

    UnitAnimator* enemyUnit = MakeEnemy();
    // An enemy has no such controller, so its unit sets the animator's flag directly.
    enemyUnit->StartRootMotion();
    EXPECT_TRUE(enemyUnit->animator->applyRootMotion);
    enemyUnit->StopRootMotion();
    EXPECT_FALSE(enemyUnit->animator->applyRootMotion);
}

TEST_F(UnitAnimatorTest, AddForcePushesAlongTheFacingForSevenPhysicsStepsThenLeavesTheVelocity) {
    UnitAnimator* unit = MakeUnit("Unit", false, nullptr, Vector3::right());
    Rigidbody* body = unit->rb();
    ASSERT_NE(body, nullptr);
    // Starting the routine by hand gives a handle that tells when it has ended. A negative force
    // pushes against the facing direction, here towards -x.
    CoroutineHandle push = unit->StartCoroutine(unit->AddForceCoroutine(-1.5f));
    std::vector<Vector3> set;
    Vector3 last = body->velocity();
    int frames = 0;
    // The limit of 100 frames ends the loop if the routine never finishes, and the check below
    // then reports it.
    while (push.running() && frames < 100) {
        Step(1, 0.02f);
        ++frames;
        // Only changes are collected, so each entry stands for one write by the routine. This
        // works because the push eases and no two steps in a row set the same velocity.
        if (!(body->velocity() == last)) set.push_back(body->velocity());
        last = body->velocity();
    }
    ASSERT_FALSE(push.running());
    ASSERT_EQ(set.size(), 7u) << "one write per physics step, seven steps";
    EXPECT_NEAR(set[0].x, -1.5f, 1e-4f) << "backwards along its facing (+X)";
    EXPECT_NEAR(set[0].z, 0.0f, 1e-4f);
    // Each step brings the speed closer to the vertical speed, which is 0 here. The x values climb
    // from -1.5 but do not get there, so the last one is still below zero.
    for (size_t i = 1; i < set.size(); ++i)
        EXPECT_GT(set[i].x, set[i - 1].x) << "eases toward the vertical speed";
    EXPECT_LT(set.back().x, 0.0f);

    const Vector3 final = body->velocity();
    // Ten more frames show that the routine does not reset the velocity when it ends. Whoever
    // needs the body at rest has to stop it separately.
    Step(10, 0.02f);
    EXPECT_EQ(body->velocity(), final) << "left as last set";

    // The animation event starts the same routine.
    unit->AddForce(2.0f);
    // The first physics step already sets the full force, before any easing.
    Step(1, 0.02f);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
}

TEST_F(UnitAnimatorTest, StoppingTheUnitsRoutinesOrDeactivatingItCancelsThePush) {
    UnitAnimator* unit = MakeUnit("Unit", false);
    Rigidbody* body = unit->rb();
    unit->AddForce(3.0f);
    Step(1, 0.02f);
    ASSERT_NEAR(body->velocity().z, 3.0f, 1e-4f);
    unit->StopAllCoroutines();
    // The push has made one of its seven writes at this point. With the velocity back at zero, any
    // further write during the next 20 frames would show.
    body->SetVelocity({0, 0, 0});
    Step(20, 0.02f);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));

    unit->AddForce(3.0f);
    Step(1, 0.02f);
    // Deactivating the object ends its routines, and activating it again does not resume them. A
    // push that was under way is lost.
    unit->gameObject()->SetActive(false);
    unit->gameObject()->SetActive(true);
    body->SetVelocity({0, 0, 0});
    Step(20, 0.02f);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

TEST_F(UnitAnimatorTest, ClimbingPushDrivesThePlayersClimbOnlyFromThePlayersUnit) {
    MakePlayerHub();
    UnitAnimator* enemyUnit = MakeEnemy();
    // The hub with its climbing component exists, so only the check for the player's own unit
    // keeps this push away from it.
    enemyUnit->AddForceClimbing(4.0f);
    Step(20, 0.02f);
    EXPECT_TRUE(player.climbVelocities.empty()) << "an enemy's clip must not push the player's climb";
    EXPECT_TRUE(Logged("AddForceClimbing: not the player's character; skipped"));

    UnitAnimator* playerUnit = MakeUnit("PlayerModel", true);
    const Vector3 before = playerUnit->rb()->velocity();
    playerUnit->AddForceClimbing(4.0f);
    // 20 frames are more than the seven steps of the push, so it has ended when the list is
    // counted.
    Step(20, 0.02f);
    ASSERT_EQ(player.climbVelocities.size(), 7u);
    // The unit faces +z by default, so the first push carries the whole force in z.
    EXPECT_NEAR(player.climbVelocities[0].z, 4.0f, 1e-4f);
    EXPECT_EQ(playerUnit->rb()->velocity(), before) << "the climb decides; the body is not pushed";
}

TEST_F(UnitAnimatorTest, FlickerBlinksTheRenderersAndEndsWithAllShown) {
    UnitAnimator* unit = MakeUnit("Unit", false);
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        auto* part = new GameObject("Part" + std::to_string(i));
        // The renderers sit on child objects, so the flicker has to collect them from below the
        // unit.
        part->transform()->SetParent(unit->transform());
        renderers.push_back(part->AddComponent<MeshRenderer>());
    }
    CoroutineHandle flicker = unit->StartCoroutine(unit->FlickerCoroutine(0.5f));
    // 24 frames are 0.48 s, just short of the delay of 0.5 s, so nothing may be hidden yet.
    Step(24, 0.02f);  // still waiting
    for (auto* r : renderers) EXPECT_TRUE(r->enabled());
    bool sawHidden = false;
    int frames = 0;
    while (flicker.running() && frames < 400) {
        Step(1, 0.02f);
        ++frames;
        // Once a hidden frame has been seen the flag stays true, since the renderers are back on
        // by the time the loop ends.
        sawHidden = sawHidden || !renderers[0]->enabled();
        for (auto* r : renderers) ASSERT_EQ(r->enabled(), renderers[0]->enabled()) << "all blink together";
    }
    EXPECT_TRUE(sawHidden);
    // The 24 waiting frames count towards the total: 0.5 s of delay plus 2 s of blinking. The
    // tolerance of 0.1 s allows five frames either way.
    EXPECT_NEAR((24 + frames) * 0.02f, 2.5f, 0.1f) << "the delay, then two seconds";
    for (auto* r : renderers) EXPECT_TRUE(r->enabled());
    EXPECT_EQ(unit->CharRenderers.size(), 3u);
}

TEST_F(UnitAnimatorTest, FlickerWithoutRenderersEndsRightAfterTheDelay) {
    UnitAnimator* unit = MakeUnit("Unit", false);
    CoroutineHandle flicker = unit->StartCoroutine(unit->FlickerCoroutine(0.2f));
    // 9 frames are 0.18 s, short of the delay of 0.2 s, and 3 more make 0.24 s. With nothing to
    // blink, the routine has to end there and skip the two seconds.
    Step(9, 0.02f);
    EXPECT_TRUE(flicker.running());
    Step(3, 0.02f);
    EXPECT_FALSE(flicker.running());
}

// ---- state behaviours ----

TEST_F(UnitAnimatorTest, BothFlagsSendReadyTwiceWhenTheTimeWasReachedBeforeTheExit) {
    UnitAnimator* unit = MakeEnemy();
    // 45 frames bring the normalized time to 0.9, past the point at 0.85 where the first Ready is
    // sent. The state is still playing, so the exit has not added its own yet.
    PlayFor(unit, "AttackBoth", 0.9f);
    EXPECT_EQ(enemy.ready, 1) << "sent once the normalized time passed 0.85";
    EXPECT_TRUE(unit->animator->applyRootMotion) << "root motion on for the state";
    unit->animator->SetTrigger("Leave");
    Step(2, 0.02f);
    // NotifyAnimatorOnFinish sends on exit whether or not the timed event has gone out. With both
    // flags set, a long visit therefore gives two calls.
    EXPECT_EQ(enemy.ready, 2) << "and again on exit";
    EXPECT_FALSE(unit->animator->applyRootMotion);
}

TEST_F(UnitAnimatorTest, ReadyIsSentOnExitWhenTheStateEndsEarly) {
    UnitAnimator* unit = MakeEnemy();
    // 0.4 s is well short of 0.85, so the timed event has not been reached.
    PlayFor(unit, "AttackSendOnly", 0.4f);
    EXPECT_EQ(enemy.ready, 0);
    unit->animator->SetTrigger("Leave");
    Step(2, 0.02f);
    // Leaving early makes up for the event that was not sent. Without this a unit whose attack is
    // cut short would never get its Ready.
    EXPECT_EQ(enemy.ready, 1);

    // A new visit of the state sends again.
    PlayFor(unit, "AttackSendOnly", 0.9f);
    // One call from the early exit and one from the timed event of this visit. The sent mark is
    // therefore cleared when the state is entered again.
    EXPECT_EQ(enemy.ready, 2);
    unit->animator->SetTrigger("Leave");
    Step(2, 0.02f);
    EXPECT_EQ(enemy.ready, 2) << "already sent in this visit";
}

TEST_F(UnitAnimatorTest, StealthKillFiresOncePerBehaviour) {
    UnitAnimator* unit = MakeEnemy();
    // The state loops, so 2.5 s pass the sending point at 0.85 s and again at 1.85 s. Only the
    // first pass may count.
    PlayFor(unit, "StealthKill", 2.5f);  // loops past the time twice
    EXPECT_EQ(enemy.stealthDeath, 1);
    unit->animator->SetTrigger("Leave");
    Step(2, 0.02f);
    // This behaviour keeps its mark when the state is entered again, unlike the Ready events
    // above. One second runs past the sending point, and the count still has to stay at 1.
    PlayFor(unit, "StealthKill", 1.0f);
    EXPECT_EQ(enemy.stealthDeath, 1) << "never fires again";
}

}  // namespace
