// Despawning by distance: the paced watch, the radius by type and police, the view that keeps an object,
// and the way out by type (pooled back to the pool, police counted out of the chase, the rest destroyed).
#include <gtest/gtest.h>

#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Each test starts with a player at the origin, a camera two metres above it, a population
// controller and a police chase. Tests place watched objects at -z to have them far and unseen, or
// at +z to have them in view.
class DespawnTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The despawn counts are static and outlive a test, so they are cleared before the test as
        // well as after it. The totals checked with despawnedHumans() and despawnedVehicles() need
        // to start from zero.
        DistanceFromPlayerController::ResetRun();
        player = new GameObject("Player");
        player->tag = "Player";
        player->AddComponent<PlayerCharacterScriptsContainer>();
        // The camera at the player looks along +z: whatever lies behind (-z) is out of view.
        auto* eye = new GameObject("Camera");
        eye->transform()->SetPosition({0, 2, 0});
        camera = eye->AddComponent<Camera>();
        ai = MakeWith<AIContoller>("Population", [](AIContoller&) {});
        chase = MakeWith<PoliceChaseController>("Chase", [](PoliceChaseController&) {});
    }
    void TearDown() override {
        // The base teardown runs first and the reset last, so nothing the teardown does to the
        // static state carries over into the next test.
        GameTest::TearDown();
        DistanceFromPlayerController::ResetRun();
    }
    /// A watched object with a body at `at`.
    DistanceFromPlayerController* Watched(Vector3 at, DistanceFromPlayerObjectType type, bool pooled = false,
                                          bool police = false) {
        // The cube mesh and its renderer give the watch a body that can be in or out of the
        // camera's view. With both flags left false the object counts as neither pooled nor
        // police. A test that checks for destruction holds a Ref to the object, since that turns
        // false when the object is gone.
        auto* go = new GameObject("Watched");
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
        auto* body = go->AddComponent<MeshRenderer>();
        auto* watch = go->AddComponent<DistanceFromPlayerController>();
        watch->myBody = body;
        watch->distanceFromPlayerObjectType = type;
        watch->isAIGeneratedByCreateAI = pooled;
        watch->isPolice = police;
        return watch;
    }
    /// Long enough for at least one measurement after the view was decided.
    void Watch() { Step(80); }

    GameObject* player = nullptr;
    Camera* camera = nullptr;
    AIContoller* ai = nullptr;
    PoliceChaseController* chase = nullptr;
};

// The limit itself still belongs to the near side: 250.0 stays while 250.5 goes. All objects stand
// behind the camera, so the view keeps none of them, and what differs is the way out.
TEST_F(DespawnTest, ExactlyAtTheRadiusStaysAndBeyondItUnseenGoesByType) {
    struct Case {
        const char* what;
        DistanceFromPlayerObjectType type;
        bool pooled, police;
        float distance;
        bool stays;
    };
    using T = DistanceFromPlayerObjectType;
    const Case cases[] = {
        {"pedestrian at 250", T::Human, true, false, 250.0f, true},
        {"pedestrian beyond", T::Human, true, false, 250.5f, false},
        {"police man beyond", T::Human, false, true, 251.0f, false},
        {"placed character beyond", T::Human, false, false, 251.0f, false},
        {"traffic car at 250", T::Vehicle, true, false, 250.0f, true},
        {"traffic car beyond", T::Vehicle, true, false, 260.0f, false},
        {"police car beyond", T::Vehicle, false, true, 260.0f, false},
    };
    for (const Case& c : cases) {
        // Set again for each case because a pooled object that leaves lowers its counter to 2.
        // Current humans equal to the maximum also matters: below the cap, a far pedestrian would
        // wait instead of leaving.
        ai->currentHumans = ai->currentVehicles = ai->maxHumans = 3;  // the pool at its cap
        DistanceFromPlayerController* watch = Watched({0, 0, -c.distance}, c.type, c.pooled, c.police);
        Ref<GameObject> go = watch->gameObject();
        Watch();
        EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, c.distance) << c.what;
        if (c.stays) {
            EXPECT_TRUE(go->activeSelf()) << c.what;
        } else if (c.pooled) {
            // A pooled object survives but is switched off, loses its generated flag and is taken
            // off the counter of its own type, from 3 to 2.
            EXPECT_FALSE(go->activeSelf()) << c.what << ": back in the pool";
            EXPECT_FALSE(watch->isAIGeneratedByCreateAI) << c.what << ": the spawner sets it again";
            EXPECT_EQ(c.type == T::Human ? ai->currentHumans : ai->currentVehicles, 2) << c.what;
        } else {
            Step();
            EXPECT_FALSE(go) << c.what << ": destroyed";
        }
        // Objects that stayed and those switched off for the pool still exist here. They are
        // removed at once so that the next case has just its own object.
        if (go) Object::DestroyImmediate(go.get());
    }
    // Pooled, police and placed objects all count as despawned. The humans are the pedestrian
    // beyond, the police man and the placed character; the vehicles are the traffic car and the
    // police car beyond. The two cases at 250 add nothing.
    EXPECT_EQ(DistanceFromPlayerController::despawnedHumans(), 3);
    EXPECT_EQ(DistanceFromPlayerController::despawnedVehicles(), 2);
}

