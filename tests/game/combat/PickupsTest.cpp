// Weapon, gun and health pick-ups: what each hands over, to whom (always the current player hub), when
// an ad stands in front of it (reward id 401, completed by GameController::WeaponPickUpCallBack), and the
// pick-up zone that tells PlayerCombat what is in range.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/HealthPickup.h"
#include "game/combat/pickups/ShootingWeaponPickup.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/services/ShowAdsController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Hands pick-ups to a player character and checks what arrives, when the pick-up disappears and
// what GameController and Data_Container record meanwhile. The fixture keeps one controller and
// one current player; the helpers build further characters and pick-ups around them. Hand weapons
// and guns are mostly taken by calling OnPickup directly, and an ad-gated one is finished by
// calling WeaponPickUpCallBack in place of a real ad. Zone and health pick-ups are instead driven
// by moving objects and stepping frames.
class PickupsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        controller = (new GameObject("GameController"))->AddComponent<GameController>();
        player = Character("Player", {0, 0, 0});
        // One frame lets the components start before a test uses the player.
        Step(1);
    }
    /// A playable character: body, capsule, health store, melee combat and its hub (made current).
    GameObject* Character(const std::string& name, Vector3 at) {
        // The object stays inactive until the hub's fields are filled in, so the components wake
        // with their references in place.
        auto* go = new GameObject(name);
        go->SetActive(false);
        go->tag = "Player";
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        // A kinematic body without gravity stays where a test puts it, although these scenes have
        // no ground.
        body->SetIsKinematic(true);
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->center = Vector3(0, 0.9f, 0);
        auto* health = go->AddComponent<HealthSystem>();
        // Starting at 10 leaves room below the maximum, so that small heals such as 4 or 3 show up
        // in full.
        health->CurrentHp = 10;
        auto* combat = go->AddComponent<PlayerCombat>();
        auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        auto* bone = new GameObject("LightWeaponBone");
        bone->transform()->SetParent(go->transform(), false);
        hub->lightWeaponBone = bone->transform();
        hub->healthSystem = health;
        hub->playerCombat = combat;
        hub->_rigidBody = body;
        go->SetActive(true);
        return go;
    }
    static PlayerCombat* Combat(GameObject* character) { return character->GetComponent<PlayerCombat>(); }
    // Builds the pick-up inactive, so its trigger zone, ad flag and listener are set before it
    // wakes. The counter behind equips must outlive the pick-up; null means that no listener is
    // added.
    template <class P>
    P* Pickup(Vector3 at, bool behindAd, int* equips) {
        auto* go = new GameObject(std::string(TypeOf<P>().name));
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* zone = go->AddComponent<SphereCollider>();
        zone->radius = 1.0f;
        zone->SetIsTrigger(true);
        P* p = go->template AddComponent<P>();
        p->doWatchVideoAdToPick = behindAd;
        if (equips) p->onWeaponEquip.AddListener([equips] { ++*equips; });
        go->SetActive(true);
        return p;
    }
    // At z = 5, with the gun at z = -5 and zones of radius 1, a player at the origin touches
    // neither pick-up until a test moves one of them.
    WeaponPickup* Bat(bool behindAd, int* equips = nullptr) {
        WeaponPickup* p = Pickup<WeaponPickup>({0, 0, 5}, behindAd, equips);
        p->weapon.weaponName = "Bat";
        p->weapon.timesToUse = 4;
        return p;
    }
    ShootingWeaponPickup* Gun(int index, bool behindAd, int* equips = nullptr) {
        ShootingWeaponPickup* p = Pickup<ShootingWeaponPickup>({0, 0, -5}, behindAd, equips);
        p->weaponIndexToPick = index;
        return p;
    }
    static std::string HeldName(GameObject* character) {
        Weapon* w = Combat(character)->GetCurrentWeapon();
        return w ? w->weaponName : std::string("(none)");
    }

    GameController* controller = nullptr;
    GameObject* player = nullptr;
};

TEST_F(PickupsTest, WeaponPickupWithoutAdEquipsItsOwnWeaponAndIsConsumed) {
    int equips = 0;
    // A Ref turns false once its object is destroyed, so it can still be tested after the pick-up
    // is consumed, where a raw pointer would dangle.
    Ref<WeaponPickup> bat = Bat(false, &equips);
    bat->OnPickup(player);
    EXPECT_EQ(HeldName(player), "Bat");
    EXPECT_EQ(Combat(player)->GetCurrentWeapon()->timesToUse, 4);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    Step(1);
    EXPECT_FALSE(bat);
}

