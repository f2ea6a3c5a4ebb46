// The population and the police chase: wanted stars from kills and their fall after quiet time, the chase
// limits and templates by star count, the star image; the pedestrian pool's caps and bounded first fill,
// placement on pedestrian nodes within the band and out of occupied spots, the pool's reuse; police men
// and cars made by stars, and an evaded police car going back to traffic.
#include <gtest/gtest.h>

#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicle.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "tests/game/ai/EnemyFixture.h"

using namespace game;

namespace {

// Builds small worlds around a player near the origin and checks what the star logic and the
// spawner make of them. Kills go into PoliceChaseController, which turns them into stars and
// limits; CreateAI reads those limits and the caps in AIContoller while frames are stepped, and
// fills pools, places pedestrians and brings in police. The run state of the chase and the spawner
// is static, so it is reset before and after each test. Nodes, floor and templates have to exist
// before the frames that use them are stepped.
class PopulationTest : public game_testing::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        PoliceChaseController::ResetRun();
        CreateAI::ResetRun();
    }
    void TearDown() override {
        EnemyTest::TearDown();
        PoliceChaseController::ResetRun();
        CreateAI::ResetRun();
    }
    /// The chase with a table of `rows` (vehicles, men, next kill count) indexed by stars.
    PoliceChaseController* Chase(std::vector<PoliceCountDataWRTStars> rows, int maximum = 5) {
        return MakeWith<PoliceChaseController>("Chase", [&](PoliceChaseController& c) {
            c.maximumStars = maximum;
            // Row n holds the limits in force at n stars and the kills needed for star n + 1, so
            // the order of the rows matters.
            c.policeCountDataWRTStarsList = std::move(rows);
        });
    }
    static std::vector<PoliceCountDataWRTStars> Table() {
        return {{0, 0, 3}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 6}};
    }
    GameObject* Floor() {
        auto* f = new GameObject("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, just below the nodes
        // at 0.2.
        f->transform()->SetPosition({0, -0.5f, 0});
        f->AddComponent<BoxCollider>()->size = {600, 1, 600};
        return f;
    }
    /// A pedestrian node at `at` on the pedestrian-node layer.
    static GameObject* Node(Vector3 at) {
        auto* n = new GameObject("Node");
        // Layer, trigger collider and component are set together; the trigger keeps a node from
        // being an obstacle to bodies.
        n->layer = LayerMask::NameToLayer("PedestrianNode");
        n->transform()->SetPosition(at);
        auto* s = n->AddComponent<SphereCollider>();
        s->SetIsTrigger(true);
        s->radius = 0.5f;
        n->AddComponent<PedestrianNode>();
        return n;
    }
    /// The spawner and the population's controller with caps `humans`, filled with `names`.
    CreateAI* Spawner(int humans, std::vector<std::string> names, bool fill = true) {
        // The population controller is made before the spawner, so its caps and template names are
        // in place when the spawner starts.
        auto* ai = MakeWith<AIContoller>("Population", [&](AIContoller& a) {
            a.maxHumans = humans;
            a.humansPrefabsStrings = std::move(names);
        });
        (void)ai;
        return MakeWith<CreateAI>("Spawner", [&](CreateAI& c) {
            // With `fill` false the pool starts empty, and a test adds characters itself through
            // CeateAIHuman.
            c.createAllHumansOnStart = fill;
            c.followPlayer = false;
        });
    }
    /// Steps until the first fill is over, at most `frames` frames.
    void UntilFilled(CreateAI* s, int frames = 600) {
        // The frame limit turns a fill that never ends into a failed expectation in the caller
        // instead of a hang.
        for (int i = 0; i < frames && !s->firstFillDone(); ++i) Step();
    }
};

// ---- stars ----

TEST_F(PopulationTest, KillsRaiseStarsAndTheMetThresholdIsPaidFromTheSessionKills) {
    struct Case {
        std::vector<int> kills;
        int stars, session;
    };
    // Thresholds: 3 for the first star, then 3, 4, 5, 6 (the table's entry of the star count reached).
    for (const Case& c : {Case{{3}, 1, 0}, Case{{2}, 0, 2}, Case{{1, 1, 1}, 1, 0}, Case{{7}, 2, 1},
                          Case{{6}, 2, 0}, Case{{100}, 5, 79}}) {
        auto* chase = Chase(Table());
        for (int k : c.kills) chase->OnKillCallBack(k);
        EXPECT_EQ(chase->currentStars, c.stars) << c.kills.front();
        EXPECT_EQ(chase->sessionKills, c.session) << c.kills.front();
        EXPECT_GE(chase->sessionKills, 0);
        // Removed at the end of each case, so that two chases never exist side by side.
        Object::DestroyImmediate(chase->gameObject());
    }
}

