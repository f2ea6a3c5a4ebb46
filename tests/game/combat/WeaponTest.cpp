// Hand weapons: wear per use or per hit, the break sound of the last remaining hit (on the player's copy
// only), the broken remains, and the weapon, pick-up and prop content.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/GameSettings.h"
#include "game/combat/melee/Weapon.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "tests/game/GameTest.h"

using namespace game;

// Runs a Weapon through use, hit and break calls and compares the remaining uses, the hit sound
// and the remains it leaves. The wear and break tests build their weapon by value with Make, which
// sets a type, a use count and a break sound, so they share no weapon. The later tests load
// pick-ups, props and the settings through Resources and check that their fields fit together,
// such as a swing's trigger with the player's animator. Those tests fail when content changes,
// even if no code did.
class WeaponTest : public game_testing::GameTest {
protected:
    static Weapon Make(DEGENERATETYPE type, int uses) {
        Weapon w;
        w.degenerateType = type;
        w.timesToUse = uses;
        w.breakSound = "Crack";
        return w;
    }
};

TEST_F(WeaponTest, UseCostsOneAndStaysWithinZeroToAThousand) {
    struct Case {
        int before, after;
    };
    // Zero must not go negative. From 1001 the result is 1000, so limiting to 1000 before
    // subtracting would show up here as 999.
    for (Case c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{1001, 1000}}) {
        Weapon w = Make(DEGENERATETYPE::DEGENERATEONUSE, c.before);
        w.useWeapon();
        EXPECT_EQ(w.timesToUse, c.after) << "from " << c.before;
    }
}

TEST_F(WeaponTest, HitsWearOnlyHitWeaponsAndTheLastUseSoundsLikeBreaking) {
    struct Case {
        DEGENERATETYPE type;
        int before, after;
        bool breakSound;
    };
    // The sound depends on the count after the hit: 2 wears to 1 and sounds like breaking, 3 wears
    // to 2 and does not. A use-worn weapon loses nothing here, so its 1 already counts as the
    // last. An empty weapon stays at 0 and keeps its normal sound.
    const Case cases[] = {{DEGENERATETYPE::DEGENERATEONHIT, 2, 1, true},
                          {DEGENERATETYPE::DEGENERATEONHIT, 3, 2, false},
                          {DEGENERATETYPE::DEGENERATEONHIT, 0, 0, false},
                          {DEGENERATETYPE::DEGENERATEONUSE, 3, 3, false},
                          {DEGENERATETYPE::DEGENERATEONUSE, 1, 1, true}};
    for (const Case& c : cases) {
        Weapon w = Make(c.type, c.before);
        w.onHitSomething();
        EXPECT_EQ(w.timesToUse, c.after) << ToString(c.type) << " from " << c.before;
        // Comparing two booleans checks both directions: the break sound has to appear in the
        // marked cases and stay away in the others.
        EXPECT_EQ(w.damageObject.hitSFX() == "Crack", c.breakSound)
            << ToString(c.type) << " from " << c.before;
    }
}

TEST_F(WeaponTest, TheBreakSoundGoesOnlyIntoThePlayersCopy) {
    auto* swing = Resources::Load<DamageObject_DC>("Weapons/BatSwing");
    ASSERT_NE(swing, nullptr);
    // Copied as a string before the hit, so the last check compares the shared description with
    // its old value and not with itself.
    const std::string sharedSound = swing->hitSFX;
    Weapon pickupRecord = Make(DEGENERATETYPE::DEGENERATEONHIT, 2);
    pickupRecord.damageObject.damageObject_DC = swing;
    Weapon held = pickupRecord;  // what the player holds is a copy
    held.onHitSomething();       // the first swing hits
    EXPECT_EQ(held.timesToUse, 1);
    EXPECT_EQ(held.damageObject.hitSFX(), "Crack");
    // Neither the pick-up's record nor the shared description took the break sound.
    EXPECT_EQ(pickupRecord.damageObject.hitSFX(), sharedSound);
    EXPECT_EQ(swing->hitSFX, sharedSound);
}

