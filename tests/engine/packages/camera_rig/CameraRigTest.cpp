// Virtual cameras: priorities and blends, bodies with and without targets, extensions, brain timing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/camera_rig/CameraCollider.h"
#include "engine/packages/camera_rig/CameraOffset.h"
#include "engine/packages/camera_rig/CameraShake.h"
#include "engine/packages/camera_rig/FreeLook.h"
#include "engine/packages/camera_rig/HardLock.h"
#include "engine/packages/camera_rig/TransposerBody.h"
#include "engine/packages/camera_rig/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// Moves its object in LateUpdate (before the brain, which runs late).
class LateMover : public Behaviour {
public:
    // The step is per frame and not scaled by time, so the distance moved is simply the number of
    // frames.
    Vector3 step{1, 0, 0};
    void LateUpdate() override { transform()->SetPosition(transform()->position() + step); }
};
// A static object, so the type's registration is handed over during static initialisation, before
// a test can add the component.
static Registrar reg([] { Class<LateMover, Behaviour>("CameraRigTestLateMover"); });

class CameraRigTest : public testing_support::EngineTest {
protected:
    // Builds the real camera and its brain on one object. There is no virtual camera yet; a test
    // adds its own.
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = new GameObject("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // One second is 60 steps, so tests can count blend progress in frames.
        brain->defaultBlend = 1.0f;
    }
    // The object's transform is the virtual camera's own pose, which is what shows when no body or
    // target changes it.
    VirtualCamera* MakeVcam(const char* name, Vector3 position, int priority) {
        auto* go = new GameObject(name);
        go->transform()->SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    Transform* MakeTarget(Vector3 position) {
        auto* go = new GameObject("Target");
        go->transform()->SetPosition(position);
        return go->transform();
    }
    // Reads the real camera, so it shows the result after blending, extensions and offsets, not a
    // virtual camera's pose.
    Vector3 CameraPosition() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityWinsAndTheChangeBlends) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 5);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // There is no earlier view to blend from, so even with a one-second default blend the first
    // camera shows at once.
    EXPECT_FALSE(brain->IsBlending()) << "the first camera is a cut";
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));

    b->priority = 20;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    // The frame that notices the change shows the blend at time zero, so the 30 frames stepped
    // next end exactly halfway.
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0)) << "the blend starts from what was on screen";
    Step(30);  // half of the one-second blend at 60 frames a second
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 0.5f);
    EXPECT_LT(CameraPosition().x, 9.5f);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 0.05f) << "ease in-out is halfway at half time";
    Step(10);
    const float at40 = CameraPosition().x;
    EXPECT_GT(at40, 5.0f);
    // With the 30 and 10 frames before, this makes 61 after the blend began, one more than its 60
    // frames, so rounding in the summed frame times cannot leave it unfinished.
    Step(21);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
}

// Order of creation is order of enabling here, so B wins the first tie.
TEST_F(CameraRigTest, TiesGoToTheCameraEnabledLast) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVcam("B", {5, 0, 0}, 10);
    brain->defaultBlend = 0.0f;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching A off and on again makes it the one enabled last, without touching its priority.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0)) << "no blend time: a cut";
    a->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "a camera switched off hands over";
    b->SetEnabled(false);
    Step();
    // With both cameras out, the brain has none to follow and leaves the real camera at B's
    // position, the last one shown.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), Vector3(5, 0, 0)) << "with no virtual camera the camera stays put";
}

TEST_F(CameraRigTest, ABlendInterruptedMidwayStartsFromWhereItWas) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 5);
    VirtualCamera* c = MakeVcam("C", {0, 10, 0}, 1);
    Step();
    b->priority = 20;
    // One frame starts the blend and 30 more bring it to its middle, so the camera is between A
    // and B when C takes over.
    Step(31);
    const Vector3 mid = CameraPosition();
    c->priority = 30;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    // The new blend starts from the mixed pose on screen. Starting from B's own pose would make
    // the picture jump by about 5 m.
    EXPECT_EQ(CameraPosition(), mid);
    Step(60);
    EXPECT_EQ(CameraPosition(), Vector3(0, 10, 0));
    (void)a;
}