TEST_F(PopulationTest, AtTheMostStarsKillsOnlyCountAndPostponeTheFall) {
    auto* chase = Chase(Table());
    chase->OnKillCallBack(100);
    ASSERT_EQ(chase->currentStars, 5);
    // Taken after the first kills, so the check below measures the two added kills alone.
    const int total = chase->totalKills;
    chase->OnKillCallBack(2);
    EXPECT_EQ(chase->currentStars, 5);
    EXPECT_EQ(chase->totalKills, total + 2);
    EXPECT_EQ(PoliceChaseController::maxStarsSeen(), 5);
}

TEST_F(PopulationTest, AStarFallsOnlyAfterSixtyQuietSeconds) {
    auto* chase = Chase(Table());
    chase->OnKillCallBack(3);
    ASSERT_EQ(chase->currentStars, 1);
    // 590 steps of 0.1 s make 59 s; the 20 steps further down bring it to 61 s, so the two checks
    // sit on either side of the 60 s limit.
    Step(59 * 10, 0.1f);  // 59 s
    // Called directly because this test has no spawner to make the check at intervals.
    chase->CheckToRemoveStar();
    EXPECT_EQ(chase->currentStars, 1) << "within 60 s of the kill";
    Step(20, 0.1f);  // 61 s
    chase->CheckToRemoveStar();
    EXPECT_EQ(chase->currentStars, 0);
    EXPECT_EQ(chase->maxPoliceMenToChase, 0) << "the limits follow the stars down";
}

TEST_F(PopulationTest, TheSpawnerDropsAStarAfterQuietTimeOnlyWhileStarsAreUp) {
    Floor();
    auto* chase = Chase(Table());
    // A cap of 0 and no template names keep pedestrians out, leaving the spawner just its police
    // work.
    CreateAI* spawner = Spawner(0, {});
    Step();
    EXPECT_EQ(spawner->checkToRemoveStarTimer, 0.0f) << "no stars: the police timers stand";
    chase->OnKillCallBack(3);
    // With a check every 3 s the star may fall as late as 63 s after the kill, so 64 s covers the
    // worst case.
    Step(64 * 10, 0.1f);
    EXPECT_EQ(chase->currentStars, 0) << "checked every 3 s, the star fell after 60 s";
}

TEST_F(PopulationTest, PoliceStrengthAndTemplatesFollowTheStars) {
    auto* chase = Chase(Table());
    // This list is indexed by stars too. It has entries for 0 and 1, so three stars reach past its
    // end and must yield an empty result, not a bad access.
    chase->policeMenPrefabs = {{"none", {}}, {"one", {"Characters/PoliceMan"}}};
    // Ten kills pay for exactly three stars, which selects the table row {3, 4, 5} checked below.
    chase->OnKillCallBack(3 + 3 + 4);
    EXPECT_EQ(chase->currentStars, 3);
    EXPECT_EQ(chase->maxPoliceVehiclesToChase, 3);
    EXPECT_EQ(chase->maxPoliceMenToChase, 4);
    EXPECT_EQ(chase->nextKillCountToAddStar, 5);
    EXPECT_TRUE(chase->currentLevelPoliceMenPrefabs().empty())
        << "a star count past the list has no templates";
    EXPECT_TRUE(chase->currentLevelPoliceVehiclesPrefabs().empty()) << "an empty list";
}

TEST_F(PopulationTest, AStarCountWithoutATableEntryKeepsTheLimitsInForce) {
    // Two rows cover zero and one star. The first kill buys star one and loads {2, 3, 1}; the
    // second buys star two, which has no row, so the limit of 3 men stays.
    auto* chase = Chase({{0, 0, 1}, {2, 3, 1}});
    chase->OnKillCallBack(2);
    EXPECT_EQ(chase->currentStars, 2);
    EXPECT_EQ(chase->maxPoliceMenToChase, 3);
}

