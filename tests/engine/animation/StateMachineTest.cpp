// State machines: conditions, exit times, triggers, any-state transitions, cross-fades and interruption,
// Play/CrossFade, state info, state behaviours, blend trees and controller swaps.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/animation/TestComponents.h"

using namespace engine;
using animation_test::AngleX;
using animation_test::AnimatorTest;

namespace {

// One row of the condition table: a change to the parameters and the state it must lead to from
// Idle.
struct ConditionCase {
    const char* name;
    std::function<void(Animator*)> set;
    const char* expected;  ///< state after one update
};

TEST_F(AnimatorTest, EachConditionKindTakesItsTransition) {
    // The first row also fixes the defaults. With nothing set the machine stays in Idle, so "nb"
    // has to start true, or BoolIfNot would be taken at once. The row at exactly 0.5 shows that
    // the float comparison is strict.
    const ConditionCase cases[] = {
        {"nothing set", [](Animator*) {}, "Idle"},
        {"float above", [](Animator* a) { a->SetFloat("f", 0.6f); }, "FloatGreater"},
        {"float at threshold is not above", [](Animator* a) { a->SetFloat("f", 0.5f); }, "Idle"},
        {"float below", [](Animator* a) { a->SetFloat("f", -0.6f); }, "FloatLess"},
        {"int above", [](Animator* a) { a->SetInteger("i", 11); }, "IntGreater"},
        {"int below", [](Animator* a) { a->SetInteger("i", -11); }, "IntLess"},
        {"int equal", [](Animator* a) { a->SetInteger("i", 3); }, "IntEquals"},
        {"int not equal", [](Animator* a) { a->SetInteger("i", 4); }, "IntNotEqual"},
        {"bool true", [](Animator* a) { a->SetBool("b", true); }, "BoolIf"},
        {"bool false", [](Animator* a) { a->SetBool("nb", false); }, "BoolIfNot"},
        {"trigger", [](Animator* a) { a->SetTrigger("t"); }, "Triggered"},
        {"reset trigger",
         [](Animator* a) {
             // Set and reset before any update, so the state machine doesn't get to see the press.
             a->SetTrigger("t");
             a->ResetTrigger("t");
         },
         "Idle"},
    };
    for (const auto& c : cases) {
        // Each row gets a new animator, because parameters and the state reached would otherwise
        // carry over into the next row.
        Animator* a = Make("Conditions");
        c.set(a);
        Step();
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.expected)) << c.name;
        // Destroyed at once, so that animators from earlier rows are not stepped along with the
        // next one.
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesIt) {
    Animator* a = Make("Conditions");
    a->SetTrigger("t");
    Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Triggered"));
    // GetBool also reads triggers, which shows that taking the transition cleared it.
    EXPECT_FALSE(a->GetBool("t"));
    // Triggered -> Idle also tests the trigger: it must not fire again on the same press.
    Step(5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Triggered"));
    a->SetTrigger("t");
    Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Once lasts one second, since 0.7 s of play gives a normalized time of 0.7. Its exit point
// therefore lies after 0.7 and no later than 0.8, where the second step has already left it.
TEST_F(AnimatorTest, ExitTimeOfAStateThatStopsAtItsEnd) {
    Animator* a = Make("ExitTimes");
    StepLong(0.7f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Once"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    StepLong(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("After"));
}

TEST_F(AnimatorTest, ExitTimeOnALoopIsTriedOncePerLoop) {
    Animator* a = Make("ExitTimes");
    // The loop's exit point is at 0.5 and comes round again at 1.5, 2.5 and so on. The condition
    // is tested as playback crosses such a point, so a condition that turns true at 0.7 has to
    // wait for 1.5.
    a->Play("Loop");
    StepLong(0.7f);  // past the exit point of the first loop, condition false
    a->SetBool("go", true);
    StepLong(0.5f);  // 1.2: the condition holds, but the exit point is behind
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-4f);
    StepLong(0.4f);  // 1.6 passes 1.5
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Target"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
    Animator* a = Make("AnyState");
    a->SetTrigger("hit");
    // The update that takes the transition leaves Hit at time zero. Had it also advanced the state
    // by its frame, the 0.5 expected below would be off by 1/120, far more than the tolerance.
    Step();
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Hurt"));
    StepLong(0.5f);
    a->SetTrigger("hit");
    StepLong(0.5f);
    // Still the same playback (0.5 s of a 2 s loop twice), and the untaken transition left the trigger set.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(a->GetBool("hit"));

    // The trigger is still set from the refused restart. Left that way, it could pull the machine
    // back to Hit once another state is playing, and spoil the Spin checks.
    a->ResetTrigger("hit");
    a->SetTrigger("spin");
    Step();
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    StepLong(1.0f);
    a->SetTrigger("spin");
    Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4f) << "allowed to restart itself";
}

class CrossFadeTest : public AnimatorTest {
protected:
    // The rig and its Panel child are complete before the animator is made on them, so the
    // controller's image curve has its target. The final Step puts the rig in the pose of the
    // first state, A, which the tests take as their starting point.
    void SetUp() override {
        AnimatorTest::SetUp();
        GameObject* rig = MakeRig();
        auto* panel = new GameObject("Panel");
        panel->transform()->SetParent(rig->transform(), false);
        image = panel->AddComponent<animation_test::TestImage>();
        a = Make("CrossFade", rig);
        spine = a->GetBoneTransform(HumanBodyBones::Spine);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use spine
        // without a check of their own.
        ASSERT_NE(spine, nullptr);
        Step();
    }
    Animator* a = nullptr;
    Transform* spine = nullptr;
    animation_test::TestImage* image = nullptr;
};

// A holds the spine at 0 degrees and the image's alpha at 0, B holds them at 80 and 1. The fade
// lasts one second, so after 0.5 s the spine is at 40 and the alpha at 0.5.
TEST_F(CrossFadeTest, HalfwayThroughAFadeBothStatesWeighHalf) {
    EXPECT_NEAR(AngleX(spine), 0.0f, 1e-3f);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-5f);
    a->SetTrigger("go");
    // This update starts the fade but doesn't advance it; the 0.5 checked after the next step
    // leaves no room for an extra frame.
    Step();
    ASSERT_TRUE(a->IsInTransition(0));
    StepLong(0.5f);
    EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    // During a fade the source stays the current state and the destination is the next one. IsName
    // takes the bare name as well as the path that begins with the layer.
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Base Layer.B"));
    EXPECT_NEAR(AngleX(spine), 40.0f, 0.05f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(image->color.r, 1.0f) << "only the alpha channel is animated";
    StepLong(0.5f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // With no fade running there is no next state, and its info has hash 0.
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_NEAR(AngleX(spine), 80.0f, 0.05f);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-5f);
}

// The new fade goes from a frozen pose to C, which holds the spine at -40. It starts at 40, passes
// 0 halfway and ends at -40 after one second.
TEST_F(CrossFadeTest, DestinationTransitionInterruptsFromTheBlendSoFar) {
    a->SetTrigger("go");
    Step();
    StepLong(0.5f);  // spine at 40
    a->SetTrigger("far");
    Step();  // B -> C cuts in; the 40-degree blend is frozen as its source
    // B becomes the current state although its own fade was only half done, because the
    // interrupting transition leaves from B.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("C"));
    EXPECT_NEAR(AngleX(spine), 40.0f, 0.05f);
    StepLong(0.5f);
    EXPECT_NEAR(AngleX(spine), 0.0f, 0.05f);  // halfway from 40 to -40
    StepLong(0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("C"));
    EXPECT_NEAR(AngleX(spine), -40.0f, 0.05f);
}

TEST_F(CrossFadeTest, CrossFadeDurationsAreFractionsOfTheStateOrSeconds) {
    // Applied by the next update, which already advances the fade by its frame.
    a->CrossFade("B", 0.25f);  // a quarter of A's 2 s
    Step();
    // A lasts 2 s, so a quarter of it is 0.5 s.
    EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).duration, 0.5f, 1e-5f);
    a->CrossFade("B", 0.25f);  // already fading there: nothing changes
    StepLong(0.25f);
    // The fade has run for one frame and 0.25 s, about 0.267 s of 0.5 s, which puts the spine near
    // 42.7 degrees. Had the second CrossFade started the fade afresh, the angle would be smaller.
    EXPECT_NEAR(AngleX(spine), 80.0f * (0.25f + 1.0f / 60.0f) / 0.5f, 0.05f);
    StepLong(0.25f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));

    // Here the duration and the offset into C are both in seconds: a fade of 1 s, entering C at
    // 0.5 s.
    a->CrossFadeInFixedTime("C", 1.0f, 0, 0.5f);
    Step();
    EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).duration, 1.0f, 1e-5f);
    // 0.5 s into a 2 s state, plus the frame.
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f + 1.0f / 120.0f, 1e-5f);
}

