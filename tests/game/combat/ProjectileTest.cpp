// Projectiles: straight flight, damage to the enemies they enter, and removal of one that keeps flying.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/melee/Projectile.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

/// Records the hits it takes.
class HitRecorder : public Behaviour, public IDamagable<DamageObject> {
public:
    std::vector<int> damages;
    std::vector<bool> byPlayer;
    // One entry is added per call, so the size of the list is the number of hits and a double hit
    // on one target shows up as 2.
    void Hit(DamageObject d, bool isDamageByPlayer) override {
        damages.push_back(d.damage());
        byPlayer.push_back(isDamageByPlayer);
    }
};

}  // namespace

// Runs during static initialisation, so the type is registered with its base before a test adds it
// as a component.
static engine::Registrar reg([] { engine::Class<HitRecorder, Behaviour>("ProjectileTest.HitRecorder"); });

class ProjectileTest : public game_testing::GameTest {
protected:
    // The knife starts at height 1, the same height Target uses, so an unturned throw along +z
    // goes through the targets' centres. The default lifetime of 5 s is longer than the 1.2 s
    // flights below, which keeps expiry out of the hit tests.
    Projectile* Throw(bool destroyOnHit, float lifeTime = 5.0f) {
        return MakeWith<Projectile>("Knife", [&](Projectile& p) {
            p.transform()->SetPosition({0, 1, 0});
            p.gameObject()->AddComponent<SphereCollider>()->radius = 0.1f;
            p.gameObject()->AddComponent<Rigidbody>()->useGravity = false;
            p.isSpawnByPlayer = true;
            p.destroyOnHit = destroyOnHit;
            p.lifeTime = lifeTime;
            p.SetDamage(DamageObject(6, true, nullptr));
        });
    }
    HitRecorder* Target(const std::string& tag, float z) {
        auto* go = new GameObject("Target");
        go->tag = tag;
        go->transform()->SetPosition({0, 1, z});
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        return go->AddComponent<HitRecorder>();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off. 1.9 s gives 114 frames and
    // 0.2 s gives 12, so a lifetime of 2 s (120 frames) ends between the two checks.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(ProjectileTest, FliesAlongItsForwardAtItsSpeedAsATrigger) {
    Projectile* p = Throw(false);
    p->speed = 4;
    // A quarter turn about the vertical axis takes forward from +z to +x. The speed must therefore
    // appear in x and nothing in z.
    p->transform()->SetEulerAngles({0, 90, 0});
    Step(1);
    const Vector3 v = p->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 4.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    EXPECT_TRUE(p->GetComponent<SphereCollider>()->isTrigger());
    Seconds(1);
    EXPECT_NEAR(p->transform()->position().x, 4.0f, 0.2f);
}

TEST_F(ProjectileTest, AMissIsRemovedAfterItsLifetime) {
    Ref<Projectile> p = Throw(true, 2.0f);
    Seconds(1.9f);
    EXPECT_TRUE(p);
    Seconds(0.2f);
    EXPECT_FALSE(p);
}

TEST_F(ProjectileTest, AnEnemyEnteredIsDamagedAndWithoutDestroyOnHitTheProjectileFliesOn) {
    Ref<Projectile> p = Throw(false);
    HitRecorder* first = Target("Enemy", 3);
    HitRecorder* second = Target("Enemy", 6);
    HitRecorder* bystander = Target("Untagged", 8);
    // The flight has to last long enough at the default speed to reach the second enemy at z = 6,
    // or its single hit would be missing.
    Seconds(1.2f);
    ASSERT_EQ(first->damages.size(), 1u);
    EXPECT_EQ(first->damages[0], 6);
    EXPECT_TRUE(first->byPlayer[0]);
    EXPECT_EQ(second->damages.size(), 1u);
    EXPECT_TRUE(bystander->damages.empty());
    EXPECT_TRUE(p);
}

TEST_F(ProjectileTest, DestroyOnHitEndsItAtTheFirstEnemy) {
    Ref<Projectile> p = Throw(true);
    HitRecorder* first = Target("Enemy", 3);
    HitRecorder* second = Target("Enemy", 6);
    // This is the flight time in which the projectile of the previous test reached both enemies.
    // The second one staying unhurt is therefore due to the removal at the first.
    Seconds(1.2f);
    EXPECT_EQ(first->damages.size(), 1u);
    EXPECT_TRUE(second->damages.empty());
    EXPECT_FALSE(p);
}