TEST_F(DespawnTest, AVisiblePedestrianFarAwayStaysUntilItLeavesTheView) {
    // With the pool at its cap, the view is the one thing left that can hold back a pedestrian 400
    // m away.
    ai->currentHumans = ai->maxHumans;
    DistanceFromPlayerController* watch = Watched({0, 0, 400}, DistanceFromPlayerObjectType::Human, true);
    Watch();
    EXPECT_TRUE(watch->gameObject()->activeSelf()) << "seen 400 m ahead";
    EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, 400.0f);
    // Half a turn about the vertical axis makes the camera look along -z, which puts the unmoved
    // pedestrian behind it.
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Watch();
    EXPECT_FALSE(watch->gameObject()->activeSelf()) << "gone once the camera looks away";
}

// Being left behind lowers the chasing count and leaves the killed count alone, while being taken
// out changes both.
TEST_F(DespawnTest, PoliceLeftBehindLeaveTheChaseWithoutCountingAsKilled) {
    // Two men are counted but one watched man exists, so his leaving gives 2 - 1 = 1. That
    // remaining one is used up by the downed man below.
    chase->policeMenChasing = 2;
    chase->policeVehiclesChasing = 1;
    DistanceFromPlayerController* man =
        Watched({0, 0, -300}, DistanceFromPlayerObjectType::Human, false, true);
    Watched({0, 0, -300}, DistanceFromPlayerObjectType::Vehicle, false, true);
    chase->policeMenInstancedList.emplace_back(man->gameObject());
    Watch();
    EXPECT_EQ(chase->policeMenChasing, 1);
    EXPECT_EQ(chase->policeMenChasingKilled, 0);
    EXPECT_EQ(chase->policeVehiclesChasing, 0);
    EXPECT_EQ(chase->policeVehiclesChasingKilled, 0);
    EXPECT_TRUE(chase->policeMenInstancedList.empty()) << "the destroyed man is pruned";

    // Taken out (a death or a wreck): chasing - 1 and killed + 1, once however often it is asked.
    DistanceFromPlayerController* downed =
        Watched({0, 0, 5}, DistanceFromPlayerObjectType::Human, false, true);
    // Both calls report the same man. The first moves him from chasing to killed; if the second
    // counted him again, the chase would end at -1 chasing and 2 killed.
    chase->OnPoliceManDown(downed->gameObject());
    downed->DisableAICharacter(false);
    EXPECT_EQ(chase->policeMenChasing, 0);
    EXPECT_EQ(chase->policeMenChasingKilled, 1);
}

TEST_F(DespawnTest, WhileAPoolIsBelowItsCapItsFarOnesWaitOutOfView) {
    // A cap of 2 with no spawned traffic leaves the traffic pool short, just as 3 of 4 humans
    // leaves the pedestrians short. Neither far object may retire until its own pool is full.
    auto* spawner =
        MakeWith<Kelp_TrafficSpawner>("Traffic", [](Kelp_TrafficSpawner& s) { s.maximumActiveVehicles = 2; });
    ai->maxHumans = 4;
    ai->currentHumans = 3;  // one already retired and not yet made up for
    DistanceFromPlayerController* man = Watched({0, 0, -300}, DistanceFromPlayerObjectType::Human, true);
    DistanceFromPlayerController* car = Watched({0, 0, -300}, DistanceFromPlayerObjectType::Vehicle, true);
    DistanceFromPlayerController* police =
        Watched({0, 0, -300}, DistanceFromPlayerObjectType::Human, false, true);
    Ref<GameObject> policeMan = police->gameObject();
    Watch();
    EXPECT_TRUE(man->gameObject()->activeSelf()) << "waits for the spawner to make up for the one before";
    EXPECT_TRUE(car->gameObject()->activeSelf()) << "the traffic stands below its cap";
    EXPECT_FALSE(policeMan) << "police never wait";
    // Both pools now stand at their caps: 4 of 4 humans, and a traffic cap of 0 that an empty pool
    // already meets. The pedestrian then leaves, which brings the count back to 3.
    ai->currentHumans = ai->maxHumans;
    spawner->maximumActiveVehicles = 0;
    Watch();
    EXPECT_FALSE(man->gameObject()->activeSelf());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_EQ(ai->currentHumans, 3);
}

TEST_F(DespawnTest, AWatchThatMayNotDespawnStillMeasures) {
    DistanceFromPlayerController* watch = Watched({0, 0, -600}, DistanceFromPlayerObjectType::Vehicle, true);
    // The flag blocks the way out but not the measuring, so an unseen car at 600 m, far past the
    // radius, stays active and its distance keeps being updated.
    watch->dontDisableWhenOutOfDistance = true;
    Watch();
    EXPECT_TRUE(watch->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, 600.0f);
    watch->transform()->SetPosition({0, 0, -700});
    Step(70);
    EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, 700.0f) << "measured once a second";
}

