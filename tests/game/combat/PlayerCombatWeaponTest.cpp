// The player's side of hand weapons: picking one up, equipping a copy, swinging, wear and breaking,
// dropping it.
#include <gtest/gtest.h>

#include "game/combat/pickups/WeaponPickup.h"
#include "tests/game/combat/MeleeFixture.h"

using namespace melee_testing;

// Runs a hand weapon through its whole life on the player built by the base fixture. SetUp hangs a
// hand object from the player and hands its transform to the hub as the light weapon bone. Bat
// then builds a weapon record around an inactive template model, and Swing presses the fire
// button. The tests read the outcome from combat->currentWeapon, whose timesToUse counts down and
// which becomes empty once the weapon breaks or is dropped. Time moves only through Step at 60
// frames per second, so the frame counts belong to the expectations.
class PlayerCombatWeaponTest : public MeleeTest {
protected:
    void SetUp() override {
        MeleeTest::SetUp();
        MakePlayer();
        hand = new GameObject("Hand");
        hand->transform()->SetParent(combat->transform(), false);
        hand->transform()->SetLocalPosition(Vector3(0.3f, 1.2f, 0.2f));
        hub->lightWeaponBone = hand->transform();
        model = new GameObject("BatModel");  // a template: never active
        model->SetActive(false);
        Step(10);
    }
    // Returns a fresh record by value. The description starts with "Thud" while breakSound is
    // "Crack", so a test can tell whether the break sound has replaced the hit sound and in which
    // copy.
    Weapon Bat(DEGENERATETYPE type, int uses) {
        Weapon w;
        w.weaponName = "Bat";
        w.playerHandPrefab = model;
        w.timesToUse = uses;
        w.degenerateType = type;
        w.damageObject = Attack("WeaponSwing", 15);
        Description(w.damageObject)->hitSFX = "Thud";
        w.breakSound = "Crack";
        return w;
    }
    // The ASSERT ends only this helper when it fails. The calling test carries on after a swing
    // that did not start.
    void Swing() {
        Press("Fire");
        ASSERT_EQ(State(), UNITSTATE::USEWEAPON);
    }
    GameObject* hand = nullptr;
    GameObject* model = nullptr;
};

TEST_F(PlayerCombatWeaponTest, EquippingKeepsWearAndTheBreakSoundOnThePlayersOwnCopy) {
    GameObject* dummy = Dummy(Vector3(0, 0, 1.2f));
    const Weapon lying = Bat(DEGENERATETYPE::DEGENERATEONHIT, 2);
    combat->equipWeapon(lying);
    ASSERT_NE(combat->GetCurrentWeapon(), nullptr);
    GameObject* held = combat->currentWeapon->playerHandPrefab.get();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, model) << "a model made for the hand, not the template";
    EXPECT_EQ(held->transform()->parent(), hand->transform());
    EXPECT_EQ(combat->currentWeapon->damageObject.inflictor.get(), combat->gameObject());

    Swing();
    combat->CheckForHit();
    // The swing carries 15 damage, so 85 left means one hit on a dummy with 100 health.
    EXPECT_EQ(Health(dummy), 85);
    EXPECT_EQ(combat->currentWeapon->timesToUse, 1);
    EXPECT_EQ(combat->currentWeapon->damageObject.hitSFX(), "Crack") << "the last hit sounds like breaking";
    EXPECT_EQ(lying.damageObject.hitSFX(), "Thud") << "the pick-up's record keeps its sound";
    EXPECT_EQ(Description(lying.damageObject)->hitSFX, "Thud") << "and so does the shared description";
    EXPECT_EQ(lying.timesToUse, 2);

    // Ready ends the first swing so that the next press is accepted. With the dummy destroyed, the
    // second swing meets nobody, yet it still uses up the weapon.
    combat->Ready();
    Object::Destroy(dummy);
    Step(1);
    Swing();  // the last use, hit or miss, breaks it after the swing
    // 20 frames are a third of a second and 40 are two thirds. The break has to fall between these
    // two checks.
    Step(20);
    EXPECT_TRUE(combat->currentWeapon.has_value()) << "not before the swing's duration";
    Step(20);
    EXPECT_FALSE(combat->currentWeapon.has_value());
    Step(1);
    EXPECT_EQ(hand->transform()->childCount(), 0) << "the hand model is gone";
}

