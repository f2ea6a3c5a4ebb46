// Trigger zones: which steps bodies enter and leave them, bodies at rest inside a zone, and zones moved,
// added or switched on over bodies that sleep.
#include <sstream>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    static GameObject* Zone(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* z = Make(name, at);
        AddBox(z, size)->SetIsTrigger(true);
        return z;
    }
    /// A ball dropped onto the ground at `at` that has come to rest and sleeps.
    GameObject* SleepingBall(Vector3 at) {
        GameObject* ball = Make("Ball", at);
        AddSphere(ball, 0.5f);
        AddBody(ball);
        Seconds(4.0f);
        EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
        return ball;
    }
    // Outlive the engine: its teardown sends the last exits.
    int step = 0;
    std::ostringstream out;
};

// Records "step mover Enter zone" / "... Exit ..." lines, the step counted by the test.
class StepLog : public Behaviour {
public:
    const int* step = nullptr;
    std::ostringstream* out = nullptr;
    void OnTriggerEnter(Collider* c) override { Line("Enter", c); }
    void OnTriggerExit(Collider* c) override { Line("Exit", c); }

private:
    void Line(const char* what, Collider* c) {
        *out << *step << ' ' << gameObject()->name << ' ' << what << ' ' << c->gameObject()->name << '\n';
    }
};
const Registrar stepLogType([] { Class<StepLog, Behaviour>("StepLog"); });

TEST_F(TriggerTest, MoversThroughZonesEnterAndLeaveAtPinnedSteps) {
    // A row of four zones along x and three movers crossing them: a fast and a slow dynamic ball on
    // the row's axis, and a kinematic box driven diagonally by MovePosition.
    for (int i = 0; i < 4; ++i) Zone("Z" + std::to_string(i), {i * 4.0f, 0, 0}, {2, 2, 2});
    auto logOn = [&](GameObject* go) {
        auto* l = go->AddComponent<StepLog>();
        l->step = &step;
        l->out = &out;
    };
    struct Ball {
        const char* name;
        float speed;
    };
    for (Ball b : {Ball{"Fast", 9.0f}, Ball{"Slow", 2.5f}}) {
        GameObject* go = Make(b.name, {-3, 0, 0});
        AddSphere(go, 0.25f);
        Rigidbody* rb = AddBody(go);
        rb->useGravity = false;
        rb->SetVelocity({b.speed, 0, 0});
        logOn(go);
    }
    GameObject* driven = Make("Driven", {-2, -2, 0.5f});
    AddBox(driven, {0.5f, 0.5f, 0.5f});
    Rigidbody* kinematic = AddBody(driven);
    kinematic->SetIsKinematic(true);
    logOn(driven);
    for (step = 1; step <= 300; ++step) {
        const float t = step * kStep;
        kinematic->MovePosition({-2 + 3.0f * t, -2 + 0.25f * t, 0.5f});
        Steps(1);
    }
    // Each crossing: the step after its overlap begins and the step after it ends (the slow ball's exits
    // a step later still: Bullet keeps its last point while it slides off the face). 2 m zones, 4 m apart.
    EXPECT_EQ(out.str(), std::string("11 Fast Enter Z0\n"
                                     "25 Fast Exit Z0\n"
                                     "33 Fast Enter Z1\n"
                                     "38 Slow Enter Z0\n"
                                     "47 Fast Exit Z1\n"
                                     "55 Fast Enter Z2\n"
                                     "70 Fast Exit Z2\n"
                                     "77 Fast Enter Z3\n"
                                     "90 Slow Exit Z0\n"
                                     "92 Fast Exit Z3\n"
                                     "118 Slow Enter Z1\n"
                                     "150 Driven Enter Z2\n"
                                     "170 Slow Exit Z1\n"
                                     "188 Driven Exit Z2\n"
                                     "198 Slow Enter Z2\n"
                                     "213 Driven Enter Z3\n"
                                     "251 Slow Exit Z2\n"
                                     "255 Driven Exit Z3\n"
                                     "278 Slow Enter Z3\n"));
}

TEST_F(TriggerTest, ABodyRestingInsideAZoneStillCounts) {
    Ground();
    EventLog* zone = Log(Zone("Zone", {0, 1, 0}, {4, 2, 4}));
    GameObject* ball = SleepingBall({0, 1.5f, 0});
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
    // Asleep and still inside: a stay every step, no exit.
    const int stays = zone->Count("TriggerStay");
    Steps(50);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(zone->Count("TriggerStay"), stays + 50);
    EXPECT_EQ(zone->Count("TriggerExit"), 0);
    // Rolled out, it leaves.
    ball->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
    Seconds(1.0f);
    EXPECT_EQ(zone->Count("TriggerExit"), 1);
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
}

TEST_F(TriggerTest, AZoneMovedAddedOrSwitchedOnOverASleepingBodyFindsIt) {
    Ground();
    GameObject* ball = SleepingBall({0, 1.0f, 0});
    EventLog* self = Log(ball);
    GameObject* zone = Zone("Zone", {10, 1, 0}, {2, 2, 2});
    Steps(2);
    EXPECT_EQ(self->Count("TriggerEnter"), 0);

    zone->transform()->SetPosition({0, 1, 0});  // moved by code onto the ball
    Steps(2);
    EXPECT_EQ(self->Count("TriggerEnter"), 1);
    zone->transform()->SetPosition({10, 1, 0});
    Steps(2);
    EXPECT_EQ(self->Count("TriggerExit"), 1);

    GameObject* added = Zone("Added", {0, 0.5f, 0}, {3, 1, 3});  // made on top of it
    Steps(2);
    EXPECT_EQ(self->Count("TriggerEnter"), 2);
    added->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(self->Count("TriggerExit"), 2);
    added->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(self->Count("TriggerEnter"), 3);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
}

}  // namespace
