// The web rope: where it anchors and what it refuses, the countdown after a take-down, the re-throw over
// two frame ends, and the wavy rope's spring and points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/Grappling.h"
#include "game/player/GrapplingRope_Kavo.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/Spring_Kavo.h"
#include "game/player/WallClimbingController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

class GrapplingTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeWith<GameStateController>("State", [](GameStateController&) {});
        auto* go = new GameObject("Player");
        go->SetActive(false);
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        hub->_rigidBody = body;
        hub->unitState = go->AddComponent<UnitState>();
        advance = go->AddComponent<PlayerAdvanceController>();
        climbing = go->AddComponent<WallClimbingController>();
        climbing->SetEnabled(false);
        rope = go->AddComponent<Grappling>();
        hub->playerAdvanceController = advance;
        hub->wallClimbingController = climbing;
        hub->grapplingComponent = rope;
        hand = new GameObject("Hand");
        hand->transform()->SetParent(go->transform());
        hand->transform()->SetLocalPosition(Vector3(0.3f, 1.2f, 0.2f));
        hub->grapplingHandReference = hand->transform();
        auto* lineObject = new GameObject("WebLine");
        line = lineObject->AddComponent<LineRenderer>();
        line->SetEnabled(false);
        hub->grapplingLineRenderer = line;
        go->SetActive(true);
    }
    /// A box at `at` with the tag, made the web target with a hit at `point`.
    void TargetTagged(const std::string& tag, Vector3 point) {
        auto* go = new GameObject("Target_" + tag);
        go->tag = tag;
        go->transform()->SetPosition(point);
        go->AddComponent<BoxCollider>();
        advance->currentlyHittedTransform = go->transform();
        climbing->hittedPosition = point;
        advance->dragableHittedPosition = point;
    }

    PlayerCharacterScriptsContainer* hub = nullptr;
    PlayerAdvanceController* advance = nullptr;
    WallClimbingController* climbing = nullptr;
    Grappling* rope = nullptr;
    GameObject* hand = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(GrapplingTest, TheRopeAnchorsOnlyOnTheFourKindsOfTarget) {
    struct Case {
        const char* tag;
        bool anchors;
    } cases[] = {{"Wall", true},      {"Vehicle", true},    {"Enemy", true},
                 {"Drageable", true}, {"Companion", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        const Vector3 anchor(2, 6, 15);
        TargetTagged(c.tag, anchor);
        rope->ThrowWeb();
        EXPECT_EQ(rope->IsGrappling(), c.anchors) << c.tag;
        EXPECT_EQ(line->enabled(), c.anchors) << c.tag << ": the line shows only with a rope out";
        if (c.anchors) {
            EXPECT_EQ(rope->GetGrapplePoint(), anchor) << c.tag;
            ASSERT_EQ(line->positionCount(), 2) << c.tag;
            EXPECT_EQ(line->GetPosition(0), hand->transform()->position()) << c.tag;
            EXPECT_EQ(line->GetPosition(1), anchor) << c.tag;
        } else {
            EXPECT_EQ(line->positionCount(), 0) << c.tag << ": no rope left hanging at a refused target";
        }
        rope->StopGrapple();
        EXPECT_FALSE(rope->IsGrappling());
        EXPECT_FALSE(line->enabled());
        EXPECT_EQ(line->positionCount(), 0);
        Step(1);  // past the countdown
    }
    advance->currentlyHittedTransform = nullptr;  // no target at all
    rope->ThrowWeb();
    EXPECT_FALSE(rope->IsGrappling());
}

TEST_F(GrapplingTest, TheLineFollowsTheHandAndAWallAnchorStartsTheClimb) {
    TargetTagged("Wall", Vector3(0, 8, 20));
    rope->StartGrapple();
    hub->transform()->SetPosition(Vector3(1, 2, 3));
    Step(1);
    EXPECT_EQ(line->GetPosition(0), hand->transform()->position()) << "point 0 follows the hand";
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 8, 20));
    EXPECT_FALSE(climbing->enabled()) << "the climb waits 0.15 s";
    Step(12);  // 0.2 s
    EXPECT_TRUE(climbing->enabled());
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::Climbing);
}