TEST_F(CrossFadeTest, PlayJumpsAndKeepsAPlayingStateUnlessATimeIsGiven) {
    a->Play("B", 0, 0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A")) << "applied at the next update";
    Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // One frame is 1/60 s, which is 1/120 of a 2 s state. Unlike a transition taken on a
    // condition, a state entered by Play advances in the same update.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 120.0f, 1e-4f);
    EXPECT_NEAR(AngleX(spine), 80.0f, 0.05f);
    // With no time given, a state that is already playing goes on: the next check finds two frames
    // on top of 0.5, not one.
    a->Play("B");
    Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2.0f / 120.0f, 1e-4f);
    // An explicit time applies even to the state that is playing, so B restarts from 0.
    a->Play("Base Layer.B", -1, 0.0f);
    Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 120.0f, 1e-4f);
    // No Step comes before the check, so the call itself reports the unknown state, and the
    // repeated call adds no second message.
    a->Play("Nowhere");
    a->Play("Nowhere");
    EXPECT_EQ(Count("Animator.Play: no state"), 1) << log;
}

TEST_F(AnimatorTest, StateInfoDescribesTheState) {
    Animator* a = Make("AnyState");
    a->Play("Hit");
    StepLong(2.5f);  // 1.25 loops of a 2 s state
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hit"));
    EXPECT_TRUE(info.IsName("Base Layer.Hit"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Hit"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Hit"));
    EXPECT_EQ(info.tagHash, Animator::StringToHash("Hurt"));
    EXPECT_TRUE(info.loop);
    // The whole part counts completed loops; the time doesn't wrap to 0.25.
    EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    // The animator's speed scales the time that passes: 0.5 s at speed 2 is 1 s, half of the 2 s
    // state, so 1.25 becomes 1.75.
    a->speed = 2.0f;
    StepLong(0.5f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-4f);
}

