// Joints: each kind keeps its anchor; a two-part ragdoll stays together through a fall and through
// switching kinematic and back; limits, breaking.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class JointTest : public PhysicsTest {
protected:
    static CapsuleCollider* AddCapsule(GameObject* go, float radius, float height) {
        auto* c = go->AddComponent<CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        return c;
    }
    /// Distance between where the joint's anchor is on its body and where it is on the other side.
    static float AnchorGap(const Joint& j) {
        Vector3 a = j.transform()->TransformPoint(j.anchor);
        // With no connected body, connectedAnchor is read as a world-space point. No test here
        // assigns connectedAnchor, so this gap counts on the joint having worked it out from
        // anchor, and would measure from the wrong place otherwise.
        Vector3 b = j.connectedBody ? j.connectedBody->transform()->TransformPoint(j.connectedAnchor)
                                    : j.connectedAnchor;
        return Vector3::Distance(a, b);
    }
};

// The bobs stand 3 m apart and reach at most about 1 m from their pivots, so they cannot touch
// each other.
TEST_F(JointTest, EveryKindHoldsAPendulumAtItsAnchor) {
    struct Case {
        const char* name;
        std::function<Joint*(GameObject*)> add;
    } cases[] = {
        {"fixed", [](GameObject* go) { return go->AddComponent<FixedJoint>(); }},
        {"hinge", [](GameObject* go) { return go->AddComponent<HingeJoint>(); }},
        {"character", [](GameObject* go) { return go->AddComponent<CharacterJoint>(); }},
        {"configurable",
         [](GameObject* go) {
             auto* j = go->AddComponent<ConfigurableJoint>();
             // Only the three linear axes are locked. Rotation keeps its defaults and must stay
             // free, or the swing check at the end fails.
             j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
             return j;
         }},
    };
    std::vector<Joint*> joints;
    for (size_t i = 0; i < std::size(cases); ++i) {
        GameObject* bob = Make(cases[i].name, {static_cast<float>(i) * 3.0f, 5, 0});
        AddBox(bob, {0.3f, 1.0f, 0.3f});
        Rigidbody* rb = AddBody(bob, 3.0f);
        Joint* j = cases[i].add(bob);
        j->anchor = {0, 0.5f, 0};  // the top end, held to the world
        joints.push_back(j);
        // This step runs for the whole scene, so bobs built earlier are already swinging: the
        // first has had three steps since its push when the measuring loop starts.
        Steps(1);
        // The push lands on the bottom end, 1 m below the anchor, and has both x and z parts, so a
        // hinge about either horizontal axis is turned by it.
        rb->AddForceAtPosition({6, 0, 4}, bob->transform()->TransformPoint({0, -0.5f, 0}),
                               ForceMode::Impulse);
    }
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        for (size_t k = 0; k < joints.size(); ++k)
            ASSERT_LT(AnchorGap(*joints[k]), 0.03f) << cases[k].name << " step " << i;
    }
    // The fixed one did not swing; the others did.
    EXPECT_LT(Quaternion::Angle(joints[0]->transform()->rotation(), Quaternion::identity()), 1.0f);
    for (size_t k = 1; k < joints.size(); ++k)
        EXPECT_GT(Quaternion::Angle(joints[k]->transform()->rotation(), Quaternion::identity()), 5.0f)
            << cases[k].name;
}

TEST_F(JointTest, ARagdollStaysTogetherThroughAFallAndAKinematicRoundTrip) {
    Ground();
    // Hips with a thigh below them, the thigh a child as in a skeleton.
    GameObject* hips = Make("Hips", {0, 3, 0});
    AddCapsule(hips, 0.2f, 0.8f);
    Rigidbody* hipsBody = AddBody(hips, 10.0f);
    GameObject* thigh = Make("Thigh", {});
    thigh->transform()->SetParent(hips->transform(), false);
    thigh->transform()->SetLocalPosition({0, -0.85f, 0});
    AddCapsule(thigh, 0.15f, 0.8f);
    Rigidbody* thighBody = AddBody(thigh, 5.0f);
    auto* joint = thigh->AddComponent<CharacterJoint>();
    joint->connectedBody = hipsBody;
    // The thigh's centre starts at 3 - 0.85 = 2.15, so the anchor sits at y = 2.6, which is 0.4
    // below the hips' centre, half their capsule's height.
    joint->anchor = {0, 0.45f, 0};
    joint->axis = {0, 1, 0};
    joint->swingAxis = {1, 0, 0};
    Steps(1);
    // The pair starts upright and balanced; this spin about z tips it over.
    hipsBody->SetAngularVelocity({0, 0, 3});
    float worstGap = 0.0f, worstSwing = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        worstGap = std::max(worstGap, AnchorGap(*joint));
        // Comparing the up axes leaves out twist, since the joint's axis is the thigh's own y.
        worstSwing = std::max(worstSwing, Vector3::Angle(hips->transform()->up(), thigh->transform()->up()));
    }
    EXPECT_LT(worstGap, 0.05f);
    // The test sets no swing limit, so the bound rests on the joint's default, with 8 degrees of
    // slack.
    EXPECT_LT(worstSwing, 40.0f + 8.0f);
    EXPECT_LT(hips->transform()->position().y, 0.6f);  // it fell over onto the ground

    // Animated for a while (kinematic, moved by its transform), then let go again.
    hipsBody->SetIsKinematic(true);
    thighBody->SetIsKinematic(true);
    hips->transform()->SetPositionAndRotation({2, 2, 0}, Quaternion::identity());
    // The fall has turned the thigh relative to the hips, so its local pose is reset too;
    // otherwise the pair would be released with the anchors apart.
    thigh->transform()->SetLocalPosition({0, -0.85f, 0});
    thigh->transform()->SetLocalRotation(Quaternion::identity());
    Steps(5);
    // The thigh must follow its parent while kinematic: 2 - 0.85 = 1.15.
    EXPECT_EQ(thigh->transform()->position(), Vector3(2, 1.15f, 0));
    hipsBody->SetIsKinematic(false);
    thighBody->SetIsKinematic(false);
    // Restarted so that the second check does not carry over the worst gap of the first fall.
    worstGap = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        worstGap = std::max(worstGap, AnchorGap(*joint));
    }
    EXPECT_LT(worstGap, 0.05f);
    // Staying near x = 2 shows the pair fell from where it was placed, not from its earlier pose.
    EXPECT_NEAR(hips->transform()->position().x, 2.0f, 1.0f);
}

