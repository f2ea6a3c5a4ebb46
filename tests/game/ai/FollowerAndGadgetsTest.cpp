// The companion who rides along: where it stops behind the player on foot and behind a driven vehicle,
// boarding through the handle of the player's own car or bike (and not another's), the mirrored seat of a
// right-hand-drive car, the ejection on the first frame after the player gets out, the end of a route
// that does not loop, and its template's seated pose. The riding gadgets: each type shows only its own, a
// type not carried hides all, a gadget put away (directly or by the hub's switch to fighting) leaves a
// loose copy only when seen within 10 m of the player, and the gadget rider's template carries all three
// with their loose props and the riding pose.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/ExtraRidingGadgetsController.h"
#include "game/ai/characters/Gadget.h"
#include "game/ai/characters/GadgetsIKController.h"
#include "game/ai/characters/PassengerController_CarBikePickAble.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/HandleTriggerType.h"
#include "tests/game/GameTest.h"
#include "tests/support/PersonCapsule.h"

using namespace game;

namespace {

// Builds companions, cars and gadget riders in code, steps the game and checks what they do, then
// repeats the main paths with the shipped templates. In the companion tests a vehicle's status and
// the registered current player change together, and the companion reacts in the frames that
// follow. In the gadget tests the riding controller switches gadgets on and off, while the
// animator, the walker and the IK controller, joined by a hub, show the result. Boardings,
// ejections and gadgets left behind are counted in static members, so both fixtures reset them
// before and after a test.
class FollowerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PassengerController_CarBikePickAble::ResetRun();
        auto* floor = new GameObject("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = Vector3(200, 1, 200);
        auto* managers = new GameObject("Managers");
        objects = managers->AddComponent<GameObjectsContainer>();
        player = new GameObject("Player");
        player->tag = "Player";
        player->transform()->SetPosition({0, 0, 10});
        // The registered player starts as the person on foot. Drive and GetOut later replace this
        // transform and state.
        objects->CurrentPlayer()->ChangeCurrentPlayer(player->transform(),
                                                      CurrentPlayerStateEnum::TPCombatMode, nullptr);
    }
    void TearDown() override {
        // The scene goes first and the counters after it, so anything counted during the teardown
        // is cleared too.
        GameTest::TearDown();
        PassengerController_CarBikePickAble::ResetRun();
    }

    /// A companion at `at` on the floor, walking by velocity.
    PassengerController_CarBikePickAble* Companion(Vector3 at) {
        auto* go = new GameObject("Companion");
        // Inactive while it is put together, so its components wake with the settings below
        // already in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        // Keeps the capsule upright when it touches things; only its position is left to physics.
        go->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
        testing_support::AddPersonCapsule(go);
        auto* c = go->AddComponent<PassengerController_CarBikePickAble>();
        // This companion has no Animator, so there is no root motion that could carry it.
        c->doRunWalkOnRootMotion = false;
        c->CollisionLayer = 0;  // no walls in these tests
        // A layer mask, not an index: the value 1 is bit 0 and selects layer 0, where the floor
        // was left.
        c->groundCollisionLayers = 1;
        c->ignoreCliffs = true;
        go->layer = 8;  // off the floor's layer, which its ground probe leaves out when its own
        // The counters belong to the fixture and add up over every companion built in one test, so
        // a test that builds several sets them back itself.
        c->onGetInVehicleEvent.AddListener([this] { ++getIns; });
        c->onGetOutVehicleEvent.AddListener([this] { ++getOuts; });
        go->SetActive(true);
        return c;
    }

