// Bodies: falling and resting, velocity and force semantics, kinematic switching, constraints,
// compound children, moving static colliders.
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// Drives bodies through the fixed step and compares where they end up with hand-worked motion
// formulas. A typical test makes an object, gives it a collider and a body, sets fields or applies
// forces, advances by steps or seconds, and then reads the transform or the body. The two small
// behaviours act from FixedUpdate, so that writes made inside a step are covered as well as writes
// made between steps. Several tests destroy their object at the end of each round, because the
// next round starts another in the same place.
class RigidbodyTest : public PhysicsTest {};

struct RestCase {
    const char* name;
    // Adds the collider. It runs after the scale is set and before the body is added.
    std::function<void(GameObject*)> shape;
    Vector3 scale;
    float restHeight;    ///< of the object's origin above the floor
    bool rolls = false;  ///< round across the ground: it may keep rolling
};

TEST_F(RigidbodyTest, ShapesFallUnderGravityAndComeToRestOnTheGround) {
    const RestCase cases[] = {
        {"box",
         [](GameObject* go) {
             AddBox(go, {1, 1, 1});
         },
         {1, 1, 1},
         0.5f},
        {"sphere", [](GameObject* go) { AddSphere(go, 0.5f); }, {1, 1, 1}, 0.5f, true},
        {"capsule lying along x",
         [](GameObject* go) {
             // Direction 0 is the x axis. The capsule falls on its side and rests one radius, 0.3,
             // above the floor.
             auto* c = go->AddComponent<CapsuleCollider>();
             c->radius = 0.3f;
             c->height = 2.0f;
             c->direction = 0;
         },
         {1, 1, 1},
         0.3f,
         true},
        {"box scaled x2",
         [](GameObject* go) {
             // The size is in local units: scaled by 2 the box is 2 high, and its centre rests at
             // 1.0.
             AddBox(go, {1, 1, 1});
         },
         {2, 2, 2},
         1.0f},
        {"box with a centre offset",
         [](GameObject* go) {
             // Raising the box by half its height puts the object's origin on the bottom face, so
             // the origin rests at 0.
             AddBox(go, {1, 1, 1}, {0, 0.5f, 0});
         },
         {1, 1, 1},
         0.0f},
    };
    Ground();
    std::vector<GameObject*> objects;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Places the objects 4 m apart, from x = -8 to 8. The widest shapes are 2 m across, so
        // they fall without touching each other.
        GameObject* go = Make(cases[i].name, {static_cast<float>(i) * 4.0f - 8.0f, 5.0f, 0.0f});
        go->transform()->SetLocalScale(cases[i].scale);
        cases[i].shape(go);
        AddBody(go);
        objects.push_back(go);
    }
    // Free fall first: y = 5 - g t^2 / 2 after 0.5 s.
    Seconds(0.5f);
    // The formula gives 5 - 1.23 = 3.77. Stepping updates velocity before position, so bodies fall
    // slightly further, about 0.05 m here, which the tolerance covers.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(objects[i]->transform()->position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.08f)
            << cases[i].name;
    Seconds(4.0f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* rb = objects[i]->GetComponent<Rigidbody>();
        EXPECT_NEAR(objects[i]->transform()->position().y, cases[i].restHeight, 0.03f) << cases[i].name;
        // Round shapes may still roll sideways, so only the others must have no speed at all. The
        // vertical speed below is checked for both kinds.
        if (!cases[i].rolls) {
            EXPECT_LT(rb->velocity().magnitude(), 0.05f) << cases[i].name;
        }
        EXPECT_LT(Mathf::Abs(rb->velocity().y), 0.05f) << cases[i].name;
        // The body and its transform must report the same place after a step.
        EXPECT_NEAR(rb->position().y, objects[i]->transform()->position().y, 1e-4f) << cases[i].name;
    }
}

// Writes velocity during FixedUpdate, the way game code does, and remembers what the body had.
class Pusher : public Behaviour {
public:
    Rigidbody* body = nullptr;
    Vector3 push;
    bool done = false;
    void FixedUpdate() override {
        // Writes once only. The step that follows must carry the velocity on without further
        // writes.
        if (done || !body) return;
        body->SetVelocity(push);
        done = true;
    }
};
// A namespace-scope object, constructed before main, so the class is registered by the time a test
// adds the component.
const Registrar pusherType([] { Class<Pusher, Behaviour>("Pusher"); });

