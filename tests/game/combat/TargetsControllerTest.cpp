// The melee target search: nearest candidate, the knock-down and death filters, the breakable-prop
// variant, the camera-view variant and the 10-entry buffer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/TargetsController.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/core/camera/CM_CameraController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Checks which object the player's target search picks from a set of colliders around the origin.
// Enemy and Prop place complete candidates on their own layers, and Nearest runs one frame and
// then the plain enemy search. The other two variants are called directly with a layer mask. The
// tests place a closer but unsuitable candidate beside a suitable one, so a missing filter changes
// the answer. New and changed objects need a Step before the search, which is why most tests run a
// frame first.
class TargetsControllerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        enemyLayer = LayerMask::NameToLayer("Enemy");
        propLayer = LayerMask::NameToLayer("DestroyableObject");
        targets = (new GameObject("Player"))->AddComponent<TargetsController>();
    }
    /// A target dummy: collider on the enemy layer, the AI component, its unit state and health store.
    GameObject* Enemy(Vector3 at, UNITSTATE state = UNITSTATE::IDLE, int hp = 20) {
        auto* go = new GameObject("Enemy");
        go->layer = enemyLayer;
        go->tag = "Enemy";
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.4f;
        go->AddComponent<EnemyAI>();
        go->AddComponent<UnitState>()->currentState = state;
        // Zero health is how the tests make a dead enemy; no separate death state is set.
        go->AddComponent<HealthSystem>()->CurrentHp = hp;
        return go;
    }
    GameObject* Prop(Vector3 at) {
        auto* go = new GameObject("Bin");
        go->layer = propLayer;
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.4f;
        go->AddComponent<BreakableObject>();
        return go;
    }
    Transform* Nearest(float range = 10) {
        Step(1);
        // The layer is an index, so it is shifted into a bit to form the mask.
        return targets->FindTargetInRangeOptimized(range, LayerMask{1 << enemyLayer});
    }
    int enemyLayer = 0, propLayer = 0;
    TargetsController* targets = nullptr;
};

TEST_F(TargetsControllerTest, NothingInRangeGivesNothingFromEveryVariant) {
    // At distance 12 with a radius of 0.4 the nearest surface is 11.6 away, so even a touching
    // collider does not count as within 10.
    Enemy({0, 0, 12});
    Prop({0, 0, -12});
    Step(1);
    const LayerMask all{(1 << enemyLayer) | (1 << propLayer)};
    EXPECT_EQ(targets->FindTargetInRangeOptimized(10, all), nullptr);
    EXPECT_EQ(targets->FindTargetInRangeCameraFruwstomOptimized(10, all), nullptr);
    EXPECT_EQ(targets->FindBreakableTargetInRangeOptimized(10, all), nullptr);
}

TEST_F(TargetsControllerTest, NearestAttackableEnemySkipsDownedAndDeadOnes) {
    Enemy({0, 0, 2}, UNITSTATE::KNOCKDOWN);
    Enemy({0, 0, -2.5f}, UNITSTATE::KNOCKDOWNGROUNDED);
    Enemy({3, 0, 0}, UNITSTATE::IDLE, 0);  // dead
    // The three enemies above are nearer, at 2, 2.5 and 3, so this one at 4 wins only if all of
    // them are filtered out. The one at 6 shows that the nearest of the remaining two is taken.
    GameObject* hit = Enemy({0, 0, 4}, UNITSTATE::HIT);
    Enemy({0, 0, 6});
    EXPECT_EQ(Nearest(), hit->transform());
}

TEST_F(TargetsControllerTest, ALoneDownedOrDeadEnemyIsNeverReturned) {
    struct Case {
        UNITSTATE state;
        int hp;
        bool found;
    };
    const Case cases[] = {{UNITSTATE::KNOCKDOWN, 20, false}, {UNITSTATE::KNOCKDOWNGROUNDED, 20, false},
                          {UNITSTATE::IDLE, 0, false},       {UNITSTATE::GROUNDHIT, 20, true},
                          {UNITSTATE::DEFEND, 20, true},     {UNITSTATE::STANDUP, 1, true}};
    for (const Case& c : cases) {
        GameObject* e = Enemy({0, 0, 3}, c.state, c.hp);
        EXPECT_EQ(Nearest() != nullptr, c.found) << ToString(c.state) << " hp " << c.hp;
        // Each case uses the same spot, so the enemy has to be gone at once. One left over from an
        // earlier case could be found in place of the next.
        Object::DestroyImmediate(e);
    }
}