TEST_F(CameraRigTest, EmptyTargetsLeaveTheCameraWhereItIs) {
    VirtualCamera* v = MakeVcam("V", {1, 2, 3}, 10);
    v->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    // A body with no Follow target has nothing to place the camera by, so the object's own
    // position has to come through unchanged.
    v->gameObject()->AddComponent<TransposerBody>();
    Step(5);
    EXPECT_EQ(CameraPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::Euler(0, 45, 0));

    // LookAt only: stays put, turns toward the target.
    Transform* t = MakeTarget({1, 2, 13});
    // The target is 10 m ahead along +Z, so turning toward it undoes the 45 degree yaw set above.
    v->LookAt = t;
    Step();
    EXPECT_EQ(CameraPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), Vector3(0, 0, 1)), 0.0f, 0.01f);

    // Follow only: moves with the body, keeps its rotation.
    v->LookAt = nullptr;
    v->Follow = t;
    // Without damping the body reaches its goal in a single frame, which lets the position be
    // compared exactly.
    v->GetComponent<TransposerBody>()->xDamping = v->GetComponent<TransposerBody>()->yDamping =
        v->GetComponent<TransposerBody>()->zDamping = 0.0f;
    // Taken after the LookAt step, so it is the rotation the camera turned to, not the 45 degrees
    // it started with.
    const Quaternion before = camera->transform()->rotation();
    Step();
    EXPECT_EQ(CameraPosition(), Vector3(1, 4, 7)) << "target + (0, 2, -6)";
    EXPECT_EQ(camera->transform()->rotation(), before);

    // A target destroyed mid-game reads as empty.
    Object::Destroy(t->gameObject());
    // The frames after the destruction show that the camera holds its last position instead of
    // falling back to the origin or to the virtual camera's first pose.
    Step(2);
    EXPECT_EQ(CameraPosition(), Vector3(1, 4, 7));
}

TEST_F(CameraRigTest, TransposerLagsWithDampingAndTurnsWithTheTargetsHeading) {
    Transform* t = MakeTarget({0, 0, 0});
    VirtualCamera* v = MakeVcam("V", {0, 0, 0}, 10);
    v->Follow = t;
    v->LookAt = t;
    auto* body = v->gameObject()->AddComponent<TransposerBody>();
    body->followOffset = {0, 3, -8};
    body->xDamping = body->yDamping = body->zDamping = 0.5f;
    Step();
    // There is no earlier position to lag behind, so damping does not apply to the first frame.
    EXPECT_EQ(CameraPosition(), Vector3(0, 3, -8)) << "the first frame snaps";
    t->SetPosition({0, 0, 10});
    Step();
    // The goal has moved from z = -8 to 10 - 8 = 2, and one damped frame must land strictly
    // between the two.
    const float z1 = CameraPosition().z;
    EXPECT_GT(z1, -8.0f);
    EXPECT_LT(z1, 2.0f) << "damped: not there yet";
    Step(30);  // 0.5 s: 99% of the way
    // Damping of 0.5 covers 99% in half a second. Of the 10 m to go, about 0.1 m may be left,
    // hence the tolerance of 0.11.
    EXPECT_NEAR(CameraPosition().z, 2.0f, 0.11f);
    // The aim is taken from where the damped camera is now, not from its goal, so the target stays
    // centred while the body lags.
    EXPECT_NEAR(
        Vector3::Angle(camera->transform()->forward(), (t->position() - CameraPosition()).normalized()), 0.0f,
        0.01f);

    body->xDamping = body->yDamping = body->zDamping = 0.0f;
    t->SetRotation(Quaternion::Euler(30, 90, 0));  // pitch is ignored with world up, heading is not
    Step();
    // A heading of 90 degrees turns the offset (0, 3, -8) into (-8, 3, 0); added to the target at
    // (0, 0, 10) this gives (-8, 3, 10). Had the pitch counted, the height would not be 3.
    EXPECT_EQ(CameraPosition(), Vector3(-8, 3, 10));
    body->bindingMode = TransposerBindingMode::WorldSpace;
    Step();
    // In world space the target's rotation drops out: (0, 0, 10) + (0, 3, -8) = (0, 3, 2).
    EXPECT_EQ(CameraPosition(), Vector3(0, 3, 2));
}