TEST_F(PlayerCombatWeaponTest, AWeaponWornPerSwingBreaksAfterItsLastSwing) {
    combat->equipWeapon(Bat(DEGENERATETYPE::DEGENERATEONUSE, 3));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(combat->currentWeapon.has_value()) << "swing " << i;
        Swing();
        // Wear is counted as the swing starts, without any CheckForHit: three uses read 2, 1, 0.
        // At 0 the weapon is still held, so reading through currentWeapon is valid until the 40
        // frames below have run.
        EXPECT_EQ(combat->currentWeapon->timesToUse, 2 - i);
        combat->Ready();
        Step(40);
    }
    EXPECT_FALSE(combat->currentWeapon.has_value());
}

TEST_F(PlayerCombatWeaponTest, NoSwingWhileTheStickIsHeldAndPunchesSwingTheWeapon) {
    combat->equipWeapon(Bat(DEGENERATETYPE::DEGENERATEONUSE, 5));
    combat->lastAttackButtonPressedTime = 0.0f;  // no attack pressed within the last second
    movement->inputDirection = Vector2(1, 0);
    Press("Fire");
    movement->inputDirection = Vector2(1, 0);  // a press zeroes the stick for a second: hold it again
    Press("Punch");
    EXPECT_EQ(State(), UNITSTATE::IDLE);
    EXPECT_EQ(combat->currentWeapon->timesToUse, 5);
    movement->inputDirection = Vector2();
    Press("Kick");
    EXPECT_EQ(State(), UNITSTATE::USEWEAPON) << "an attack button swings the held weapon";
    EXPECT_EQ(combat->lastAttackInput, "WeaponAttack");
}

TEST_F(PlayerCombatWeaponTest, UnequippingDropsTheModelWhichIsRemovedLater) {
    combat->equipWeapon(Bat(DEGENERATETYPE::DEGENERATEONUSE, 5));
    GameObject* held = combat->currentWeapon->playerHandPrefab.get();
    combat->UnEquipWeapon();
    EXPECT_FALSE(combat->currentWeapon.has_value());
    EXPECT_EQ(held->transform()->parent(), nullptr);
    EXPECT_NE(held->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(held->GetComponent<BoxCollider>(), nullptr);
    // UnEquipWeapon has emptied currentWeapon, so this reference is what follows the model from
    // here. It turns false once the object is destroyed, while the raw pointer would dangle.
    Ref<GameObject> dropped(held);
    Step(60 * 4);
    EXPECT_TRUE(dropped) << "still lying there after 4 s";
    Step(60 * 2);
    EXPECT_FALSE(dropped) << "removed after 5 s";
    EXPECT_TRUE(Ref<GameObject>(model)) << "the template is untouched";
}

TEST_F(PlayerCombatWeaponTest, UseAtAPickUpEquipsItsWeaponAfterThePickUpMove) {
    auto* item = new GameObject("BatPickup");
    // The pick-up stays inactive until its weapon is filled in, so activation finds the complete
    // record.
    item->SetActive(false);
    auto* pickup = item->AddComponent<WeaponPickup>();
    pickup->weapon = Bat(DEGENERATETYPE::DEGENERATEONUSE, 4);
    item->SetActive(true);
    combat->ItemInRange(item);
    auto* other = new GameObject("Elsewhere");
    combat->ItemOutOfRange(other);
    EXPECT_EQ(combat->itemInRange.get(), item) << "leaving another zone keeps this one";
    Press("Use");
    EXPECT_EQ(State(), UNITSTATE::PICKUPITEM);
    EXPECT_FALSE(combat->currentWeapon.has_value());
    Step(15);
    ASSERT_TRUE(combat->currentWeapon.has_value());
    EXPECT_EQ(combat->currentWeapon->weaponName, "Bat");
    EXPECT_EQ(combat->currentWeapon->timesToUse, 4);
    // Ready ends the pick-up move, so a refusal of the second press comes from the held weapon and
    // not from an unfinished move.
    combat->Ready();
    Press("Use");
    EXPECT_NE(State(), UNITSTATE::PICKUPITEM) << "no second pick-up while a weapon is held";
}
