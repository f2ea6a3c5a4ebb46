// The car's optional add-ons: detachable parts that hits knock loose, that hang on a hinge until it
// stretches and that can be repaired, the damage component that shares a hit out to the parts near it,
// and the AI add-on driving at a target.
#include "engine/packages/vehicle_physics/Torvo_AI.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Puts detachable parts on a spawned reference car, hits them through OnCollision or through the
// damage component's OnImpact, and checks how looseness, mass and parent change. Both helpers
// switch the new object off, add and set up its component, and switch it on again, so the part
// starts with its final settings. A part from the first helper leaves the car as soon as it is
// loose, while one from the second hangs on a hinge first. The last test leaves the parts alone
// and lets the AI add-on drive the car.
class AddOnsTest : public VehicleTest {
protected:
    Torvo_DetachablePart* Part(GameObject* car, Vector3 local, bool useHealth = true) {
        auto* go = new GameObject("Door");
        go->transform()->SetParent(car->transform(), false);
        go->transform()->SetLocalPosition(local);
        // Off while the component is added, so that the part does not start up before
        // UseLoseHealth is set.
        go->SetActive(false);
        auto* p = go->AddComponent<Torvo_DetachablePart>();
        p->UseLoseHealth = useHealth;
        go->SetActive(true);
        return p;
    }
    /// A door hinged to the car's body at its front edge when it comes loose.
    Torvo_DetachablePart* HingedPart(GameObject* car, Vector3 local) {
        auto* go = new GameObject("Door");
        go->transform()->SetParent(car->transform(), false);
        go->transform()->SetLocalPosition(local);
        go->SetActive(false);
        go->AddComponent<BoxCollider>()->size = {0.1f, 0.8f, 1.0f};
        auto* p = go->AddComponent<Torvo_DetachablePart>();
        // A loose part's weight comes off this body, and its hinge is connected to it.
        p->ParentBody = car->GetComponent<Rigidbody>();
        p->partCollider = go->GetComponent<BoxCollider>();
        // Half of the box's 1 m length along z, which puts the hinge on the front edge; the
        // upright axis then lets the door swing sideways.
        p->Joints[0].hingeAnchor = {0.0f, 0.0f, 0.5f};
        p->Joints[0].hingeAxis = Vector3::up();
        go->SetActive(true);
        return p;
    }
};

TEST_F(AddOnsTest, ALoosePartHangsOnItsHingeUntilItStretchesThenFallsOffAndVanishes) {
    GameObject* car = Spawn("Vehicles/ReferenceCar");
    auto* body = car->GetComponent<Rigidbody>();
    const float carMass = body->mass;
    Torvo_DetachablePart* part = HingedPart(car, {0.9f, 0.8f, 0.5f});
    // Not loose: the part is held at its place on the car.
    part->transform()->SetLocalPosition({0.9f, 0.8f, 0.7f});
    Seconds(0.1f);
    EXPECT_NEAR(part->transform()->localPosition().z, 0.5f, 1e-4f);

    // A single hit of 12 is more than the part's resistance of 10, so it is loose at once, yet it
    // stays a child of the car as long as the hinge holds.
    part->OnCollision(12.0f);
    ASSERT_TRUE(part->IsLoose);
    EXPECT_FALSE(part->IsDetached);
    ASSERT_TRUE(part->Hinge);
    EXPECT_EQ(part->Hinge->connectedBody.get(), body);
    EXPECT_FALSE(part->Hinge->autoConfigureConnectedAnchor);
    // Along z the anchor's 0.5 and the part's initial 0.5 add up to 1.0; the anchor is 0 in x and
    // y, so those come from the position alone. The automatic anchor has to be off for this value
    // to stand.
    EXPECT_EQ(part->Hinge->connectedAnchor, Vector3(0.9f, 0.8f, 1.0f)) << "anchor + initial position";
    EXPECT_FLOAT_EQ(part->Hinge->breakForce, 80000.0f);
    EXPECT_FLOAT_EQ(body->mass, carMass - 30.0f) << "the loose part's weight is its own";
    EXPECT_FLOAT_EQ(part->RB->mass, 30.0f);
    EXPECT_EQ(part->transform()->parent(), car->transform());
    Seconds(0.5f);
    EXPECT_FALSE(part->IsDetached) << "swinging within 0.5 m of its hinge it stays on";

    // Held 0.6 m away from its hinge point (the body pinned where it is put): it falls off, leaves the
    // car and goes 10 s later.
    part->RB->SetIsKinematic(true);
    part->transform()->SetPosition(part->transform()->position() + car->transform()->right() * 0.6f);
    // One step is enough: 0.6 m is past the 0.5 m limit, and the kinematic body cannot be pulled
    // back towards the hinge before the distance is checked.
    Step(1, 0.02f);
    EXPECT_TRUE(part->IsDetached);
    EXPECT_FALSE(part->enabled());
    EXPECT_EQ(part->transform()->parent(), nullptr);
    // The Ref tests false once the object is destroyed. The raw part pointer must not be used
    // after that, so the checks below go through the Ref.
    Ref<GameObject> door = part->gameObject();
    // The two waits close in on the 10 s: the door is still there after 9.5 s and gone after 10.5
    // s.
    Seconds(9.5f);
    EXPECT_TRUE(door);
    Seconds(1.0f);
    EXPECT_FALSE(door) << "gone 10 s after falling off";

    // A hinge the physics breaks lets its part fall off too.
    Torvo_DetachablePart* other = HingedPart(car, {-0.9f, 0.8f, 0.5f});
    other->SetAsLoose();
    // Called by hand in place of the physics, with a force above the hinge's breakForce of 80000.
    other->OnJointBreak(90000.0f);
    EXPECT_TRUE(other->IsDetached);
    EXPECT_EQ(other->transform()->parent(), nullptr);
}