TEST_F(JointTest, HingeLimitsBoundTheSwing) {
    GameObject* door = Make("Door", {0.5f, 1, 0});
    AddBox(door, {1, 2, 0.1f});
    Rigidbody* rb = AddBody(door, 20.0f);
    rb->useGravity = false;
    auto* hinge = door->AddComponent<HingeJoint>();
    // The door is 1 m wide and centred at x = 0.5, so this puts the hinge on its edge at world (0,
    // 1, 0), the point checked in the loop.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits = {-30.0f, 30.0f, 0.0f};
    Steps(1);
    // Struck at the free edge, 1 m from the hinge, hard enough to drive the door into its limit.
    rb->AddForceAtPosition({0, 0, 100}, {1, 1, 0}, ForceMode::Impulse);
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        widest = std::max(widest, Mathf::Abs(hinge->angle()));
        ASSERT_LT(Vector3::Distance(door->transform()->TransformPoint(hinge->anchor), Vector3(0, 1, 0)),
                  0.04f);
    }
    // The lower bound proves the limit was really reached; the upper one allows 3 degrees past 30.
    EXPECT_GT(widest, 25.0f);
    EXPECT_LT(widest, 33.0f);
    // DeltaAngle turns a yaw such as 350 into -10, so both swing directions compare alike. This
    // checks the final pose without relying on the hinge's own angle.
    const float yaw = Mathf::DeltaAngle(0.0f, door->transform()->eulerAngles().y);
    EXPECT_LT(Mathf::Abs(yaw), 33.0f);
}

TEST_F(JointTest, AHingeMotorTurnsAtItsTargetSpeedAndLimitsChangeAtRunTime) {
    GameObject* wheel = Make("Wheel", {0, 1, 0});
    AddBox(wheel, {1, 1, 0.2f});
    Rigidbody* rb = AddBody(wheel, 5.0f);
    rb->useGravity = false;
    rb->angularDrag = 0.0f;
    // Well above the motor's 1.57 rad/s, so the cap cannot be what sets the measured speed.
    rb->maxAngularVelocity = 50.0f;
    auto* hinge = wheel->AddComponent<HingeJoint>();
    hinge->axis = {0, 0, 1};
    hinge->useMotor = true;
    hinge->motor = {90.0f, 500.0f, false};  // a quarter turn a second
    Seconds(1.0f);
    EXPECT_NEAR(rb->angularVelocity().z, 90.0f * Mathf::Deg2Rad, 0.02f);
    hinge->useMotor = false;
    hinge->useLimits = true;
    hinge->limits = {-10.0f, 10.0f, 0.0f};
    // The motor has turned the wheel about a quarter turn by now. Its leftover speed is cleared so
    // that the torque below is the only drive against the new limits.
    rb->SetAngularVelocity({0, 0, 0});
    Seconds(0.5f);
    rb->AddTorque({0, 0, 50}, ForceMode::Impulse);
    Seconds(1.0f);
    EXPECT_LT(Mathf::Abs(hinge->angle()), 12.0f);
}

class BreakListener : public Behaviour {
public:
    // Stays at -1 until a break is reported, which lets the test tell silence from a reported
    // force.
    float force = -1.0f;
    // Not an override, unlike the callbacks in EventLog: the engine finds it by the name
    // registered below, so the two must match.
    void OnJointBreak(float f) { force = f; }
};
const Registrar listenerType([] {
    Class<BreakListener, Behaviour>("BreakListener").Method("OnJointBreak", &BreakListener::OnJointBreak);
});

TEST_F(JointTest, AJointPulledHarderThanItsBreakForceBreaksAndGoes) {
    GameObject* weight = Make("Weight", {0, 5, 0});
    AddBox(weight, {0.5f, 0.5f, 0.5f});
    AddBody(weight, 10.0f);  // 98 N of weight
    auto* joint = weight->AddComponent<FixedJoint>();
    auto* listener = weight->AddComponent<BreakListener>();
    joint->breakForce = 500.0f;
    Seconds(0.5f);
    EXPECT_NEAR(weight->transform()->position().y, 5.0f, 0.01f);
    EXPECT_EQ(listener->force, -1.0f);
    // Now below the 98 N the joint carries, so the weight alone breaks it.
    joint->breakForce = 50.0f;
    Steps(2);
    // The callback carries the joint's breakForce, not the load of about 98 N that broke it.
    EXPECT_EQ(listener->force, 50.0f);
    EXPECT_EQ(weight->GetComponent<FixedJoint>(), nullptr);
    Seconds(0.5f);
    // Half a second of free fall is about 1.2 m, from 5 to roughly 3.8; a joint still holding
    // would leave it at 5.
    EXPECT_LT(weight->transform()->position().y, 4.0f);
}

}  // namespace