TEST_F(WeaponTest, BreakingLeavesTheRemainsWhereTheHandModelWas) {
    auto* remains = new GameObject("Remains", GameObject::DormantTag{});
    auto* hand = new GameObject("BatInHand");
    // Away from the origin, so remains left at a default position would fail the last check.
    hand->transform()->SetPosition({1, 1.2f, 3});
    Weapon w = Make(DEGENERATETYPE::DEGENERATEONUSE, 0);
    EXPECT_EQ(w.BreakWeapon(), nullptr);  // nothing to leave behind
    w.WeaponEndState = remains;
    w.playerHandPrefab = hand;
    // The same weapon is broken again now that both objects are set; the place comes from the hand
    // model's transform.
    GameObject* left = w.BreakWeapon();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform()->position(), Vector3(1, 1.2f, 3));
}

TEST_F(WeaponTest, EveryWeaponPickupCarriesAUsableWeapon) {
    // The swing's trigger must be one the player's animator knows, or the swing never lands.
    auto* player = Resources::Load<GameObject>("Player/PlaceholderPlayer");
    ASSERT_NE(player, nullptr);
    const AnimatorController* controller = player->GetComponent<Animator>()->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    // Matches on the name alone, whatever the parameter's type. It reads controller by reference,
    // so the null check has to come first.
    auto known = [&](const std::string& trigger) {
        for (const auto& p : controller->parameters())
            if (p.name == trigger) return true;
        return false;
    };
    for (const char* name : {"Bat", "Pipe", "Knife"}) {
        SCOPED_TRACE(name);
        auto* proto = Resources::Load<GameObject>(std::string("Weapons/") + name + "Pickup");
        // A failed ASSERT leaves the whole test, so a missing Bat asset also means that Pipe and
        // Knife are not checked in that run.
        ASSERT_NE(proto, nullptr);
        auto* pickup = proto->GetComponent<WeaponPickup>();
        ASSERT_NE(pickup, nullptr);
        const Weapon& w = pickup->weapon;
        EXPECT_EQ(w.weaponName, name);
        EXPECT_TRUE(w.playerHandPrefab);
        EXPECT_TRUE(w.WeaponEndState);
        EXPECT_GE(w.timesToUse, 1);
        EXPECT_LE(w.timesToUse, Weapon::kMaxTimesToUse);
        EXPECT_TRUE(known(w.damageObject.animTrigger())) << w.damageObject.animTrigger();
        EXPECT_GT(w.damageObject.damage(), 0);
        EXPECT_GT(w.damageObject.CollSize(), 0.0f);
        EXPECT_TRUE(w.damageObject.isWeaponAttack());
        EXPECT_FALSE(w.breakSound.empty());
    }
}

TEST_F(WeaponTest, EveryPropBreaksIntoSomethingAndItsDropsCanFly) {
    for (const char* name : {"Bin", "Box", "Hydrant"}) {
        SCOPED_TRACE(name);
        auto* proto = Resources::Load<GameObject>(std::string("Props/") + name);
        ASSERT_NE(proto, nullptr);
        auto* prop = proto->GetComponent<BreakableObject>();
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(prop->destroyedGO);
        // A drop is optional, but one that is set needs a Rigidbody.
        if (prop->spawnItem) {
            EXPECT_NE(prop->spawnItem->GetComponent<Rigidbody>(), nullptr);
        }
    }
}

TEST_F(WeaponTest, GameSettingsAssetGivesTheStartingValues) {
    GameSettings* s = GameSettings::Load();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->timeScale, 1.0f);
    EXPECT_EQ(s->framerate, 60);
    EXPECT_FALSE(s->showFPSCounter);
    // AudioPlayerTest::Make expects a newly woken manager to hold this 0.7 and the 0.9 below, so a
    // change to the asset needs both tests changed.
    EXPECT_FLOAT_EQ(s->MusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(s->SFXVolume, 0.9f);
}