    // Plain pointers into the scene, which owns the objects. Seat and handle are children of go
    // and are destroyed with it, as is a companion sitting on the seat.
    struct Car {
        GameObject* go;
        AIVehicleAdvanceController* controller;
        Transform* seat;
        GameObject* handle;
    };
    /// A kinematic car at `at` with its seat point and a left-door handle trigger 1.2 m to its left.
    static Car MakeCar(const std::string& name, Vector3 at, VehicleStatus status,
                       VehicleDriveType drive = VehicleDriveType::LeftHandedVehicle, bool bike = false) {
        Car car{};
        car.go = new GameObject(name);
        car.go->transform()->SetPosition(at);
        // Kinematic, so the car stays where a test puts it and is not pushed by a companion
        // walking into it. It has no solid collider of its own, only the handle's trigger.
        car.go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        car.controller = car.go->AddComponent<AIVehicleAdvanceController>();
        car.controller->vehicleStatus = status;
        car.controller->vehicleDriveType = drive;
        auto* seat = new GameObject("SitPoint");
        seat->transform()->SetParent(car.go->transform(), false);
        seat->transform()->SetLocalPosition({-0.4f, 0.5f, 0});
        car.seat = seat->transform();
        auto* hub = car.go->AddComponent<VehicleScriptsContainer>();
        hub->aIVehicleAdvanceController = car.controller;
        // vehicleType has to agree with the slot that is filled: a bike has only its two-wheeler
        // components set, a car only its four-wheeler ones. Both point to the same seat.
        if (bike) {
            auto* components = car.go->AddComponent<BikeComponents>();
            components->sitPoint = seat->transform();
            hub->twoWheeler.bikeComponents = components;
            hub->vehicleType = VehicleType::TwoWheeler;
        } else {
            auto* components = car.go->AddComponent<CarComponents>();
            components->sitPoint = seat->transform();
            hub->fourWheeler.carComponents = components;
            hub->vehicleType = VehicleType::FourWheeler;
        }
        car.handle = new GameObject("LeftHandle");
        car.handle->tag = "HandleTrigger";
        car.handle->transform()->SetParent(car.go->transform(), false);
        car.handle->transform()->SetLocalPosition({-1.2f, 0.8f, 0});
        auto* box = car.handle->AddComponent<BoxCollider>();
        // Around its centre the trigger spans x from -1.5 to -0.9, height 0.2 to 1.4 and z from
        // -0.4 to 0.4 in the car's frame, so someone walking on the floor passes through it.
        box->size = Vector3(0.6f, 1.2f, 0.8f);
        box->SetIsTrigger(true);
        car.handle->AddComponent<HandleTriggerType>();
        return car;
    }

    // Distance over the ground only. Height is dropped so that different pivot heights do not
    // count.
    static float Flat(const Transform* a, const Transform* b) {
        const Vector3 d = a->position() - b->position();
        return Vector2(d.x, d.z).magnitude();
    }
    // Marks the car as the player's before announcing the change, so both agree by the next frame.
    // The player's own object is not moved; only the registered transform becomes the car's.
    void Drive(Car& car) {
        car.controller->vehicleStatus = VehicleStatus::Player;
        objects->CurrentPlayer()->ChangeCurrentPlayer(car.go->transform(), CurrentPlayerStateEnum::Driving,
                                                      nullptr);
    }
    void GetOut(Car& car) {
        car.controller->vehicleStatus = VehicleStatus::EmptyOn;
        // The player is set 2 m to the left of the car before being registered again, so the
        // companion does not head for the old place on foot. Nothing is ejected in this call; that
        // happens on the next frame.
        player->transform()->SetPosition(car.go->transform()->position() + Vector3(-2, 0, 0));
        objects->CurrentPlayer()->ChangeCurrentPlayer(player->transform(),
                                                      CurrentPlayerStateEnum::TPCombatMode, nullptr);
    }

    GameObjectsContainer* objects = nullptr;
    GameObject* player = nullptr;
    int getIns = 0, getOuts = 0;
};

TEST_F(FollowerTest, OnFootItStopsTwoMetresShortAndWhileThePlayerDrivesItWalksUpToTheVehicle) {
    auto* c = Companion({0, 0, 0});
    // From z 0 to 2 m short of the player at z 10 is a walk of 8 m, for which 480 frames are
    // allowed.
    Step(60 * 8);
    EXPECT_NEAR(Flat(c->transform(), player->transform()), 2.0f, 0.25f) << "stops 2 m short of the player";
    EXPECT_FLOAT_EQ(c->distanceToStop, 2.0f);

    // A car far from the companion's way with no handle in reach: it walks to 0.3 m of the car's centre.
    Car car = MakeCar("Saloon", {6, 0, 10}, VehicleStatus::EmptyOn);
    // With the handle active the companion could board on its way, and its distance to the car's
    // centre would no longer show where it stops.
    car.handle->SetActive(false);
    Drive(car);
    Step(60 * 8);
    EXPECT_FLOAT_EQ(c->distanceToStop, 0.3f);
    EXPECT_LT(Flat(c->transform(), car.go->transform()), 0.45f);
    EXPECT_FALSE(c->Aboard());
}