TEST_F(RigidbodyTest, AVelocityWriteIsSeenByTheNextStep) {
    GameObject* go = Make("Body", {0, 0, 0});
    AddSphere(go, 0.5f);
    Rigidbody* rb = AddBody(go);
    rb->useGravity = false;
    rb->SetVelocity({3, 0, 0});
    // The getter returns the written value at once, before a step has used it.
    EXPECT_EQ(rb->velocity(), Vector3(3, 0, 0));
    Steps(1);
    // 3 m/s for one step of 0.02 s is 0.06 m.
    EXPECT_NEAR(go->transform()->position().x, 3.0f * kStep, 1e-4f);

    // From FixedUpdate the same step moves with it.
    auto* p = go->AddComponent<Pusher>();
    p->body = rb;
    p->push = {0, 0, -5};
    Steps(1);
    // x has not moved on: writing the velocity replaces the old (3, 0, 0) instead of adding to it.
    // z shows that a write from FixedUpdate moves the body in that same step.
    EXPECT_NEAR(go->transform()->position().x, 3.0f * kStep, 1e-4f);
    EXPECT_NEAR(go->transform()->position().z, -5.0f * kStep, 1e-4f);

    rb->SetAngularVelocity({0, 2, 0});
    Steps(10);
    // 2 rad/s over ten steps of 0.02 s is 0.4 rad, about 22.9 degrees.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 2.0f * 10 * kStep * Mathf::Rad2Deg, 0.5f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsDocumented) {
    // With a step of 0.02 s the four results are 0.04, 0.08, 2 and 4 m/s. Force and Impulse divide
    // by the mass; Force and Acceleration multiply by the step.
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from (4, 0, 0) on 2 kg
    } cases[] = {{ForceMode::Force, 4.0f / 2.0f * kStep},
                 {ForceMode::Acceleration, 4.0f * kStep},
                 {ForceMode::Impulse, 4.0f / 2.0f},
                 {ForceMode::VelocityChange, 4.0f}};
    for (const Case& c : cases) {
        GameObject* go = Make("Body", {0, 10, 0});
        AddBox(go, {1, 1, 1});
        Rigidbody* rb = AddBody(go, 2.0f);
        rb->useGravity = false;
        rb->angularDrag = 0.0f;
        rb->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Forces do not linger past the step they were given for.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Removed at once, since the next mode's body is created at the same point and would
        // overlap this one.
        Object::DestroyImmediate(go);
    }
}

TEST_F(RigidbodyTest, DragSetsTheTerminalVelocityOfAConstantForce) {
    GameObject* go = Make("Body", {0, 0, 0});
    AddSphere(go, 0.5f);
    Rigidbody* rb = AddBody(go, 2.0f);
    rb->useGravity = false;
    rb->drag = 0.5f;
    // 1000 steps are 20 s, ten times the 1 / drag = 2 s in which the speed closes in on its limit,
    // so what is left of the approach is negligible.
    for (int i = 0; i < 1000; ++i) {
        // A force lasts for one step, so a constant push has to be given again before each of
        // them.
        rb->AddForce({10, 0, 0});
        Steps(1);
    }
    // dv/dt = F/m - drag v  ->  v = F / (m drag)
    EXPECT_NEAR(rb->velocity().x, 10.0f / (2.0f * 0.5f), 0.2f);
}

