// Wall climbing with the shipped character (its probes, animator and clip events) against box walls: the
// pull to the wall from far and near, what counts as a wall, climbing with the four probes, outer corners
// and the end of a wall, climbing over the top, jumping off, and the web button's throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/flow/GameController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/ThrowWebButton.h"
#include "game/player/WallClimbingController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Takes the player prefab through the stages of a wall climb, from pull to stick, climb and
// release, against box colliders in steps of 0.02 s. AnchorAt hands a hit point and normal to the
// climbing controller and switches the climbing mode on; IsWallClimbing turning true marks the end
// of the pull. StickAt shortens that for tests that begin on the wall, while WebButtonTest starts
// a stage earlier, with the hit stored on the advance controller and a web request. The scene
// objects from SetUp come first, then MakePlayer, and after it the helpers that use the cached
// player pointers.
constexpr int kWallsLayer = 7;

// Some tests build several players in one run, so every player pointer here is refilled by
// MakePlayer. After a player is destroyed, the pointers taken from its hub must not be used until
// MakePlayer has run again.
class WallClimbingTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // These exist before any player is made, and State() reads the player's mode through the
        // first of them.
        objects = MakeWith<GameObjectsContainer>("Objects", [](GameObjectsContainer&) {});
        gameState = MakeWith<GameStateController>("State", [](GameStateController&) {});
        (new GameObject("Inputs"))->AddComponent<InputsHandler>();
        Box("Ground", "Untagged", 0, Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
    }
    void TearDown() override {
        // Input is static and outlives the scene, so a stick left pushed by one test would steer
        // the player of the next.
        Input::SetAxis("Horizontal", 0);
        Input::SetAxis("Vertical", 0);
        Input::SetButton("Jump", false);
        GameTest::TearDown();
    }
    static GameObject* Box(const char* name, const char* tag, int layer, Vector3 centre, Vector3 size) {
        auto* go = new GameObject(name);
        go->tag = tag;
        go->layer = layer;
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    /// A block tagged "Wall" on the walls layer whose south face is the plane z = 10, x from -5 to 5, up
    /// to `top`, `depth` metres deep.
    static GameObject* Block(float top, float depth = 10.0f) {
        // The centre moves back by half the depth, so the south face stays at z = 10 whatever the
        // depth. Block(20) is centred at (0, 10, 15) and reaches from z = 10 to 20 and from the
        // ground to y = 20.
        return Box("Block", "Wall", kWallsLayer, Vector3(0, top / 2, 10 + depth / 2),
                   Vector3(10, top, depth));
    }
    // Returns void because the fatal assertions need it. They leave this helper alone, and the
    // test that called it goes on.
    void MakePlayer(Vector3 at, Vector3 facing = Vector3::forward()) {
        auto* proto = Resources::Load<GameObject>("Player/PlaceholderPlayer");
        ASSERT_NE(proto, nullptr) << log;
        player = Object::Instantiate(proto, at, Quaternion::LookRotation(facing));
        hub = player->GetComponent<PlayerCharacterScriptsContainer>();
        ASSERT_NE(hub, nullptr);
        body = hub->_rigidBody.get();
        advance = hub->playerAdvanceController.get();
        climbing = hub->wallClimbingController.get();
        rope = hub->grapplingComponent.get();
        ASSERT_NE(climbing, nullptr);
        ASSERT_NE(rope, nullptr);
        // Gives the new character 0.1 s to start up and settle before a test reads or moves it.
        Step(5, 0.02f);
    }
    /// The web anchored at `anchor` on a wall with `normal`: the climbing mode starts as after a hit.
    void AnchorAt(Vector3 anchor, Vector3 normal = Vector3(0, 0, -1)) {
        // The point and normal have to be in place before the mode is enabled, since the pull and
        // the pose on the wall are worked out from them.
        climbing->hittedPosition = anchor;
        climbing->hittedNormal = normal;
        advance->EnableClimbingMode();
    }
    /// Sticks the player on the south face at `at` (the feet's height), facing the wall.
    void StickAt(Vector3 at) {
        // Half a metre off the face is where a stuck body rests, so the pull has nothing left to
        // cover and a single step is enough. For (3.5, 3, 10) the body is put at (3.5, 3, 9.5).
        body->SetPosition(at + Vector3(0, 0, -0.5f));
        AnchorAt(at);
        Step(1, 0.02f);
        ASSERT_TRUE(climbing->IsWallClimbing);
    }
    CurrentPlayerStateEnum State() const { return objects->CurrentPlayer()->State(); }
    Vector3 Position() const { return hub->transform()->position(); }
    Vector3 Forward() const { return hub->transform()->forward(); }
    void Seconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }

    GameObjectsContainer* objects = nullptr;
    GameStateController* gameState = nullptr;
    GameObject* player = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    Rigidbody* body = nullptr;
    PlayerAdvanceController* advance = nullptr;
    WallClimbingController* climbing = nullptr;
    Grappling* rope = nullptr;
};