TEST_F(PopulationTest, TheStarImageShowsTheShareOfTheMostStars) {
    auto* ui = MakeWith<UIObjectsContainer>("UI", [](UIObjectsContainer&) {});
    auto* imageObject = new GameObject("Stars");
    ui->policeStarsFillerImage = imageObject->AddComponent<Image>();
    struct Case {
        int maximum, kills;
        float fill;
    };
    // Fill is stars divided by the maximum: 3 of 5 gives 0.6, 2 of 4 gives 0.5, and 100 kills stop
    // at 3 of 3, so the share does not pass 1.
    for (Case c : {Case{5, 3 + 3 + 4, 0.6f}, Case{4, 3 + 3, 0.5f}, Case{3, 100, 1.0f}}) {
        auto* chase = Chase(Table(), c.maximum);
        chase->OnKillCallBack(c.kills);
        EXPECT_FLOAT_EQ(ui->policeStarsFillerImage->fillAmount, c.fill) << c.maximum;
        Object::DestroyImmediate(chase->gameObject());
    }
}

// ---- the pool ----

TEST_F(PopulationTest, GangsterSharesOfTheCapAreTruncated) {
    auto* ai = MakeWith<AIContoller>("Population", [](AIContoller& a) { a.maxHumans = 8; });
    // 15 % of 8 is 1.2, cut to 1.
    EXPECT_EQ(ai->maxGangstersInPublic(), 1);
    EXPECT_EQ(ai->maxGangstersShooterInPublic(), 1);
    // The share is worked out from the current cap on each call: 15 % of 15 is 2.25, so the answer
    // becomes 2 without any refresh.
    ai->maxHumans = 15;
    EXPECT_EQ(ai->maxGangstersInPublic(), 2);
}

TEST_F(PopulationTest, ThePoolTakesTemplatesUpToTheCapsAndDropsGangstersBeyondTheirShare) {
    CreateAI* spawner = Spawner(8, {}, false);
    auto* ai = AIContoller::Instance();
    auto* gangster = new GameObject("Gangster");
    // The template is kept inactive so that it does not act as a character in the scene itself.
    gangster->SetActive(false);
    gangster->AddComponent<AIAdvanceController>()->defaultAIIdentity = AIIdentity::Gangster;
    auto* walker = new GameObject("Walker");
    walker->SetActive(false);
    walker->AddComponent<AIAdvanceController>();
    spawner->CeateAIHuman(gangster);
    spawner->CeateAIHuman(gangster);
    EXPECT_EQ(ai->CurrentInstantiatedGangstersCount, 1) << "8 at 15 %: one gangster";
    // Ten are offered, but one gangster already holds a place, so seven walkers fit under the cap
    // of 8 and the last three calls add nothing.
    for (int i = 0; i < 10; ++i) spawner->CeateAIHuman(walker);
    EXPECT_EQ(ai->CurrentInstantiatedHumansCount, 8);
    EXPECT_EQ(ai->humansInstancedList.size(), 8u);
    for (const auto& h : ai->humansInstancedList) EXPECT_FALSE(h->activeSelf()) << "pooled inactive";
}

TEST_F(PopulationTest, ADestroyedGangsterFreesItsSlotInThePool) {
    Floor();
    CreateAI* spawner = Spawner(8, {}, false);
    auto* ai = AIContoller::Instance();
    auto* gangster = new GameObject("Gangster");
    gangster->SetActive(false);
    gangster->AddComponent<AIAdvanceController>()->defaultAIIdentity = AIIdentity::Gangster;
    spawner->CeateAIHuman(gangster);
    ASSERT_EQ(ai->CurrentInstantiatedGangstersCount, 1);
    spawner->CeateAIHuman(gangster);
    ASSERT_EQ(ai->humansInstancedList.size(), 1u) << "the share of one is full";
    // Destroys the pooled copy, not the template, which is needed again below.
    Object::DestroyImmediate(ai->humansInstancedList.front().get());
    // The recount happens during a frame, so the counters are read after this step and not
    // straight after the destruction.
    Step();
    EXPECT_EQ(ai->CurrentInstantiatedGangstersCount, 0) << "counted again from what is left";
    EXPECT_EQ(ai->CurrentInstantiatedHumansCount, 0);
    spawner->CeateAIHuman(gangster);
    EXPECT_EQ(ai->CurrentInstantiatedGangstersCount, 1) << "the freed slot takes a new gangster";
}