TEST_F(PickupsTest, WeaponPickupBehindAdCompletesWhenTheAdCompletesForTheCurrentPlayer) {
    int equips = 0;
    Ref<WeaponPickup> bat = Bat(true, &equips);
    bat->OnPickup(player);
    // Frames passing do not complete the pick-up: it stays in the world and the hands stay empty
    // until the callback comes.
    Step(3);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 401);
    EXPECT_TRUE(bat);
    EXPECT_EQ(HeldName(player), "(none)");
    EXPECT_EQ(equips, 0);
    // The player switches characters while the ad plays: the reward goes to the one playing now.
    GameObject* other = Character("Other", {2, 0, 0});
    // The new character's hub needs a frame to become the current instance. The callback then
    // resolves the player afresh, so the character given to OnPickup earlier gets nothing.
    Step(1);
    ASSERT_EQ(PlayerCharacterScriptsContainer::Instance()->gameObject(), other);
    controller->WeaponPickUpCallBack();
    EXPECT_EQ(HeldName(other), "Bat");
    EXPECT_EQ(HeldName(player), "(none)");
    EXPECT_EQ(equips, 1);
    Step(1);
    EXPECT_FALSE(bat);
    EXPECT_FALSE(controller->weaponPickUpWaitingForAd);
}

TEST_F(PickupsTest, GunPickupWithoutAdHandsOverItsOwnGunNotAnEarlierOne) {
    int equips = 0;
    // The stale 7 has to be overwritten by this gun's own index, 3.
    controller->weaponToPick = 7;  // left by an earlier pick-up
    Ref<ShootingWeaponPickup> gun = Gun(3, false, &equips);
    gun->OnPickup(player);
    EXPECT_EQ(controller->weaponToPick, 3);
    EXPECT_EQ(equips, 1);
    // The weapon selection is not in the game yet: it says so instead of pretending.
    EXPECT_TRUE(Logged("gun 3 is not given"));
    Step(1);
    EXPECT_FALSE(gun);
}

TEST_F(PickupsTest, GunPickupBehindAdWaitsForTheAdOnline) {
    // Forces the online branch, so the result does not depend on the network of the machine
    // running the tests.
    ShowAdsController::SetInternetReachabilityOverride(true);
    int equips = 0;
    Ref<ShootingWeaponPickup> gun = Gun(2, true, &equips);
    gun->OnPickup(player);
    // The gun's index is recorded as soon as the ad is requested, but the equip event waits for
    // the callback.
    EXPECT_EQ(controller->weaponToPick, 2);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 401);
    Step(2);
    EXPECT_TRUE(gun);
    EXPECT_EQ(equips, 0);
    controller->WeaponPickUpCallBack();
    EXPECT_EQ(equips, 1);
    Step(1);
    EXPECT_FALSE(gun);
}

TEST_F(PickupsTest, GunPickupBehindAdOfflineShowsTheInternetPanelAndRecordsNothing) {
    ShowAdsController::SetInternetReachabilityOverride(false);
    auto* panel = new GameObject("TurnOnInternet");
    panel->SetActive(false);
    auto* ui = (new GameObject("UI"))->AddComponent<UIObjectsContainer>();
    ui->turnOnInternetConnectionPanel = panel;
    // A marker value: if the offline path recorded the gun, this 5 would turn into 2.
    controller->weaponToPick = 5;
    int equips = 0;
    Ref<ShootingWeaponPickup> gun = Gun(2, true, &equips);
    gun->OnPickup(player);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(controller->weaponToPick, 5);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    EXPECT_FALSE(controller->weaponPickUpWaitingForAd);
    controller->WeaponPickUpCallBack();  // a reward from elsewhere does not consume this pick-up
    Step(1);
    EXPECT_TRUE(gun);
    EXPECT_EQ(equips, 0);
}

TEST_F(PickupsTest, AFreeGunPickupDoesNotCompleteAHandPickupStillWaitingForItsAd) {
    Ref<WeaponPickup> bat = Bat(true);
    bat->OnPickup(player);
    // The free gun is taken while the bat is still waiting. It must complete by itself and leave
    // the waiting entry alone, so that the later callback still delivers the bat.
    Gun(1, false)->OnPickup(player);
    Step(1);
    EXPECT_TRUE(bat);
    EXPECT_EQ(HeldName(player), "(none)");
    controller->WeaponPickUpCallBack();
    EXPECT_EQ(HeldName(player), "Bat");
}

TEST_F(PickupsTest, TheZoneSetsTheItemInRangeAndLeavingClearsOnlyItsOwn) {
    WeaponPickup* bat = Bat(false);
    ShootingWeaponPickup* gun = Gun(1, false);
    PlayerCombat* combat = Combat(player);
    player->transform()->SetPosition({0, 0, 5});
    // Moving the transform raises nothing by itself; the zone's enter and exit events come from
    // the physics steps inside these frames.
    Step(3);
    EXPECT_EQ(combat->itemInRange.get(), bat->gameObject());
    // Leaving a zone the player is not recorded at changes nothing.
    gun->SendEvent_ItemOutOfRange();
    EXPECT_EQ(combat->itemInRange.get(), bat->gameObject());
    // z = 20 lies outside both zones, so the bat's own exit clears the field.
    player->transform()->SetPosition({0, 0, 20});
    Step(3);
    EXPECT_FALSE(combat->itemInRange);
    player->transform()->SetPosition({0, 0, -5});
    Step(3);
    EXPECT_EQ(combat->itemInRange.get(), gun->gameObject());
}

