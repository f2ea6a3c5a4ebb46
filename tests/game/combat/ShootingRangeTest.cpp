// The player's guns in the shipped shooting range: taking the pistol out, a full clip at the 10 m target,
// the reload at its boundaries, the dry click, switching (interval, step, locks), hiding on a mode change,
// the grenade throw and its spacing, the shooting cameras, and the end-state report of the scripted run.
#include <gtest/gtest.h>

#include <memory>

#include "app/ReportHooks.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/combat/guns/BulletCountController.h"
#include "game/combat/guns/GenericShooter.h"
#include "game/combat/guns/GrenadeThrower.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/guns/explosionForce.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Drives the player's guns in the loaded ShootingRange scene through the same buttons a player
// would press, or through a recorded input script. SetUp loads the scene and takes the hub and its
// weapon selector. DrawGun then enters shooting mode and returns the gun in hand. Results are read
// from the ammunition counter, the stored preferences, static shot and grenade counters and the
// report hooks. Input is global state, so TearDown stops the script and releases the buttons
// before the base fixture ends.
class ShootingRangeTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use hub
        // and selector without checking them again.
        ASSERT_TRUE(SceneManager::LoadScene("ShootingRange")) << log;
        Step();
        hub = PlayerCharacterScriptsContainer::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub->weaponSelector.get(), nullptr);
        ASSERT_NE(hub->shootingController.get(), nullptr);
        selector = hub->weaponSelector.get();
    }
    void TearDown() override {
        // Stops a running script first, so that it cannot press a button again after the loop
        // below has released it.
        Input::Play(nullptr);
        for (const char* b :
             {"Fire", "Aim", "Reload", "ThrowGrenade", "Select Next Weapon", "Select Previous Weapon"})
            Input::SetButton(b, false);
        GameTest::TearDown();
    }
    /// Shooting mode with the gun in hand shown and drawn.
    GenericShooter* DrawGun() {
        hub->playerAdvanceController->EnableShootingMode();
        Step(30);
        auto* gun = dynamic_cast<GenericShooter*>(selector->GetCurrentWeapon());
        // This has to be EXPECT, because ASSERT needs a function that returns void. A null gun is
        // therefore returned, and callers that use the gun check it themselves.
        EXPECT_NE(gun, nullptr);
        if (gun) {
            EXPECT_TRUE(gun->gameObject()->activeInHierarchy());
        }
        return gun;
    }
    // The extra frame after the release lets the game see the button up, so the next Hold counts
    // as a new press. Hold("Fire", 1) thus advances two frames.
    void Hold(const char* button, int frames) {
        Input::SetButton(button, true);
        Step(frames);
        Input::SetButton(button, false);
        Step();
    }
    static int Stored(BulletType t) { return BulletCountController::Instance()->GetBulletsByType(t); }
    PlayerCharacterScriptsContainer* hub = nullptr;
    WeaponSelector* selector = nullptr;
};

TEST_F(ShootingRangeTest, ScriptedRunFiresAClipReloadsFiresAgainAndThrowsAGrenade) {
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/shoot-clip.json", script, errors))
        << (errors.empty() ? "" : errors[0]);
    // The counts are taken before the script starts, so the checks below compare differences and
    // do not depend on the starting stock.
    const int storedBefore = PlayerPrefsHandler::GetBackUpBullets(BulletType::_9mm);
    const int grenadesBefore = PlayerPrefsHandler::Grenades();
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));
    // 810 frames are 13.5 s, which stops half a second before the script would quit.
    Step(60 * 13 + 30);  // the script quits at 14 s

    const auto& hooks = app::ReportHooks::All();
    const nlohmann::json weapon = hooks.at("player.weapon")();
    ASSERT_TRUE(weapon.is_object()) << log;
    const int shots = hooks.at("player.shots")().get<int>();
    EXPECT_GT(shots, 12) << "a full clip of 12, a reload and more";
    EXPECT_EQ(weapon["name"], "Pistol");
    EXPECT_EQ(weapon["bulletType"], "_9mm");
    EXPECT_EQ(weapon["stored"].get<int>(), storedBefore - shots) << "the store follows every shot";
    // The first 12 shots empty the first clip and the rest come out of the second. With 15 shots,
    // 3 are gone from the new clip and 9 remain. The formula holds from 12 to 24 shots, that is
    // for exactly one reload.
    EXPECT_EQ(weapon["inClip"].get<int>(), 12 - (shots - 12));
    EXPECT_EQ(weapon["grenades"].get<int>(), grenadesBefore - 1);
    EXPECT_EQ(GrenadeThrower::thrown, 1);
    const nlohmann::json dummies = hooks.at("dummies")();
    ASSERT_EQ(dummies.size(), 3u);
    EXPECT_GT(dummies[0]["damage"].get<int>(), 0) << "the 10 m target is hit";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(ShootingRangeTest, ReloadNeverCreatesBulletsAtTheBoundaries) {
    GenericShooter* gun = DrawGun();
    ASSERT_NE(gun, nullptr);
    auto* ammo = BulletCountController::Instance();
    struct Case {
        int inClip, stored, expectClip;
        const char* what;
    };
    // The stored number includes the rounds already in the clip. That is why 3 in the clip with 5
    // stored gives 5 and not 8: the result is the smaller of 12 and the stored count.
    const Case cases[] = {
        {0, 5, 5, "empty clip, stored below a clip: loads what is stored"},
        {3, 5, 5, "partial clip, stored below a clip: tops up to what is stored, never more"},
        {4, 40, 12, "partial clip: refills to full"},
        {12, 40, 12, "full clip: nothing"},
    };
    for (const Case& c : cases) {
        gun->SetTempAmmo(c.inClip);
        ammo->SetCurrentBullets(c.stored);
        Step();
        gun->reload();
        // reloadAnim is in seconds, so it is turned into frames at 60 per second, with 10 frames
        // to spare for the reload to finish.
        Step(static_cast<int>(gun->reloadAnim * 60) + 10);
        EXPECT_EQ(gun->tempAmmo(), c.expectClip) << c.what;
        EXPECT_EQ(ammo->currentBullets(), c.stored)
            << c.what << ": a reload moves no bullets out of the store";
        EXPECT_TRUE(selector->canswitch) << c.what;
    }
}