TEST_F(FollowerTest, ItBoardsThroughTheHandleOfThePlayersCarOrBikeOnlyAndSitsMirroredInARightHandDriveCar) {
    struct Case {
        const char* what;
        VehicleStatus status;
        VehicleDriveType drive;
        bool boards;
        // The expected local position under the seat point. For left-hand drive, 0.92 to the right
        // of a seat at -0.4 gives x 0.52 in the car's frame; right-hand drive has the opposite
        // sign.
        Vector3 seat;
        // Off by default, so only the bike's row needs to give a sixth value.
        bool bike = false;
    };
    const Case cases[] = {
        {"the player's left-hand-drive car",
         VehicleStatus::Player,
         VehicleDriveType::LeftHandedVehicle,
         true,
         {0.92f, 0, 0}},
        {"the player's right-hand-drive car",
         VehicleStatus::Player,
         VehicleDriveType::RightHandedVehicle,
         true,
         {-0.92f, 0, 0}},
        {"the player's bike, behind the rider",
         VehicleStatus::Player,
         VehicleDriveType::LeftHandedVehicle,
         true,
         {-0.15f, -0.03f, -0.48f},
         true},
        {"a car the player does not drive",
         VehicleStatus::AI,
         VehicleDriveType::LeftHandedVehicle,
         false,
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The boarding count and getIns would otherwise carry over, and each case expects exactly
        // 0 or 1.
        PassengerController_CarBikePickAble::ResetRun();
        getIns = 0;
        Car car = MakeCar(std::string("Car") + k.what, {0, 0, 0}, k.status, k.drive, k.bike);
        // At z 3 it stands clear of the handle, whose trigger ends at z 0.4. The car's status and
        // the current player are thus settled before the two touch.
        auto* c = Companion({-1.2f, 0, 3});
        if (k.status == VehicleStatus::Player)
            objects->CurrentPlayer()->ChangeCurrentPlayer(car.go->transform(),
                                                          CurrentPlayerStateEnum::Driving, nullptr);
        // Walk it straight through the handle.
        c->transform()->SetPosition({-1.2f, 0, 0.2f});
        // The trigger is noticed only once physics has stepped. Five frames also give a second
        // boarding time to show up, which the exact counts below would catch.
        Step(5);
        EXPECT_EQ(c->Aboard(), k.boards);
        EXPECT_EQ(getIns, k.boards ? 1 : 0);
        EXPECT_EQ(PassengerController_CarBikePickAble::boardings(), k.boards ? 1 : 0);
        if (k.boards) {
            EXPECT_EQ(c->transform()->parent(), car.seat);
            EXPECT_LT((c->transform()->localPosition() - k.seat).magnitude(), 1e-4f);
            // A seated companion is carried by its parent: kinematic, so physics does not move it,
            // and with a trigger capsule, so it does not push against anything.
            EXPECT_TRUE(c->rb->isKinematic());
            EXPECT_TRUE(c->capsule->isTrigger());
        } else {
            EXPECT_EQ(c->transform()->parent(), nullptr);
            EXPECT_FALSE(c->rb->isKinematic());
        }
        // The companion goes first. When aboard it is a child of the car, and destroying the car
        // would take it along and leave this pointer dangling.
        Object::DestroyImmediate(c->gameObject());
        Object::DestroyImmediate(car.go);
        // The registered player was the car just destroyed, so the person on foot is put back
        // before another frame runs.
        objects->CurrentPlayer()->ChangeCurrentPlayer(player->transform(),
                                                      CurrentPlayerStateEnum::TPCombatMode, nullptr);
        Step();
    }
}

TEST_F(FollowerTest, WhenThePlayerGetsOutItIsEjectedOnTheNextFrameOnceAndFollowsAgain) {
    Car car = MakeCar("Saloon", {0, 0, 0}, VehicleStatus::EmptyOn);
    // It starts 5 m to the left on the car's own line, so the straight way to the car's centre
    // leads through the handle at x -1.2.
    auto* c = Companion({-5, 0, 0});
    Drive(car);
    Step(60 * 4);  // walks to the car and through its handle
    ASSERT_TRUE(c->Aboard());
    ASSERT_EQ(getIns, 1);
    // The car drives off with it aboard.
    car.go->transform()->SetPosition({0, 0, 20});
    Step(30);
    EXPECT_EQ(c->transform()->parent(), car.seat);
    EXPECT_EQ(getIns, 1) << "the seat beside the handle does not seat it twice";

    GetOut(car);
    Step(1);
    EXPECT_FALSE(c->Aboard()) << "ejected on the first frame after the player's state changed";
    EXPECT_EQ(getOuts, 1);
    EXPECT_EQ(c->transform()->parent(), nullptr);
    EXPECT_FALSE(c->rb->isKinematic());
    EXPECT_FALSE(c->capsule->isTrigger());
    EXPECT_FLOAT_EQ(c->distanceToStop, 2.0f);
    // The handle is 1.2 m from the car's centre, so the companion must land farther out than the
    // door.
    EXPECT_GT(Flat(c->transform(), car.go->transform()), 1.2f) << "set down beside the car, not inside it";
    // Long enough for a second ejection to show up if the change of state were acted on more than
    // once.
    Step(60 * 6);
    EXPECT_EQ(getOuts, 1) << "raised once";
    EXPECT_EQ(PassengerController_CarBikePickAble::ejections(), 1);
    EXPECT_NEAR(Flat(c->transform(), player->transform()), 2.0f, 0.3f) << "follows the player on foot again";
}

TEST_F(FollowerTest, ARouteThatDoesNotLoopEndsAtItsLastWaypointForwardsOrItsFirstBackwards) {
    auto* route = new GameObject("Route");
    auto* group = route->AddComponent<WayPointGroup>();
    for (int i = 0; i < 3; ++i) {
        auto* w = new GameObject("W" + std::to_string(i));
        w->transform()->SetParent(route->transform(), false);
        // The waypoints lie at z 4, 8 and 12.
        w->transform()->SetPosition({0, 0, 4.0f * static_cast<float>(i + 1)});
        group->wayPoints.emplace_back(w->transform());
    }
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "backwards" : "forwards");
        auto* c = Companion({0, 0, 0});
        // The route is set on a companion that is already active, but before any frame has run, so
        // it takes no step towards the player.
        c->doFollowPlayer = false;
        c->wayPointGroup = group;
        c->doReverseWalk = reverse;
        c->firstWayPointIndex = reverse ? 2 : 0;
        // Backwards it starts at z 14, just beyond the last waypoint, and passes 12 and 8 before
        // ending at 4.
        if (reverse) c->transform()->SetPosition({0, 0, 14});
        Step(60 * 20);
        const int end = reverse ? 0 : 2;
        EXPECT_EQ(c->currentWayPointIndex, end);
        // Arrival is judged within a metre; the companion need not stand on the point itself.
        EXPECT_LT(Flat(c->transform(), group->wayPoints[static_cast<size_t>(end)].get()), 1.0f);
        const Vector3 at = c->transform()->position();
        // A route that looped would send it off to the other end within these 180 frames, far
        // beyond the 5 cm allowed.
        Step(60 * 3);
        EXPECT_LT((c->transform()->position() - at).magnitude(), 0.05f) << "and stays there";
        Object::DestroyImmediate(c->gameObject());
    }
}