TEST_F(PickupsTest, HealthPickupHealsTheCurrentPlayerOnceWithinRange) {
    auto* pickup = MakeWith<HealthPickup>("Health", [](HealthPickup& h) {
        h.RestoreHP = 4;
        h.pickUpRange = 1.5f;
    });
    Ref<HealthPickup> ref = pickup;
    pickup->transform()->SetPosition({0, 0, 1.5f});  // exactly at the range: not closer
    Step(2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(player->GetComponent<HealthSystem>()->CurrentHp, 10);
    pickup->transform()->SetPosition({0, 0, 1.4f});
    // 1.4 is under the range of 1.5, so 10 + 4 = 14. Three frames pass but the heal is applied
    // once.
    Step(3);
    EXPECT_EQ(player->GetComponent<HealthSystem>()->CurrentHp, 14);
    EXPECT_FALSE(ref);
}

TEST_F(PickupsTest, HealthPickupFollowsACharacterSwitchAndIgnoresOtherPlayerTaggedObjects) {
    auto* pickup = MakeWith<HealthPickup>("Health", [](HealthPickup& h) { h.RestoreHP = 3; });
    pickup->transform()->SetPosition({10, 0, 0});
    Ref<HealthPickup> ref = pickup;
    // Tagged "Player" but not the player: no healing, the pick-up stays.
    auto* stray = new GameObject("Stray");
    stray->tag = "Player";
    // The stray stands 0.5 from the pick-up, as near as the character added later, so distance
    // cannot be why it is ignored.
    stray->transform()->SetPosition({10, 0, 0.5f});
    stray->AddComponent<HealthSystem>()->CurrentHp = 5;
    Step(2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(stray->GetComponent<HealthSystem>()->CurrentHp, 5);
    // A character made the player after the pick-up started is the one it heals.
    GameObject* other = Character("Other", {10, 0, -0.5f});
    Step(2);
    // 10 + 3 = 13 for the new current player; the first one, ten units away at the origin, keeps
    // its 10.
    EXPECT_EQ(other->GetComponent<HealthSystem>()->CurrentHp, 13);
    EXPECT_EQ(player->GetComponent<HealthSystem>()->CurrentHp, 10);
    EXPECT_FALSE(ref);
}

TEST_F(PickupsTest, HealthPickupForAPlayerWithoutHealthIsLoggedAndConsumed) {
    // Removed at once rather than at the end of the frame, so the pick-up finds a current player
    // with no store. It is still used up, and the log tells why nothing was healed.
    Object::DestroyImmediate(player->GetComponent<HealthSystem>());
    auto* pickup = MakeWith<HealthPickup>("Health", [](HealthPickup&) {});
    Ref<HealthPickup> ref = pickup;
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Logged("has no HealthSystem"));
}

TEST_F(PickupsTest, APickedUpUseWornWeaponBreaksAfterItsLastSwingAndLeavesItsRemains) {
    auto* proto = Resources::Load<GameObject>("Weapons/PipePickup");
    ASSERT_NE(proto, nullptr);
    auto* pickup =
        Object::Instantiate(proto, Vector3(0, 0, 5), Quaternion::identity())->GetComponent<WeaponPickup>();
    // Set on the instance, not on the loaded prototype, and before OnPickup hands the weapon over.
    pickup->weapon.timesToUse = 3;
    pickup->OnPickup(player);
    PlayerCombat* combat = Combat(player);
    ASSERT_NE(combat->GetCurrentWeapon(), nullptr);
    EXPECT_NE(combat->GetCurrentWeapon()->playerHandPrefab.get(), nullptr);
    // Read before the swings, because there is no current weapon left to ask once it has broken.
    const float duration = combat->GetCurrentWeapon()->damageObject.duration();
    for (int swing = 1; swing <= 3; ++swing) {
        combat->UseWeapon();
        // The count runs 2, 1, 0. The -1 stands for an empty hand, so the last pass also proves
        // that the weapon is still held at 0 uses.
        EXPECT_EQ(combat->GetCurrentWeapon() ? combat->GetCurrentWeapon()->timesToUse : -1, 3 - swing);
    }
    // Stops about five frames short of the swing's end, and the next ten frames cross it. A
    // duration of 0.5 s, for example, gives 30 - 5 = 25 frames, then 35.
    Step(static_cast<int>(duration * 60.0f) - 5);
    EXPECT_NE(combat->GetCurrentWeapon(), nullptr);  // still in hand while the last swing plays
    Step(10);
    EXPECT_EQ(combat->GetCurrentWeapon(), nullptr);
    // The remains are found by the name of an instantiated copy, which carries the "(Clone)"
    // suffix.
    EXPECT_NE(GameObject::Find("PipeBroken(Clone)"), nullptr);
}