TEST_F(CameraRigTest, FreeLookOrbitsOnTheAxesGivenByTheProvider) {
    float mouseX = 0.0f, mouseY = 0.0f;
    // The lambda captures the two variables by reference, so assigning to them is enough to change
    // the input of the next frame. A name it does not know reads as 0.
    CameraRig::SetAxisProvider([&](const std::string& axis) {
        if (axis == "Mouse X") return mouseX;
        if (axis == "Mouse Y") return mouseY;
        return 0.0f;
    });
    Transform* t = MakeTarget({0, 0, 0});
    VirtualCamera* v = MakeVcam("V", {0, 0, 0}, 10);
    v->Follow = t;
    auto* fl = v->gameObject()->AddComponent<FreeLook>();
    // Degrees per second at full deflection, so one second of input at 1 makes a quarter turn.
    fl->xSpeed = 90.0f;
    Step();
    EXPECT_EQ(CameraPosition(), Vector3(0, 2.5f, -3.0f)) << "behind the target on the middle rig";
    EXPECT_NEAR(
        Vector3::Angle(camera->transform()->forward(), (t->position() - CameraPosition()).normalized()), 0.0f,
        0.01f)
        << "with no LookAt it watches what it follows";
    mouseX = 1.0f;
    Step(60);
    EXPECT_NEAR(fl->xAxisValue, 90.0f, 0.5f);
    // The turn carries the camera from (0, 2.5, -3) to (-3, 2.5, 0); height and distance stay
    // those of the middle rig.
    EXPECT_NEAR(CameraPosition().x, -3.0f, 0.05f) << "a quarter turn around the target";
    mouseX = 0.0f;
    mouseY = 1.0f;
    Step(60);
    EXPECT_FLOAT_EQ(fl->yAxisValue, 1.0f) << "clamped at the top rig";
    EXPECT_NEAR(CameraPosition().y, 4.5f, 1e-4f);
    fl->invertY = true;
    // The value falls by 0.5 in 15 frames, or 2 per second. At that rate the 60 frames before
    // would have gone far past 1 without the clamp.
    Step(15);
    EXPECT_NEAR(fl->yAxisValue, 0.5f, 0.02f);
    fl->yAxisName = "Other";
    const float y = fl->yAxisValue;
    // mouseY is still 1 here; the value stands still because the provider returns 0 for the name
    // "Other".
    Step(10);
    EXPECT_FLOAT_EQ(fl->yAxisValue, y) << "axis names are configurable";

    // A camera that is not live does not listen.
    VirtualCamera* other = MakeVcam("Other", {0, 0, 0}, 1);
    other->Follow = t;
    auto* fl2 = other->gameObject()->AddComponent<FreeLook>();
    mouseX = 1.0f;
    Step(10);
    // The priority of 1 loses to V's 10. If cameras in the background took input too, the view
    // would jump to an unexpected angle when they became live.
    EXPECT_FLOAT_EQ(fl2->xAxisValue, 0.0f);
}

TEST_F(CameraRigTest, HardLockSitsOnTheTarget) {
    Transform* t = MakeTarget({4, 1, 2});
    t->SetRotation(Quaternion::Euler(0, 30, 0));
    VirtualCamera* v = MakeVcam("V", {0, 0, 0}, 10);
    v->Follow = t;
    v->gameObject()->AddComponent<HardLock>();
    Step();
    EXPECT_EQ(CameraPosition(), Vector3(4, 1, 2));
    // No LookAt is set, so the rotation comes from HardLock as well, which copies the target's
    // along with its position.
    EXPECT_EQ(camera->transform()->rotation(), t->rotation());
}