// The content: the companion of the first story level boards through the handle and shows the seated pose
// (its animator's action layers, which would hold the rig at rest, are off).
TEST_F(FollowerTest, TheCompanionTemplateBoardsAndSitsInTheSeatedPose) {
    auto* original = Resources::Load<GameObject>("Companions/Follower");
    ASSERT_TRUE(original);
    Car car = MakeCar("Saloon", {0, 0, 0}, VehicleStatus::EmptyOn);
    // Placed to the left of the car, so that the handle lies on its way as in the tests above.
    GameObject* go = Object::Instantiate(original, Vector3(-3.5f, 0, 0), Quaternion::identity());
    auto* c = go->GetComponent<PassengerController_CarBikePickAble>();
    // The template has to bring these references itself; the companion built in code has no
    // animator at all.
    ASSERT_TRUE(c && c->animator && c->rb && c->capsule);
    Drive(car);
    Step(60 * 4);
    ASSERT_TRUE(c->Aboard());
    EXPECT_EQ(c->transform()->parent(), car.seat);
    // Leaves the animator time to finish its transition into the seated state.
    Step(20);
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo(0).IsName("Seated.Car"));
    // Starts at 1 because layer 0 is the base layer, which plays the seated state and must stay
    // on.
    for (int layer = 1; layer < c->animator->layerCount(); ++layer)
        EXPECT_EQ(c->animator->GetLayerWeight(layer), 0.0f) << "layer " << layer;
    const Vector3 thigh = go->transform()->Find("Hips/RightUpperLeg")->up();
    // The dot product is the cosine of the angle between the thigh and the vertical: near 1 in
    // size for a standing leg, 0 for a level one. Below 0.3 means within about 17 degrees of
    // level.
    EXPECT_LT(std::abs(Vector3::Dot(thigh, Vector3::up())), 0.3f) << "its thighs lie level on the seat";
}