// The limit on the normal's y lies between 0.75 and 0.76, the same upward and downward, which for
// a unit normal is a tilt of about 49 degrees. The pairs on either side of it fix both ends, so a
// slightly overhanging wall still counts.
TEST_F(WallClimbingTest, OnlyWallsCountNotFloorsOrCeilings) {
    struct Case {
        Vector3 normal;
        bool climbable;
    } cases[] = {{Vector3(0, 0, -1), true},         {Vector3(0.6f, 0.75f, 0), true},
                 {Vector3(0, 0.76f, 0.65f), false}, {Vector3(0, 1, 0), false},
                 {Vector3(0, -0.75f, 0.66f), true}, {Vector3(0, -0.76f, 0.65f), false},
                 {Vector3(0, -1, 0), false}};
    for (const Case& c : cases)
        EXPECT_EQ(WallClimbingController::CheckNormals(c.normal), c.climbable)
            << c.normal.x << " " << c.normal.y << " " << c.normal.z;
}

TEST_F(WallClimbingTest, FromFarThePullRunsAt26MetresPerSecondOfGameTimeThenEasesInAndSticks) {
    Block(20);
    for (float step : {0.02f, 0.005f}) {  // the normal physics step, and the step of slow motion at 1/4
        SCOPED_TRACE(step);
        // Null on the first pass, when no player has been made yet.
        if (player) Object::DestroyImmediate(player);
        MakePlayer(Vector3(0, 0, 0));
        Time::SetFixedDeltaTime(step);
        // For the small step the scale is 0.005 / 0.02 = 0.25, so a frame of 0.02 s holds one
        // physics step in both passes.
        Time::SetTimeScale(step / 0.02f);
        AnchorAt(Vector3(0, 1, 10));
        EXPECT_EQ(State(), CurrentPlayerStateEnum::WallClimbing);
        EXPECT_FALSE(body->useGravity);
        Step(1, 0.02f);
        // A speed that depended on the step length would be off by a factor of four in the second
        // pass, far outside this tolerance.
        EXPECT_NEAR(body->velocity().magnitude(), 26.0f, 0.01f) << "the same speed in m/s of game time";
        // The feet start at the origin and the anchor is (0, 1, 10), hence the direction (0, 0.1,
        // 1).
        EXPECT_GT(Vector3::Dot(body->velocity().normalized(), Vector3(0, 0.1f, 1).normalized()), 0.99f);
        bool eased = false;
        for (int i = 0; i < 400 && !climbing->IsWallClimbing; ++i) {
            const float d = Vector3::Distance(Position(), climbing->hittedPosition);
            // Sampled before each step. At 26 m/s a step of 0.02 s covers 0.52 m, so the pull
            // cannot jump across this 3 m band unseen.
            eased = eased || (d < 5.0f && d >= 2.0f);
            Step(1, 0.02f);
        }
        EXPECT_TRUE(eased) << "passed through the easing band";
        ASSERT_TRUE(climbing->IsWallClimbing);
        EXPECT_LT(Vector3::Distance(Position(), Vector3(0, 1, 9.5f)), 0.05f) << "0.5 m off the wall";
        EXPECT_GT(Vector3::Dot(Forward(), Vector3::forward()), 0.999f) << "facing the wall";
        EXPECT_FALSE(gameState->canShootWeb);
        // Time settings are static: the next pass has to settle its player at normal speed, and
        // later tests expect these values.
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
    }
}