TEST_F(PopulationTest, TheFirstFillIsBoundedWhenTemplatesAreMissingOrCapped) {
    struct Case {
        int cap;
        std::vector<std::string> names;
        int pooled;
    };
    // The cases are a name that loads nothing, a template that fills the cap, and a cap of 0 that
    // leaves no room for a valid template. The fill must report its end in all three.
    for (const Case& c : {Case{4, {"Characters/NoSuchTemplate"}, 0}, Case{3, {"Characters/Pedestrian"}, 3},
                          Case{0, {"Characters/Pedestrian"}, 0}}) {
        CreateAI* spawner = Spawner(c.cap, c.names);
        UntilFilled(spawner);
        EXPECT_TRUE(spawner->firstFillDone()) << c.names.front();
        EXPECT_EQ(AIContoller::Instance()->CurrentInstantiatedHumansCount, c.pooled) << c.names.front();
        // Further frames show that a finished fill stays finished, even where the pool is still
        // below its cap.
        Step(30);
        EXPECT_FALSE(spawner->loading()) << "no load is started frame after frame";
        Object::DestroyImmediate(spawner->gameObject());
        // The controller is reached through Instance(), so the old one has to go before the next
        // case makes its own with another cap.
        Object::DestroyImmediate(AIContoller::Instance()->gameObject());
    }
}

TEST_F(PopulationTest, TheSearchRadiusFollowsThePlayersSpeed) {
    auto* ai = MakeWith<AIContoller>("Population", [](AIContoller&) {});
    // A speed of exactly 10 still counts as slow and gives the middle of the band, 50 + (100 - 50)
    // / 2 = 75; 10.5 gives the full 100.
    EXPECT_FLOAT_EQ(CreateAI::PedestrianSearchRadius(*ai, 10.0f), 75.0f)
        << "slow: the nearer half of 50..100";
    EXPECT_FLOAT_EQ(CreateAI::PedestrianSearchRadius(*ai, 10.5f), 100.0f);
    ai->areaRadiusToGenerateHumanTrafficMin = 10.0f;
    // With the minimum at 10 the slow radius is 10 + (100 - 10) / 2 = 55, so it follows the
    // configured band and is no fixed number.
    EXPECT_FLOAT_EQ(CreateAI::PedestrianSearchRadius(*ai, 0.0f), 55.0f);
}

TEST_F(PopulationTest, PedestriansArePlacedOnFreeNodesWithinTheBandAndThePoolIsReused) {
    Floor();
    // For a standing player the band runs from 50 to 75 m. The node at 30 m is too near and the
    // one at 90 m too far, while both nodes at 60 m fit by distance.
    GameObject* tooNear = Node({30, 0.2f, 0});
    GameObject* inBand = Node({0, 0.2f, 60});
    GameObject* tooFar = Node({-90, 0.2f, 0});
    GameObject* blocked = Node({0, 0.2f, -60});
    auto* car = new GameObject("Car");
    car->layer = LayerMask::NameToLayer("Torvo_Vehicle");
    // The car stands 4 m from the node at z = -60, close enough for that node to count as
    // occupied.
    car->transform()->SetPosition({0, 0.5f, -64});
    car->AddComponent<BoxCollider>();
    CreateAI* spawner = Spawner(3, {"Characters/Pedestrian"});
    UntilFilled(spawner);
    Step(5);
    auto* ai = AIContoller::Instance();
    ASSERT_EQ(ai->CurrentInstantiatedHumansCount, 3);
    // Three characters are pooled but one node can take them, so two stay inactive and the loop
    // below finds a single active one.
    EXPECT_EQ(ai->currentHumans, 1) << "only the free node in the band";
    GameObject* placed = nullptr;
    for (const auto& h : ai->humansInstancedList)
        if (h->activeSelf()) placed = h.get();
    ASSERT_NE(placed, nullptr);
    EXPECT_LT(Vector3::Distance(placed->transform()->position(), inBand->transform()->position()), 1.0f);
    (void)tooNear, (void)tooFar, (void)blocked;
    // Sent back to the pool, the same character comes out again.
    placed->SetActive(false);
    placed->transform()->SetPosition({0, 0, 0});
    Step(120);
    EXPECT_TRUE(placed->activeSelf()) << "the pooled character was reused";
    // An unchanged count together with the same object being active again rules out a replacement
    // copy.
    EXPECT_EQ(ai->CurrentInstantiatedHumansCount, 3) << "no new copy was made";
}

