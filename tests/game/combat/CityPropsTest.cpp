// The breakable props and pick-ups the city generator places: real props and pick-ups, standing on a
// block's sidewalk (never on a road), with the bat and the health pack near the spawn point.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/combat/pickups/HealthPickup.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/world/IdleWeaponPositioningInEnvironmentHandler.h"
#include "tests/game/world/CityWorld.h"

using namespace engine;

// Walks the prop and pick-up groups of a generated city and checks what each child is and where it
// stands. Props are tested one by one with a ray to the ground and tallied by name prefix, while
// pick-ups only need one bat and one health pack near the spawn point.
class CityProps : public world_testing::CityWorld {};

TEST_F(CityProps, PropsStandOnSidewalksAndThePickUpsWaitNearTheSpawnPoint) {
    ASSERT_NE(city_, nullptr) << *log_;
    EXPECT_EQ(errors_, 0) << *log_;
    Transform* breakables = Group("Breakables");
    ASSERT_NE(breakables, nullptr);
    const int propLayer = LayerMask::NameToLayer("DestroyableObject");
    int kinds[3] = {0, 0, 0};
    for (int i = 0; i < breakables->childCount(); ++i) {
        Transform* t = breakables->GetChild(i);
        SCOPED_TRACE(t->gameObject()->path());
        ASSERT_NE(t->GetComponent<game::BreakableObject>(), nullptr);
        const std::string& n = t->gameObject()->name;
        // A name starting with "Bin" counts as kind 0, "Box" as kind 1, and any other name as kind
        // 2.
        kinds[n.rfind("Bin", 0) == 0 ? 0 : n.rfind("Box", 0) == 0 ? 1 : 2]++;
        // The ray starts 0.3 above the prop's position and is 0.6 long, so the ground may lie at
        // most 0.3 below it. The mask leaves out the prop layer, so that no prop can be taken for
        // the ground.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(t->position() + Vector3(0, 0.3f, 0), Vector3(0, -1, 0), hit, 0.6f,
                                     ~(1 << propLayer), QueryTriggerInteraction::Ignore));
        EXPECT_TRUE(hit.collider->transform()->IsChildOf(Group("Blocks")))
            << hit.collider->gameObject()->path();
    }
    EXPECT_GT(kinds[0], 10);
    EXPECT_GT(kinds[1], 3);
    EXPECT_GT(kinds[2], 10);

    Transform* spawn = city_->transform()->Find("PlayerSpawnPoint");
    Transform* pickups = Group("Pickups");
    ASSERT_NE(spawn, nullptr);
    ASSERT_NE(pickups, nullptr);
    bool bat = false, health = false;
    for (int i = 0; i < pickups->childCount(); ++i) {
        Transform* t = pickups->GetChild(i);
        if (Vector3::Distance(t->position(), spawn->position()) > 30) continue;
        // A bat may lie here as a pick-up or be named by a spot's prefab; the "or" keeps an
        // earlier find when later children do not match.
        if (auto* w = t->GetComponent<game::WeaponPickup>()) bat = bat || w->weapon.weaponName == "Bat";
        // The bat's spot puts it there when the level starts.
        if (auto* spot = t->GetComponent<game::IdleWeaponPositioningInEnvironmentHandler>())
            if (auto* w =
                    spot->weaponPrefab ? spot->weaponPrefab->GetComponent<game::WeaponPickup>() : nullptr)
                bat = bat || w->weapon.weaponName == "Bat";
        health = health || t->GetComponent<game::HealthPickup>() != nullptr;
    }
    EXPECT_TRUE(bat);
    EXPECT_TRUE(health);
}