TEST_F(TargetsControllerTest, OnlyObjectsWithTheEnemyAIOnTheLayerCount) {
    GameObject* plain = Enemy({0, 0, 2});
    // The collider, layer, tag, state and health all remain, so the missing component is the only
    // reason to pass this object over.
    Object::DestroyImmediate(plain->GetComponent<EnemyAI>());
    GameObject* otherLayer = Enemy({0, 0, 3});
    otherLayer->layer = 0;
    EXPECT_EQ(Nearest(), nullptr);
    GameObject* real = Enemy({0, 0, 5});
    EXPECT_EQ(Nearest(), real->transform());
}

TEST_F(TargetsControllerTest, BreakableVariantFindsPropsWhateverTheirStateAndIgnoresEnemies) {
    Enemy({0, 0, 1});
    GameObject* far = Prop({0, 0, 6});
    GameObject* nearProp = Prop({0, 0, -3});
    Step(1);
    // Both layers are in the mask, so it is the component that separates props from enemies here
    // and not the layer. The enemy at distance 1 would otherwise win over the prop at 3.
    const LayerMask all{(1 << enemyLayer) | (1 << propLayer)};
    EXPECT_EQ(targets->FindBreakableTargetInRangeOptimized(10, all), nearProp->transform());
    // A prop that was already broken once is still a target.
    nearProp->GetComponent<BreakableObject>()->Hit(static_cast<GameObject*>(nullptr));
    EXPECT_EQ(targets->FindBreakableTargetInRangeOptimized(10, all), nearProp->transform());
    // The enemy search never returns a prop.
    Object::DestroyImmediate(nearProp);
    Object::DestroyImmediate(far);
    Step(1);
    // With the same mask the enemy search still finds the enemy, while the prop search comes back
    // empty now that both props are gone.
    EXPECT_NE(targets->FindTargetInRangeOptimized(10, all), nullptr);
    EXPECT_EQ(targets->FindBreakableTargetInRangeOptimized(10, all), nullptr);
}

TEST_F(TargetsControllerTest, CameraVariantSkipsEnemiesOutsideTheView) {
    auto* rig = (new GameObject("Cameras"))->AddComponent<CM_CameraController>();
    auto* cameraObject = new GameObject("Main Camera");
    cameraObject->transform()->SetPosition({0, 1, -2});  // looking north (+z) over the player
    rig->mainCamera = cameraObject->AddComponent<Camera>();
    GameObject* behind = Enemy({0, 1, -4});
    GameObject* ahead = Enemy({0, 1, 6});
    Step(1);
    const LayerMask enemies{1 << enemyLayer};
    // From the player at the origin the enemy behind is about 4.1 away and the one ahead about
    // 6.1. The plain search takes the nearer one, and the camera variant has to accept the farther
    // one because the nearer stands behind the camera at z = -2.
    EXPECT_EQ(targets->FindTargetInRangeOptimized(10, enemies), behind->transform());
    EXPECT_EQ(targets->FindTargetInRangeCameraFruwstomOptimized(10, enemies), ahead->transform());
    Object::DestroyImmediate(ahead);
    Step(1);
    EXPECT_EQ(targets->FindTargetInRangeCameraFruwstomOptimized(10, enemies), nullptr);
}

TEST_F(TargetsControllerTest, TwelveInRangeOnlyTheTenInTheBufferAreConsidered) {
    // The enemies stand from 1.0 to 6.5 in steps of 0.5, so all twelve lie well within the range
    // of 10.
    for (int i = 0; i < 12; ++i) Enemy({0, 0, 1.0f + 0.5f * static_cast<float>(i)});
    Transform* chosen = Nearest();
    ASSERT_NE(chosen, nullptr);
    // The answer is the nearest of the ten buffered colliders, never one the buffer could not hold.
    float best = 1e9f;
    Transform* expected = nullptr;
    // The buffer still holds what the last search collected. Which ten of the twelve it got is not
    // fixed, so the expected target is worked out from the buffer and not from the positions. A
    // null entry would mean that it was not filled.
    for (Collider* c : targets->colliders) {
        ASSERT_NE(c, nullptr);
        const float d = Vector3::Distance(Vector3::zero(), c->transform()->position());
        if (d < best) {
            best = d;
            expected = c->transform();
        }
    }
    EXPECT_EQ(chosen, expected);
    // The unbuffered query sees all twelve, which proves that the limit of ten came from the
    // buffer and not from the scene.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 10, 1 << enemyLayer).size(), 12u);
}