TEST_F(WallClimbingTest, ThePullStopsAtTheFirstThingTheBodyWouldMeetOnItsWay) {
    // A tall wall at z = 10 and, in the rope's way, a lower block whose south face is at z = 0: tagged
    // "Wall" the body sticks to that face; anything else ends the pull there, the body on its feet.
    Block(30);
    struct Case {
        const char* tag;
        bool sticks;
    };
    for (const Case& c : {Case{"Wall", true}, Case{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        if (player) Object::DestroyImmediate(player);
        // The block spans z = 0 to 4 and reaches y = 8. The straight way from (0, 0, -20) to (0,
        // 6, 10) crosses z = 0 at a height of 4, so it runs into the middle of the face and not
        // over the top.
        GameObject* inTheWay = Box("Lower", c.tag, kWallsLayer, Vector3(0, 4, 2), Vector3(10, 8, 4));
        MakePlayer(Vector3(0, 0, -20));
        AnchorAt(Vector3(0, 6, 10));
        // Ends on either outcome, sticking or leaving the climbing mode; the count only keeps a
        // stuck pull from looping forever.
        for (int i = 0;
             i < 400 && State() == CurrentPlayerStateEnum::WallClimbing && !climbing->IsWallClimbing; ++i) {
            Step(1, 0.02f);
            // Checked after every step, because a body that tunnelled into the block and was
            // pushed out again would pass a check made at the end.
            ASSERT_LT(Position().z, 0.0f) << "the body went into the lower block";
        }
        if (c.sticks) {
            ASSERT_TRUE(climbing->IsWallClimbing);
            EXPECT_NEAR(Position().z, -0.5f, 0.05f) << "0.5 m off the lower block's face";
            EXPECT_GT(Vector3::Dot(Forward(), Vector3::forward()), 0.999f);
        } else {
            EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
            EXPECT_FALSE(rope->IsGrappling());
            EXPECT_TRUE(body->useGravity);
        }
        Object::DestroyImmediate(inTheWay);
    }
}

TEST_F(WallClimbingTest, FromNearTheBodyIsPutOffTheWallAlongItsNormalWhicheverWayItFaced) {
    Block(20);
    for (Vector3 facing : {Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(0, 0, 1)}) {
        SCOPED_TRACE(facing.x + 10 * facing.z);
        if (player) Object::DestroyImmediate(player);
        // About 1.7 m from the anchor, inside the 2 m where the easing band ends, so the body is
        // placed in one step. It also starts a metre to the side, which shows that the anchor sets
        // the final x.
        MakePlayer(Vector3(1.0f, 1.0f, 8.6f), facing);
        AnchorAt(Vector3(0, 1, 10));
        Step(1, 0.02f);
        ASSERT_TRUE(climbing->IsWallClimbing);
        // The anchor plus half a metre along its normal: (0, 1, 10) becomes (0, 1, 9.5), with no
        // part played by the facing.
        EXPECT_LT(Vector3::Distance(Position(), Vector3(0, 1, 9.5f)), 0.05f);
        EXPECT_GT(Vector3::Dot(Forward(), Vector3::forward()), 0.999f);
        EXPECT_EQ(body->velocity(), Vector3::zero());
    }
}

TEST_F(WallClimbingTest, TheStickClimbsAlongTheWallAndTheProbesHoldTheBodyOffIt) {
    Block(40);
    MakePlayer(Vector3(0, 0, 8));
    StickAt(Vector3(0, 2, 10));
    Input::SetAxis("Vertical", 1);
    Seconds(1.0f);
    EXPECT_NEAR(Position().y, 5.0f, 0.3f) << "3 m/s up";
    EXPECT_NEAR(Position().z, 9.5f, 0.02f);
    EXPECT_NEAR(Position().x, 0.0f, 0.02f);
    // In the middle of a wide wall all four probes must hit. The corner, panel and roof tests
    // cover what happens when the body reaches an edge.
    EXPECT_TRUE(climbing->isHeadRayCast && climbing->isFootRayCast && climbing->isRightRayCast &&
                climbing->isLeftRayCast);
    EXPECT_TRUE(hub->animator->GetCurrentAnimatorStateInfo(5).IsName("Climb")) << "the climbing layer plays";
    EXPECT_EQ(hub->animator->GetLayerWeight(5), 1.0f);
    Transform* grip = hub->transform()->Find("Hips/Spine/LeftUpperArm/GripHandL/ClimbGripL");
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->gameObject()->activeSelf()) << "the hand's grip shows on the wall";
    Input::SetAxis("Vertical", 0);
    Input::SetAxis("Horizontal", -1);
    Seconds(0.5f);
    // Half a second at 3 m/s is 1.5 m, and left is -x for a body facing +z.
    EXPECT_NEAR(Position().x, -1.5f, 0.2f) << "sideways along the wall";
    Input::SetAxis("Horizontal", 0);
    // The sideways motion gets time to die out, so that the comparison below measures drift at
    // rest and not the last of the move.
    Seconds(0.1f);
    const Vector3 held = Position();
    Seconds(1.0f);
    EXPECT_LT(Vector3::Distance(Position(), held), 0.01f) << "at rest the body holds still, gravity off";
    EXPECT_EQ(State(), CurrentPlayerStateEnum::WallClimbing);
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::Climbing);
}