// ---- riding gadgets ----

class GadgetsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ExtraRidingGadgetsController::ResetRun();
        auto* cam = new GameObject("Camera");
        // The camera keeps its default rotation and looks along positive z from z -6, with the
        // player 2 m in front of it. The positions in the tests below depend on both.
        cam->transform()->SetPosition({0, 2, -6});
        camera = cam->AddComponent<Camera>();
        player = new GameObject("Player");
        player->tag = "Player";
        player->transform()->SetPosition({0, 0, -4});
        loose = new GameObject("LooseBoard");  // the loose gadget's template, out of the way
        loose->transform()->SetPosition({500, 0, 0});
        loose->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
        loose->AddComponent<MeshRenderer>();
    }
    void TearDown() override {
        GameTest::TearDown();
        ExtraRidingGadgetsController::ResetRun();
    }
    struct Rider {
        GameObject* go;
        ExtraRidingGadgetsController* riding;
        AICharacterMovementController* walker;
        GadgetsIKController* ik;
        Animator* animator;
        // In the order of the types given to MakeRider.
        std::vector<Gadget*> gadgets;
    };
    /// A rider at `at` carrying one gadget of each of `types`, all put away.
    Rider MakeRider(Vector3 at, std::initializer_list<GadgetType> types) {
        Rider r{};
        r.go = new GameObject("Rider");
        // Inactive until the hub, the controllers and the gadgets refer to each other, so nothing
        // wakes with half of its references set.
        r.go->SetActive(false);
        r.go->transform()->SetPosition(at);
        r.animator = r.go->AddComponent<Animator>();
        r.animator->SetRuntimeAnimatorController(AnimatorController::Load("PlaceholderPlayer"));
        r.walker = r.go->AddComponent<AICharacterMovementController>();
        // Both the current value and the default start as true, so that mounting a gadget has
        // something to switch off.
        r.walker->doRunWalkOnRootMotion = r.walker->doRunWalkOnRootMotionDefaultValue = true;
        r.ik = r.go->AddComponent<GadgetsIKController>();
        r.riding = r.go->AddComponent<ExtraRidingGadgetsController>();
        r.riding->animator = r.animator;
        auto* hub = r.go->AddComponent<AICharacterScriptsContainer>();
        hub->animator = r.animator;
        hub->aICharacterMovementController = r.walker;
        hub->gadgetsIKController = r.ik;
        hub->extraRidingGadgetsController = r.riding;
        for (GadgetType t : types) {
            auto* g = new GameObject(std::string("Gadget") + ToString(t));
            // Each gadget starts inactive, which is what put away means here; activating the rider
            // later does not show it.
            g->SetActive(false);
            g->transform()->SetParent(r.go->transform(), false);
            g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
            auto* mesh = g->AddComponent<MeshRenderer>();
            auto* gadget = g->AddComponent<Gadget>();
            gadget->gadgetType = t;
            gadget->meshBody = mesh;
            // The links run both ways: the riding controller lists the gadget, and the gadget
            // reaches the rider's other parts through the hub.
            gadget->aICharacterScriptsContainer = hub;
            gadget->referencePrefabForActualVehicle = loose;
            r.riding->gadgets.emplace_back(gadget);
            r.gadgets.push_back(gadget);
        }
        r.go->SetActive(true);
        return r;
    }
    // Counts active renderers whose object name begins with LooseBoard, so clones with a suffix
    // are included. The template in the scene matches as well, which is why callers compare two
    // counts instead of reading one.
    static int LooseCopies() {
        int n = 0;
        for (const MeshRenderer* m : FindObjectsOfType<MeshRenderer>())
            if (m->gameObject()->activeInHierarchy() && m->gameObject()->name.rfind("LooseBoard", 0) == 0)
                ++n;
        return n;
    }

    Camera* camera = nullptr;
    GameObject* player = nullptr;
    GameObject* loose = nullptr;
};

