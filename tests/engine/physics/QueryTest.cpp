// Physics queries against one small scene: each case says what it must hit, in order, and what it
// must not (masks, triggers, the Ignore Raycast layer, distances, starting inside a collider).
#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// Runs ray, sweep, overlap and check queries against a row of colliders that SetUp builds for each
// test. The helpers turn query results into lists of object names, so an expectation is a plain
// list of strings and a failed one prints what was found instead. The largest test is a table of
// closures run in order over one shared hit record; the later ones add their own objects to the
// row, step the simulation where a pose or a parent must first reach the physics world, and then
// query. The global trigger flag is static state that outlives a test, so it is set on the way in
// and again on the way out.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Along +x at y = 0.5: a trigger at 3, an Enemy wall at 5, an Ignore Raycast box at 7, a
        // Player ball (a body) at 9; a post off to the side at z = 6; the floor's top at y = 0.
        Ground();
        // The boxes are centred at y = 0 and 2 high, so they reach up to y = 1 and a ray at y =
        // 0.5 meets them. Along x this one spans 2.5 to 3.5; the expectations below depend on
        // these faces.
        AddBox(Make("Trigger", {3, 0, 0}), {1, 2, 2})->SetIsTrigger(true);
        // Spans x 4.5 to 5.5 with its top at y = 1. It has no body, which the hit record test
        // relies on when it expects a null rigidbody.
        AddBox(Make("Wall", {5, 0, 0}, kEnemy), {1, 2, 2});
        // Layer 2 is the Ignore Raycast layer: the default ray mask leaves it out, while kAll and
        // 1 << 2 take it.
        AddBox(Make("Hidden", {7, 0, 0}, 2), {1, 2, 2});
        // Spans z 5.5 to 6.5 and x -0.5 to 0.5, well clear of the rays that run along +x at z = 0.
        AddBox(Make("Post", {0, 0.5f, 6}), {1, 1, 1});
        GameObject* ball = Make("Ball", {9, 0.5f, 0}, kPlayer);
        AddSphere(ball, 0.5f);
        // Without gravity the ball stays centred at y = 0.5 in the tests that step the simulation.
        AddBody(ball)->useGravity = false;
        Physics::queriesHitTriggers = true;
    }
    void TearDown() override {
        Physics::queriesHitTriggers = true;
        PhysicsTest::TearDown();
    }
    // Keeps the order of the hits, because nearest first is part of what the cases check.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name);
        return out;
    }
    // Sorts the names so that overlap results compare by content, whatever order the query gives
    // them in. Expected lists must therefore be alphabetical, as in Ground, Trigger, Wall.
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Callers fill h in the neighbouring argument of the same call. Since h is taken by reference,
    // it is read only in here, after the query has run; a copy could be made before it. On a miss
    // h is not read, so what an earlier case left there does no harm.
    static std::vector<std::string> One(bool hit, const RaycastHit& h) {
        if (!hit) return {};
        return {h.collider->gameObject()->name};
    }
};

using Q = QueryTriggerInteraction;
constexpr int kAll = Physics::AllLayers;
// Starts 2.5 m before the trigger's near face and outside the post, so in the plain scene the
// origin lies in no collider.
const Vector3 kFrom{0, 0.5f, 0};
const Vector3 kRight{1, 0, 0};

struct QueryCase {
    const char* name;
    // Runs when the loop reaches the case, not when the table is built.
    std::function<std::vector<std::string>()> run;
    std::vector<std::string> expected;
};