TEST_F(WallClimbingTest, PastAnOuterCornerTheBodyTurnsToTheSideFace) {
    Block(40);
    MakePlayer(Vector3(3, 0, 8));
    StickAt(Vector3(3.5f, 3, 10));
    Input::SetAxis("Horizontal", 1);
    // Leaves once the facing has swung halfway toward -x. The check below wants the full turn, so
    // the turn has to be finished within that same step.
    for (int i = 0; i < 150 && Forward().x > -0.5f; ++i) Step(1, 0.02f);
    ASSERT_TRUE(climbing->IsWallClimbing) << "still on the wall";
    EXPECT_GT(Vector3::Dot(Forward(), Vector3(-1, 0, 0)), 0.999f) << "facing the east face";
    EXPECT_NEAR(Position().x, 5.5f, 0.05f) << "0.5 m off it";
    // The stick is still held to the right. Facing -x, right is +z, so the same input now carries
    // the body away from the corner along the side.
    Seconds(0.5f);
    EXPECT_TRUE(climbing->IsWallClimbing);
    EXPECT_GT(Position().z, 10.5f) << "going on along the east face";
    EXPECT_NEAR(Position().x, 5.5f, 0.05f);
}

TEST_F(WallClimbingTest, PastTheEndOfAThinPanelThePlayerLetsGo) {
    // Its front is at z = 10 like the block's, but it ends at 10.2. The side face is 0.2 m wide,
    // too narrow to carry on along, which is the difference from the corner test.
    Box("Panel", "Wall", kWallsLayer, Vector3(0, 10, 10.1f), Vector3(10, 20, 0.2f));
    MakePlayer(Vector3(3, 0, 8));
    StickAt(Vector3(3.5f, 3, 10));
    Input::SetAxis("Horizontal", 1);
    // The component being disabled is the sign that the climb is over, so the checks below see the
    // state right after letting go.
    for (int i = 0; i < 150 && climbing->enabled(); ++i) Step(1, 0.02f);
    EXPECT_FALSE(climbing->enabled());
    EXPECT_FALSE(climbing->IsWallClimbing);
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::IDLE);
    // The grip is allowed a short time to disappear after the release, so it is not checked in the
    // same step.
    Seconds(0.3f);
    EXPECT_FALSE(
        hub->transform()->Find("Hips/Spine/LeftUpperArm/GripHandL/ClimbGripL")->gameObject()->activeSelf())
        << "off the wall the grip is gone";
}