TEST_F(GrapplingTest, AfterATakeDownTheCountdownHoldsTheNextAnchor) {
    TargetTagged("Drageable", Vector3(0, 1, 10));
    rope->StartGrapple();
    ASSERT_TRUE(rope->IsGrappling());
    rope->StopGrapple();
    EXPECT_FLOAT_EQ(rope->grapplingCdTimer, rope->grapplingCd);
    rope->StartGrapple();
    EXPECT_FALSE(rope->IsGrappling()) << "within 0.01 s of the take-down";
    rope->StopGrapple();  // a second take-down with no rope out does not restart the countdown
    Step(1);
    EXPECT_LE(rope->grapplingCdTimer, 0.0f);
    rope->StartGrapple();
    EXPECT_TRUE(rope->IsGrappling());
}

TEST_F(GrapplingTest, AReThrowTakesTheRopeDownAndAnchorsAgainTwoFrameEndsLater) {
    TargetTagged("Drageable", Vector3(0, 1, 10));
    rope->ThrowWeb();
    ASSERT_TRUE(rope->IsGrappling());
    Step(1);
    TargetTagged("Drageable", Vector3(5, 1, 10));
    rope->ThrowWeb();
    EXPECT_FALSE(rope->IsGrappling()) << "down at once";
    EXPECT_FLOAT_EQ(rope->grapplingCdTimer, rope->grapplingCd);
    Step(1);  // first frame end: the countdown is cleared, the rope still down
    EXPECT_FALSE(rope->IsGrappling());
    EXPECT_EQ(rope->grapplingCdTimer, 0.0f);
    Step(1);  // second frame end: anchored at the new target, past the countdown
    EXPECT_TRUE(rope->IsGrappling());
    EXPECT_EQ(rope->GetGrapplePoint(), Vector3(5, 1, 10));
    EXPECT_EQ(line->GetPosition(1), Vector3(5, 1, 10));
}

TEST_F(GrapplingTest, ASecondThrowInTheSameFrameCancelsTheFirstsReAnchor) {
    TargetTagged("Drageable", Vector3(0, 1, 10));
    rope->ThrowWeb();
    Step(1);
    ASSERT_TRUE(rope->IsGrappling());
    rope->ThrowWeb();  // takes the rope down, waits for two frame ends
    rope->ThrowWeb();  // stops that wait; the rope is down and the countdown runs, so nothing anchors
    Step(4);
    EXPECT_FALSE(rope->IsGrappling());
}

TEST_F(GrapplingTest, ADraggedObjectGetsThreeSmallPushesAndAFinalOneThenTheRopeComesDown) {
    auto* crate = new GameObject("Crate");
    crate->tag = "Drageable";
    crate->transform()->SetPosition(Vector3(0, 0, 10));
    crate->AddComponent<BoxCollider>();
    auto* crateBody = crate->AddComponent<Rigidbody>();
    crateBody->useGravity = false;
    crateBody->mass = 500;  // velocity changes ignore the mass
    advance->currentlyHittedTransform = crate->transform();
    advance->dragableHittedPosition = Vector3(0, 0, 9.5f);
    rope->ThrowWeb();
    ASSERT_TRUE(rope->IsGrappling());
    const float dt = 0.02f;
    int frames = 0;
    while (advance->rigidbodyOfHittedDragable.get() == nullptr && frames < 60) {
        Step(1, dt);
        ++frames;
    }
    EXPECT_NEAR(frames * dt, 0.65f, 2 * dt) << "0.15 s, then 0.5 s after the trigger";
    ASSERT_EQ(advance->rigidbodyOfHittedDragable.get(), crateBody);
    const Vector3 toPlayer(0, 0, -1);
    const Vector3 small = toPlayer * 5.0f + Vector3(0, 2, 0);
    // A velocity change shows at once: the first push, then one at the end of that frame...
    EXPECT_LT(Vector3::Distance(crateBody->velocity(), small * 2.0f), 1e-3f);
    Step(1, dt);  // ...one at the end of the next frame...
    EXPECT_LT(Vector3::Distance(crateBody->velocity(), small * 3.0f), 1e-3f);
    Step(1, dt);  // ...and the final push at the end of the frame after that.
    const Vector3 total = small * 3.0f + toPlayer * 30.0f + Vector3(0, 5, 0);
    EXPECT_LT(Vector3::Distance(crateBody->velocity(), total), 1e-3f);
    EXPECT_TRUE(rope->IsGrappling());
    Step(8, dt);
    EXPECT_FALSE(rope->IsGrappling()) << "down 0.15 s after the final push";

    // Something to drag without a body: the rope only comes down.
    Step(1, dt);
    TargetTagged("Drageable", Vector3(3, 0, 10));
    rope->ThrowWeb();
    ASSERT_TRUE(rope->IsGrappling());
    Step(40, dt);
    EXPECT_FALSE(rope->IsGrappling());
    EXPECT_EQ(advance->rigidbodyOfHittedDragable.get(), nullptr);
}