TEST_F(RigidbodyTest, SwitchingKinematicBothWaysKeepsThePose) {
    Ground();
    GameObject* go = Make("Body", {0, 6, 0});
    go->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    AddBox(go, {1, 1, 1});
    Rigidbody* rb = AddBody(go);
    Seconds(0.4f);
    const Vector3 before = go->transform()->position();
    // Makes sure the body is really falling when it is switched, at about 6 - 0.78 = 5.2.
    // Otherwise keeping the pose would prove little.
    ASSERT_LT(before.y, 5.5f);

    rb->SetIsKinematic(true);
    EXPECT_TRUE(rb->isKinematic());
    Seconds(0.5f);
    EXPECT_EQ(go->transform()->position(), before);  // no gravity, no drift, no jump
    EXPECT_EQ(go->transform()->rotation(), Quaternion::Euler(0, 30, 0));

    // While kinematic it follows its transform; switched back it starts from there, at rest.
    go->transform()->SetPosition({2, 4, 1});
    // The moved transform is carried over to the kinematic body by the step.
    Steps(1);
    EXPECT_EQ(rb->position(), Vector3(2, 4, 1));
    go->transform()->SetPosition({3, 4, 1});
    // No step lies between the transform write and the switch, so the switch itself has to pick up
    // the new place.
    rb->SetIsKinematic(false);
    EXPECT_EQ(rb->position(), Vector3(3, 4, 1));
    Steps(1);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-3f);
    // One step from rest falls g * dt^2, about 0.004 m. Had the 3.9 m/s from before the switch
    // survived, the body would be nearly 0.08 m lower still, far outside the tolerance.
    EXPECT_NEAR(go->transform()->position().y, 4.0f - 9.81f * kStep * kStep, 1e-3f);
    Seconds(3.0f);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodiesAndMovesItsTransformAfterTheStep) {
    Ground();
    GameObject* pusher = Make("Pusher", {-3, 0.5f, 0});
    AddBox(pusher, {1, 1, 1});
    Rigidbody* k = AddBody(pusher);
    k->SetIsKinematic(true);
    GameObject* crate = Make("Crate", {0, 0.5f, 0});
    AddBox(crate, {1, 1, 1});
    AddBody(crate);
    Seconds(0.5f);
    // The pusher advances 0.05 m a step. Its front face starts at -2.5 and the crate's near face
    // is at -0.5, so they meet after some 40 steps. At the end the front face is at 2.5, and a
    // crate pushed ahead of it has its centre near 3.
    for (int i = 1; i <= 100; ++i) {
        k->MovePosition({-3.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f});
        // MovePosition only sets a target: until the step runs, the transform still shows the
        // previous one.
        EXPECT_NEAR(pusher->transform()->position().x, -3.0f + 0.05f * static_cast<float>(i - 1), 1e-4f);
        Steps(1);
        EXPECT_NEAR(pusher->transform()->position().x, -3.0f + 0.05f * static_cast<float>(i), 1e-4f);
    }
    // The pusher went to x = 2; the crate is ahead of it.
    EXPECT_GT(crate->transform()->position().x, 2.4f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
    GameObject* go = Make("Body", {0, 10, 0});
    AddBox(go, {1, 1, 1});
    Rigidbody* rb = AddBody(go);
    // The flags combine. y and z stay free, so the body still falls and slides along z while the x
    // part of the impulse and the whole torque are swallowed.
    rb->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    rb->AddForce({50, 0, 20}, ForceMode::Impulse);
    rb->AddTorque({5, 5, 5}, ForceMode::Impulse);
    Seconds(0.5f);
    const Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    // On 1 kg the impulse gives 20 m/s along z, about 10 m in half a second; 5 leaves a wide
    // margin.
    EXPECT_GT(p.z, 5.0f);
    EXPECT_LT(p.y, 9.0f);
    EXPECT_EQ(go->transform()->rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheirBodyAsOneCompound) {
    Ground();
    // A dumbbell: the body's object has no collider, its two children have one each.
    GameObject* bell = Make("Dumbbell", {0, 3, 0});
    // The body comes first, while there is nothing to collide with; the spheres join it when they
    // are added to the children.
    Rigidbody* rb = AddBody(bell, 2.0f);
    GameObject* left = Make("Left", {});
    GameObject* right = Make("Right", {});
    left->transform()->SetParent(bell->transform(), false);
    right->transform()->SetParent(bell->transform(), false);
    left->transform()->SetLocalPosition({-1, 0, 0});
    right->transform()->SetLocalPosition({1, 0, 0});
    SphereCollider* ls = AddSphere(left, 0.4f);
    SphereCollider* rs = AddSphere(right, 0.4f);
    // The link from collider to body is there at once, before a step.
    EXPECT_EQ(ls->attachedRigidbody(), rb);
    // Two equal spheres at x = -1 and 1 balance at the body's origin.
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, 0, 0));
    Seconds(3.0f);
    // Resting on both spheres, level, the children carried along.
    EXPECT_NEAR(bell->transform()->position().y, 0.4f, 0.03f);
    EXPECT_NEAR(left->transform()->position().y, 0.4f, 0.03f);
    EXPECT_NEAR(right->transform()->position().y, 0.4f, 0.03f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, rs);
    EXPECT_EQ(hit.rigidbody, rb);
    // The record names the sphere that was struck, but its transform is that of the body's object
    // and not of the child.
    EXPECT_EQ(hit.transform, bell->transform());

    // Without its body the pieces are static where they are: they stop falling.
    Object::DestroyImmediate(rb);
    EXPECT_EQ(ls->attachedRigidbody(), nullptr);
    // Detached, the sphere can be placed in world space on its own, apart from the old parent.
    left->transform()->SetParent(nullptr);
    left->transform()->SetPosition({-1, 3, 0});
    Steps(2);
    ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, ls);
    // The sphere's centre is at y = 3 and its radius 0.4, so its top is at 3.4 if it stayed where
    // it was put.
    EXPECT_NEAR(hit.point.y, 3.4f, 0.01f);
}

