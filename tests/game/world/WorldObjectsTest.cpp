// The world objects that react to the player, each in a bare scene: the trigger volume and its event
// allowance, the breakable prop and its restore 20 s later, and the path mover.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/player/RagdollController_CutSceneCharacters.h"
#include "game/world/EnableRagdollCharacterOnCollision.h"
#include "game/world/EnvironmentalObjectDestroyer.h"
#include "game/world/MoveTowardsTargetController.h"
#include "game/world/OnTriggerEventCaller.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Builds each world object from bare parts and drives it by hand, either by moving a body through
// it or by calling its trigger and collision handlers directly. Volume wires its events to the
// counters below, Mover makes a body to set it off and PassThrough carries that body in and out.
// PropTest adds a car collider and a breakable prop on top of this. Objects are put together
// inactive and switched on last, so that they wake with their fields set. Time moves only with
// Step, at 60 frames to the second.
class WorldObjectsTest : public game_testing::GameTest {
protected:
    /// A trigger volume 2 m across at the origin reacting to `types`; `setup` runs before it wakes.
    template <class Setup>
    OnTriggerEventCaller* Volume(std::vector<ObjectTypeToGetTrigger> types, Setup setup) {
        auto* go = new GameObject("Volume");
        go->SetActive(false);
        go->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
        go->GetComponent<BoxCollider>()->SetIsTrigger(true);
        auto* volume = go->AddComponent<OnTriggerEventCaller>();
        // The order of the list matters, since the first kind that matches is the one reported.
        volume->objectTypeToGetTrigger = std::move(types);
        setup(*volume);
        go->SetActive(true);
        // All volumes of a test add to the same counters, so a test with two of them must keep the
        // mover out of one.
        volume->onTriggerEnterEvent.AddListener([this] { ++enters; });
        volume->onTriggerExitEvent.AddListener([this] { ++exits; });
        volume->onTriggerEnterEventWithType.AddListener(
            [this](ObjectTypeToGetTrigger t, GameObject* o) { typedEnters.emplace_back(t, o); });
        return volume;
    }
    /// A floating ball with a body, tagged `tag`, 5 m from the volume.
    static GameObject* Mover(const std::string& tag) {
        auto* go = new GameObject("Mover");
        go->tag = tag;
        go->transform()->SetPosition(Vector3(-5, 0, 0));
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        go->AddComponent<Rigidbody>()->useGravity = false;
        return go;
    }
    /// Puts `mover` inside the volume and back out, a few physics steps each.
    void PassThrough(GameObject* mover) {
        // The second position is where Mover starts, so each pass ends outside and the next one
        // enters anew.
        for (Vector3 at : {Vector3(0, 0, 0), Vector3(-5, 0, 0)}) {
            // Both the body and the transform are set, so that neither pulls the mover back to its
            // old place.
            mover->GetComponent<Rigidbody>()->SetPosition(at);
            mover->transform()->SetPosition(at);
            Step(5);
        }
    }
    int enters = 0, exits = 0;
    std::vector<std::pair<ObjectTypeToGetTrigger, GameObject*>> typedEnters;
};