TEST_F(AddOnsTest, ARepairedPartIsBackInPlaceAndGivesItsWeightBack) {
    GameObject* car = Spawn("Vehicles/ReferenceCar");
    auto* body = car->GetComponent<Rigidbody>();
    const float carMass = body->mass;
    Torvo_DetachablePart* part = HingedPart(car, {-0.9f, 0.8f, 0.5f});
    part->OnCollision(4.0f);
    part->OnCollision(4.0f);
    // Two hits of 4 leave 2 of the 10, so the part still holds.
    EXPECT_FALSE(part->IsLoose);
    part->OnCollision(3.0f);  // 10 - 11 <= 0: loose on the third hit
    ASSERT_TRUE(part->IsLoose);
    // Gives the loose door time to move, so that the repair has a position and rotation to put
    // back.
    Seconds(0.3f);
    part->OnRepair();
    EXPECT_FALSE(part->IsLoose);
    EXPECT_FLOAT_EQ(part->LooseHealth, part->LooseForce);
    EXPECT_FLOAT_EQ(body->mass, carMass) << "the repaired part's weight is the car's again";
    EXPECT_EQ(part->transform()->localPosition(), Vector3(-0.9f, 0.8f, 0.5f));
    EXPECT_EQ(part->transform()->localRotation(), Quaternion::identity());
    // The joint and the body are looked for a step after the repair, which leaves room for a
    // removal that waits for the end of the frame.
    Step(1, 0.02f);
    EXPECT_EQ(part->GetComponent<HingeJoint>(), nullptr);
    EXPECT_EQ(part->GetComponent<Rigidbody>(), nullptr);
    // Adding the 30 back on every call would leave the body 30 too heavy here, so a repair of a
    // part that is not loose must not touch the mass.
    part->OnRepair();  // twice: nothing more given back
    EXPECT_FLOAT_EQ(body->mass, carMass);
    // It can come loose again, and a part set with no resistance is loose from the start.
    part->OnCollision(10.0f);
    // The repair filled the health up to 10 again, and a hit of exactly 10 takes it to 0, which
    // already counts as loose.
    EXPECT_TRUE(part->IsLoose);
    auto* go = new GameObject("Bumper");
    go->transform()->SetParent(car->transform(), false);
    go->SetActive(false);
    // Has to be set while the object is off, because the part looks at its resistance when it
    // starts up.
    go->AddComponent<Torvo_DetachablePart>()->LooseForce = 0.0f;
    go->SetActive(true);
    EXPECT_TRUE(go->GetComponent<Torvo_DetachablePart>()->IsLoose);
}