// The first measurement comes within two steps. After the move, 30 steps are too short for another
// and the old 10 remains; 40 more make 70, past the one-second interval, and the value becomes 20.
TEST_F(DespawnTest, MeasurementsArePacedByTheInterval) {
    DistanceFromPlayerController* watch = Watched({0, 0, -10}, DistanceFromPlayerObjectType::Human);
    Step(2);
    ASSERT_FLOAT_EQ(watch->distanceFromPlayerValue, 10.0f);
    watch->transform()->SetPosition({0, 0, -20});
    Step(30);
    EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, 10.0f) << "half a second: not measured again yet";
    Step(40);
    EXPECT_FLOAT_EQ(watch->distanceFromPlayerValue, 20.0f);
}

TEST_F(DespawnTest, ABodyLiesTenSecondsAndThenLeavesTheWorldThroughTheWatch) {
    struct Case {
        const char* what;
        bool pooled, police;
    };
    // Each case changes one set of books. The passer-by lowers the population from 1 to 0 and
    // leaves the chase at 1; the police man moves from chasing to killed and leaves the population
    // at 1.
    const Case cases[] = {{"pooled passer-by", true, false}, {"police man of the chase", false, true}};
    for (const Case& c : cases) {
        ai->currentHumans = 1;
        chase->policeMenChasing = 1;
        chase->policeMenChasingKilled = 0;
        const auto* proto =
            Resources::Load<GameObject>(c.police ? "Characters/PoliceMan" : "Characters/Pedestrian");
        ASSERT_NE(proto, nullptr) << c.what;
        Ref<GameObject> man = Object::Instantiate(proto, Vector3{0, 0, 5}, Quaternion::identity());
        auto* watch = man->GetComponent<DistanceFromPlayerController>();
        ASSERT_NE(watch, nullptr) << c.what << ": the template carries the watch";
        watch->isAIGeneratedByCreateAI = c.pooled;
        watch->isPolice = c.police;
        if (c.police) chase->policeMenInstancedList.emplace_back(man.get());
        Step();
        auto* brain = man->GetComponent<AIAdvanceController>();
        if (c.police) brain->currentAIIdentity = AIIdentity::Police;
        brain->Death(false);
        // Nine seconds after the death the body must still be there, and two more seconds take it
        // past the ten-second limit. A dead pooled man is destroyed, unlike a living one, who is
        // switched off for reuse.
        Step(60 * 9);
        ASSERT_TRUE(man) << c.what << ": the body still lies";
        ASSERT_TRUE(man->activeSelf()) << c.what;
        Step(60 * 2);
        EXPECT_FALSE(man) << c.what << ": gone after ten seconds";
        EXPECT_EQ(ai->currentHumans, c.pooled ? 0 : 1) << c.what;
        EXPECT_EQ(chase->policeMenChasing, c.police ? 0 : 1) << c.what << ": counted out once";
        EXPECT_EQ(chase->policeMenChasingKilled, c.police ? 1 : 0) << c.what;
    }
}

TEST_F(DespawnTest, AFarTrafficCarGoesBackToTheTrafficPoolAndThePlayerInsideDiesWithAWreck) {
    // A cap of 0 is met by an empty pool, so the far car need not wait. It did not come from this
    // spawner, yet on leaving it is added to the spawner's list and parented under it.
    auto* spawner =
        MakeWith<Kelp_TrafficSpawner>("Traffic", [](Kelp_TrafficSpawner& s) { s.maximumActiveVehicles = 0; });
    DistanceFromPlayerController* taken = Watched({0, 0, -300}, DistanceFromPlayerObjectType::Vehicle, true);
    Watch();
    ASSERT_EQ(spawner->spawnedTrafficVehicles.size(), 1u) << "a car the player left joins the pool";
    EXPECT_EQ(spawner->spawnedTrafficVehicles.front().get(), taken->gameObject());
    EXPECT_EQ(taken->transform()->parent(), spawner->transform());

    DistanceFromPlayerController* wreck = Watched({0, 0, 5}, DistanceFromPlayerObjectType::Vehicle);
    auto* health = player->AddComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = 100;
    player->GetComponent<PlayerCharacterScriptsContainer>()->healthSystem = health;
    // The player becomes a child of the vehicle, as when sitting inside. Disabling the vehicle
    // must detach him and take his health from 100 to 0.
    player->transform()->SetParent(wreck->transform(), true);
    wreck->DisableAICharacter(false);
    EXPECT_EQ(player->transform()->parent(), nullptr) << "the player is let out of the vehicle";
    EXPECT_EQ(health->CurrentHp, 0);
}

}  // namespace