// ---- police ----

TEST_F(PopulationTest, PoliceMenComeByStarsUpToTheLimitAndWakeAgainstThePlayer) {
    Floor();
    // Three nodes lie at 20 m and one star allows two men, so it is the limit that stops the
    // spawning and not a lack of places.
    Node({20, 0.2f, 0});
    Node({0, 0.2f, 20});
    Node({-20, 0.2f, 0});
    Node({0, 0.2f, 5});  // nearer than the band
    auto* chase = Chase(Table());
    chase->policeMenPrefabs = {{"0", {}}, {"1", {"Characters/PoliceMan"}}, {"2", {"Characters/PoliceMan"}}};
    Spawner(0, {});
    // Frames run before the first kill to show that nodes and templates alone bring no police.
    Step(10);
    EXPECT_EQ(chase->policeMenChasing, 0) << "no stars, no police";
    chase->OnKillCallBack(3);
    Step(60 * 5);
    EXPECT_EQ(chase->policeMenChasing, 2) << "one star: two police men";
    EXPECT_EQ(chase->policeMenInstancedList.size(), 2u);
    for (const auto& m : chase->policeMenInstancedList) {
        const auto* brain = m->GetComponent<AIAdvanceController>();
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->currentAIIdentity, AIIdentity::Police);
        // The node at 5 m is the one place that would break this distance, so the check proves it
        // was passed over.
        EXPECT_GT(Vector3::Distance(m->transform()->position(), Vector3::zero()), 10.0f);
    }
    EXPECT_GE(PoliceChaseController::maxPoliceChasingSeen(), 2);
}

TEST_F(PopulationTest, PoliceCarsSpawnInTheBandWithDefaultsAndAnEvadedOneBecomesTraffic) {
    Floor();
    auto* wpObject = new GameObject("Waypoint");
    // The traffic layer and the trigger collider go with the waypoint component, as for the
    // pedestrian nodes.
    wpObject->layer = LayerMask::NameToLayer("TrafficNode");
    wpObject->transform()->SetPosition({0, 0.2f, 220});
    wpObject->AddComponent<SphereCollider>()->SetIsTrigger(true);
    wpObject->AddComponent<Kelp_Waypoint>();
    auto* chase = Chase(Table());
    chase->policeVehiclesPrefabs = {{"0", {}}, {"1", {"Vehicles/CarPolice"}}};
    Spawner(0, {});
    chase->OnKillCallBack(3);
    // The car must arrive within 30 frames, after which its components are read from the first
    // entry of the list.
    Step(30);
    ASSERT_EQ(chase->policeVehiclesInstancedList.size(), 1u)
        << "a waypoint at 220 m lies in the 200..250 band";
    GameObject* car = chase->policeVehiclesInstancedList.front().get();
    auto* driving = car->GetComponent<AIVehicleAdvanceController>();
    auto* kelp = car->GetComponent<Kelp_CarController>();
    ASSERT_NE(driving, nullptr);
    ASSERT_NE(kelp, nullptr);
    ASSERT_NE(car->GetComponent<AIVehicle>(), nullptr);
    EXPECT_EQ(driving->vehicleStatus, VehicleStatus::Chasing);
    // Its traffic driver chases the player: the traffic controller applies the driver's outputs.
    EXPECT_TRUE(kelp->enabled());
    EXPECT_TRUE(kelp->driverInput.active);
    EXPECT_EQ(chase->maxPoliceVehiclesToChase, 1);
    // The waypoint is still there, so a second car could come if the limit of 1 were not kept.
    Step(60);
    EXPECT_EQ(chase->policeVehiclesInstancedList.size(), 1u) << "the limit of one star holds";

    chase->PlayerAvadedFromPolice();
    EXPECT_EQ(chase->currentStars, 0);
    // Read through the pointer taken before the evasion: the car has to survive and change its
    // status, not be replaced by a new one.
    EXPECT_EQ(driving->vehicleStatus, VehicleStatus::AI);
    EXPECT_TRUE(kelp->enabled()) << "the traffic controller drives it again";
}

}  // namespace
