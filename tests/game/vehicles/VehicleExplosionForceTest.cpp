// A vehicle's wreck from the object pool: its blast pushes what is near (less the farther it is), damages
// inside its radius flat, puts its loose pieces back and frees them on every reuse, restarts when
// activated again, and returns to the pool after its waitTime.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/combat/damage/HealthSystem.h"
#include "tests/game/vehicles/VehicleRigFixture.h"

using namespace engine;
using namespace game;

namespace {

// A wreck is spawned from an object pool, a few frames let its blast run, and then the bodies, hit
// points and loose pieces around it are checked. Body supplies spheres without gravity, so any
// speed they gain comes from the blast. The pool hands out the same object again, so its pieces
// have to be put back at each spawn, while its blast counter runs on across reuses.
class WreckTest : public game_testing::VehicleRigTest {
protected:
    static Rigidbody* Body(Vector3 at, const std::string& tag = "Untagged") {
        auto* go = new GameObject("Body");
        go->tag = tag;
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        return rb;
    }
};

TEST_F(WreckTest, AWreckFromThePoolPushesNearbyBodiesLessTheFartherTheyAre) {
    Player();
    ObjectPool* pool = WreckPool();
    Rigidbody* near = Body({2.0f, 0.0f, 0.0f});
    Rigidbody* far = Body({0.0f, 0.0f, 4.0f});
    Rigidbody* outside = Body({0.0f, 0.0f, 8.0f});
    Step();
    GameObject* wreck = pool->Spawn(0, Vector3::zero(), Quaternion::identity(), true);
    ASSERT_NE(wreck, nullptr);
    Step(5);
    EXPECT_GT(near->velocity().x, 0.0f) << "pushed away from the wreck";
    EXPECT_GT(far->velocity().z, 0.0f);
    EXPECT_GT(near->velocity().magnitude(), far->velocity().magnitude()) << "the push falls with distance";
    // Exactly zero, not merely small: beyond the radius no push is applied, and without gravity
    // nothing else moves the sphere.
    EXPECT_EQ(outside->velocity().magnitude(), 0.0f) << "outside the radius";
    EXPECT_EQ(wreck->GetComponent<VehicleExplosionForce>()->blasts, 1);
}

TEST_F(WreckTest, DamageIsFlatWithinTheRadiusAndNeverTheDoingOfThePlayer) {
    Player();
    ObjectPool* pool = WreckPool();
    std::vector<HealthSystem*> stores;
    // Two targets stand inside the radius and one outside. Each one hit drops from 1000 to 850, so
    // 150 is taken at a distance of 1 and of 4.5 alike.
    for (const Vector3 at : {Vector3(1, 0, 0), Vector3(0, 0, 4.5f), Vector3(0, 0, 7)}) {
        auto* h = Body(at, "Enemy")->gameObject()->AddComponent<HealthSystem>();
        h->MaxHp = h->CurrentHp = 1000;
        stores.push_back(h);
    }
    HelicopterControls* copter = Helicopter({-3.0f, 0.0f, 0.0f});
    int byPlayer = 0;
    // Only the three targets in range are listened to. The listener counts damage reported as the
    // player's, and that has to stay at none.
    for (HealthSystem* h : {stores[0], stores[1], copter->healthSystem.get()})
        h->onHealthChnageLocalEvent.AddListener([&](float, bool player) { byPlayer += player ? 1 : 0; });
    copter->healthSystem->MaxHp = copter->healthSystem->CurrentHp = 1000;
    Step();
    pool->Spawn(0, Vector3::zero(), Quaternion::identity(), true);
    Step(5);
    EXPECT_EQ(stores[0]->CurrentHp, 850);
    EXPECT_EQ(stores[1]->CurrentHp, 850) << "flat within the radius";
    EXPECT_EQ(stores[2]->CurrentHp, 1000) << "outside it";
    EXPECT_EQ(copter->healthSystem->CurrentHp, 850) << "a helicopter takes the blast whole";
    EXPECT_EQ(byPlayer, 0);
}

TEST_F(WreckTest, TheWreckGoesBackToThePoolAfterItsWaitTimeAndIsReusedWithItsPiecesInPlace) {
    ObjectPool* pool = WreckPool(1, 2.0f);
    Step();
    GameObject* wreck = pool->Spawn(0, Vector3::zero(), Quaternion::identity(), true);
    ASSERT_NE(wreck, nullptr);
    Transform* door = wreck->transform()->Find("Door");
    ASSERT_NE(door, nullptr);
    Step(3);
    EXPECT_FALSE(door->GetComponent<Rigidbody>()->isKinematic()) << "the blast frees the pieces";
    Seconds(1.0f);
    EXPECT_GT(Vector3::Distance(door->localPosition(), Vector3(1.0f, 0.5f, 0.0f)), 0.1f) << "blown off";
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_EQ(pool->Spawn(0, Vector3::zero(), Quaternion::identity(), true), nullptr)
        << "a busy wreck is left alone";
    // With the three frames and the second before it this makes 2.25 s, just past the wait time of
    // 2 s.
    Seconds(1.2f);
    EXPECT_FALSE(wreck->activeSelf()) << "deactivated after waitTime";

    GameObject* again = pool->Spawn(0, Vector3(10, 0, 0), Quaternion::identity(), true);
    ASSERT_EQ(again, wreck);
    // Checked before any frame runs, since the new blast frees the door again. The position is
    // local, so it holds although the wreck now stands at x = 10.
    EXPECT_EQ(door->localPosition(), Vector3(1.0f, 0.5f, 0.0f)) << "the piece is back in place";
    EXPECT_TRUE(door->GetComponent<Rigidbody>()->isKinematic());
    Step(3);
    EXPECT_EQ(wreck->GetComponent<VehicleExplosionForce>()->blasts, 2);
}

TEST_F(WreckTest, ActivatingTheBlastAgainRestartsItAndOnlyOneRuns) {
    ObjectPool* pool = WreckPool();
    Step();
    GameObject* wreck = pool->Spawn(0, Vector3::zero(), Quaternion::identity(), true);
    auto* blast = wreck->GetComponent<VehicleExplosionForce>();
    blast->Blast();  // the destroying code also starts it directly
    blast->Blast();
    // The spawn and the two direct calls start the blast three times with no frame between them.
    // Each start replaces the one before, so only the last goes off.
    Step(10);
    EXPECT_EQ(blast->blasts, 1);
}

}  // namespace