TEST_F(AnimatorTest, FlattenedSubStateNamesAndSpeedParameters) {
    Animator* a = Make("AnyState");
    // A state from a sub-state machine keeps its dotted path. It answers to its last part and to
    // the full path with the layer in front, and the short hash is made from the last part alone.
    a->Play("Attack.Punch1");
    Step();
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Punch1"));
    EXPECT_TRUE(info.IsName("Base Layer.Attack.Punch1"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Punch1"));
    EXPECT_FALSE(info.loop);

    // Speed 0.5 times the parameter's 4 plays the state at twice its normal rate. Its reported
    // length is then 0.5 s, and 0.25 s of play brings it to 0.5. The info keeps the two factors
    // apart.
    a->Play("Scaled", 0, 0.0f);
    a->SetFloat("mult", 4.0f);  // speed 0.5 x 4
    StepLong(0.25f);
    info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, LayersOverrideByWeightWithinTheirMaskAndAdd) {
    // On the spine the base layer gives 20 degrees and Breathe adds 10. On the head Upper gives
    // 40, blended in by its weight of 0.5.
    Animator* a = Make("Layers", MakeRig());
    Transform* spine = a->GetBoneTransform(HumanBodyBones::Spine);
    Transform* head = a->GetBoneTransform(HumanBodyBones::Head);
    ASSERT_EQ(a->layerCount(), 3);
    EXPECT_EQ(a->GetLayerIndex("Breathe"), 2);
    EXPECT_EQ(a->GetLayerName(1), "Upper");
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    Step();
    EXPECT_NEAR(AngleX(spine), 30.0f, 0.05f) << "20 from the base, the mask keeps Upper off it, +10 added";
    EXPECT_NEAR(AngleX(head), 20.0f, 0.05f) << "half of Upper's 40";
    a->SetLayerWeight(1, 1.0f);
    // Half of Breathe's 10 degrees is added to the base's 20, hence 25 on the spine below. Upper
    // at full weight brings the head to 40.
    a->SetLayerWeight(2, 0.5f);
    Step();
    EXPECT_NEAR(AngleX(head), 40.0f, 0.05f);
    EXPECT_NEAR(AngleX(spine), 25.0f, 0.05f);
    a->SetLayerWeight(0, 0.0f);  // the first layer always plays in full
    Step();
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
    EXPECT_NEAR(AngleX(spine), 25.0f, 0.05f);
}

TEST_F(AnimatorTest, MirroredStatePlaysLeftForRight) {
    Animator* a = Make("Mirror", MakeRig());
    a->applyRootMotion = true;
    Transform* left = a->GetBoneTransform(HumanBodyBones::LeftUpperArm);
    Transform* right = a->GetBoneTransform(HumanBodyBones::RightUpperArm);
    Step();
    // Euler angles are read back in the range 0 to 360, so 300 is a turn of -60. Mirrored, the
    // right arm turns by +60 and the left one rests.
    EXPECT_NEAR(left->localEulerAngles().z, 300.0f, 0.05f);
    EXPECT_NEAR(right->localEulerAngles().z, 0.0f, 0.05f);
    a->Play("WaveMirrored");
    Step();
    EXPECT_NEAR(left->localEulerAngles().z, 0.0f, 0.05f);
    EXPECT_NEAR(right->localEulerAngles().z, 60.0f, 0.05f);
    EXPECT_NEAR(a->velocity().x, -1.0f, 1e-4f);
    EXPECT_NEAR(a->angularVelocity(), -30.0f, 1e-4f);
}

TEST_F(AnimatorTest, StateBehavioursSeeEnterUpdateAndExit) {
    std::vector<std::string> trace;
    // The recorder writes to this vector through a static pointer and drops an entry that repeats
    // the last one, so several updates of A alone show up as a single "a:Update".
    animation_test::TestStateRecorder::trace = &trace;
    Animator* a = Make("Behaviours");
    Step(2);
    a->SetTrigger("go");
    StepLong(0.25f);  // the fade into B starts
    StepLong(0.25f);
    StepLong(0.25f);  // and ends
    // Cleared before the vector goes out of scope, because the animator outlives this line and its
    // recorders would write through a dangling pointer.
    animation_test::TestStateRecorder::trace = nullptr;
    // B is entered before A is left: both update in turn while the fade runs, A's exit comes when
    // it ends, and B then updates alone.
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Enter", "a:Update", "b:Enter", "a:Update", "b:Update",
                                               "a:Update", "b:Update", "a:Exit", "b:Update"}));
}