// One pass sends the plain event and the typed one, which brings the count to 2 and uses up the
// default allowance; the second and third passes then leave every number as it was.
TEST_F(WorldObjectsTest, AVolumeWithTheDefaultAllowanceFiresOnceHoweverOftenThePlayerPasses) {
    OnTriggerEventCaller* volume = Volume({ObjectTypeToGetTrigger::Player}, [](OnTriggerEventCaller&) {});
    GameObject* player = Mover("Player");
    for (int pass = 0; pass < 3; ++pass) PassThrough(player);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(typedEnters.size(), 1u);
    EXPECT_EQ(typedEnters[0].first, ObjectTypeToGetTrigger::Player);
    EXPECT_EQ(typedEnters[0].second, player) << "the typed event carries the entering body's object";
    EXPECT_EQ(volume->enterEventsSent, 2) << "each of the two events counts";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(WorldObjectsTest, CountingOffFiresEveryPassAndAResetOnEnableStartsTheAllowanceAgain) {
    Volume({ObjectTypeToGetTrigger::Player},
           [](OnTriggerEventCaller& v) { v.doConsiderEventsCount = false; });
    GameObject* player = Mover("Player");
    for (int pass = 0; pass < 3; ++pass) PassThrough(player);
    EXPECT_EQ(enters, 3);
    EXPECT_EQ(exits, 3);

    // The first volume still counts at the origin, with no limit. The second is therefore raised
    // to y = 10 and the player kept up there, so that new enters come from the second one alone.
    enters = 0;
    OnTriggerEventCaller* again = Volume({ObjectTypeToGetTrigger::Player},
                                         [](OnTriggerEventCaller& v) { v.resetEventsOnEnable = true; });
    again->transform()->SetPosition(Vector3(0, 10, 0));
    player->transform()->SetPosition(Vector3(0, 10, 0));
    player->GetComponent<Rigidbody>()->SetPosition(Vector3(-5, 10, 0));
    player->transform()->SetPosition(Vector3(-5, 10, 0));
    Step(5);
    // PassThrough would go through the origin and set off the unlimited volume, so this repeats it
    // 10 m higher.
    auto passHigh = [&] {
        for (Vector3 at : {Vector3(0, 10, 0), Vector3(-5, 10, 0)}) {
            player->GetComponent<Rigidbody>()->SetPosition(at);
            player->transform()->SetPosition(at);
            Step(5);
        }
    };
    passHigh();
    passHigh();
    EXPECT_EQ(enters, 1) << "used up after one pass";
    // Only the component is switched off and on, not its object. The allowance is back at once,
    // before any frame is stepped.
    again->SetEnabled(false);
    again->SetEnabled(true);
    EXPECT_EQ(again->enterEventsSent, 0);
    passHigh();
    EXPECT_EQ(enters, 2) << "enabled again, it fires once more";
}

// Counting is off so that the allowance cannot hide repeated events: if each collider counted by
// itself, one pass would give three enters instead of one.
TEST_F(WorldObjectsTest, ABodyOfSeveralCollidersEntersAndLeavesOncePerPass) {
    Volume({ObjectTypeToGetTrigger::Player},
           [](OnTriggerEventCaller& v) { v.doConsiderEventsCount = false; });
    GameObject* player = Mover("Player");
    // The two boxes have no bodies of their own and belong to the player's body. Together with the
    // ball they span 1.1 m, so all of them fit inside the 2 m volume.
    for (float dx : {0.4f, -0.4f}) {
        auto* part = new GameObject("Part");
        part->transform()->SetParent(player->transform(), false);
        part->transform()->SetLocalPosition(Vector3(dx, 0, 0));
        part->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.3f, 0.3f);
    }
    PassThrough(player);
    PassThrough(player);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

TEST_F(WorldObjectsTest, OnlyTheListedKindsMatchAndTheFirstListedWins) {
    // One body to try: its tag, whether it carries a vehicle controller and with which status, and
    // whether the volume should react. The status is unused where withCar is false, so the last
    // row shows that the tag alone does not make a player's car.
    struct Case {
        const char* tag;
        bool withCar;
        VehicleStatus status;
        bool matches;
    };
    const Case cases[] = {
        {"Player", false, VehicleStatus::EmptyOff, true},
        {"Enemy", false, VehicleStatus::EmptyOff, false},  // not listed
        {"Untagged", false, VehicleStatus::EmptyOff, false},
        {"Vehicle", true, VehicleStatus::Player, true},
        {"Vehicle", true, VehicleStatus::AI, false},  // traffic
        {"Vehicle", false, VehicleStatus::Player, false},
    };
    OnTriggerEventCaller* volume =
        Volume({ObjectTypeToGetTrigger::PlayerVehicle, ObjectTypeToGetTrigger::Player},
               [](OnTriggerEventCaller& v) { v.doConsiderEventsCount = false; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.withCar ? " car" : ""));
        GameObject* other = Mover(c.tag);
        if (c.withCar) other->AddComponent<AIVehicleAdvanceController>()->vehicleStatus = c.status;
        Step();
        typedEnters.clear();
        // Called directly, so the mover can stay 5 m away and no physics contact adds events of
        // its own.
        volume->CheckTriggerEnter(other->GetComponent<Collider>());
        ASSERT_EQ(typedEnters.size(), c.matches ? 1u : 0u);
        if (c.matches) {
            EXPECT_EQ(typedEnters[0].first,
                      c.withCar ? ObjectTypeToGetTrigger::PlayerVehicle : ObjectTypeToGetTrigger::Player);
        }
        // Destroyed and stepped before the next case, because each mover appears at the same
        // place.
        Object::Destroy(other);
        Step();
    }
    // A collider with no body of its own is nobody.
    auto* bare = new GameObject("Bare");
    // Tagged as the player, which is a listed kind, so the missing body is the only reason left to
    // refuse it.
    bare->tag = "Player";
    auto* loose = bare->AddComponent<SphereCollider>();
    Step();
    typedEnters.clear();
    volume->CheckTriggerEnter(loose);
    volume->CheckTriggerEnter(nullptr);
    EXPECT_TRUE(typedEnters.empty());
}