TEST(SpringKavoTest, TheSpringSwingsBackAndSettlesFromItsStartingSpeed) {
    Spring_Kavo s;
    s.SetStrength(800);
    s.SetDamper(14);
    s.SetVelocity(15);
    s.Update(0.02f);  // at rest: only the damper acts on the speed
    EXPECT_NEAR(s.velocity, 15.0f - 15.0f * 14.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(s.Value(), 10.8f * 0.02f, 1e-5f);
    s.Update(0.02f);  // above the target: pulled back down
    EXPECT_NEAR(s.velocity, 10.8f + (-800.0f * 0.216f - 10.8f * 14.0f) * 0.02f, 1e-3f);
    EXPECT_NEAR(s.Value(), 0.216f + 4.32f * 0.02f, 1e-4f);
    float peak = 0.0f;
    for (int i = 0; i < 200; ++i) {
        s.Update(0.02f);
        peak = std::max(peak, std::fabs(s.Value()));
    }
    EXPECT_LT(std::fabs(s.Value()), 1e-3f) << "settled back at the target";
    EXPECT_LT(peak, 0.4f);
    s.Reset();
    EXPECT_EQ(s.Value(), 0.0f);
    EXPECT_EQ(s.velocity, 0.0f);
    EXPECT_EQ(s.strength, 800.0f) << "Reset keeps the settings";
}

TEST_F(GrapplingTest, TheWavyRopeRestsAtTheHandThenTravelsToTheAnchor) {
    auto* ropeObject = new GameObject("WebRope");
    ropeObject->SetActive(false);
    auto* wavyLine = ropeObject->AddComponent<LineRenderer>();
    auto* wavy = ropeObject->AddComponent<GrapplingRope_Kavo>();
    wavy->grappling = rope;
    wavy->quality = 20;
    wavy->affectCurve.keys = {{0, 1}, {1, 1}};
    ropeObject->SetActive(true);

    Step(1);
    EXPECT_EQ(wavyLine->positionCount(), 0) << "no rope out: no points";
    EXPECT_EQ(wavy->currentGrapplePosition, hand->transform()->position()) << "the end rests at the hand";

    // The rope's state alone (a rope anchored by StartGrapple would start a pull that takes it down).
    const Vector3 anchor(0, 10, 30);
    rope->grapplePoint = anchor;
    rope->grappling = true;
    const float dt = 1.0f / 60.0f;
    const Vector3 start = hand->transform()->position();
    Step(1, dt);
    ASSERT_EQ(wavyLine->positionCount(), 21);
    EXPECT_NEAR(wavy->spring.velocity, 15.0f + (0.0f - 15.0f * 14.0f) * dt, 1e-3f) << "the wave starts at 15";
    const Vector3 expectedEnd = Vector3::Lerp(start, anchor, 8.0f * dt);
    EXPECT_NEAR(Vector3::Distance(wavy->currentGrapplePosition, expectedEnd), 0.0f, 1e-3f);
    // The ends lie on the straight line (sin 0 and sin 3 pi are 0); points between are bent off it.
    EXPECT_NEAR(Vector3::Distance(wavyLine->GetPosition(0), start), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(wavyLine->GetPosition(20), wavy->currentGrapplePosition), 0.0f, 1e-3f);
    const Vector3 mid = Vector3::Lerp(start, wavy->currentGrapplePosition, 0.15f);
    EXPECT_GT(Vector3::Distance(wavyLine->GetPosition(3), mid), 1e-4f);

    Step(120, dt);  // two seconds: the end has reached the anchor and the wave has settled
    EXPECT_LT(Vector3::Distance(wavy->currentGrapplePosition, anchor), 0.01f);
    const Vector3 half = Vector3::Lerp(start, anchor, 0.5f);
    EXPECT_LT(Vector3::Distance(wavyLine->GetPosition(10), half), 0.01f);

    rope->StopGrapple();
    Step(1);
    EXPECT_EQ(wavyLine->positionCount(), 0);
    EXPECT_EQ(wavy->spring.Value(), 0.0f);
}

}  // namespace