TEST_F(AddOnsTest, APartComesLooseWhenItsHitsAddUpOrOneHitIsStrongEnough) {
    // With health, hits add up against 10: 4 + 4 + 3 = 11 loosens the part on the third, 4 + 4 = 8
    // does not. Without it each hit stands alone: 4, 4, 3 and 9.9 are all below 10 and do nothing
    // although they total 21.9, while 4 and then 10 loosens it on the second.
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
            // Keeps the number of the first hit that left the part loose, counted from 1 because 0
            // means it stayed on.
            if (part->IsLoose && looseAt == 0) looseAt = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(looseAt, c.looseAfter) << "health " << c.useHealth << ", " << c.hits.size() << " hits";
        if (c.looseAfter) {
            EXPECT_TRUE(part->IsDetached);
            EXPECT_EQ(part->transform()->parent(), nullptr) << "a loose part leaves the car";
            EXPECT_NE(part->GetComponent<Rigidbody>(), nullptr);
        }
        // Removed at once, since the next case spawns its car at the same place.
        Object::DestroyImmediate(car);
    }
}

TEST_F(AddOnsTest, TheDamageComponentSharesAHitWithThePartsNearItOnly) {
    GameObject* car = Spawn("Vehicles/ReferenceCar", {}, 0.0f, false);
    auto* damage = car->GetComponent<Torvo_Damage>();
    ASSERT_NE(damage, nullptr);
    const size_t own = damage->detachableParts.size();  // the car's bumpers and bonnet, listed on creation
    EXPECT_EQ(own, 3u);
    // The two parts are 4.2 m apart, so a hit beside the front one is well away from the rear one.
    Torvo_DetachablePart* front = Part(car, {0.0f, 0.6f, 2.1f});
    Torvo_DetachablePart* rear = Part(car, {0.0f, 0.6f, -2.1f});
    // The component made its list when the car was created, so parts added later are unknown to it
    // until it refreshes.
    damage->RefreshParts();
    damage->RefreshParts();  // no part twice
    EXPECT_EQ(damage->detachableParts.size(), own + 2u);
    damage->OnImpact(500.0f, front->transform()->position());  // a tap: below the minimum
    EXPECT_FLOAT_EQ(front->LooseHealth, front->LooseForce);
    damage->OnImpact(20000.0f, front->transform()->position() + Vector3{0, 0, 0.2f});
    EXPECT_TRUE(front->IsLoose);
    EXPECT_FALSE(rear->IsLoose);
    EXPECT_FLOAT_EQ(rear->LooseHealth, rear->LooseForce);
    // Only the second impact is counted; the tap of 500 added nothing to the total.
    EXPECT_FLOAT_EQ(damage->damage, 20000.0f);
}

TEST_F(AddOnsTest, TheAIAddOnChasesItsTargetAndFollowsAtADistance) {
    GameObject* car = Spawn("Vehicles/ReferenceCar");
    auto* ai = car->AddComponent<Torvo_AI>();
    // A bare object without a collider, so the car can reach its position without hitting
    // anything.
    auto* target = new GameObject("Target");
    target->transform()->SetPosition({40, 0, 80});
    ai->targetsInZone.emplace_back(target->transform());
    ai->navigationMode = Torvo_AI::NavigationMode::ChaseTarget;
    // The smallest distance of the whole 8 s run is kept, because the car may drive past the
    // target and be further away at the end. It starts about 89 m off.
    float closest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        Seconds(0.02f);
        closest = std::min(closest,
                           Vector3::Distance(car->transform()->position(), target->transform()->position()));
    }
    EXPECT_LT(closest, 5.0f) << "the chase reaches the target";
    ai->navigationMode = Torvo_AI::NavigationMode::FollowTarget;
    // Time to come back from the chase and settle: the car should then be slow and still more than
    // 4 m away, where the chase was allowed to come right up.
    Seconds(20.0f);
    auto* controller = car->GetComponent<Torvo_CarController>();
    EXPECT_LT(controller->speed, 5.0f);
    EXPECT_GT(Vector3::Distance(car->transform()->position(), target->transform()->position()), 4.0f);
    ai->navigationMode = Torvo_AI::NavigationMode::Off;
    controller->throttleInput = 0.25f;
    // 25 steps, in each of which an add-on that was still driving could overwrite the throttle.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(controller->throttleInput, 0.25f) << "off leaves the inputs alone";
}

}  // namespace