// ---- breakable props ----

class PropTest : public WorldObjectsTest {
protected:
    // The base set-up comes first, as the engine has to be running before objects are made.
    void SetUp() override {
        WorldObjectsTest::SetUp();
        vehicle = new GameObject("Car");
        // The layer is what marks this as a vehicle for a prop: it has neither the tag nor a
        // controller. The assertion stops the test if the layer name is unknown.
        vehicle->layer = LayerMask::NameToLayer("Torvo_Vehicle");
        ASSERT_GE(vehicle->layer, 0);
        // Kept 50 m below so that it never touches a prop; the tests hand its collider to
        // OnTriggerEnter themselves.
        vehicle->transform()->SetPosition(Vector3(0, -50, 0));
        carCollider = vehicle->AddComponent<BoxCollider>();
        // The pieces a box bursts into: a template kept inactive, one loose piece.
        pieces = new GameObject("Pieces");
        pieces->SetActive(false);
        auto* piece = new GameObject("Piece");
        piece->transform()->SetParent(pieces->transform(), false);
        piece->AddComponent<BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.2f);
        piece->AddComponent<Rigidbody>();
    }
    /// A prop of `type` at (10, 0, 0) with a kinematic body, a mesh below it and one extra object.
    EnvironmentalObjectDestroyer* Prop(EnvironmentalObjectDestroyer::ObjectType type) {
        auto* go = new GameObject("Prop");
        go->SetActive(false);
        go->transform()->SetPosition(Vector3(10, 0, 0));
        go->AddComponent<BoxCollider>();
        // Kinematic, so the prop stands still until it is hit. The restore has to bring this state
        // back too.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* mesh = new GameObject("Mesh");
        mesh->transform()->SetParent(go->transform(), false);
        mesh->AddComponent<MeshRenderer>();
        extra = new GameObject("Leaves");
        extra->transform()->SetParent(go->transform(), false);
        // Starts switched off, so that a hit turning it on and the restore turning it off can both
        // be seen.
        extra->SetActive(false);
        auto* prop = go->AddComponent<EnvironmentalObjectDestroyer>();
        prop->objectType = type;
        prop->woodenPieceToInstantiate = pieces;
        prop->objectToEnable = {Ref<GameObject>(extra)};
        go->SetActive(true);
        // One frame lets the prop start before a test hits it.
        Step();
        return prop;
    }
    // A missing collider counts as off, and an empty list gives false, so a prop that gathered no
    // colliders cannot pass as whole.
    static bool AllOn(const std::vector<Ref<Collider>>& colliders) {
        for (const auto& c : colliders)
            if (!c || !c->enabled()) return false;
        return !colliders.empty();
    }
    GameObject* vehicle = nullptr;
    GameObject* pieces = nullptr;
    GameObject* extra = nullptr;
    Collider* carCollider = nullptr;
};