TEST_F(ShootingRangeTest, ADryGunClicksOnceASoundAndNeverGoesBelowZero) {
    GenericShooter* gun = DrawGun();
    ASSERT_NE(gun, nullptr);
    gun->SetTempAmmo(0);
    BulletCountController::Instance()->SetCurrentBullets(0);
    // The shot counter is static and shared, so the test compares it with its value from before
    // the press.
    const int shots = RaycastFireController::shotsFired;
    Hold("Fire", 30);
    EXPECT_EQ(RaycastFireController::shotsFired, shots) << "no shot from an empty store";
    EXPECT_GE(gun->dryClicks(), 1);
    EXPECT_EQ(BulletCountController::Instance()->currentBullets(), 0);
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_9mm), 0);
    // This call goes past the input handling, so fire itself has to refuse when nothing is stored,
    // or the count would drop to -1.
    gun->fire();  // called directly, as a bound event might
    EXPECT_EQ(BulletCountController::Instance()->currentBullets(), 0);

    // Ammunition picked up later is loaded at once.
    PlayerPrefsHandler::IncreaseBackUpBullets(BulletType::_9mm, 30);
    // Nobody calls reload here. The gun notices the new stock by itself, and waiting out one
    // reload is enough for 12 of the 30 rounds to be in the clip.
    Step(static_cast<int>(gun->reloadAnim * 60) + 10);
    EXPECT_EQ(gun->tempAmmo(), 12);
}

TEST_F(ShootingRangeTest, SwitchingKeepsItsIntervalAndStepAndIsNeverLeftLocked) {
    GenericShooter* pistol = DrawGun();
    ASSERT_NE(pistol, nullptr);
    // Guards the indexes 0 to 2 read below.
    ASSERT_GE(selector->HaveWeapons.size(), 3u);
    EXPECT_TRUE(selector->HaveWeapons[0]);
    EXPECT_TRUE(selector->HaveWeapons[1]) << "the rifle is free on a fresh install";
    EXPECT_FALSE(selector->HaveWeapons[2]) << "the carbine is bought";
    Step(120);  // past the first interval

    int changes = 0;
    selector->onGunChange.AddListener([&] { ++changes; });
    // The button is down for a single frame, so this is one request and not a repeated one.
    Input::SetButton("Select Next Weapon", true);
    Step();
    Input::SetButton("Select Next Weapon", false);
    // The index changes with the request, while the models swap later. During that time
    // currentWeapon already names the rifle although the pistol is still visible.
    EXPECT_EQ(selector->currentWeapon, 1);
    EXPECT_TRUE(pistol->gameObject()->activeSelf()) << "the switch takes half a second";
    Step(40);
    EXPECT_FALSE(pistol->gameObject()->activeSelf());
    auto* rifle = selector->GetCurrentWeapon();
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE(rifle->gameObject()->activeSelf());
    EXPECT_EQ(RaycastFireController::Current()->currentWeaponBulletTypes, BulletType::_5p56mm);
    // The preference holds a gun id, here 19, and not the selector's index, which is 1.
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedGun(), 19);
    EXPECT_EQ(changes, 2) << "raised on the request and again when the new gun is out";

    // Only about 41 frames, or 0.7 s, have passed since the first request, so the 2 s interval has
    // not run out.
    Input::SetButton("Select Next Weapon", true);
    Step();
    Input::SetButton("Select Next Weapon", false);
    EXPECT_EQ(selector->currentWeapon, 1) << "a second switch within 2 s is ignored";

    // A reload cut short by putting the gun away does not leave switching locked.
    Step(120);
    auto* rifleGun = dynamic_cast<GenericShooter*>(rifle);
    // One round in the clip gives the reload something to do, since a full clip is left alone.
    rifleGun->SetTempAmmo(1);
    rifleGun->reload();
    Step(5);
    EXPECT_FALSE(selector->canswitch);
    // Hiding the gun cuts the reload off before its normal end. The lock must be released on this
    // path as well, or canswitch would stay false and no later switch would work.
    hub->playerAdvanceController->DisableShootingMode();
    Step(20);
    EXPECT_FALSE(rifle->gameObject()->activeSelf()) << "hidden on foot";
    EXPECT_TRUE(selector->canswitch);
    EXPECT_EQ(app::ReportHooks::All().at("player.weapon")(), nullptr);
    // On foot the wheel still picks the gun, but nothing is shown in the hand.
    Step(120);
    Input::SetButton("Select Next Weapon", true);
    Step();
    Input::SetButton("Select Next Weapon", false);
    Step(40);
    // The next gun after index 1 would be the one at index 2, which is not owned. The selection
    // passes over it and wraps round to 0.
    EXPECT_EQ(selector->currentWeapon, 0);
    EXPECT_FALSE(pistol->gameObject()->activeSelf()) << "no gun appears on foot";
    hub->playerAdvanceController->EnableShootingMode();
    Step(20);
    EXPECT_TRUE(pistol->gameObject()->activeSelf()) << "shown in shooting mode";
    EXPECT_FALSE(rifle->gameObject()->activeSelf());
}