TEST_F(QueryTest, EachQueryFindsWhatItsMaskAndTriggerRuleAllow) {
    // Captured by reference in the closures, so it must outlive the table. The cases run one after
    // another and each reads h only after its own query.
    RaycastHit h;
    const QueryCase cases[] = {
        {"ray: first thing, triggers count by default",
         [&] { return One(Physics::Raycast(kFrom, kRight, h), h); },
         {"Trigger"}},
        {"ray: triggers ignored",
         [&] {
             // The distance and mask have to be spelled out to reach the trigger argument.
             return One(Physics::Raycast(kFrom, kRight, h, 100, Physics::DefaultRaycastLayers, Q::Ignore), h);
         },
         {"Wall"}},
        {"ray: only the Player layer",
         [&] { return One(Physics::Raycast(kFrom, kRight, h, 100, 1 << kPlayer), h); },
         {"Ball"}},
        {"ray: Ignore Raycast is hit only when asked for",
         [&] { return One(Physics::Raycast(kFrom, kRight, h, 100, 1 << 2), h); },
         {"Hidden"}},
        {"ray: the default mask looks past Ignore Raycast",
         [&] {
             // Starts in the gap between the wall's far face at 5.5 and the hidden box at 6.5, so
             // the hidden box would be the first hit if its layer counted. The ball behind it
             // answers instead.
             return One(Physics::Raycast({6, 0.5f, 0}, kRight, h), h);
         },
         {"Ball"}},
        {"ray: too short", [&] { return One(Physics::Raycast(kFrom, kRight, h, 2.0f), h); }, {}},
        {"ray: a layer nothing is on",
         [&] { return One(Physics::Raycast(kFrom, kRight, h, 100, 1 << kDebris), h); },
         {}},
        {"ray: starting inside the wall does not hit it",
         [&] {
             // The origin is the wall's centre. With kAll the hidden box is eligible, so it is the
             // next thing ahead at x = 6.5.
             return One(Physics::Raycast({5, 0.5f, 0}, kRight, h, 100, kAll, Q::Ignore), h);
         },
         {"Hidden"}},
        {"ray: a Ray and no hit record",
         [&] {
             // Starts at the post's centre and leaves along +z, where nothing else stands. This
             // overload yields only a bool, so the result is turned into a list by hand.
             return Physics::Raycast(Ray({0, 0.5f, 6}, {0, 0, 1})) ? std::vector<std::string>{"hit"}
                                                                   : std::vector<std::string>{};
         },
         {}},
        {"ray: from behind the post",
         [&] {
             // Comes back along -z and meets the post's far face at z = 6.5, 2.5 m from the
             // origin.
             return One(Physics::Raycast(Ray({0, 0.5f, 9}, {0, 0, -1}), h), h);
         },
         {"Post"}},
        {"linecast stops at its end",
         [&] {
             // The end point is 0.1 m short of the wall's face at 4.5. The trigger lies on the
             // way, so it has to be ignored for the result to be empty.
             return One(Physics::Linecast(kFrom, {4.4f, 0.5f, 0}, h, kAll, Q::Ignore), h);
         },
         {}},
        {"all hits, nearest first",
         [&] { return Names(Physics::RaycastAll(kFrom, kRight, 100, kAll, Q::Collide)); },
         {"Trigger", "Wall", "Hidden", "Ball"}},
        {"all hits without triggers",
         [&] { return Names(Physics::RaycastAll(Ray(kFrom, kRight), 100, kAll, Q::Ignore)); },
         {"Wall", "Hidden", "Ball"}},
        {"non-alloc keeps the nearest that fit",
         [&] {
             // Four colliders lie on this ray but the buffer holds two. The case fails if the
             // query keeps the first two it happens to meet instead of the nearest two.
             RaycastHit buf[2];
             // The count returned is the number of entries written, and only those are read back.
             int n = Physics::RaycastNonAlloc(kFrom, kRight, buf, 100, kAll);
             return Names(std::vector<RaycastHit>(buf, buf + n));
         },
         {"Trigger", "Wall"}},
        {"sphere cast",
         [&] { return One(Physics::SphereCast(kFrom, 0.4f, kRight, h, 100, kAll, Q::Ignore), h); },
         {"Wall"}},
        {"sphere cast grazes what a ray passes over",
         [&] {
             // The sphere's lowest point runs at 1.3 - 0.4 = 0.9, which is 0.1 below the wall's
             // top edge at y = 1.
             return One(Physics::SphereCast({0, 1.3f, 0}, 0.4f, kRight, h, 100, 1 << kEnemy), h);
         },
         {"Wall"}},
        {"...which the ray misses",
         [&] {
             // Same height as the sphere's centre, 0.3 above the wall's top.
             return One(Physics::Raycast({0, 1.3f, 0}, kRight, h, 100, 1 << kEnemy), h);
         },
         {}},
        {"sphere cast all, nearest first",
         [&] { return Names(Physics::SphereCastAll(Ray(kFrom, kRight), 0.2f, 100, kAll, Q::Collide)); },
         {"Trigger", "Wall", "Hidden", "Ball"}},
        {"capsule cast above everything",
         [&] {
             // The two points are the centres of the end spheres, so the capsule reaches 0.3
             // beyond them. Its lowest point is 1.6 - 0.3 = 1.3, above the tops at y = 1.
             return One(
                 Physics::CapsuleCast({0, 1.6f, 0}, {0, 2.4f, 0}, 0.3f, kRight, h, 100, kAll, Q::Ignore), h);
         },
         {}},
        {"capsule cast low enough",
         [&] {
             // The lowest point is now 0.8 - 0.3 = 0.5: below the wall's top, yet clear of the
             // floor, which would otherwise count under kAll.
             return One(
                 Physics::CapsuleCast({0, 0.8f, 0}, {0, 2.0f, 0}, 0.3f, kRight, h, 100, kAll, Q::Ignore), h);
         },
         {"Wall"}},
        {"overlap sphere: small, in the wall",
         [&] {
             // The sphere spans y 0.3 to 0.7, so the floor is not among the results.
             return Names(Physics::OverlapSphere({5, 0.5f, 0}, 0.2f));
         },
         {"Wall"}},
        {"overlap sphere: wall masked out",
         [&] {
             return Names(Physics::OverlapSphere({5, 0.5f, 0}, 0.2f, ~(1 << kEnemy)));
         },
         {}},
        {"overlap sphere: with triggers",
         [&] {
             // Spans x 3.4 to 4.6 and y -0.1 to 1.1, so it reaches 0.1 into the trigger, the wall
             // and the floor alike.
             return Names(Physics::OverlapSphere({4, 0.5f, 0}, 0.6f, kAll, Q::Collide));
         },
         {"Ground", "Trigger", "Wall"}},
        {"overlap sphere: without triggers",
         [&] {
             return Names(Physics::OverlapSphere({4, 0.5f, 0}, 0.6f, kAll, Q::Ignore));
         },
         {"Ground", "Wall"}},
        {"overlap box along z reaches the post",
         [&] {
             // The second argument is half extents: around z = 3 the box covers z -0.5 to 6.5 and
             // so enters the post at 5.5. Its 0.1 half height keeps it off the floor.
             return Names(Physics::OverlapBox({0, 0.5f, 3}, {0.1f, 0.1f, 3.5f}));
         },
         {"Post"}},
        {"overlap box turned to x does not",
         [&] {
             // The quarter turn about y lays the long side along x, from -3.5 to 3.5, at z 2.9 to
             // 3.1. That is between the trigger, which ends at z = 1, and the post. Dropping the
             // rotation would find the post again.
             return Names(Physics::OverlapBox({0, 0.5f, 3}, {0.1f, 0.1f, 3.5f}, Quaternion::Euler(0, 90, 0)));
         },
         {}},
        {"overlap capsule down onto the ball",
         [&] {
             // The lower end reaches 1.1 - 0.2 = 0.9, just under the ball's top at y = 1.
             return Names(Physics::OverlapCapsule({9, 3, 0}, {9, 1.1f, 0}, 0.2f));
         },
         {"Ball"}},
        {"check sphere",
         [&] {
             // The sphere lies wholly inside the ball, so touching the surface is not needed for a
             // hit.
             return Physics::CheckSphere({9, 0.5f, 0}, 0.1f) ? std::vector<std::string>{"hit"}
                                                             : std::vector<std::string>{};
         },
         {"hit"}},
        {"check sphere on another layer",
         [&] {
             return Physics::CheckSphere({9, 0.5f, 0}, 0.1f, 1 << kEnemy) ? std::vector<std::string>{"hit"}
                                                                          : std::vector<std::string>{};
         },
         {}},
        {"check capsule above the wall",
         [&] {
             // The lowest point is 2 - 0.5 = 1.5, half a metre above the wall.
             return Physics::CheckCapsule({5, 2, 0}, {5, 3, 0}, 0.5f) ? std::vector<std::string>{"hit"}
                                                                      : std::vector<std::string>{};
         },
         {}},
        {"check capsule into the wall",
         [&] {
             // Lowering the end to 1.2 brings the lowest point to 0.7, which is inside the wall.
             return Physics::CheckCapsule({5, 1.2f, 0}, {5, 3, 0}, 0.5f) ? std::vector<std::string>{"hit"}
                                                                         : std::vector<std::string>{};
         },
         {"hit"}},
        {"check capsule in the trigger, triggers asked for",
         [&] {
             // The capsule ends at y = 0.3, above the floor, so the trigger is the only collider
             // that can answer. The next case asks the same with triggers ignored.
             return Physics::CheckCapsule({3, 0.5f, 0}, {3, 1.5f, 0}, 0.2f, kAll, Q::Collide)
                        ? std::vector<std::string>{"hit"}
                        : std::vector<std::string>{};
         },
         {"hit"}},
        {"check capsule in the trigger, triggers ignored",
         [&] {
             return Physics::CheckCapsule({3, 0.5f, 0}, {3, 1.5f, 0}, 0.2f, kAll, Q::Ignore)
                        ? std::vector<std::string>{"hit"}
                        : std::vector<std::string>{};
         },
         {}},
        {"check box in the wall",
         [&] {
             return Physics::CheckBox({5, 0.5f, 0}, {0.1f, 0.1f, 0.1f}) ? std::vector<std::string>{"hit"}
                                                                        : std::vector<std::string>{};
         },
         {"hit"}},
        {"check box in the trigger, triggers ignored",
         [&] {
             // The box spans y 0.4 to 0.6 inside the trigger and off the floor, so a hit could
             // only come from the trigger.
             return Physics::CheckBox({3, 0.5f, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), kAll,
                                      Q::Ignore)
                        ? std::vector<std::string>{"hit"}
                        : std::vector<std::string>{};
         },
         {}},
        {"check sphere over the trigger and the wall, triggers ignored",
         [&] {
             return Physics::CheckSphere({4, 1.5f, 0}, 0.6f, kAll, Q::Ignore)
                        ? std::vector<std::string>{"hit"}
                        : std::vector<std::string>{};
         },
         {"hit"}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the streamed
    // name tells which one failed.
    for (const QueryCase& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST_F(QueryTest, ChecksAnswerForTheCollidersTheMaskTakesNotForTheirBodies) {
    // A crate whose lid is on another layer: a check stops at the first collider it finds, which must
    // be one the mask takes, not merely a body holding one. Asked just after the crate appears and again
    // once it sleeps, when the broadphase keeps it with the things at rest.
    GameObject* crate = Make("Crate", {20, 0.5f, 0});
    AddBox(crate, {1, 1, 1});
    Rigidbody* crateBody = AddBody(crate);
    crateBody->useGravity = false;
    GameObject* lid = Make("Lid", {}, kDebris);
    // The crate's top is at y = 1. The lid's centre is 0.6 above the crate's, so it covers y 1.0
    // to 1.2 and sits directly on top.
    AddBox(lid, {1, 0.2f, 1}, {0, 0.6f, 0});
    // Passing false keeps the local pose, so the lid lands on the crate instead of staying at the
    // world origin. It also becomes part of the crate's body, giving one body with colliders on
    // two layers.
    lid->transform()->SetParent(crate->transform(), false);
    Step();
    const int notDebris = kAll & ~(1 << kDebris);
    // At y = 1.15 with radius 0.05 the probe spans 1.10 to 1.20 and touches only the lid. At y =
    // 1.0 with radius 0.2 it spans 0.8 to 1.2 and touches both.
    const struct {
        const char* what;
        Vector3 at;
        float radius;
        int mask;
        bool expected;
    } cases[] = {
        {"the lid alone, its layer masked out", {20, 1.15f, 0}, 0.05f, notDebris, false},
        {"the lid alone, its layer taken", {20, 1.15f, 0}, 0.05f, 1 << kDebris, true},
        {"lid and crate, the lid masked out", {20, 1.0f, 0}, 0.2f, notDebris, true},
        {"lid and crate, only the lid taken", {20, 1.0f, 0}, 0.2f, 1 << kDebris, true},
        {"lid and crate, neither taken", {20, 1.0f, 0}, 0.2f, 1 << kEnemy, false},
    };
    for (const char* when : {"just placed", "asleep"}) {
        // Converted to a string so that the text is compared and not the pointers.
        if (std::string(when) == "asleep") {
            Seconds(3);
            // Without this the second pass could silently repeat the first with the body still
            // awake.
            ASSERT_TRUE(crateBody->IsSleeping());
        }
        for (const auto& c : cases) {
            EXPECT_EQ(Physics::CheckSphere(c.at, c.radius, c.mask, Q::Ignore), c.expected)
                << c.what << ", " << when;
            // The overlap query must agree with the check for the same sphere and mask: its list
            // is empty exactly when the check says no.
            EXPECT_EQ(!Physics::OverlapSphere(c.at, c.radius, c.mask, Q::Ignore).empty(), c.expected)
                << c.what << ", " << when;
        }
    }
}

TEST_F(QueryTest, ASphereCastAllLooksThroughOneBodyAndStillReportsTheRest) {
    // A car of two boxes with a sensor riding it, the sweep starting inside its rear box: its front box
    // and its sensor lie ahead like anything else unless the sweep looks through the car.
    GameObject* car = Make("Car", {0, 0.5f, 0}, kVehicle);
    AddBox(car, {1, 1, 1});
    // The boxes span x -0.5 to 0.5 and 1 to 2. The sweep starts inside the first, which is not
    // reported, so Car appears once, for the front box.
    AddBox(car, {1, 1, 1}, {1.5f, 0, 0});
    Rigidbody* carBody = AddBody(car);
    carBody->useGravity = false;
    GameObject* sensor = Make("Sensor", {}, kVehicle);
    // Spans x 1.2 to 1.8, inside the front box, so a sweep along +x meets it just after the car
    // and before the trigger at 2.5.
    AddBox(sensor, {0.6f, 0.6f, 0.6f}, {1.5f, 0, 0})->SetIsTrigger(true);
    sensor->transform()->SetParent(car->transform(), false);
    Rigidbody* ball = GameObject::Find("Ball")->GetComponent<Rigidbody>();
    Step();
    const struct {
        const char* what;
        Q triggers;
        // Colliders attached to this body are left out, including those on child objects such as
        // the sensor. Null leaves out nothing.
        const Rigidbody* lookThrough;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing looked through",
         Q::Collide,
         nullptr,
         {"Car", "Sensor", "Trigger", "Wall", "Hidden", "Ball"}},
        {"through the car and its sensor", Q::Collide, carBody, {"Trigger", "Wall", "Hidden", "Ball"}},
        {"through the car, triggers ignored", Q::Ignore, carBody, {"Wall", "Hidden", "Ball"}},
        {"through the ball only", Q::Collide, ball, {"Car", "Sensor", "Trigger", "Wall", "Hidden"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Names(Physics::SphereCastAll(Ray(kFrom, kRight), 0.2f, 100, kAll, c.triggers, c.lookThrough)),
            c.expected)
            << c.what;
}

TEST_F(QueryTest, OverlapNonAllocFillsOnlyTheCallersBuffer) {
    Collider* buf[2] = {nullptr, nullptr};
    // The span admits one entry although more colliders overlap, the floor, trigger and wall among
    // them. The second slot stays outside the span and shows whether the query wrote past its end.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({4, 0.5f, 0}, 3.0f, std::span<Collider*>(buf, 1)), 1);
    EXPECT_NE(buf[0], nullptr);
    EXPECT_EQ(buf[1], nullptr);
    // An empty span gives zero although there are matches: the result counts what was stored, not
    // what was found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({4, 0.5f, 0}, 3.0f, std::span<Collider*>()), 0);
}

TEST_F(QueryTest, TheGlobalTriggerRuleAppliesToUseGlobalOnly) {
    RaycastHit h;
    // TearDown puts this back, even when an ASSERT below ends the test early.
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h));
    EXPECT_EQ(h.collider->gameObject()->name, "Wall");
    // An explicit rule overrides the flag, so the trigger is found while the flag is still off.
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h, 100, kAll, Q::Collide));
    EXPECT_EQ(h.collider->gameObject()->name, "Trigger");
}

TEST_F(QueryTest, HitsReportPointNormalDistanceAndTheBody) {
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h, 100, 1 << kPlayer));
    GameObject* ball = GameObject::Find("Ball");
    // The ball's centre is at x = 9 and its radius 0.5, so its near point is at 8.5. The ray
    // starts at x = 0, which makes the distance the same number.
    EXPECT_EQ(h.point, Vector3(8.5f, 0.5f, 0));
    EXPECT_EQ(h.normal, Vector3(-1, 0, 0));
    EXPECT_NEAR(h.distance, 8.5f, 1e-4f);
    EXPECT_EQ(h.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(h.transform, ball->transform());
    // -1 stands for a hit on something that is not a triangle mesh.
    EXPECT_EQ(h.triangleIndex, -1);

    // The sphere starts level with the floor's surface, so the mask keeps the floor out of it.
    ASSERT_TRUE(Physics::SphereCast(kFrom, 0.5f, kRight, h, 100, 1 << kEnemy));
    // The distance is how far the sphere's centre travels: 4.5 - 0.5 = 4.0. The point is on the
    // wall's face at 4.5.
    EXPECT_NEAR(h.distance, 4.0f, 0.01f);
    EXPECT_NEAR(h.point.x, 4.5f, 0.01f);
    EXPECT_EQ(h.normal, Vector3(-1, 0, 0));
    // The record still held the ball's body from the ray above, so a query must clear this field
    // for a collider without one.
    EXPECT_EQ(h.rigidbody, nullptr);

    // A single collider can be asked directly.
    Collider* wall = GameObject::Find("Wall")->GetComponent<Collider>();
    // The wall's top is at y = 1, 4 m below the origin and within the 10 m allowed.
    ASSERT_TRUE(wall->Raycast(Ray({5, 5, 0}, Vector3::down()), h, 10));
    EXPECT_NEAR(h.point.y, 1.0f, 1e-3f);
    EXPECT_FALSE(wall->Raycast(Ray({5, 5, 0}, Vector3::up()), h, 10));
}

