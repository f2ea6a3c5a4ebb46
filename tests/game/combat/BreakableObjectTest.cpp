// Breakable props: the broken version and the dropped item, the impact facing, breaking once without
// destroyOnHit, and a player body running into one.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/pickups/BreakableObject.h"
#include "tests/game/GameTest.h"

using namespace game;

// Hits breakable props by direct calls and by moving physics bodies, then checks the broken flag,
// the broken copy and the dropped item. SetUp builds two dormant templates; Prop makes a prop that
// points at the broken one, and the drop test adds the item. The copies are looked up in the scene
// by their "(Clone)" names, so a copy left over from an earlier case would be mistaken for a new
// one. Tests that step frames after a hit hold the prop through a Ref, which shows whether it
// still exists.
class BreakableObjectTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        broken = Template("Broken");
        item = Template("Item");
        item->AddComponent<Rigidbody>()->useGravity = false;
    }
    static GameObject* Template(const std::string& name) {
        return new GameObject(name, GameObject::DormantTag{});
    }
    BreakableObject* Prop(bool destroyOnHit, Vector3 at = {0, 0.5f, 0}) {
        auto* prop = MakeWith<BreakableObject>("Bin", [&](BreakableObject& b) {
            b.destroyedGO = broken;
            b.destroyOnHit = destroyOnHit;
            b.orientToImpactDir = true;
        });
        prop->transform()->SetPosition(at);
        prop->gameObject()->AddComponent<BoxCollider>();
        return prop;
    }
    // Compares the whole name, so the template called "Broken" does not add to the count of
    // "Broken(Clone)".
    static int Count(const std::string& name) {
        int n = 0;
        for (Transform* t : FindObjectsOfType<Transform>())
            if (t->gameObject()->name == name) ++n;
        return n;
    }
    static DamageObject PunchFrom(GameObject* inflictor) { return DamageObject(3, true, inflictor); }

    GameObject* broken = nullptr;
    GameObject* item = nullptr;
};

TEST_F(BreakableObjectTest, StartPutsThePropOnTheDestroyableLayer) {
    BreakableObject* prop = Prop(false);
    Step(1);
    EXPECT_EQ(prop->gameObject()->layer, LayerMask::NameToLayer("DestroyableObject"));
}

TEST_F(BreakableObjectTest, APropThatStaysBreaksOnceHoweverOftenItIsHit) {
    Ref<BreakableObject> prop = Prop(false);
    Step(1);
    auto* puncher = new GameObject("Puncher");
    // Four hits arrive in one frame through three entry points. A single copy afterwards means
    // that they all respect the same broken state.
    prop->Hit(PunchFrom(puncher), true);
    prop->Hit(PunchFrom(puncher), true);
    prop->Hit(puncher);
    prop->HittedByPlayer(puncher);
    Step(1);
    EXPECT_EQ(Count("Broken(Clone)"), 1);
    EXPECT_TRUE(prop);
    EXPECT_TRUE(prop->isBroken());
}

TEST_F(BreakableObjectTest, ADestroyOnHitPropIsReplacedByItsBrokenVersion) {
    Ref<BreakableObject> prop = Prop(true, {4, 0.5f, 2});
    Step(1);
    // The cast picks the GameObject overload of Hit; a hit without a source must still break the
    // prop.
    prop->Hit(static_cast<GameObject*>(nullptr));
    prop->Hit(static_cast<GameObject*>(nullptr));  // same frame, before the removal
    Step(1);
    EXPECT_FALSE(prop);
    ASSERT_EQ(Count("Broken(Clone)"), 1);
    EXPECT_EQ(GameObject::Find("Broken(Clone)")->transform()->position(), Vector3(4, 0.5f, 2));
}

TEST_F(BreakableObjectTest, TheBrokenVersionFacesAwayFromTheSideOfTheImpact) {
    struct Case {
        float sourceX;
        float expectedZ;  // of the broken version's forward
    };
    // The prop stands at x 0 and the source's z is 5 in each case, so only the source's x decides.
    // A source at -1 turns the copy's forward to -z, one at 2 to +z, and x 0 counts with the
    // positive side.
    for (Case c : {Case{-1.0f, -1.0f}, Case{0.0f, 1.0f}, Case{2.0f, 1.0f}}) {
        BreakableObject* prop = Prop(true);
        auto* source = new GameObject("Source");
        source->transform()->SetPosition({c.sourceX, 0, 5});
        prop->Hit(PunchFrom(source), true);
        GameObject* copy = GameObject::Find("Broken(Clone)");
        ASSERT_NE(copy, nullptr);
        EXPECT_NEAR(copy->transform()->forward().z, c.expectedZ, 1e-4f) << "source x " << c.sourceX;
        // No frame is stepped in this loop, so all three objects are removed at once. Otherwise
        // Find could return this case's copy in the next one.
        Object::DestroyImmediate(copy);
        Object::DestroyImmediate(prop->gameObject());
        Object::DestroyImmediate(source);
    }
}

TEST_F(BreakableObjectTest, DropChanceComparesWithARandomPercent) {
    struct Case {
        float chance;
        int roll;
        bool drops;
    };
    // The item drops when the roll is below the chance: 49 passes for 50, and 50 does not. A
    // chance of 0 fails even on roll 0, and 0.5 passes on 0, so the chance must not be cut to a
    // whole number.
    for (Case c : {Case{100, 99, true}, Case{100, 0, true}, Case{0, 0, false}, Case{50, 49, true},
                   Case{50, 50, false}, Case{50, 0, true}, Case{0.5f, 0, true}})
        EXPECT_EQ(BreakableObject::DropsItem(c.chance, c.roll), c.drops) << c.chance << " vs " << c.roll;
}

TEST_F(BreakableObjectTest, ACertainDropIsThrownUpwards) {
    BreakableObject* prop = Prop(true);
    prop->spawnItem = item;
    prop->spawnChance = 100;
    Step(1);
    prop->Hit(static_cast<GameObject*>(nullptr));
    GameObject* dropped = GameObject::Find("Item(Clone)");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->GetComponent<Rigidbody>()->velocity(), Vector3(0, 8, 0));
}

TEST_F(BreakableObjectTest, APlayerBodyBreaksItOnlyWhenFasterThanFive) {
    auto* ground = new GameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
    struct Case {
        float speed;
        bool breaks;
    };
    for (Case c : {Case{12.0f, true}, Case{5.5f, true}, Case{4.5f, false}}) {
        BreakableObject* prop = Prop(false, {0, 0.5f, 3});
        auto* runner = new GameObject("Runner");
        runner->tag = "Player";
        runner->transform()->SetPosition({0, 0.5f, 0});
        runner->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
        auto* body = runner->AddComponent<Rigidbody>();
        // The runner's box reaches down to 0.25 and the ground's top is at 0, so without gravity
        // it glides clear of the ground and friction cannot slow it before the impact.
        body->useGravity = false;
        Step(1);
        body->SetVelocity({0, 0, c.speed});
        Step(120);
        EXPECT_EQ(prop->isBroken(), c.breaks) << "speed " << c.speed;
        // Also holds for the runner at 4.5 that breaks nothing, which proves that it reached the
        // prop and that its speed decided the outcome.
        EXPECT_EQ(prop->_targetRigidBody.get(), body);
        Object::DestroyImmediate(runner);
        Object::DestroyImmediate(prop->gameObject());
    }
}
