// The authoring checks that fit a car with both controllers: the traffic controller's wheel list from
// the axles, wheel pivots for models that draw themselves, and the traffic controller's navigation
// parts and sound sources, made once.
#include "engine/audio/AudioSource.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Spawns a traffic sedan that carries both car controllers and calls the authoring checks on it
// directly. Each test first spoils or replaces part of the finished car, by emptying the wheel
// list, swapping a wheel model or dropping the sound sources, and then expects the check to
// rebuild just that part. The pivot and navigation checks are run twice, because a repeated check
// must leave an already fitted car as it is.
class MergedCarTools : public VehicleTest {
protected:
    GameObject* car = nullptr;
    Kelp_CarController* kelp = nullptr;
    void SetUp() override {
        VehicleTest::SetUp();
        car = Spawn("Vehicles/TrafficSedan", {}, 0.0f, false);
        ASSERT_NE(car, nullptr);
        kelp = car->GetComponent<Kelp_CarController>();
    }
    // Reaches the axle through the physics controller's own list and hands out a plain pointer, so
    // edits made by a test land on the car itself. Index 0 is the front axle.
    Torvo_Axle* Axle(int i) const {
        return car->GetComponent<Torvo_CarController>()->axles->axles[static_cast<size_t>(i)].get();
    }
};

TEST_F(MergedCarTools, TheWheelListFollowsTheAxlesFrontLeftFirstAndOnlyNonSteeringWheelsDrive) {
    // Emptied so that the entries checked below can only come from the axles, not from what the
    // prefab had stored.
    kelp->wheels.clear();
    kelp->ValidateAllWheelColliders();
    ASSERT_EQ(kelp->wheels.size(), 4u);
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (size_t i = 0; i < 4; ++i) {
        const Kelp_CarController::Wheel& w = kelp->wheels[i];
        ASSERT_TRUE(w.wheelCollider) << i;
        EXPECT_EQ(w.wheelCollider->gameObject()->name, names[i]);
        EXPECT_EQ(w.wheelModel->gameObject()->name, std::string(names[i]) + "_Model");
        // Indices 0 and 1 are the front pair and steer; 2 and 3 are the rear pair and drive.
        // Braking applies to all four.
        EXPECT_EQ(w.isSteering, i < 2);
        EXPECT_EQ(w.isTraction, i >= 2);
        EXPECT_TRUE(w.isBraking);
    }
}

TEST_F(MergedCarTools, OnlyAWheelModelThatDrawsItselfGetsAPivotAtItsMiddle) {
    Torvo_Axle* front = Axle(0);
    Transform* bare = front->leftWheelModel.get();  // draws through its children: left alone
    auto* drawn = new GameObject("SoloWheel");
    // The mesh and renderer sit on the model's own object, which is the condition for getting a
    // pivot; the left wheel lacks it and serves as the control case.
    drawn->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
    drawn->AddComponent<MeshRenderer>();
    drawn->transform()->SetParent(car->transform(), false);
    drawn->transform()->SetLocalPosition({0.9f, 0.34f, 1.3f});
    front->rightWheelModel = drawn->transform();
    front->CheckToGeneratePivots();
    EXPECT_EQ(front->leftWheelModel.get(), bare);
    Transform* pivot = front->rightWheelModel.get();
    ASSERT_NE(pivot, drawn->transform());
    EXPECT_EQ(pivot->gameObject()->name, "Pivot_SoloWheel");
    // The pivot is slotted in between car and model: the model becomes its child and the pivot
    // takes the model's old place under the car.
    EXPECT_EQ(drawn->transform()->parent(), pivot);
    EXPECT_EQ(pivot->parent(), car->transform());
    EXPECT_LT(Vector3::Distance(pivot->position(), drawn->transform()->position()), 1e-3f);
    // The collider keeps its own reference to the wheel model, so it has to be switched to the
    // pivot together with the axle's.
    EXPECT_EQ(front->rightWheelCollider->wheelModel.get(), pivot);
    front->CheckToGeneratePivots();  // a pivot draws nothing itself: no second one
    EXPECT_EQ(front->rightWheelModel.get(), pivot);
}

TEST_F(MergedCarTools, TheNavigationPartsAndSoundsAreMadeOnceUnderTheAIContainer) {
    // Both references are cleared so that the check has to create the sources and set their loop
    // and volume.
    kelp->engineSoundOnSource = {};
    kelp->hornSource = {};
    kelp->CheckForMissingNavigationComponentsAndSound();
    Transform* parts = kelp->parentTransformToKeepSubObjects_Kelp->transform();
    EXPECT_EQ(parts->gameObject()->name, "AI_PartsContainer");
    for (const char* name : {"Navigator", "NavigatorPoint", "Projectors", "COM"})
        EXPECT_NE(parts->Find(name), nullptr) << name;
    ASSERT_TRUE(kelp->projection);
    EXPECT_TRUE(kelp->projection->isTrigger());
    // The trigger box starts at the car's front bound and is as wide as the car: bounds.right is a
    // half width, so a value of 0.9 would give a scale of 1.8.
    EXPECT_FLOAT_EQ(kelp->projection->transform()->localPosition().z, kelp->bounds.front);
    EXPECT_FLOAT_EQ(kelp->projection->transform()->localScale().x, 2.0f * kelp->bounds.right);
    ASSERT_TRUE(kelp->hornSource);
    EXPECT_FALSE(kelp->hornSource->loop);
    EXPECT_FLOAT_EQ(kelp->hornSource->volume, 0.5f);
    ASSERT_TRUE(kelp->engineSoundOnSource);
    EXPECT_TRUE(kelp->engineSoundOnSource->loop);
    // Counting the container's children before and after the second call catches duplicates
    // whatever their names.
    const int children = parts->childCount();
    kelp->CheckForMissingNavigationComponentsAndSound();
    EXPECT_EQ(parts->childCount(), children) << "a second check makes nothing new";
}

}  // namespace
