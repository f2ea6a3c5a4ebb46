// The shipped sample: the humanoid controller on a rig built like the HumanoidRig template poses a run, a
// punch and a climb visibly differently, moves by root motion and fires its hit-frame event.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Skip.h"

using namespace engine;

namespace {

class PunchLog : public Behaviour {
public:
    std::vector<float> hits;
    void OnPunchHit(float damage) { hits.push_back(damage); }
};
// Registered by name so that the punch's animation event can find the method on the rig; the hits
// checked below arrive through it.
static Registrar reg([] {
    Class<PunchLog, Behaviour>("SamplePunchLog").Method("OnPunchHit", &PunchLog::OnPunchHit);
});

/// The repository's assets: the sample controller and the rig template.
class SampleHumanoid : public animation_test::AnimatorTest {
protected:
    EngineConfig Config() override { return {}; }
};

TEST_F(SampleHumanoid, StatesPoseTheRigDifferently) {
    GameObject* rig = MakeRig();
    auto* hits = rig->AddComponent<PunchLog>();
    Animator* a = Make("SampleHumanoid", rig);
    // The distance checks on the runner and the climber need this: the rig has to travel by the
    // motion in its clips.
    a->applyRootMotion = true;
    Transform* arm = a->GetBoneTransform(HumanBodyBones::RightUpperArm);
    Transform* hand = a->GetBoneTransform(HumanBodyBones::RightHand);
    Transform* leg = a->GetBoneTransform(HumanBodyBones::LeftUpperLeg);
    // Both points are taken into the rig's own space before subtracting, so the result is the
    // hand's offset from the shoulder whatever root motion has done to the rig's position and
    // heading.
    auto handFromShoulder = [&] {
        return rig->transform()->InverseTransformPoint(hand->position()) -
               rig->transform()->InverseTransformPoint(arm->position());
    };

    Step(30);
    Vector3 idle = handFromShoulder();
    EXPECT_LT(idle.y, -0.5f) << "arms hang at idle";

    a->SetFloat("Speed", 5.0f);
    // The limits start far outside the range of any angle, so the first frame sets both.
    float minLeg = 1e9f, maxLeg = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Step();
        float x = animation_test::AngleX(leg);
        minLeg = std::min(minLeg, x);
        maxLeg = std::max(maxLeg, x);
    }
    EXPECT_GT(maxLeg - minLeg, 60.0f) << "running swings the legs";
    EXPECT_GT(rig->transform()->position().z, 3.0f) << "and moves the runner forward";

    a->SetFloat("Speed", 0.0f);
    Step(30);
    // The loop below ends at the first hit, or once the current state has played five times over,
    // so a missing event fails the next assertion instead of hanging the test.
    a->SetTrigger("Punch");
    while (hits->hits.empty() && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 5.0f) Step();
    // The comparison covers the count as well as the damage: two events would fail it. The pose
    // checked next is the one of the frame in which the event arrived.
    ASSERT_EQ(hits->hits, (std::vector<float>{10.0f}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Attack"));
    Vector3 punch = handFromShoulder();
    EXPECT_GT(punch.z, 0.45f) << "the fist is out in front at the hit frame";
    Step(60);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion")) << "back to moving after the punch";

    a->SetBool("Climbing", true);
    // Taken before the climb starts, because the run and the punch may already have moved the rig.
    const float y0 = rig->transform()->position().y;
    Step(60);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Climb"));
    EXPECT_GT(handFromShoulder().y, 0.2f) << "a climber reaches up";
    EXPECT_GT(rig->transform()->position().y, y0 + 0.5f);
}

TEST_F(SampleHumanoid, RigTemplateCarriesTheSampleController) {
    if (!TypeInfo::Find("MeshRenderer")) OPENCITY_SKIP("the renderer is not linked into this program");
    auto* rig = Resources::Load<GameObject>("Rigs/HumanoidRig");
    ASSERT_NE(rig, nullptr) << log;
    // The checks run on an instance, so stepping the animator poses the copy and not the loaded
    // template.
    GameObject* copy = Object::Instantiate(rig);
    auto* a = copy->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The loop stops before LeftToes, so that bone and the ones after it in the enum are not
    // required of the rig.
    for (int b = 0; b < static_cast<int>(HumanBodyBones::LeftToes); ++b) {
        auto bone = static_cast<HumanBodyBones>(b);
        if (bone == HumanBodyBones::LeftShoulder || bone == HumanBodyBones::RightShoulder)
            continue;  // the rig has none
        EXPECT_NE(a->GetBoneTransform(bone), nullptr) << HumanBoneName(bone);
    }
    Step(10);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    // Covers the load, the instantiation and the ten frames: a binding or parameter that logs a
    // warning anywhere on the way fails here.
    EXPECT_EQ(Log::warningCount(), 0) << log;
}

}  // namespace