// Frames since the impact: 120 is 2 s, 1020 more make 19 s, and the last 90 bring it to 20.5 s,
// which puts the checks on either side of the 20 s restore.
TEST_F(PropTest, ABoxHitTwiceWithinFiveSecondsBreaksOnceAndIsWholeAgainTwentySecondsLater) {
    EnvironmentalObjectDestroyer* box = Prop(EnvironmentalObjectDestroyer::ObjectType::WoodenBox);
    MeshRenderer* mesh = box->GetComponentInChildren<MeshRenderer>();
    box->OnTriggerEnter(carCollider);
    ASSERT_TRUE(box->isCollided);
    GameObject* burst = box->woodenPiecesInstantiated.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(AllOn(box->colliders));
    Step(120);  // 2 s: still within the cooldown
    box->OnTriggerEnter(carCollider);
    // The same instance as before means that no second burst replaced the first.
    EXPECT_EQ(box->woodenPiecesInstantiated.get(), burst) << "a second impact within 5 s is ignored";

    Step(60 * 17);  // 19 s after the impact: still broken
    EXPECT_FALSE(mesh->enabled());
    Step(90);  // past 20 s
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(AllOn(box->colliders));
    EXPECT_FALSE(box->isCollided);
    // One more frame, because destroying the pieces need not take effect in the frame that
    // restores the box.
    Step();
    EXPECT_FALSE(box->woodenPiecesInstantiated) << "the pieces are cleared away";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(PropTest, AKnockedOverPropIsBackInPlaceAndStillTwentySecondsLater) {
    EnvironmentalObjectDestroyer* prop = Prop(EnvironmentalObjectDestroyer::ObjectType::Vehicle);
    Rigidbody* body = prop->GetComponent<Rigidbody>();
    prop->OnTriggerEnter(carCollider);
    // A kinematic body ignores forces, so it has to be released before the hit can throw the prop.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(extra->activeSelf());
    Step(60);
    EXPECT_GT(Vector3::Distance(prop->transform()->position(), Vector3(10, 0, 0)), 0.5f) << "it flew";

    // With the 60 frames before, this is 21 s after the hit, one second past the restore.
    Step(60 * 20);
    EXPECT_LT(Vector3::Distance(prop->transform()->position(), Vector3(10, 0, 0)), 0.01f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_FALSE(prop->isCollided);
    // Speed left over from the flight, or gravity on a body that is no longer kinematic, would
    // carry the prop off again within this second.
    Step(60);
    EXPECT_LT(Vector3::Distance(prop->transform()->position(), Vector3(10, 0, 0)), 0.01f) << "and stays";
}

TEST_F(PropTest, OnlyVehiclesSetAPropOff) {
    EnvironmentalObjectDestroyer* box = Prop(EnvironmentalObjectDestroyer::ObjectType::Drums);
    // Differs from the car in having no vehicle layer, and so must not set the prop off.
    auto* walker = new GameObject("Walker");
    Collider* feet = walker->AddComponent<BoxCollider>();
    box->OnTriggerEnter(feet);
    box->OnTriggerEnter(nullptr);
    EXPECT_FALSE(box->isCollided);
    EXPECT_TRUE(AllOn(box->colliders));
}

// ---- the path mover ----

TEST_F(WorldObjectsTest, TheMoverWalksThePointsInOrderOnTheGroundAndStopsAtTheLast) {
    auto* path = new GameObject("Path");
    // The points lie at height 5 while the walker starts at 0, so the check on y shows that it
    // follows x and z only. Each of the two legs between them is 10 m long.
    const Vector3 points[] = {{10, 5, 0}, {10, 5, 10}, {0, 5, 10}};
    for (Vector3 p : points) {
        auto* node = new GameObject("Node");
        node->transform()->SetParent(path->transform(), false);
        node->transform()->SetPosition(p);
    }
    auto* go = new GameObject("Walker");
    go->SetActive(false);
    auto* mover = go->AddComponent<MoveTowardsTargetController>();
    // Set while the object is inactive: the nodes are read from the path's children on waking, and
    // are expected right after it without a step.
    mover->pathContainer = path->transform();
    go->SetActive(true);
    ASSERT_EQ(mover->nodes.size(), 3u);

    int lastNode = 0, framesOnNode = 0;
    // Ten seconds at most, so a mover that never arrives fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && !mover->isArrived; ++frame) {
        Step();
        ++framesOnNode;
        // Reaching the last point does not advance currentNode, so arrival is tested as well. The
        // index goes 0 to 1 and 1 to 2, then stays at 2 when isArrived turns true.
        if (mover->currentNode != lastNode || mover->isArrived) {
            EXPECT_LE(framesOnNode, 31) << "each point is reached within 31 frames";
            EXPECT_EQ(mover->currentNode, mover->isArrived ? lastNode : lastNode + 1) << "points in order";
            lastNode = mover->currentNode;
            framesOnNode = 0;
        }
        EXPECT_FLOAT_EQ(go->transform()->position().y, 0.0f) << "the height is kept";
    }
    ASSERT_TRUE(mover->isArrived);
    EXPECT_EQ(mover->currentNode, 2);
    EXPECT_FALSE(mover->pathContainer) << "the path is let go at the end";
    const Vector3 end = go->transform()->position();
    // The mover may stop a little short of the point, so up to 0.75 m is accepted on each axis.
    EXPECT_NEAR(end.x, 0.0f, 0.75f);
    EXPECT_NEAR(end.z, 10.0f, 0.75f);

    mover->doInverseMove = true;
    // The path has to be passed in again because the mover let go of it on arrival. Reversed, the
    // last of the three children comes first, and the arrival is undone.
    mover->ResetNodes(path->transform());
    EXPECT_EQ(mover->nodes.front().get(), path->transform()->GetChild(2)) << "reversed";
    EXPECT_FALSE(mover->isArrived);
}

// ---- the cut-scene character hit by a car ----

class CountingRagdoll : public RagdollController_CutSceneCharacters {
public:
    int falls = 0;
    // Does not call the base version, so the test sees only whether and how often a fall was asked
    // for.
    void EnableRagdoll() override { ++falls; }
};
// Runs during static initialisation, before any test adds the component. Naming the base class
// lets code that knows only that class find this one.
const Registrar countingRagdollType([] {
    Class<CountingRagdoll, RagdollController_CutSceneCharacters>("CountingRagdoll");
});

TEST_F(WorldObjectsTest, ACutSceneCharacterFallsWhenAVehicleHitsItAndOnlyThen) {
    auto* go = new GameObject("Bystander");
    auto* ragdoll = go->AddComponent<CountingRagdoll>();
    auto* onHit = go->AddComponent<EnableRagdollCharacterOnCollision>();
    int raised = 0;
    onHit->OnRagdollEnable.AddListener([&] { ++raised; });
    auto* car = new GameObject("Car");
    car->tag = "Vehicle";
    auto* wall = new GameObject("Wall");
    Collision byWall;
    byWall.gameObject = wall;
    onHit->OnCollisionEnter(byWall);
    // A collision that names no object must be ignored without a crash.
    onHit->OnCollisionEnter(Collision{});
    EXPECT_EQ(ragdoll->falls, 0);
    EXPECT_EQ(raised, 0);
    Collision byCar;
    byCar.gameObject = car;
    // The car has only its tag, without a layer or a controller, so the tag is enough here. One
    // hit gives one fall and one event.
    onHit->OnCollisionEnter(byCar);
    EXPECT_EQ(ragdoll->falls, 1);
    EXPECT_EQ(raised, 1);
}

}  // namespace