TEST_F(CameraRigTest, TheBrainRunsAfterOtherLateUpdates) {
    Transform* t = MakeTarget({0, 0, 0});
    t->gameObject()->AddComponent<LateMover>();
    VirtualCamera* v = MakeVcam("V", {0, 0, 0}, 10);
    v->Follow = t;
    v->gameObject()->AddComponent<HardLock>();
    // The target moves 1 m per frame in LateUpdate. A brain that ran before it would show the
    // previous frame's position and be 1 m behind.
    Step(3);
    EXPECT_EQ(CameraPosition(), t->position()) << "no frame of lag behind a target moved in LateUpdate";
    // Higher numbers run later; code that moves a target in LateUpdate needs a lower order than
    // this for the camera to see the move in the same frame.
    EXPECT_EQ(TypeOf<CameraBrain>().executionOrder, 1000);
}

TEST_F(CameraRigTest, ShakeMovesTheAimAndRestoresItExactly) {
    Transform* t = MakeTarget({0, 1, 10});
    VirtualCamera* v = MakeVcam("V", {0, 1, 0}, 10);
    v->LookAt = t;
    auto* shake = v->gameObject()->AddComponent<CameraShake>();
    Step();
    // The undisturbed aim, used both to measure the shake and to check that it is fully undone.
    const Quaternion steady = camera->transform()->rotation();
    EXPECT_EQ(v->lookAtPoint(), t->position());
    const Vector3 targetBefore = t->position();

    // A strength of 0.5 m for 0.25 s, or 15 frames. The loop covers 12 of them, so the shake is
    // still running after it, and the 10 frames that follow go past its end.
    shake->Shake(0.5f, 0.25f);
    float maxAngle = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Step();
        // The shake displaces the point looked at, by no more than its strength; the small extra
        // allows for rounding.
        EXPECT_LE(Vector3::Distance(v->lookAtPoint(), t->position()), 0.5f + 1e-5f);
        // Keeps the largest angle, because a single frame of the shake may happen to lie close to
        // the steady aim.
        maxAngle = std::max(maxAngle, Quaternion::Angle(camera->transform()->rotation(), steady));
    }
    EXPECT_GT(maxAngle, 0.1f) << "the view shook";
    EXPECT_TRUE(shake->isShaking());
    Step(10);
    EXPECT_FALSE(shake->isShaking());
    // Compared float by float and without a tolerance: the shake must leave no remainder, or
    // repeated shakes would make the aim drift.
    EXPECT_EQ(v->lookAtPoint().x, t->position().x);
    EXPECT_EQ(v->lookAtPoint().y, t->position().y);
    EXPECT_EQ(v->lookAtPoint().z, t->position().z);
    EXPECT_EQ(camera->transform()->rotation(), steady);
    const Vector3 targetAfter = t->position();
    // Compares the bytes, so even a change too small for a tolerant comparison would show.
    EXPECT_EQ(std::memcmp(&targetBefore, &targetAfter, sizeof(Vector3)), 0)
        << "the target itself never moved";

    // Reaches the shake component through the live virtual camera, so the caller needs no pointer
    // to it.
    CameraRig::ShakeActiveCamera(0.2f, 0.1f);
    EXPECT_TRUE(shake->isShaking());
}

