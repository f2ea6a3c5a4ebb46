// Collision and trigger callbacks: order, who receives them, what they carry, and what happens when
// callbacks deactivate or destroy things; the layer collision matrix.
#include "engine/core/LayerMask.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class ContactTest : public PhysicsTest {
protected:
    /// A trigger zone 2 m wide centred at (0, 0, 0).
    GameObject* Zone() {
        GameObject* z = Make("Zone", {0, 0, 0});
        AddBox(z, {2, 2, 2})->SetIsTrigger(true);
        return z;
    }
    /// A weightless ball at `x` moving along +x at `speed`.
    GameObject* Ball(const std::string& name, float x, float speed) {
        GameObject* b = Make(name, {x, 0, 0});
        AddSphere(b, 0.25f);
        Rigidbody* rb = AddBody(b);
        rb->useGravity = false;
        rb->SetVelocity({speed, 0, 0});
        return b;
    }
};

TEST_F(ContactTest, ATriggerReportsEnterStayExitInOrderToBothSides) {
    EventLog* zone = Log(Zone());
    GameObject* ball = Ball("Ball", -3, 5);
    EventLog* self = Log(ball);
    Seconds(1.5f);
    EXPECT_EQ(zone->Folded(),
              (std::vector<std::string>{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
    EXPECT_EQ(self->Folded(),
              (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone"}));
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
    EXPECT_EQ(zone->Count("TriggerExit"), 1);
    // 2.5 m of overlap at 5 m/s: about 0.5 s of steps inside.
    EXPECT_NEAR(zone->Count("TriggerStay"), 25, 3);
    EXPECT_EQ(zone->Count("CollisionEnter"), 0);
    // It passed straight through.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().x, 5.0f, 1e-4f);
}

TEST_F(ContactTest, ACollisionTellsEachSideAboutTheOther) {
    GameObject* ground = Ground();
    EventLog* floor = Log(ground);
    GameObject* ball = Make("Ball", {0, 2, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    EventLog* self = Log(ball);
    Seconds(1.0f);
    ASSERT_GE(self->Count("CollisionEnter"), 1);
    const Seen& hit = self->seen.front();
    EXPECT_EQ(hit.what, "CollisionEnter");
    EXPECT_EQ(hit.other, "Ground");
    EXPECT_EQ(hit.collision.rigidbody, nullptr);
    EXPECT_EQ(hit.collision.gameObject, ground);
    ASSERT_GE(hit.collision.contactCount(), 1);
    EXPECT_NEAR(hit.collision.GetContact(0).normal.y, 1.0f, 1e-3f);  // out of the ground, toward the ball
    EXPECT_NEAR(hit.collision.GetContact(0).point.y, 0.0f, 0.05f);
    // Fell 1.5 m: about 5.4 m/s; the ground comes up at it at that speed, relative to the ball.
    EXPECT_NEAR(hit.collision.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);
    EXPECT_GT(hit.collision.impulse.y, 0.0f);

    const Seen& seenByGround = floor->seen.front();
    EXPECT_EQ(seenByGround.what, "CollisionEnter");
    EXPECT_EQ(seenByGround.other, "Ball");
    EXPECT_EQ(seenByGround.collision.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(seenByGround.collision.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_LT(seenByGround.collision.relativeVelocity.y, 0.0f);
    EXPECT_GE(self->Count("CollisionStay"), 1);

    // Lifted off: one exit each.
    ball->GetComponent<Rigidbody>()->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(self->Count("CollisionExit"), 1);
    EXPECT_EQ(floor->Count("CollisionExit"), 1);
    EXPECT_EQ(self->seen.back().collision.contactCount(), 0);
}

TEST_F(ContactTest, ChildCollidersReportToTheirObjectAndToTheBodys) {
    GameObject* ground = Ground();
    EventLog* floor = Log(ground);
    GameObject* car = Make("Car", {0, 2, 0});
    AddBody(car);
    EventLog* body = Log(car);
    GameObject* bumper = Make("Bumper", {});
    bumper->transform()->SetParent(car->transform(), false);
    AddBox(bumper, {2, 0.5f, 1});
    EventLog* part = Log(bumper);
    Seconds(1.0f);
    ASSERT_GE(part->Count("CollisionEnter"), 1);
    EXPECT_EQ(body->Count("CollisionEnter"), part->Count("CollisionEnter"));
    EXPECT_EQ(body->seen.front().other, "Ground");
    // The ground sees the collider that hit it, and the body's object as the object.
    const Seen& s = floor->seen.front();
    EXPECT_EQ(s.other, "Bumper");
    EXPECT_EQ(s.collision.gameObject, car);
    EXPECT_EQ(s.collision.transform, car->transform());
}

TEST_F(ContactTest, AColliderLeavingATriggerByDisableOrDeactivationGetsItsExit) {
    EventLog* zone = Log(Zone());
    GameObject* ball = Ball("Ball", 0, 0);
    EventLog* self = Log(ball);
    Collider* c = ball->GetComponent<Collider>();
    Steps(3);
    ASSERT_EQ(zone->Count("TriggerEnter"), 1);

    // Disabled: both sides hear it at once (the ball's object is still active).
    c->SetEnabled(false);
    EXPECT_EQ(zone->Count("TriggerExit"), 1);
    EXPECT_EQ(self->Count("TriggerExit"), 1);
    Steps(3);
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);

    c->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zone->Count("TriggerEnter"), 2);

    // Deactivated: the zone hears it; the ball's behaviours are asleep with their object.
    ball->SetActive(false);
    EXPECT_EQ(zone->Count("TriggerExit"), 2);
    EXPECT_EQ(self->Count("TriggerExit"), 1);
    EXPECT_EQ(zone->seen.back().other, "Ball");
    Steps(3);
    EXPECT_EQ(zone->Count("TriggerEnter"), 2);

    // Destroyed inside: the zone hears that too, at the end of the frame that destroyed it.
    ball->SetActive(true);
    Steps(1);
    EXPECT_EQ(zone->Count("TriggerEnter"), 3);
    Object::Destroy(ball);
    Steps(1);
    EXPECT_EQ(zone->Count("TriggerExit"), 3);
    Steps(3);
    EXPECT_EQ(zone->Count("TriggerExit"), 3);
    EXPECT_EQ(zone->Count("TriggerEnter"), 3);
}

TEST_F(ContactTest, CallbacksMayDeactivateOrDestroyWhatLaterCallbacksOfTheStepConcern) {
    GameObject* zoneObject = Zone();
    EventLog* zone = Log(zoneObject);
    // Three balls reach the zone in the same step.
    GameObject* a = Ball("A", -1.6f, 3);
    GameObject* b = Ball("B", -1.6f, 3);
    GameObject* c = Ball("C", -1.6f, 3);
    b->transform()->SetPosition({-1.6f, 0, 0.6f});
    c->transform()->SetPosition({-1.6f, 0, -0.6f});
    // The balls' own logs may be destroyed with them: they count into the test.
    int entered = 0, exited = 0;
    for (GameObject* g : {a, b, c})
        Log(g)->react = [&](const std::string& what, Collider*) {
            entered += what == "TriggerEnter";
            exited += what == "TriggerExit";
        };
    // Whoever enters first takes the other two with it: one deactivated, one destroyed.
    int harmed = 0;
    zone->react = [&](const std::string& what, Collider* other) {
        if (what != "TriggerEnter" || harmed > 0) return;
        ++harmed;
        std::vector<GameObject*> rest;
        for (GameObject* g : {a, b, c})
            if (g != other->gameObject()) rest.push_back(g);
        rest[0]->SetActive(false);
        Object::Destroy(rest[1]);
        Object::Destroy(zoneObject->GetComponent<Collider>()->gameObject(), 0.5f);
    };
    Steps(8);
    ASSERT_EQ(harmed, 1);
    // The first one entered, and so did the one destroyed (it lives until the frame ends); the
    // deactivated one never heard of the zone, and the zone never heard of it.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(zone->Count("TriggerEnter"), 2);
    EXPECT_EQ(zone->Count("TriggerExit"), 1);  // the destroyed one, at the end of its frame
    Seconds(1.0f);
    EXPECT_EQ(GameObject::Find("Zone"), nullptr);
}

TEST_F(ContactTest, ATriggerRidingAMovingBodyMeetsStaticColliders) {
    // A kinematic cart with a sensor below it passes a static post: trigger callbacks on the sensor,
    // the cart's object and the post; no collision (nothing dynamic is involved).
    GameObject* post = Make("Post", {3, 0, 0});
    AddBox(post, {0.5f, 2, 0.5f});
    EventLog* postLog = Log(post);
    GameObject* cart = Make("Cart", {-3, 0, 0});
    Rigidbody* rb = AddBody(cart);
    rb->SetIsKinematic(true);
    EventLog* cartLog = Log(cart);
    GameObject* sensor = Make("Sensor", {});
    sensor->transform()->SetParent(cart->transform(), false);
    AddBox(sensor, {1, 1, 1})->SetIsTrigger(true);
    EventLog* sensorLog = Log(sensor);
    for (int i = 1; i <= 100; ++i) {
        rb->MovePosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_EQ(sensorLog->Folded(),
              (std::vector<std::string>{"TriggerEnter Post", "TriggerStay Post", "TriggerExit Post"}));
    EXPECT_EQ(cartLog->Folded(), sensorLog->Folded());
    EXPECT_EQ(postLog->Folded(),
              (std::vector<std::string>{"TriggerEnter Sensor", "TriggerStay Sensor", "TriggerExit Sensor"}));
    EXPECT_EQ(postLog->Count("CollisionEnter"), 0);
    EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), rb);
}

TEST_F(ContactTest, SwitchingATriggerToSolidAtRunTime) {
    Ground();
    GameObject* lid = Make("Lid", {0, 1, 0});
    BoxCollider* box = AddBox(lid, {4, 0.2f, 4});
    box->SetIsTrigger(true);
    EventLog* events = Log(lid);
    GameObject* ball = Make("Ball", {0, 3, 0});
    AddSphere(ball, 0.3f);
    AddBody(ball);
    Seconds(2.0f);
    EXPECT_EQ(events->Count("TriggerEnter"), 1);
    EXPECT_EQ(events->Count("TriggerExit"), 1);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.03f);  // fell through to the ground

    box->SetIsTrigger(false);
    ball->GetComponent<Rigidbody>()->SetPosition({0, 3, 0});
    Seconds(2.0f);
    EXPECT_NEAR(ball->transform()->position().y, 1.1f + 0.3f, 0.03f);  // now it holds
    EXPECT_GE(events->Count("CollisionEnter"), 1);
}

TEST_F(ContactTest, TheLayerCollisionMatrixDecidesWhoTouches) {
    // The matrix as the project settings give it: Player and Debris pass through each other.
    ProjectSettings::Get().collisionMatrix[kPlayer] &= ~(1u << kDebris);
    ProjectSettings::Get().collisionMatrix[kDebris] &= ~(1u << kPlayer);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPlayer, kDebris));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kPlayer, kEnemy));
    Ground(kPlayer);
    struct Case {
        const char* name;
        int layer;
        float restY;  // 0.5 resting on the floor; below it when it falls through
    } cases[] = {{"default", 0, 0.5f}, {"debris", kDebris, -100}, {"enemy", kEnemy, 0.5f}};
    std::vector<GameObject*> boxes;
    for (size_t i = 0; i < std::size(cases); ++i) {
        GameObject* go = Make(cases[i].name, {static_cast<float>(i) * 3.0f, 2, 0}, cases[i].layer);
        AddBox(go, {1, 1, 1});
        AddBody(go);
        boxes.push_back(go);
    }
    Seconds(2.0f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        float y = boxes[i]->transform()->position().y;
        if (cases[i].restY > 0)
            EXPECT_NEAR(y, cases[i].restY, 0.03f) << cases[i].name;
        else
            EXPECT_LT(y, -1.0f) << cases[i].name;
    }

    // Changed at run time: the enemy box drops through; a layer change lets the debris box stand.
    Physics::IgnoreLayerCollision(kPlayer, kEnemy);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kEnemy, kPlayer));
    GameObject* debris = boxes[1];
    debris->GetComponent<Rigidbody>()->SetPosition({3, 2, 0});
    debris->GetComponent<Rigidbody>()->SetVelocity({});
    debris->layer = 0;
    Seconds(2.0f);
    EXPECT_LT(boxes[2]->transform()->position().y, -1.0f);
    EXPECT_NEAR(debris->transform()->position().y, 0.5f, 0.03f);
    Physics::IgnoreLayerCollision(kPlayer, kEnemy, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kEnemy, kPlayer));
}

