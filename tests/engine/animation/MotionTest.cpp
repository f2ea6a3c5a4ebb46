// Root motion into the transform or a body, OnAnimatorMove taking over, IK callbacks and solving, property
// curves, and animators that run in unscaled time while the game is paused.
#include <gtest/gtest.h>

#include "engine/animation/AnimationModule.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/animation/TestComponents.h"

using namespace engine;
using animation_test::AnimatorTest;

namespace {

// The clip walks forward at 2 m/s. Turned by 90 degrees, the object's forward is +X, so 60 frames
// of 1/60 s move it 2 m along x and leave z at 0.
TEST_F(AnimatorTest, RootMotionMovesTheTransform) {
    Animator* a = Make("RootMotion");
    a->applyRootMotion = true;
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
    Step(60);
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 1e-3f);
    // deltaPosition is in world space and covers the last update only: 2 / 60, about 0.033 m.
    EXPECT_NEAR(a->deltaPosition().x, 2.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(a->velocity().x, 2.0f, 1e-4f);

    a->Play("Turn");
    // One second of this state adds 90 degrees to the 90 set above. The object then faces -Z,
    // which is why the last check of this test expects a negative z.
    Step(60);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 180.0f, 0.05f);
    a->applyRootMotion = false;
    a->Play("Walk");
    Step(30);
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-3f) << "without applyRootMotion nothing moves";
    EXPECT_NEAR(a->deltaPosition().z, -2.0f / 60.0f, 1e-4f) << "the motion is still measured";
}

// When a component takes the motion, it is called once per frame and the transform stays put: 30
// calls of 2 / 60 m add up to 1 m in the taker's total. ApplyBuiltinRootMotion then applies just
// the latest delta.
TEST_F(AnimatorTest, OnAnimatorMoveTakesTheMotionInstead) {
    auto* go = new GameObject("Actor");
    auto* taker = go->AddComponent<animation_test::MoveTaker>();
    Animator* a = Make("RootMotion", go);
    a->applyRootMotion = true;
    Step(30);
    EXPECT_EQ(taker->calls, 30);
    EXPECT_NEAR(taker->total.z, 1.0f, 1e-3f);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    a->ApplyBuiltinRootMotion();  // what a taker calls to move as the animator would
    EXPECT_NEAR(go->transform()->position().z, 2.0f / 60.0f, 1e-5f);
}

TEST_F(AnimatorTest, RootMotionBecomesTheVelocityOfABody) {
    auto* go = new GameObject("Actor");
    auto* body = go->AddComponent<Rigidbody>();
    Animator* a = Make("RootMotion", go);
    a->applyRootMotion = true;
    ASSERT_NE(body, nullptr);
    Step();
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
    // With the first step this makes 60 frames, or one second, hence 2 m. The tolerance is wide
    // because the body moves in fixed steps, 0.04 m each at 0.02 s, which need not line up with
    // the frames.
    Step(59);
    // The body moves itself by that velocity, and the flat motion leaves gravity its say.
    EXPECT_NEAR(go->transform()->position().z, 2.0f, 0.1f);
    // Falling this fast is possible only if the animator leaves the vertical velocity alone when
    // it writes the horizontal one.
    EXPECT_LT(body->velocity().y, -5.0f);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-3f);

    // A kinematic body does not fall, so the height must hold while 30 frames at 2 m/s carry it 1
    // m forward.
    body->SetIsKinematic(true);
    const Vector3 before = go->transform()->position();
    Step(30);
    EXPECT_NEAR(go->transform()->position().z - before.z, 1.0f, 0.05f) << "a kinematic body is moved along";
    EXPECT_NEAR(go->transform()->position().y, before.y, 1e-3f);
}