TEST_F(GadgetsTest, EachTypeShowsOnlyItsOwnGadgetAndATypeNotCarriedHidesAllAndLeavesThePoseAlone) {
    const GadgetType all[] = {GadgetType::Skateboard, GadgetType::SkateboardFlying, GadgetType::Hoverboard,
                              GadgetType::Scooter};
    Rider r = MakeRider({0, 0, 0}, {GadgetType::Skateboard, GadgetType::Hoverboard, GadgetType::Scooter});
    for (GadgetType t : all) {
        SCOPED_TRACE(ToString(t));
        // Each pass is set back to nothing ridden by hand, so that what follows is the work of
        // this one EnableGadget call.
        r.riding->DisableAllGadgets();
        r.animator->SetBool("IsRidingOnGadget", false);
        r.ik->currentGadget.reset();
        r.riding->EnableGadget(t);
        bool carried = false;
        for (Gadget* g : r.gadgets) {
            // The match is exact. The rider has no SkateboardFlying gadget, and its plain
            // Skateboard must not stand in for it: every gadget stays hidden and carried remains
            // false.
            EXPECT_EQ(g->gameObject()->activeSelf(), g->gadgetType == t) << g->gameObject()->name;
            carried = carried || g->gadgetType == t;
        }
        EXPECT_EQ(r.animator->GetBool("IsRidingOnGadget"), carried)
            << "a type not carried leaves the riding pose unchanged";
        EXPECT_EQ(r.ik->currentGadget.get() != nullptr, carried);
        if (carried) {
            EXPECT_FALSE(r.walker->doRunWalkOnRootMotion) << "the gadget is moved by velocity";
            EXPECT_EQ(r.ik->currentGadget->gadgetType, t);
        }
    }
}

TEST_F(GadgetsTest, APutAwayGadgetIsLeftBehindOnlyWhenSeenWithinTenMetresOfThePlayer) {
    struct Case {
        const char* what;
        Vector3 at;
        bool leaves;
    };
    // With the camera at z -6 and the player at z -4, the rider at z 2 is 6 m from the player and
    // in view, the one at z 8 is 12 m away, and the one at z -8 is only 4 m away but 2 m behind
    // the camera. Each of the last two fails just one condition.
    const Case cases[] = {
        {"near and on screen", {0, 0, 2}, true},
        {"on screen but 12 m from the player", {0, 0, 8}, false},
        {"near but behind the camera", {0, 0, -8}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ExtraRidingGadgetsController::ResetRun();
        Rider r = MakeRider(k.at, {GadgetType::Skateboard});
        r.riding->EnableGadget(GadgetType::Skateboard);
        Step(2);  // drawn once, so that visibility is known
        // Copies dropped by earlier cases stay in the scene, so only the difference from this
        // count tells what the present case left.
        const int before = LooseCopies();
        r.riding->DisableAllGadgets();
        EXPECT_EQ(LooseCopies() - before, k.leaves ? 1 : 0);
        EXPECT_EQ(ExtraRidingGadgetsController::leftBehind(), k.leaves ? 1 : 0);
        EXPECT_FALSE(r.gadgets[0]->gameObject()->activeSelf());
        EXPECT_FALSE(r.animator->GetBool("IsRidingOnGadget"));
        EXPECT_EQ(r.ik->currentGadget.get(), nullptr) << "a gadget put away is no longer ridden";
        r.walker->doRunWalkOnRootMotionDefaultValue = true;
        // The recheck takes up the default only while no gadget is being ridden, so it also proves
        // that the rider was fully released.
        r.walker->RecheckForRootMotion();
        EXPECT_TRUE(r.walker->doRunWalkOnRootMotion) << "so the walker gets its root motion back";
        // Puts the hidden gadget back by hand, as a stale reference would be. The IK pass must
        // drop it instead of placing the feet on it.
        r.ik->currentGadget = r.gadgets[0];
        r.ik->OnAnimatorIK(0);
        EXPECT_EQ(r.ik->currentGadget.get(), nullptr) << "the IK relay forgets a gadget put away";
        Object::DestroyImmediate(r.go);
    }
}

}  // namespace