TEST_F(QueryTest, RaysOnLargeBoxesAndSpheresAreExact) {
    // A road a kilometre long and a big dome: millimetres matter to a suspension riding on them.
    GameObject* road = Make("Road", {0, -0.5f, 0});
    AddBox(road, {1000, 1, 1000});
    GameObject* dome = Make("Dome", {0, 0, 300});
    AddSphere(dome, 100.0f);
    RaycastHit h;
    for (float x : {0.3f, 1.7f, 5.2f, 77.7f, 412.0f}) {
        // Using -x for z keeps the rays off the row along z = 0 and away from the dome at positive
        // z. From y = 0.6 a 1 m ray ends at -0.4, just through the surface.
        ASSERT_TRUE(Physics::Raycast({x, 0.6f, -x}, Vector3::down(), h, 1.0f, 1 << 0)) << x;
        EXPECT_NEAR(h.point.y, 0.0f, 1e-4f) << x;
        EXPECT_NEAR(h.distance, 0.6f, 1e-4f) << x;
        ASSERT_TRUE(Physics::Raycast({x * 0.1f, 150.0f, 300.0f}, Vector3::down(), h, 100.0f)) << x;
        // Height of a sphere of radius 100 at a sideways offset of x / 10. For x = 412 the offset
        // is 41.2 and the height is sqrt(10000 - 1697) = 91.1.
        const float expected = std::sqrt(100.0f * 100.0f - x * 0.1f * x * 0.1f);
        EXPECT_NEAR(h.point.y, expected, 1e-3f) << x;
        // The normal must point straight out from the dome's centre; a dot product of 1 means the
        // two directions agree.
        EXPECT_NEAR(Vector3::Dot(h.normal, (h.point - Vector3(0, 0, 300)).normalized()), 1.0f, 1e-5f) << x;
    }
}