TEST_F(AnimatorTest, AnimatePhysicsStepsWithTheFixedStep) {
    Animator* a = Make("RootMotion");
    a->applyRootMotion = true;
    a->updateMode = AnimatorUpdateMode::AnimatePhysics;
    Step(1, 0.1f);  // five fixed steps of 0.02 s
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    // The delta belongs to the last fixed step, 2 * 0.02 = 0.04 m, not to the whole frame. Five of
    // them give the 0.2 m checked next.
    EXPECT_NEAR(a->deltaPosition().z, 2.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(a->transform()->position().z, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, OnAnimatorIKIsCalledForEachIKLayer) {
    GameObject* rig = MakeRig();
    auto* ik = rig->AddComponent<animation_test::IKLog>();
    Make("IKLayers", rig);
    Step(2);
    // Two frames, and in each the layers 1 and 3 are called in rising order. Layers 0 and 2 get no
    // call.
    EXPECT_EQ(ik->layers, (std::vector<int>{1, 3, 1, 3}));
}

TEST_F(AnimatorTest, HandIKReachesItsGoal) {
    GameObject* rig = MakeRig();
    auto* ik = rig->AddComponent<animation_test::IKLog>();
    Animator* a = Make("IKLayers", rig);
    Transform* hand = a->GetBoneTransform(HumanBodyBones::RightHand);
    Transform* shoulder = a->GetBoneTransform(HumanBodyBones::RightUpperArm);
    ASSERT_NE(hand, nullptr);
    ik->reach = true;
    // The rig's arm is 0.3 + 0.25 = 0.55 m long and this goal is about 0.42 m from the shoulder,
    // so a straight arm would overshoot it.
    ik->target = shoulder->position() + Vector3(0.1f, -0.2f, 0.35f);  // in reach, needs a bent elbow
    Step();
    EXPECT_LT(Vector3::Distance(hand->position(), ik->target), 1e-3f)
        << hand->position().x << " " << hand->position().y << " " << hand->position().z;
    // Out of reach: the arm straightens toward it.
    ik->target = shoulder->position() + Vector3(0, 0, 5);
    Step();
    Vector3 toHand = (hand->position() - shoulder->position()).normalized();
    // A dot product above 0.999 allows the arm to be less than 3 degrees off the direction to the
    // goal.
    EXPECT_GT(Vector3::Dot(toHand, Vector3::forward()), 0.999f);
}

TEST_F(AnimatorTest, LookAtTurnsTheHead) {
    GameObject* rig = MakeRig();
    Animator* a = Make("IKLayers", rig);
    Transform* head = a->GetBoneTransform(HumanBodyBones::Head);
    // Equal offsets in x and z at head height ask for a pure turn of 45 degrees. Goal and weight
    // are set before the step because the head turns during the update.
    a->SetLookAtPosition(head->position() + Vector3(5, 0, 5));
    a->SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    Step();
    EXPECT_NEAR(head->eulerAngles().y, 45.0f, 0.05f);
}

class FadeTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        auto* panel = new GameObject("Panel");
        image = panel->AddComponent<animation_test::TestImage>();
        badge = new GameObject("Badge");
        badge->transform()->SetParent(panel->transform(), false);
        // Starts inactive, so finding it active later proves that the curve switched it on, and
        // finding it inactive after "Hidden" proves that the old value came back.
        badge->SetActive(false);
        a = Make("Fade", panel);
    }
    Animator* a = nullptr;
    animation_test::TestImage* image = nullptr;
    GameObject* badge = nullptr;
};

TEST_F(FadeTest, CurvesDriveColourNumbersScaleAndActiveFlag) {
    a->Play("FadeIn");
    Step(15);  // 0.25 s
    EXPECT_NEAR(image->color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(image->fill, 5.0f, 1e-3f) << "keyed in seconds";
    EXPECT_NEAR(a->transform()->localScale().x, 0.75f, 1e-4f);
    EXPECT_FALSE(badge->activeSelf());
    Step(30);  // 0.75 s
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(image->fill, 10.0f, 1e-3f);
    EXPECT_TRUE(badge->activeSelf());
    // Now 75 frames, or 1.25 s, have passed. Alpha stays at 1, where a looping clip would be back
    // at 0.25.
    Step(30);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-5f) << "held at the last key";
    // A state without the curves puts back the values from before the animator touched them.
    a->Play("Hidden");
    Step();
    EXPECT_NEAR(image->color.a, 1.0f, 1e-5f);
    EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(FadeTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
    Time::SetTimeScale(0.0f);
    a->Play("FadeIn");
    Step(30);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-5f) << "scaled time stands still";
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Half a second of unscaled time gives alpha 0.5, so the half second spent stopped is not made
    // up for after the switch.
    Step(30);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledAnimatorsAreNotUpdated) {
    Animator* a = Make("AnyState");
    AnimationModule* m = AnimationModule::instance();
    ASSERT_NE(m, nullptr);
    const int before = m->animatorCount();
    a->SetEnabled(false);
    // The count drops as soon as the animator is disabled, with no frame in between. It is
    // relative, so other animators would not matter.
    EXPECT_EQ(m->animatorCount(), before - 1);
    Step(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    // Playback was held at 0 through the ten disabled frames and moves on once the animator is
    // enabled again.
    a->SetEnabled(true);
    Step(10);
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

}  // namespace