// The content: the passer-by who rides carries one gadget of each kind it is drawn for, each showing its
// own deck, and a gadget it puts away in sight of the player leaves the loose template named for it.
TEST_F(GadgetsTest, TheGadgetRiderCarriesTheThreeGadgetsAndLeavesTheirLoosePropsBehind) {
    auto* original = Resources::Load<GameObject>("Gadgets/GadgetRider");
    ASSERT_TRUE(original);
    // The same spot as the near and visible case above, 6 m from the player, so each gadget put
    // away here is expected to leave its prop.
    GameObject* go = Object::Instantiate(original, Vector3(0, 0, 2), Quaternion::identity());
    Step(1);  // its hub starts (and makes its own draw) before the gadgets are chosen here
    auto* riding = go->GetComponent<ExtraRidingGadgetsController>();
    auto* hub = go->GetComponent<AICharacterScriptsContainer>();
    ASSERT_TRUE(riding && hub);
    ASSERT_EQ(riding->gadgets.size(), 3u);
    EXPECT_EQ(hub->extraRidingGadgetsController.get(), riding);
    EXPECT_TRUE(hub->gadgetsIKController);
    for (const GadgetType t : {GadgetType::Skateboard, GadgetType::Hoverboard, GadgetType::Scooter}) {
        SCOPED_TRACE(ToString(t));
        riding->EnableGadget(t);
        // Stays null until an active gadget is found, so a second active one fails the check
        // inside the loop.
        Gadget* shown = nullptr;
        for (const Ref<Gadget>& g : riding->gadgets) {
            ASSERT_TRUE(g && g->meshBody && g->referencePrefabForActualVehicle);
            EXPECT_EQ(g->aICharacterScriptsContainer.get(), hub);
            if (g->gameObject()->activeSelf()) {
                EXPECT_EQ(shown, nullptr) << "one gadget at a time";
                shown = g.get();
            }
        }
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->gadgetType, t);
        EXPECT_EQ(hub->gadgetsIKController->currentGadget.get(), shown);
        EXPECT_TRUE(shown->leftFootPos && shown->rightFootPos) << "the feet stand on the deck";
        // Besides letting the riding pose settle, these frames draw the gadget, which has to have
        // been seen before it can be left behind.
        Step(20);
        EXPECT_TRUE(hub->animator->GetCurrentAnimatorStateInfo(0).IsName("Ride.Gadget"))
            << "the rider takes the riding pose";
        // The hips' own yaw is read, which shows that the clip moves the bones and not merely that
        // the state was entered.
        EXPECT_NEAR(go->transform()->Find("Hips")->localEulerAngles().y, 40.0f, 2.0f)
            << "and its rig shows it: side-on on the deck";
        // The counter keeps rising over the three types, so each pass measures from its own start.
        const int before = ExtraRidingGadgetsController::leftBehind();
        riding->DisableAllGadgets();
        EXPECT_EQ(ExtraRidingGadgetsController::leftBehind(), before + 1);
        // Instantiated copies get the (Clone) suffix. The name also carries the type, so a prop
        // dropped in an earlier pass is not mistaken for this one.
        const GameObject* prop = GameObject::Find(std::string("Loose") + ToString(t) + "(Clone)");
        ASSERT_TRUE(prop) << "the loose " << ToString(t) << " lies where it was ridden";
        EXPECT_LT(Vector3::Distance(prop->transform()->position(), go->transform()->position()), 0.5f);
    }
    // Through the hub: a rider who stops wandering to fight, near and in sight, drops its gadget too.
    riding->EnableGadget(GadgetType::Scooter);
    // The scooter has just been shown again and must be drawn before it can count as seen.
    Step(2);
    const int before = ExtraRidingGadgetsController::leftBehind();
    // Only the behaviour is changed here, and DisableAllGadgets is not called by the test. The hub
    // has to notice the switch and put the gadget away within the one frame that follows.
    hub->aIAdvanceController->SetCurrentAIBehavior(AIBehavior::Fighting);
    Step(1);
    EXPECT_EQ(ExtraRidingGadgetsController::leftBehind(), before + 1);
    for (const Ref<Gadget>& g : riding->gadgets) EXPECT_FALSE(g->gameObject()->activeSelf());
}