TEST_F(QueryTest, ACapsuleCheckOnBoxesAnswersAsTheFullContactTestDoes) {
    // The check settles deep contacts with boxes itself; near the surface it must still agree with
    // Bullet's contact test: on a wide road, and beside a crate turned so that its box in the
    // broadphase reaches well past its sides.
    AddBox(Make("Road", {40, -0.5f, -20}), {1000, 1, 1000});
    GameObject* crate = Make("Crate", {0, 20, 0});
    // Turned by 45 degrees, the crate's sides face the diagonals, 1 m from its centre, while its
    // axis-aligned box reaches 1.41 m along x and z, or 2 m along a diagonal.
    crate->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    AddBox(crate, {2, 1, 2});
    const Vector3 diagonal = Vector3(1, 0, 1).normalized();
    struct Probe {
        const char* what;
        Vector3 top, bottom;  ///< the capsule's ends, moved along `step` from -1 to +0.5 of it
        Vector3 step;
    };
    const Probe probes[] = {
        {"standing on the road", {3, 1.5f, 2}, {3, 0.6f, 2}, Vector3::up()},
        {"lying on the road", {-2, 0.3f, 5}, {2, 0.3f, 5}, Vector3::up()},
        {"beside the crate", diagonal * 1.8f + Vector3(0, 20.2f, 0), diagonal * 1.8f + Vector3(0, 19.8f, 0),
         diagonal},
    };
    for (const Probe& p : probes)
        for (int i = 0; i <= 75; ++i) {
            // Moves from -1 to +0.5 in steps of 0.02, through deep contact, the surface and clear
            // air. The standing capsule's lowest point is 0.3 above the road, so it parts from it
            // near i = 35; the lying one does near i = 50.
            const Vector3 shift = p.step * (-1.0f + static_cast<float>(i) * 0.02f);
            const bool checked = Physics::CheckCapsule(p.top + shift, p.bottom + shift, 0.3f);
            // The overlap query serves as the reference, so no contact distance has to be written
            // into the test.
            const bool overlapped = !Physics::OverlapCapsule(p.top + shift, p.bottom + shift, 0.3f).empty();
            EXPECT_EQ(checked, overlapped) << p.what << ", step " << i;
        }
}

