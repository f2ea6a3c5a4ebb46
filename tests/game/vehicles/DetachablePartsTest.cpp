// The car templates' loose parts: doors, bumpers and the bonnet hang on the car's body, a hard hit near one
// knocks it loose onto its hinge, and a door that comes loose stops working as a door.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/garage/Door.h"
#include "game/vehicles/CarComponents.h"
#include "tests/game/GameTest.h"

using namespace game;
using namespace engine;

namespace {

class DetachablePartsTest : public game_testing::GameTest {};

TEST_F(DetachablePartsTest, ACarsDoorsBumpersAndBonnetComeLooseOnHardHits) {
    auto* ground = new GameObject("Ground");
    ground->AddComponent<BoxCollider>()->size = {100.0f, 1.0f, 100.0f};
    ground->transform()->SetPosition({0, -0.5f, 0});
    GameObject* car = Object::Instantiate(Resources::Load<GameObject>("Vehicles/CarSaloon"),
                                          Vector3{0, 0.3f, 0}, Quaternion::identity());
    ASSERT_NE(car, nullptr) << log;
    Step(30);
    auto* damage = car->GetComponent<Torvo_Damage>();
    ASSERT_NE(damage, nullptr);
    auto* body = car->GetComponent<Rigidbody>();
    std::vector<std::string> names;
    for (const Ref<Torvo_DetachablePart>& p : damage->detachableParts) {
        ASSERT_TRUE(p);
        names.push_back(p->gameObject()->name);
        EXPECT_EQ(p->ParentBody.get(), body) << p->gameObject()->name;
    }
    for (const char* part : {"LeftDoor", "RightDoor", "Bumper_Front", "Bumper_Rear", "Bonnet"})
        EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;

    auto find = [&](const char* n) {
        for (const Ref<Torvo_DetachablePart>& p : damage->detachableParts)
            if (p->gameObject()->name == n) return p.get();
        return static_cast<Torvo_DetachablePart*>(nullptr);
    };
    Torvo_DetachablePart* bumper = find("Bumper_Front");
    Torvo_DetachablePart* rearBumper = find("Bumper_Rear");
    damage->OnImpact(12000.0f, bumper->transform()->position());
    EXPECT_TRUE(bumper->IsLoose) << "a hard hit at the front";
    EXPECT_FALSE(rearBumper->IsLoose) << "the far end feels nothing";
    ASSERT_TRUE(bumper->Hinge);
    EXPECT_EQ(bumper->Hinge->connectedBody.get(), body);

    // The door the car shows and swings is its working copy of the door template.
    Torvo_DetachablePart* door =
        car->GetComponent<CarComponents>()->leftDoorInstanced->GetComponent<Torvo_DetachablePart>();
    ASSERT_NE(door, nullptr);
    damage->OnImpact(12000.0f, door->transform()->position());
    EXPECT_TRUE(door->IsLoose);
    ASSERT_NE(door->GetComponent<Door>(), nullptr);
    EXPECT_FALSE(door->GetComponent<Door>()->enabled()) << "a hanging door no longer opens and closes";
    Step(30);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

}  // namespace