TEST_F(ContactTest, AListenerAddedDuringAContactStillGetsItsEnterThenStays) {
    // Nobody on either side has a collision callback: no contact records are built for the pair...
    Ground();
    GameObject* box = Make("Box", {0, 0.5f, 0});
    AddBox(box, {1, 1, 1});
    AddBody(box)->sleepThreshold = 0.0f;
    Seconds(0.5f);
    // ...yet a listener that arrives while it rests on the floor hears about the contact at once.
    EventLog* late = Log(box);
    Steps(3);
    EXPECT_EQ(late->Folded(), (std::vector<std::string>{"CollisionEnter Ground", "CollisionStay Ground"}));
    ASSERT_FALSE(late->seen.empty());
    EXPECT_FALSE(late->seen.front().collision.contacts.empty());
    box->GetComponent<Rigidbody>()->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(late->Count("CollisionExit"), 1);
}

TEST_F(ContactTest, IgnoreCollisionLetsTwoCollidersPass) {
    Ground();
    GameObject* shelf = Make("Shelf", {0, 1, 0});
    Collider* s = AddBox(shelf, {2, 0.2f, 2});
    GameObject* box = Make("Box", {0, 3, 0});
    Collider* b = AddBox(box, {0.5f, 0.5f, 0.5f});
    AddBody(box);
    Physics::IgnoreCollision(s, b);
    Seconds(2.0f);
    EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.03f);
}

}  // namespace