TEST_F(RigidbodyTest, AColliderAddedLaterJoinsTheBodyAndOffsetsTheCentreOfMass) {
    GameObject* go = Make("Body", {0, 10, 0});
    Rigidbody* rb = AddBody(go);
    rb->useGravity = false;
    AddBox(go, {1, 1, 1});
    // The step lets the body take up the collider before the centre of mass is read.
    Steps(1);
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, 0, 0));
    GameObject* tail = Make("Tail", {});
    tail->transform()->SetParent(go->transform(), false);
    tail->transform()->SetLocalPosition({3, 0, 0});
    AddBox(tail, {1, 1, 1});
    Steps(1);
    // Two equal boxes centred at x = 0 and x = 3 average to 1.5.
    EXPECT_NEAR(rb->centerOfMass().x, 1.5f, 1e-3f);
    // A push through the centre of mass does not turn it.
    rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass(), ForceMode::Impulse);
    Steps(10);
    EXPECT_LT(rb->angularVelocity().magnitude(), 1e-4f);
    // An explicit centre replaces the one worked out from the shapes and is readable immediately.
    rb->SetCenterOfMass({0, 0, 0});
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, 0, 0));
    rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass(), ForceMode::Impulse);
    Steps(1);
    EXPECT_LT(rb->angularVelocity().magnitude(), 1e-4f);
    // Both pushes went along z, so x shows whether changing the centre of mass shifted the object
    // itself.
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingOrScalingAStaticColliderMovesItsShape) {
    GameObject* wall = Make("Wall", {5, 0, 0});
    BoxCollider* box = AddBox(wall, {1, 4, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    // The wall is 1 m thick and centred at x = 5, so its near face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    wall->transform()->SetPosition({8, 0, 0});
    // A written transform reaches the collider in the step.
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

    wall->transform()->SetLocalScale({4, 1, 1});
    // Brings pending transform changes into the physics world without advancing time. Scaled by 4
    // along x, the wall spans 6 to 10, which gives the distance of 6.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

    // A field change reshapes it: now it spans y 0.75 .. 1.25 and the ray passes under it.
    box->size = {1, 0.5f, 4};
    // These are plain fields, so nothing tells the physics world at the time of writing; the
    // following step takes them up.
    box->center = {0, 1, 0};
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(box->bounds().min().y, 0.75f, 1e-4f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsWhatDiscreteStepsWouldTunnelThrough) {
    GameObject* wall = Make("Wall", {5, 0, 0});
    // The wall spans x 4.95 to 5.05. A shot that moves 6 m a step is at 0, then at 6, and at
    // neither point touches it.
    AddBox(wall, {0.1f, 4, 4});
    const CollisionDetectionMode modes[] = {CollisionDetectionMode::Discrete,
                                            CollisionDetectionMode::Continuous};
    // Filled in the order of modes: index 0 is the discrete shot, index 1 the continuous one.
    float endX[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* shot = Make("Shot", {0, 0, 0});
        AddSphere(shot, 0.05f);
        Rigidbody* rb = AddBody(shot, 0.01f);
        rb->useGravity = false;
        rb->collisionDetectionMode = modes[i];
        rb->SetVelocity({300, 0, 0});  // 6 m per step
        Steps(3);
        endX[i] = shot->transform()->position().x;
        // The first shot must be gone before the second starts from the same point.
        Object::DestroyImmediate(shot);
    }
    EXPECT_GT(endX[0], 6.0f) << "discrete steps jump the wall";
    EXPECT_LT(endX[1], 5.0f) << "swept steps stop at it";
}

TEST_F(RigidbodyTest, ABodyAtRestSleepsAndAForceWakesIt) {
    Ground();
    GameObject* go = Make("Body", {0, 0.5f, 0});
    // Centred at 0.5 with a height of 1, the box starts in contact with the floor, so there is no
    // fall to wait out.
    AddBox(go, {1, 1, 1});
    Rigidbody* rb = AddBody(go);
    Seconds(4.0f);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    // Read before a step: the call that applies the impulse has to do the waking itself.
    EXPECT_FALSE(rb->IsSleeping());
    Steps(5);
    EXPECT_GT(go->transform()->position().y, 1.0f);
    // The body is in the air and moving here, so this shows that Sleep works on request and not
    // only for a body at rest.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

// Pushes every step that hold a body where it is (a car's springs and bars) must not keep it from
// falling asleep; each one that is not zero wakes it again.
class SteadyPush : public Behaviour {
public:
    Rigidbody* body = nullptr;
    Vector3 force;
    // Stays true once set. The push that follows may wake the body, so a look after the step could
    // miss that it had slept.
    bool sawItAsleep = false;
    void FixedUpdate() override {
        if (!body) return;
        // Has to come before AddForce, which wakes a sleeping body when the force is not zero.
        sawItAsleep = sawItAsleep || body->IsSleeping();
        body->AddForce(force);
    }
};
const Registrar steadyPushType([] { Class<SteadyPush, Behaviour>("SteadyPush"); });

TEST_F(RigidbodyTest, PushesThatHoldABodyStillLetItSleepAndOnlyARealPushWakesIt) {
    Ground();
    GameObject* go = Make("Body", {0, 0.5f, 0});
    AddBox(go, {1, 1, 1});
    Rigidbody* rb = AddBody(go);
    auto* push = go->AddComponent<SteadyPush>();
    push->body = rb;
    push->force = {0, -0.01f, 0};  // pressed into the ground: it cannot move
    Seconds(4.0f);
    EXPECT_TRUE(push->sawItAsleep) << "a push each step kept a still body awake";
    push->force = Vector3::zero();
    Seconds(3.0f);
    EXPECT_TRUE(rb->IsSleeping()) << "a zero push changes nothing and wakes nothing";
    // Stops the component, so the calls below are the only ones that act on the body.
    push->body = nullptr;
    // Zero torque and zero force at a point must behave as the zero force from the component did
    // and leave the body asleep.
    rb->AddTorque(Vector3::zero());
    rb->AddForceAtPosition(Vector3::zero(), go->transform()->position());
    EXPECT_TRUE(rb->IsSleeping());
    // In the default mode 500 N over one 0.02 s step gives 1 kg a speed of 10 m/s, enough to lift
    // it off the floor.
    rb->AddForce({0, 500, 0});
    EXPECT_FALSE(rb->IsSleeping());
    Steps(10);
    EXPECT_GT(go->transform()->position().y, 0.5f) << "the push that woke it moved it";
}

TEST_F(RigidbodyTest, ExplosionsPushAwayAndFallOffWithDistance) {
    GameObject* near = Make("Near", {2, 0, 0});
    AddSphere(near, 0.5f);
    Rigidbody* a = AddBody(near);
    GameObject* far = Make("Far", {-4, 0, 0});
    AddSphere(far, 0.5f);
    Rigidbody* b = AddBody(far);
    // The sphere's nearest surface point is 9 - 0.5 = 8.5 m from the blast, just outside its 8 m
    // radius, so it must receive nothing at all.
    GameObject* out = Make("Out", {0, 0, 9});
    AddSphere(out, 0.5f);
    Rigidbody* c = AddBody(out);
    // Without gravity the blast is the only source of speed, so the body out of range can be
    // expected to have none.
    for (Rigidbody* r : {a, b, c}) r->useGravity = false;
    for (Rigidbody* r : {a, b, c}) r->AddExplosionForce(100.0f, {0, 0, 0}, 8.0f, 0.0f, ForceMode::Impulse);
    Steps(1);
    EXPECT_GT(a->velocity().x, 0.0f);
    EXPECT_LT(b->velocity().x, 0.0f);
    // Strength falls off linearly with distance to the surface: 1 - 1.5 / 8 = 0.81 for the near
    // body against 1 - 3.5 / 8 = 0.56 for the far one.
    EXPECT_GT(a->velocity().magnitude(), b->velocity().magnitude());
    EXPECT_EQ(c->velocity(), Vector3());
    // Nearest surface points: 1.5 m and 3.5 m from the centre of an 8 m blast.
    EXPECT_NEAR(a->velocity().magnitude(), 100.0f * (1.0f - 1.5f / 8.0f), 1.0f);
}

TEST_F(RigidbodyTest, ASceneFileBuildsMeshesHullsMaterialsAndTriggers) {
    ASSERT_TRUE(SceneManager::LoadScene("PhysicsScene"));
    Steps(1);
    GameObject* wedge = GameObject::Find("Wedge");
    GameObject* ball = GameObject::Find("Ball");
    // The pointers are used without further checks, so the test has to stop here if the scene
    // lacks either object.
    ASSERT_TRUE(wedge && ball);
    EXPECT_EQ(ball->layer, kPlayer);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezeRotation);
    auto* mat = ball->GetComponent<SphereCollider>()->material.get();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->bounciness, 1.0f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 5, 5}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Floor");
    // The two rays differ only in the sign of z and must land on different triangles, which shows
    // that the index follows the place that was hit.
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_TRUE(Physics::Raycast({5, 5, -5}, Vector3::down(), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    // Triangle meshes have a front only.
    EXPECT_FALSE(Physics::Raycast({5, -5, 5}, Vector3::up(), hit, 100.0f, Physics::AllLayers));

    // The convex wedge lands on the mesh floor and stays there; the rubber ball keeps bouncing.
    float highestBounce = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        // The first steps are skipped so that the height of the initial drop does not pass for a
        // bounce. The maximum covers the rest of the 200 steps, which make 4 s in all.
        if (i > 60) highestBounce = std::max(highestBounce, ball->transform()->position().y);
    }
    EXPECT_NEAR(wedge->transform()->position().y, 0.0f, 0.05f);
    EXPECT_GT(highestBounce, 1.5f);
}

TEST_F(RigidbodyTest, FrictionOfMaterialsDecidesHowFarABoxSlides) {
    BoxCollider* ground = Ground()->GetComponent<BoxCollider>();
    ground->material = Resources::Load<PhysicMaterial>("Ice");
    // Slides one box at 5 m/s over the floor as it is at the time of the call and returns how far
    // it got.
    auto slide = [&](const char* material) {
        GameObject* go = Make(material, {0, 0.5f, 0});
        BoxCollider* b = AddBox(go, {1, 1, 1});
        if (*material) b->material = Resources::Load<PhysicMaterial>(material);
        Rigidbody* rb = AddBody(go);
        // Lets the box settle on the floor, so that it slides in full contact from the moment it
        // gets its speed.
        Steps(10);
        rb->SetVelocity({5, 0, 0});
        // Long enough for the box to stop where there is friction: 5 / (0.6 * 9.81) = 0.85 s.
        // Without friction it covers nearly 10 m.
        Seconds(2.0f);
        // Read before the object is destroyed on the next line.
        float x = go->transform()->position().x;
        Object::DestroyImmediate(go);
        return x;
    };
    // The ice's Minimum rule beats the others' Average: on an ice floor everything slides freely.
    EXPECT_GT(slide("Rubber"), 9.5f);
    EXPECT_GT(slide(""), 9.5f);
    // Takes the ice away, so the floor falls back to the default friction. No box is on it at this
    // point, so no contact made with the ice carries over.
    ground->material = nullptr;
    const float rubber = slide("Rubber");
    const float plain = slide("");
    // v^2 / (2 mu g): 5^2 / (2 * 0.75 * 9.81) = 1.7 m for rubber on the default; 2.12 m for 0.6.
    EXPECT_NEAR(rubber, 25.0f / (2.0f * 0.75f * 9.81f), 0.35f);
    EXPECT_NEAR(plain, 25.0f / (2.0f * 0.6f * 9.81f), 0.35f);
}

}  // namespace