TEST_F(QueryTest, ACapsuleCheckCanLookThroughTheWalkersOwnBody) {
    // A walker feels for the ground with a capsule inside its own: its own body must not answer.
    Ground();
    GameObject* walker = Make("Walker", {5, 0, 0});
    AddSphere(walker, 0.3f, {0, 0.9f, 0});
    Rigidbody* body = AddBody(walker);
    body->useGravity = false;
    Step();
    for (const float feet : {0.0f, 5.0f}) {  // on the ground, then high in the air
        walker->transform()->SetPosition({5, feet, 0});
        Step();
        // The lower end reaches 0.2 - 0.3 = -0.1 relative to the feet, so on the ground it dips
        // into the floor. At 5 m only the walker's own sphere is within reach.
        const Vector3 top(5, feet + 0.9f, 0), bottom(5, feet + 0.2f, 0);
        EXPECT_TRUE(Physics::CheckCapsule(top, bottom, 0.3f, kAll, Q::Ignore)) << "its own body, at " << feet;
        EXPECT_EQ(Physics::CheckCapsule(top, bottom, 0.3f, kAll, Q::Ignore, body), feet == 0.0f)
            << "looking through it, at " << feet;
    }
}

TEST_F(QueryTest, NewCollidersAreFoundAtOnceAndRemovedOnesAreNot) {
    GameObject* late = Make("Late", {1.5f, 0.5f, 0});
    // Spans x 1.25 to 1.75, nearer than the trigger. There is no Step before the ray, so the query
    // itself has to see the new collider.
    AddBox(late, {0.5f, 0.5f, 0.5f});
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h));
    EXPECT_EQ(h.collider->gameObject()->name, "Late");
    late->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h));
    EXPECT_EQ(h.collider->gameObject()->name, "Trigger");
    late->SetActive(true);
    // The object is active again here, so only the disabled collider can keep it from being hit.
    late->GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(kFrom, kRight, h));
    EXPECT_EQ(h.collider->gameObject()->name, "Trigger");
}