TEST_F(WallClimbingTest, AtTheTopEdgeThePlayerClimbsOverAndStepsOntoTheRoof) {
    Block(10);
    MakePlayer(Vector3(0, 0, 8));
    StickAt(Vector3(0, 6, 10));
    Input::SetAxis("Vertical", 1);
    // The probes need to have run before the loop below. With the head probe still false from the
    // start, the loop would end at once and prove nothing.
    Step(2, 0.02f);
    ASSERT_TRUE(climbing->isHeadRayCast);
    for (int i = 0; i < 200 && climbing->isHeadRayCast; ++i) Step(1, 0.02f);
    EXPECT_TRUE(climbing->stopWallDetectionRayCasting) << "the probes pause for the climb over";
    EXPECT_TRUE(hub->animator->GetBool("ClimbToTop"));
    // With the feet above 8.2, a point 1.8 m higher is over the roof at 10, so the climb over did
    // not begin too early.
    EXPECT_GT(Position().y, 10.0f - 1.8f) << "the head was over the edge";
    for (int i = 0; i < 200 && climbing->enabled(); ++i) Step(1, 0.02f);
    ASSERT_FALSE(climbing->enabled()) << "the clip's ClimbToTop event ended the climb";
    EXPECT_EQ(climbing->roofsReached(), 1);
    EXPECT_FALSE(hub->animator->GetBool("ClimbToTop"));
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    // Released so that the stick does not walk the player on across the roof while it settles.
    Input::SetAxis("Vertical", 0);
    Seconds(1.0f);
    EXPECT_NEAR(Position().y, 10.0f, 0.05f) << "standing on the roof";
    EXPECT_GT(Position().z, 10.3f);
    EXPECT_TRUE(hub->playerMovement->IsGrounded());
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(WallClimbingTest, JumpPushesOffTheWallAndLetsGo) {
    Block(40);
    MakePlayer(Vector3(0, 0, 8));
    StickAt(Vector3(0, 5, 10));
    Seconds(0.5f);  // settled into the climbing pose
    Input::SetButton("Jump", true);
    Step(1, 0.02f);
    Input::SetButton("Jump", false);
    const float jumpedAt = Time::time();
    // The stop time is stamped at the jump itself, before the clip has let go of the wall.
    EXPECT_NEAR(gameState->lastClimbingStopTime, jumpedAt, 0.03f) << "no web for a second";
    EXPECT_TRUE(climbing->stopWallDetectionRayCasting);
    EXPECT_TRUE(hub->animator->GetBool("JumpFromWall"));
    float away = 0.0f;
    for (int i = 0; i < 100 && climbing->enabled(); ++i) {
        Step(1, 0.02f);
        // Keeps the strongest push seen. The player hangs on the south side, so away from the wall
        // is negative z, and the peak may be over by the time the climb ends.
        away = std::min(away, body->velocity().z);
    }
    EXPECT_LT(away, -5.0f) << "the jump clip pushed the body away from the wall";
    EXPECT_FALSE(climbing->enabled()) << "the clip's StopWallClimbing event let go";
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_TRUE(body->useGravity);
    EXPECT_LT(Position().z, 9.3f);
    EXPECT_FALSE(hub->animator->GetBool("JumpFromWall"));
    // A fall from about 5 m takes roughly a second, so two leave room for the push and the
    // landing.
    Seconds(2.0f);
    EXPECT_TRUE(hub->playerMovement->IsGrounded()) << "fell back to the ground on foot";
}

TEST_F(WallClimbingTest, JumpWhileStillBeingPulledLetsGoAtOnce) {
    Block(20);
    MakePlayer(Vector3(0, 0, -10));
    climbing->hittedPosition = Vector3(0, 5, 10);
    advance->currentlyHittedTransform = GameObject::Find("Block")->transform();
    // Starts through the rope and not through AnchorAt, because the test needs a rope that the
    // jump can take down. The hit point and the hit transform are set first for it.
    rope->StartGrapple();
    ASSERT_TRUE(rope->IsGrappling());
    // The anchor is more than 20 m away and 0.3 s at 26 m/s covers less than 8 m, so the jump
    // surely comes during the pull.
    Seconds(0.3f);
    ASSERT_EQ(State(), CurrentPlayerStateEnum::WallClimbing);
    ASSERT_FALSE(climbing->IsWallClimbing);
    Input::SetButton("Jump", true);
    Step(1, 0.02f);
    Input::SetButton("Jump", false);
    EXPECT_FALSE(rope->IsGrappling()) << "the rope is taken down";
    EXPECT_FALSE(climbing->enabled());
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_TRUE(body->useGravity);
    // Unlike the jump off the wall, which pauses the probes until its clip ends, this release
    // leaves nothing pending.
    EXPECT_FALSE(climbing->stopWallDetectionRayCasting);
}

// Adds the controller that answers web requests. A test aims with Target and then throws, so it
// covers the checks and the hand-over that AnchorAt skips.
class WebButtonTest : public WallClimbingTest {
protected:
    void SetUp() override {
        WallClimbingTest::SetUp();
        // The controller's own scene start (level loading) stays off: only the web request is used here.
        controller = MakeWith<GameController>("Controller", [](GameController& c) { c.SetEnabled(false); });
    }
    // Stores the hit on the advance controller and leaves the climbing controller alone. A changed
    // climbing->hittedPosition therefore proves that a throw was accepted.
    void Target(GameObject* target, Vector3 point, Vector3 normal) {
        advance->currentlyHittedTransform = target->transform();
        advance->hittedPosition = point;
        advance->hittedNormal = normal;
    }
    GameController* controller = nullptr;
};

TEST_F(WebButtonTest, OnFootTheThrowAnimationSendsTheRopeAndTheClimbFollows) {
    GameObject* block = Block(20);
    MakePlayer(Vector3(0, 0, -5));
    Target(block, Vector3(1, 6, 10), Vector3(0, 0, -1));
    controller->ThrowWeb();
    EXPECT_EQ(climbing->hittedPosition, Vector3(1, 6, 10)) << "the hit is handed to the climb";
    EXPECT_FALSE(rope->IsGrappling()) << "the rope leaves with the animation's SpawnWeb";
    Transform* flash = hub->transform()->Find("Hips/Spine/RightUpperArm/WebHand/WebFlash");
    ASSERT_NE(flash, nullptr);
    bool flashed = false;
    // The flash is brief and may show before or after the rope leaves, so it is sampled on each
    // step here and for ten steps more.
    for (int i = 0; i < 50 && !rope->IsGrappling(); ++i) {
        Step(1, 0.02f);
        flashed = flashed || flash->gameObject()->activeSelf();
    }
    ASSERT_TRUE(rope->IsGrappling());
    EXPECT_TRUE(hub->animator->GetCurrentAnimatorStateInfo(10).IsName("ThrowWeb"));
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.02f);
        flashed = flashed || flash->gameObject()->activeSelf();
    }
    EXPECT_TRUE(flashed) << "the web-shooter flash showed at the hand";
    EXPECT_EQ(rope->GetGrapplePoint(), Vector3(1, 6, 10));
    for (int i = 0; i < 300 && !climbing->IsWallClimbing; ++i) Step(1, 0.02f);
    EXPECT_TRUE(climbing->IsWallClimbing);
    // The rope is still allowed on the step in which the body sticks and has to be gone one step
    // later.
    Step(1, 0.02f);
    EXPECT_FALSE(rope->IsGrappling()) << "taken down once the player sticks";
}