TEST_F(CameraRigTest, OffsetShiftsTheViewWithoutAccumulating) {
    VirtualCamera* v = MakeVcam("V", {0, 0, 0}, 10);
    v->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    v->gameObject()->AddComponent<CameraOffset>()->offset = {0.5f, 0, 0};
    // Ten frames, because an offset added onto the previous result would have reached 5 m by then
    // instead of 0.5.
    Step(10);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, -0.5f)) << "camera-right of a camera facing +X is -Z";
    // The shift goes into the view alone. Writing it back to this transform is what would make it
    // add up from frame to frame.
    EXPECT_EQ(v->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(CameraRigTest, LensBlendsWithThePose) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
    a->fieldOfView = 40.0f;
    VirtualCamera* b = MakeVcam("B", {0, 0, 0}, 5);
    b->fieldOfView = 80.0f;
    Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    b->priority = 20;
    // One frame starts the blend and 30 more take it halfway, where the field of view is the mean
    // of 40 and 80.
    Step(31);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.5f);
    Step(40);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
}

TEST_F(CameraRigTest, DampingCovers99PercentInItsTime) {
    float covered = 0.0f;
    // Damp returns how much of the remaining distance to move in this frame. Taking about 7.4% of
    // the rest 60 times leaves 0.926^60, or roughly 1%.
    for (int i = 0; i < 60; ++i) covered += CameraRig::Damp(1.0f - covered, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(covered, 0.99f, 1e-3f);
    // A damping time of zero returns the whole distance at once, so it has to be handled without
    // dividing by the time.
    EXPECT_FLOAT_EQ(CameraRig::Damp(3.0f, 0.0f, 0.016f), 3.0f);
}

TEST_F(CameraRigTest, ColliderPullsInFrontOfAWall) {
    Transform* t = MakeTarget({0, 0, 0});
    VirtualCamera* v = MakeVcam("V", {0, 0, -10}, 10);
    v->LookAt = t;
    auto* col = v->gameObject()->AddComponent<CameraCollider>();
    col->cameraRadius = 0.25f;
    // With no damping the camera returns as soon as the view is clear, so the last check can
    // expect the exact position.
    col->dampingWhenClear = 0.0f;
    Step();
    EXPECT_FALSE(col->isOccluded());
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, -10));

    auto* wall = new GameObject("Wall");
    wall->transform()->SetPosition({0, 0, -5});
    auto* box = wall->AddComponent<BoxCollider>();
    ASSERT_NE(box, nullptr) << "the physics part is not linked in";
    box->size = {10, 10, 1};
    Step(2);
    EXPECT_TRUE(col->isOccluded());
    // The wall is 1 m thick around z = -5, and its face toward the target is at -4.5. Adding the
    // radius of 0.25 gives -4.25.
    EXPECT_NEAR(CameraPosition().z, -4.25f, 0.02f) << "in front of the wall's near face, less the radius";
    EXPECT_EQ(v->transform()->position(), Vector3(0, 0, -10)) << "the virtual camera's own pose is untouched";

    wall->SetActive(false);
    Step(2);
    EXPECT_FALSE(col->isOccluded());
    // The full distance comes back because the pull-in changed just the view and left the virtual
    // camera's own position at z = -10.
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, -10));
}

}  // namespace

TEST_F(CameraRigTest, TheLocalOffsetMovesTheCameraInItsOwnAxesWithoutAccumulating) {
    VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Step();
    brain->localOffset = Vector3(0, 0, 1);  // one metre ahead of where the rig puts the camera
    // With a yaw of 90 degrees the camera's forward axis is +X, so the local (0, 0, 1) becomes (1,
    // 0, 0). An offset that accumulated would be at x = 3 after these frames.
    Step(3);
    EXPECT_LT(Vector3::Distance(CameraPosition(), Vector3(1, 0, 0)), 1e-4f);
    // output() holds the pose before the local offset is applied, which is why the offset cannot
    // feed into the next frame.
    EXPECT_EQ(brain->output().position, Vector3(0, 0, 0)) << "the rig's own answer is unchanged";
    brain->localOffset = Vector3::zero();
    Step();
    // Clearing the offset brings the camera back in one frame, since nothing of it was stored in
    // the pose.
    EXPECT_LT(CameraPosition().magnitude(), 1e-4f);
}