TEST_F(QueryTest, BodiesPlacedByCodeAreHitWhereTheyNowAre) {
    // Short moves refit the bodies' ray tree, long ones rebuild it: either way the next ray sees the
    // new place, and never the old one.
    GameObject* ball = GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody>();
    const Vector3 down{0, -1, 0};
    RaycastHit h;
    Step();  // a ray before the moves builds the tree
    ASSERT_TRUE(Physics::Raycast({9, 5, 0}, down, h, 10, 1 << kPlayer));
    const struct {
        // Each place is more than the ball's 0.5 radius aside from the one before it. A vertical
        // ray through the old place therefore misses unless the tree still holds the old position.
        const char* what;
        Vector3 to;
    } moves[] = {{"a step aside", {9, 0.5f, 1.5f}}, {"another", {10, 0.5f, 1.5f}},
                 {"far away", {60, 0.5f, -40}},     {"back near the start", {9.5f, 0.5f, 0}},
                 {"a hop", {11, 2.5f, 0}},          {"through the transform", {8, 0.5f, 0.5f}}};
    Vector3 was{9, 0.5f, 0};
    for (const auto& m : moves) {
        if (std::string(m.what) == "through the transform")
            ball->transform()->SetPosition(m.to);
        else
            body->SetPosition(m.to);
        if (std::string(m.what) == "through the transform")
            Step();  // a transform write reaches the body in the step
        EXPECT_TRUE(Physics::Raycast(m.to + Vector3(0, 5, 0), down, h, 10, 1 << kPlayer)) << m.what;
        EXPECT_FALSE(Physics::Raycast(was + Vector3(0, 5, 0), down, h, 10, 1 << kPlayer)) << m.what;
        // The next move is checked against this place, so a stale entry from a move in the middle
        // of the list is caught too.
        was = m.to;
    }
}

}  // namespace