TEST_F(WebButtonTest, FromTheWallTheRopeGoesOutAtOnceAndThePullStartsOver) {
    GameObject* block = Block(40);
    MakePlayer(Vector3(0, 0, 8));
    StickAt(Vector3(0, 2, 10));
    Step(1, 0.02f);
    Target(block, Vector3(-3, 20, 10), Vector3(0, 0, -1));
    controller->ThrowWeb();
    // No step lies between the request and this check: from the wall the throw does not wait for
    // an animation event as it does on foot.
    EXPECT_TRUE(rope->IsGrappling());
    EXPECT_FALSE(climbing->IsWallClimbing) << "back to the pull toward the new anchor";
    EXPECT_EQ(State(), CurrentPlayerStateEnum::WallClimbing);
    for (int i = 0; i < 300 && !climbing->IsWallClimbing; ++i) Step(1, 0.02f);
    ASSERT_TRUE(climbing->IsWallClimbing);
    // The old hold was at (0, 2), so ending here shows that the second pull used the new anchor
    // throughout.
    EXPECT_LT(Vector3::Distance(Position(), Vector3(-3, 20, 9.5f)), 0.05f);
}

TEST_F(WebButtonTest, TargetsThatCannotHoldAWebAreRefused) {
    GameObject* block = Block(20);
    GameObject* friendly = Box("Friend", "Companion", 0, Vector3(5, 1, 0), Vector3(1, 2, 1));
    MakePlayer(Vector3(0, 0, 0));
    const float before = gameState->lastClimbingStopTime;
    Target(friendly, Vector3(5, 1, -0.5f), Vector3(0, 0, -1));
    controller->ThrowWeb();
    Target(block, Vector3(0, 0, 15), Vector3(0, -1, 0));  // the block's underside: a ceiling
    controller->ThrowWeb();
    // Long enough for a throw animation to release its rope, so a refused throw that had still
    // started one would be caught.
    Seconds(1.0f);
    EXPECT_FALSE(rope->IsGrappling());
    EXPECT_EQ(State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_NE(climbing->hittedPosition, Vector3(5, 1, -0.5f)) << "a companion is no wall";
    EXPECT_GT(gameState->lastClimbingStopTime, before) << "a wall hit counts as a try";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(WebButtonTest, TheWebKeyThrowsOnlyWhileTheWebIsAllowed) {
    GameObject* block = Block(20);
    MakePlayer(Vector3(0, 0, -5));
    (new GameObject("WebButton"))->AddComponent<ThrowWebButton>();
    Target(block, Vector3(0, 4, 10), Vector3(0, 0, -1));
    // One frame with the key down is one press. The 30 frames after it, 0.6 s, let the throw
    // animation send the rope before the checks.
    auto press = [&] {
        Input::SetKey(KeyCode::C, true);  // the keyboard binding of "ThrowWeb"
        Step(1, 0.02f);
        Input::SetKey(KeyCode::C, false);
        Step(30, 0.02f);
    };
    gameState->lastClimbingStopTime = -10.0f;  // long after any climb: only canShootWeb decides
    gameState->canShootWeb = false;
    press();
    // A fresh player has never been given an anchor, so a value still at zero means the press did
    // not reach the climb.
    EXPECT_EQ(climbing->hittedPosition, Vector3::zero()) << "refused: the button is red";
    EXPECT_FALSE(rope->IsGrappling());
    gameState->canShootWeb = true;
    press();
    EXPECT_EQ(climbing->hittedPosition, Vector3(0, 4, 10));
    // After 0.6 s the throw may be at either stage, the rope out or the climb already running, so
    // both count.
    EXPECT_TRUE(rope->IsGrappling() || climbing->enabled()) << "thrown";
}

}  // namespace
