// The car's optional add-ons: detachable parts that hits knock loose, the damage component that shares a
// hit out to the parts near it, the AI add-on driving at a target, and the dashboard's two events.
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

class AddOnsTest : public VehicleTest {
protected:
    Torvo_DetachablePart* Part(GameObject* car, Vector3 local, bool useHealth = true) {
        auto* go = new GameObject("Door");
        go->transform()->SetParent(car->transform(), false);
        go->transform()->SetLocalPosition(local);
        go->SetActive(false);
        auto* p = go->AddComponent<Torvo_DetachablePart>();
        p->UseLoseHealth = useHealth;
        go->SetActive(true);
        return p;
    }
};

TEST_F(AddOnsTest, APartComesLooseWhenItsHitsAddUpOrOneHitIsStrongEnough) {
    struct Case {
        bool useHealth;
        std::vector<float> hits;
        int looseAfter;  // 0: stays on
    } cases[] = {{true, {4, 4, 3}, 3}, {true, {4, 4}, 0}, {false, {4, 4, 3, 9.9f}, 0}, {false, {4, 10}, 2}};
    for (const Case& c : cases) {
        GameObject* car = Spawn("Vehicles/ReferenceCar", {}, 0.0f, false);
        Torvo_DetachablePart* part = Part(car, {0.9f, 0.8f, 0.5f}, c.useHealth);
        int looseAt = 0;
        for (size_t i = 0; i < c.hits.size(); ++i) {
            part->OnCollision(c.hits[i]);
            if (part->IsLoose && looseAt == 0) looseAt = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(looseAt, c.looseAfter) << "health " << c.useHealth << ", " << c.hits.size() << " hits";
        if (c.looseAfter) {
            EXPECT_TRUE(part->IsDetached);
            EXPECT_EQ(part->transform()->parent(), nullptr) << "a loose part leaves the car";
            EXPECT_NE(part->GetComponent<Rigidbody>(), nullptr);
        }
        Object::DestroyImmediate(car);
    }
}

TEST_F(AddOnsTest, TheDamageComponentSharesAHitWithThePartsNearItOnly) {
    GameObject* car = Spawn("Vehicles/ReferenceCar", {}, 0.0f, false);
    Torvo_DetachablePart* front = Part(car, {0.0f, 0.6f, 2.1f});
    Torvo_DetachablePart* rear = Part(car, {0.0f, 0.6f, -2.1f});
    auto* damage = car->GetComponent<Torvo_Damage>();
    ASSERT_NE(damage, nullptr);
    damage->RefreshParts();
    damage->RefreshParts();  // no part twice
    EXPECT_EQ(damage->detachableParts.size(), 2u);
    damage->OnImpact(500.0f, front->transform()->position());  // a tap: below the minimum
    EXPECT_FLOAT_EQ(front->LooseHealth, front->LooseForce);
    damage->OnImpact(20000.0f, front->transform()->position() + Vector3{0, 0, 0.2f});
    EXPECT_TRUE(front->IsLoose);
    EXPECT_FALSE(rear->IsLoose);
    EXPECT_FLOAT_EQ(rear->LooseHealth, rear->LooseForce);
    EXPECT_FLOAT_EQ(damage->damage, 20000.0f);
}

TEST_F(AddOnsTest, TheAIAddOnChasesItsTargetAndFollowsAtADistance) {
    GameObject* car = Spawn("Vehicles/ReferenceCar");
    auto* ai = car->AddComponent<Torvo_AI>();
    auto* target = new GameObject("Target");
    target->transform()->SetPosition({40, 0, 80});
    ai->targetsInZone.emplace_back(target->transform());
    ai->navigationMode = Torvo_AI::NavigationMode::ChaseTarget;
    float closest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        Seconds(0.02f);
        closest = std::min(closest,
                           Vector3::Distance(car->transform()->position(), target->transform()->position()));
    }
    EXPECT_LT(closest, 5.0f) << "the chase reaches the target";
    ai->navigationMode = Torvo_AI::NavigationMode::FollowTarget;
    Seconds(20.0f);
    auto* controller = car->GetComponent<Torvo_CarController>();
    EXPECT_LT(controller->speed, 5.0f);
    EXPECT_GT(Vector3::Distance(car->transform()->position(), target->transform()->position()), 4.0f);
    ai->navigationMode = Torvo_AI::NavigationMode::Off;
    controller->throttleInput = 0.25f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(controller->throttleInput, 0.25f) << "off leaves the inputs alone";
}

}  // namespace