TEST_F(AnimatorTest, BlendTreesWeighChildrenByParameter) {
    GameObject* rig = MakeRig();
    Animator* a = Make("Locomotion", rig);
    Transform* spine = a->GetBoneTransform(HumanBodyBones::Spine);
    a->SetFloat("Speed", 2.0f);  // halfway between walk (1) and run (3)
    Step();
    // Speed 2 lies midway between the thresholds 1 and 3, so each clip weighs (2 - 1) / (3 - 1) =
    // 0.5.
    auto clips = a->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip->name, "Walk");
    EXPECT_NEAR(clips[0].weight, 0.5f, 1e-5f);
    EXPECT_NEAR(AngleX(spine), 40.0f, 0.05f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.75f);  // the children's lengths by weight

    a->Play("Strafe");
    a->SetFloat("X", 1.0f);
    a->SetFloat("Y", 0.0f);
    Step();
    clips = a->GetCurrentAnimatorClipInfo(0);
    // The parameters sit exactly on one child's position, so that child has all the weight, and
    // children without weight are left out of the list.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name, "Right");
    // Between Right and the forward direction the weight is shared. It still has to add up to 1,
    // and Left, on the opposite side, must get none.
    a->SetFloat("X", 0.5f);
    a->SetFloat("Y", 0.5f);
    Step();
    float total = 0.0f;
    for (auto& c : a->GetCurrentAnimatorClipInfo(0)) {
        total += c.weight;
        EXPECT_NE(c.clip->name, "Left");
    }
    EXPECT_NEAR(total, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, DampedSetFloatApproachesTheTarget) {
    Animator* a = Make("Locomotion");
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        // The last two arguments are the damping time and the time passed since the previous call.
        // Thirty calls of 1/60 s make 0.5 s, five damping times, so the value comes close to 3
        // without reaching or passing it. No Step is needed.
        a->SetFloat("Speed", 3.0f, 0.1f, 1.0f / 60.0f);
        EXPECT_GE(a->GetFloat("Speed"), last);
        last = a->GetFloat("Speed");
    }
    EXPECT_GT(last, 2.5f);
    EXPECT_LT(last, 3.0f);
}

TEST_F(AnimatorTest, SwappingControllersKeepsParametersByNameAndType) {
    Animator* a = Make("Locomotion");
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("Kept", 4);
    a->SetRuntimeAnimatorController(AnimatorController::Load("Other"));
    // The values are checked before any Step, so the swap itself carries them over.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    // Kept was an integer holding 4 and is a float in the new controller. A matching name is not
    // enough, so it starts from the new default of 7.
    EXPECT_FLOAT_EQ(a->GetFloat("Kept"), 7.0f) << "another type: the new default";
    EXPECT_TRUE(a->GetBool("Fresh"));
    Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Only"));
    // Setting an unknown parameter is reported once per name, however often it is repeated;
    // reading one as the wrong type is logged as well.
    a->SetFloat("Missing", 1.0f);
    a->SetFloat("Missing", 1.0f);
    a->GetInteger("Speed");
    EXPECT_EQ(Count("no parameter \"Missing\""), 1) << log;
    EXPECT_TRUE(Logged("parameter \"Speed\" is a Float, not a Int")) << log;
}

TEST_F(AnimatorTest, DeactivationRestartsTheStateMachineUnlessKept) {
    Animator* a = Make("AnyState");
    a->SetTrigger("hit");
    Step();
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    // Read without a Step in between, so the return to the start state happens with the
    // deactivation or activation itself.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->keepAnimatorStateOnDisable = true;
    a->SetTrigger("hit");
    Step();
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

}  // namespace