TEST_F(ShootingRangeTest, GrenadesAreSpacedOneSecondApartAndTheBlastHitsTheTarget) {
    GenericShooter* gun = DrawGun();
    ASSERT_NE(gun, nullptr);
    PlayerPrefsHandler::SetGrenades(3);
    Input::SetButton("ThrowGrenade", true);
    Step(30);  // held for half a second: one throw only
    Input::SetButton("ThrowGrenade", false);
    // With the 30 held frames this makes 1.5 s since the first throw, so the second one is past
    // the spacing.
    Step(60);
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), 2);
    Hold("ThrowGrenade", 2);
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), 1) << "a second throw after more than a second";
    PlayerPrefsHandler::SetGrenades(0);
    // Waiting 1.5 s rules out the spacing as the reason for the refusal, which leaves only the
    // empty stock. The thrown counter must stay at 2.
    Step(90);
    Hold("ThrowGrenade", 2);
    Step(60);
    EXPECT_EQ(GrenadeThrower::thrown, 2) << "no throw without grenades";
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), 0);

    // A grenade landing at the 10 m target: flat damage within the radius.
    auto* target = FindObjectOfType<TargetDummy>();
    ASSERT_NE(target, nullptr);
    auto* original = Resources::Load<GameObject>("Weapons/GrenadeExplosion");
    ASSERT_NE(original, nullptr);
    const int before = target->damageTaken;
    // The blast is placed 2 units in front of the target and half a unit up. The full 150 is still
    // expected there, because damage does not fall off with distance inside the radius.
    Object::Instantiate(original, target->transform()->position() + Vector3(0, 0.5f, -2.0f),
                        Quaternion::identity());
    Step(2);
    EXPECT_EQ(target->damageTaken - before, 150);
}

TEST_F(ShootingRangeTest, OneFireTapAimsThenTheFreeCameraReturnsASecondLater) {
    DrawGun();
    auto* cameras = CM_CameraController::Instance();
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPShootingSimpleCamera);
    PlayerShootingController* shooting = hub->shootingController.get();
    EXPECT_TRUE(shooting->enabled());
    // The two controllers take turns: shooting mode turns the shooting one on and the melee one
    // off.
    EXPECT_FALSE(hub->playerCombat->enabled());
    Hold("Fire", 1);
    EXPECT_TRUE(shooting->isAiming);
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPShootingAimCamera);
    // 70 frames are about 1.17 s, just past the second for which aiming lasts after a tap.
    Step(70);
    EXPECT_FALSE(shooting->isAiming);
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPShootingSimpleCamera);
}

TEST_F(ShootingRangeTest, FreeGunsAreGrantedOncePerInstall) {
    EXPECT_TRUE(PlayerPrefsHandler::IsGunsWithZeroPriceAlreadyPurchased());
    EXPECT_TRUE(PlayerPrefsHandler::IsGunUnlocked(19));
    EXPECT_FALSE(PlayerPrefsHandler::IsGunUnlocked(20));
    // A later price change to 0 is not granted again: the grant ran once.
    PlayerPrefs::DeleteKey("GunUnlocked19");
    // Loading the scene again repeats the start-up with the grant already marked as done. Gun 19
    // has lost its key and must stay locked, which shows that the mark decides and not the price.
    ASSERT_TRUE(SceneManager::LoadScene("ShootingRange")) << log;
    Step();
    EXPECT_FALSE(PlayerPrefsHandler::IsGunUnlocked(19));
}
