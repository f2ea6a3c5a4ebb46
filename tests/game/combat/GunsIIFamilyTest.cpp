// The bullet guns built on the generic gun, at the boundaries that catch real faults: the machine gun's
// belt and its choice of reload, the minigun's spin-up, the revolver's chambers, the shotgun's four-shell
// steps, the sniper's bolt and the two-barrel gun's barrels; and every weapon releasing its locks when it
// is hidden mid-reload.
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/guns/GenericShooter.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/SpecialWeapon.h"
#include "game/combat/guns/Thumper.h"
#include "game/combat/guns/machinegun.h"
#include "game/combat/guns/minigun.h"
#include "game/combat/guns/molotov.h"
#include "game/combat/guns/remoter.h"
#include "game/combat/guns/revolver.h"
#include "game/combat/guns/shotgun.h"
#include "game/combat/guns/sniper.h"
#include "tests/game/combat/GunsIIFixture.h"

using namespace game;
using namespace guns_testing;

// Drives guns through their firing and reloading with the fixture's helpers: Select draws a gun,
// Load sets its store and clip, and StepChecked advances frames while checking the ammo bounds.
// The store includes the rounds in the clip, so a reload raises tempAmmo and leaves Stored alone,
// and the clip may never hold more than the store. Shots, shells, pumps and the like are mostly
// running counters, so tests compare them with a value taken beforehand. Waits are worked out from
// the guns' own animation lengths at 60 frames a second.
TEST_F(GunsIITest, MachineGunBeltShowsTheLastEightBullets) {
    auto* gun = Select<machinegun>(kMachineGun);
    ASSERT_NE(gun, nullptr);
    Load(gun, 200, 30);
    const Ref<GameObject> belt[8] = {gun->bullet1, gun->bullet2, gun->bullet3, gun->bullet4,
                                     gun->bullet5, gun->bullet6, gun->bullet7, gun->bullet8};
    gun->canreload = false;  // hold the clip where it is set
    struct Case {
        int inClip, shown;
    };
    // A clip that is not empty shows one bullet more than it holds, up to the eight that exist: 6
    // rounds show bullet1 to bullet7, and 7 rounds already show all eight. An empty clip shows
    // none, not one.
    for (const Case c :
         {Case{30, 8}, Case{8, 8}, Case{7, 8}, Case{6, 7}, Case{3, 4}, Case{1, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.inClip);
        gun->SetTempAmmo(c.inClip);
        Step();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(belt[i]->activeSelf(), i < c.shown) << "bullet" << i + 1;
    }
}

TEST_F(GunsIITest, MachineGunChoosesItsReloadByClipAndStore) {
    auto* gun = Select<machinegun>(kMachineGun);
    ASSERT_NE(gun, nullptr);
    struct Case {
        int inClip, stored;
        const char* trigger;
        int expectClip;
    };
    // The clip ends at the smaller of 60 and the store: 100 stored gives 60, 50 gives 50 and 3
    // gives 3. The choice of animation depends on both counts, since an empty clip takes Reload1
    // with 50 stored but Reload2 with 5.
    const Case cases[] = {
        {4, 100, "Reload2", 60}, {0, 50, "Reload1", 50},   {0, 5, "Reload2", 5},
        {0, 3, "Reload2", 3},    {40, 100, "Reload1", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inClip) + " in clip, " + std::to_string(c.stored) + " stored");
        Load(gun, c.stored, c.inClip);
        gun->reload();
        EXPECT_EQ(gun->lastReloadTrigger(), c.trigger);
        const float length = std::string(c.trigger) == "Reload2" ? gun->reload2Anim : gun->reloadAnim;
        // Stops two frames before the fill point, and the four frames after it cross that point.
        // For a 2 s animation the fill is due at frame 42, so the clip is read at frames 40 and
        // 44.
        StepChecked(gun, static_cast<int>(0.35f * length * 60) - 2);
        EXPECT_EQ(gun->tempAmmo(), c.inClip) << "not yet";
        StepChecked(gun, 4);
        EXPECT_EQ(gun->tempAmmo(), c.expectClip) << "filled at 0.35 of the clip";
        StepChecked(gun, static_cast<int>(0.65f * length * 60) + 2);
        EXPECT_FALSE(gun->isreloading);
        EXPECT_TRUE(selector->canswitch);
    }
    // A full clip does not reload from the button.
    Load(gun, 100, gun->clipSize);
    Hold("Reload", true);
    Step(2);
    Hold("Reload", false);
    EXPECT_FALSE(gun->isreloading);
}

TEST_F(GunsIITest, MinigunFiresOnlyOnceItsBarrelsReach500AtAnyFrameRate) {
    auto* gun = Select<minigun>(kMinigun);
    ASSERT_NE(gun, nullptr);
    // The same times in seconds must hold at both rates. A spin-up that added a fixed amount per
    // frame would take twice as long at 30 frames a second and miss the 0.9 s check.
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        Load(gun, 500, gun->clipSize);
        // Brings the barrels to rest, so that the second frame rate does not start with speed left
        // from the first.
        gun->wantedspeed = 0.0f;
        Step(1, dt);
        const int shots = RaycastFireController::shotsFired;
        Hold("Fire", true);
        float t = 0.0f, firstShot = -1.0f;
        bool motorOnEarly = false;
        for (int i = 0; i < static_cast<int>(1.5f / dt); ++i) {
            StepChecked(gun, 1, dt);
            t += dt;
            // Read on the second frame, long before the first shot is due, so the motor sound has
            // to follow the turning of the barrels and not the firing.
            if (i == 1) motorOnEarly = gun->servoAudioSource->isPlaying();
            // The value -1 stands for "no shot yet" and keeps only the first one. If the gun never
            // fires it stays -1 and fails the check for 0.9 s.
            if (firstShot < 0.0f && RaycastFireController::shotsFired > shots) {
                firstShot = t;
                EXPECT_GE(gun->wantedspeed, 500.0f);
            }
        }
        Hold("Fire", false);
        EXPECT_TRUE(motorOnEarly) << "the motor starts as the barrels begin to turn";
        EXPECT_NEAR(firstShot, 0.9f, 0.1f) << "spin-up takes about 0.9 s";
        // Run-down: firing stops below 500, the motor below 0.35.
        const int afterRelease = RaycastFireController::shotsFired;
        StepChecked(gun, static_cast<int>(0.5f / dt), dt);
        EXPECT_LT(gun->wantedspeed, 500.0f);
        // Allows up to two shots after the release, before the running-down barrels have stopped
        // the firing.
        EXPECT_LE(RaycastFireController::shotsFired - afterRelease, 2);
        StepChecked(gun, static_cast<int>(6.0f / dt), dt);
        EXPECT_FALSE(gun->servoAudioSource->isPlaying());
    }
}

TEST_F(GunsIITest, RevolverLoadsChamberByChamberInItsOrderAndNeverPastTheStore) {
    auto* gun = Select<revolver>(kRevolver);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->myanimation.get(), nullptr);
    StepChecked(gun, 30);  // the drawing clip ends
    EXPECT_FALSE(gun->ClipPlaying());
    struct Case {
        int clipSize, inClip, stored;
        std::vector<std::string> chambers;
        int expectClip;
        int expectShown;  ///< bullets shown in the open cylinder after the reload
        const char* what;
    };
    // The full order is 5, 6, 3, 4, 2, 1, and a reload skips as many chambers as there are rounds
    // loaded. With 2 in the clip it starts at ReloadB3; with 4 in the clip and 5 stored it plays
    // only ReloadB2. The number of chambers is the smallest of clip size, store and six, less the
    // rounds already loaded.
    const Case cases[] = {
        {6,
         2,
         30,
         {"ReloadB3", "ReloadB4", "ReloadB2", "ReloadB1"},
         6,
         6,
         "two left: four chambers in order"},
        {6, 0, 3, {"ReloadB5", "ReloadB6", "ReloadB3"}, 3, 3, "three stored: three chambers, no more"},
        {6, 4, 5, {"ReloadB2"}, 5, 5, "one stored beyond the clip: one chamber"},
        {9,
         0,
         30,
         {"ReloadB5", "ReloadB6", "ReloadB3", "ReloadB4", "ReloadB2", "ReloadB1"},
         6,
         6,
         "a clip above six: the loop ends at the sixth chamber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gun->clipSize = c.clipSize;
        const int shellsBefore = gun->shellsEjected();
        Load(gun, c.stored, c.inClip);
        gun->reload();
        ASSERT_TRUE(gun->isreloading);
        std::vector<std::string> played;
        // The limit of 600 frames keeps a reload that never finishes from hanging the test; the
        // check after the loop then reports it.
        for (int i = 0; i < 600 && gun->isreloading; ++i) {
            StepChecked(gun, 1);
            const std::string clip = gun->myanimation->playingClip();
            // A clip plays for many frames, so a name is added only when it differs from the last
            // one. Clips that do not start with "ReloadB" are passed over.
            if (clip.rfind("ReloadB", 0) == 0 && (played.empty() || played.back() != clip))
                played.push_back(clip);
        }
        EXPECT_FALSE(gun->isreloading) << "the reload ends";
        EXPECT_EQ(played, c.chambers);
        EXPECT_EQ(gun->tempAmmo(), c.expectClip);
        EXPECT_EQ(Stored(gun), c.stored) << "a reload moves nothing out of the store";
        EXPECT_EQ(gun->bulletactivator, c.expectShown);
        // The count follows the empty places in the clip, not the rounds loaded: an empty clip of
        // 6 with 3 stored drops 6 shells and takes in 3 rounds.
        EXPECT_EQ(gun->shellsEjected() - shellsBefore, c.clipSize - c.inClip) << "the spent shells drop";
        EXPECT_TRUE(selector->canswitch);
    }
    // The last case left the clip size at 9.
    gun->clipSize = 6;
    // The cylinder display: 2 shows bullet5 and bullet6 only.
    gun->bulletactivator = 2;
    Step();
    const Ref<GameObject> cyl[6] = {gun->bullet1, gun->bullet2, gun->bullet3,
                                    gun->bullet4, gun->bullet5, gun->bullet6};
    // The cylinder fills from bullet6 downwards, so a count of 2 lights indices 4 and 5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cyl[i]->activeSelf(), i >= 4) << "bullet" << i + 1;
}

TEST_F(GunsIITest, RevolverFiresAgainOnlyWhenItsFireClipHasEnded) {
    auto* gun = Select<revolver>(kRevolver);
    ASSERT_NE(gun, nullptr);
    Load(gun, 30, 6);
    // Lets the drawing clip end first, because the revolver does not fire while it plays.
    StepChecked(gun, 60);
    const int shots = RaycastFireController::shotsFired;
    Hold("Fire", true);
    const float clip = gun->myanimation->Length(gun->fireAnim) / gun->fireAnimSpeed;
    // Holds the trigger for two and a half fire clips, which gives shots at 0, 1 and 2 clip
    // lengths, so three. With a clip of 0.4 s that is 60 frames with shots near frames 0, 24 and
    // 48.
    StepChecked(gun, static_cast<int>(clip * 60 * 2.5f));
    Hold("Fire", false);
    EXPECT_EQ(RaycastFireController::shotsFired - shots, 3) << "one shot per fire clip at fireAnimSpeed";
}

TEST_F(GunsIITest, ShotgunLoadsFourShellsAStepAndNeverPastClipOrStore) {
    auto* gun = Select<shotgun>(kShotgun);
    ASSERT_NE(gun, nullptr);
    struct Case {
        int inClip, stored, steps, expectClip;
        const char* what;
    };
    const Case cases[] = {
        {0, 20, 2, 8, "empty, 20 stored: 4 + 4"},
        {7, 20, 1, 8, "7 of 8: one step, cut to the clip"},
        {0, 5, 2, 5, "empty, 5 stored: 4 + 1, never past the store"},
        {2, 3, 1, 3, "2 loaded, 3 stored: one more shell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(gun, c.stored, c.inClip);
        const int shells = gun->shellsEjected();
        gun->reload();
        for (int i = 0; i < 600 && gun->isreloading; ++i) StepChecked(gun, 1);
        // Compared without a starting value, so loadSteps has to begin again with each reload; a
        // running total would read 2, 3, 5, 6 over these cases.
        EXPECT_EQ(gun->loadSteps(), c.steps);
        EXPECT_EQ(gun->tempAmmo(), c.expectClip);
        EXPECT_EQ(Stored(gun), c.stored);
        StepChecked(gun, 10);
        // One shell for each reload, however many rounds go in, unlike the revolver, which drops a
        // shell for every empty place.
        EXPECT_EQ(gun->shellsEjected() - shells, 1) << "the chamber's spent shell";
    }
    // Each shot but the last is followed by the pump.
    Load(gun, 2, 2);
    const int pumps = gun->pumps();
    gun->fire();
    StepChecked(gun, 60);
    EXPECT_EQ(gun->pumps() - pumps, 1);
    gun->fire();
    // A shot uses up a stored round as well as one in the clip. Two were stored and two are fired,
    // so the store is empty here and the second half of the condition applies.
    EXPECT_TRUE(gun->isreloading || Stored(gun) == 0)
        << "the last shot starts the reload at once (or runs dry)";
    StepChecked(gun, 60);
    EXPECT_EQ(gun->pumps() - pumps, 1) << "no pump after the last shot";
}

TEST_F(GunsIITest, SniperWorksTheBoltAfterEveryShotButTheLast) {
    auto* gun = Select<sniper>(kSniper);
    ASSERT_NE(gun, nullptr);
    Load(gun, 20, 5);
    Step();
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        gun->fire();
        EXPECT_FALSE(gun->isreloading);
        // Waits out the fire and eject animations, plus two frames for rounding, so that the bolt
        // has been counted before the next shot.
        StepChecked(gun, static_cast<int>((gun->fireAnim + gun->ejectshellAnim) * 60) + 2);
        EXPECT_EQ(gun->bolts(), shot) << "the bolt after the shot";
    }
    gun->fire();
    EXPECT_TRUE(gun->isreloading) << "the fifth shot starts the reload";
    EXPECT_FALSE(gun->clipShell->activeSelf()) << "the magazine is out for the first half";
    // The same wait as after the earlier shots, so an unchanged count means that the bolt was left
    // out and not merely late.
    StepChecked(gun, static_cast<int>((gun->fireAnim + gun->ejectshellAnim) * 60) + 2);
    EXPECT_EQ(gun->bolts(), 4) << "no bolt after the clip's last shot";
    for (int i = 0; i < 600 && gun->isreloading; ++i) StepChecked(gun, 1);
    EXPECT_EQ(gun->tempAmmo(), 5);
    EXPECT_TRUE(gun->clipShell->activeSelf());
    // The five shots took 5 from the 20 stored; the reload itself took nothing.
    EXPECT_EQ(Stored(gun), 15);
    EXPECT_TRUE(selector->canswitch);
}

TEST_F(GunsIITest, TwoBarrelGunFiresLeftThenRightAndLoadsOnlyWhatIsStored) {
    auto* gun = Select<Thumper>(kTwoBarrel);
    ASSERT_NE(gun, nullptr);
    Load(gun, 10, 2);
    Step();
    // The barrel follows from the rounds in the clip: with two loaded the left is next, with one
    // left it is the right.
    EXPECT_FALSE(gun->RightBarrelNext());
    gun->fire();
    EXPECT_EQ(gun->rightShots(), 0) << "the left barrel first";
    EXPECT_TRUE(gun->RightBarrelNext());
    Hold("Reload", true);
    Step();
    Hold("Reload", false);
    // Only the left barrel has been fired, so one barrel is loaded. After both are spent, further
    // down, the trigger is "ReloadAll".
    EXPECT_EQ(gun->lastReloadTrigger(), "ReloadOnce");
    for (int i = 0; i < 600 && gun->isreloading; ++i) StepChecked(gun, 1);
    EXPECT_EQ(gun->tempAmmo(), 2);
    gun->fire();
    StepChecked(gun, 40);
    gun->fire();
    EXPECT_EQ(gun->rightShots(), 1) << "the clip's last bullet from the right";
    EXPECT_EQ(gun->lastReloadTrigger(), "ReloadAll");
    const int shells = gun->shellsEjected();
    StepChecked(gun, static_cast<int>(0.5f * gun->reloadAnim * 60) + 1);
    EXPECT_EQ(gun->tempAmmo(), 1) << "one barrel at half the clip";
    EXPECT_EQ(gun->shellsEjected() - shells, 2);
    // Adds 0.2 to the 0.5 already stepped and so reaches 0.7 of the reload, where the second
    // barrel is filled.
    StepChecked(gun, static_cast<int>(0.2f * gun->reloadAnim * 60) + 1);
    EXPECT_EQ(gun->tempAmmo(), 2) << "the other at 0.7";
    for (int i = 0; i < 600 && gun->isreloading; ++i) StepChecked(gun, 1);

    struct Case {
        int clipSize, inClip, stored, expectClip;
        const char* what;
    };
    // Each row has fewer rounds stored than the clip size, so the store sets the limit. In the
    // last row 1 is loaded and 3 are stored, which leaves 2 to add.
    const Case cases[] = {
        {2, 0, 1, 1, "empty with one stored: one barrel only"},
        {4, 0, 3, 3, "a clip of 4 with 3 stored: never past the store"},
        {4, 1, 3, 3, "one barrel's reload loads only what is stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gun->clipSize = c.clipSize;
        Load(gun, c.stored, c.inClip);
        gun->reload();
        for (int i = 0; i < 600 && gun->isreloading; ++i) StepChecked(gun, 1);
        EXPECT_EQ(gun->tempAmmo(), c.expectClip);
        EXPECT_EQ(Stored(gun), c.stored);
    }
    gun->clipSize = 2;
}

TEST_F(GunsIITest, EveryWeaponHiddenMidReloadReleasesItsLocks) {
    for (int place = kFlamethrower; place < kRowSize; ++place) {
        SCOPED_TRACE(place);
        // Guns of different classes pass through this loop, so they are selected by their common
        // base and cast further down where a special call is needed.
        auto* gun = Select<PlayerGunsBaseInformation>(place);
        ASSERT_NE(gun, nullptr);
        Load(gun, 50, 0);
        StepChecked(gun, 30);  // an empty clip with a store reloads by itself
        if (place == kRemoteBomb) {
            // The bomb weapon reloads after a detonation; start one directly.
            Load(gun, 50, 0);
            dynamic_cast<remoter*>(gun)->reload();
        }
        if (place == kMolotov) {
            // The molotov reloads after a throw.
            gun->SetTempAmmo(1);
            dynamic_cast<molotov*>(gun)->fire();
            Step(static_cast<int>(dynamic_cast<molotov*>(gun)->fireAnim * 60) + 3);
        }
        EXPECT_FALSE(selector->canswitch) << gun->gunName() << " locks switching while it reloads";
        hub->playerAdvanceController->DisableShootingMode();
        Step(20);
        EXPECT_FALSE(gun->gameObject()->activeSelf());
        // The lock sits in the shared selector and not in the gun, so it would outlast the hidden
        // gun and hold up every other weapon if the gun did not give it back.
        EXPECT_TRUE(selector->canswitch) << gun->gunName();
        hub->playerAdvanceController->EnableShootingMode();
        Step(20);
        EXPECT_TRUE(gun->gameObject()->activeSelf());
        bool reloading = false;
        if (auto* g = dynamic_cast<GenericShooter*>(gun)) reloading = g->isreloading;
        if (auto* s = dynamic_cast<SpecialWeapon*>(gun)) reloading = s->isreloading;
        // The interrupted reload left the clip empty, so the gun has to start a new one once it is
        // shown; 300 frames give it 5 s to finish.
        StepChecked(gun, 300);
        // The reload flag is declared in two separate base classes. A cast that does not fit
        // yields null and is skipped, so the value comes from the class that the gun has.
        if (auto* g = dynamic_cast<GenericShooter*>(gun)) reloading = g->isreloading;
        if (auto* s = dynamic_cast<SpecialWeapon*>(gun)) reloading = s->isreloading;
        EXPECT_FALSE(reloading) << gun->gunName() << ": nothing left blocking";
        EXPECT_GT(gun->tempAmmo(), 0) << gun->gunName() << " reloaded again after being shown";
        EXPECT_TRUE(selector->canswitch);
    }
}

TEST_F(GunsIITest, GrenadeGatesAndDrawingClipsHoldTheirGuns) {
    PlayerPrefsHandler::SetGrenades(5);
    // The minigun throws with its barrels at rest: its own gate, not the firing one.
    auto* mini = Select<minigun>(kMinigun);
    ASSERT_NE(mini, nullptr);
    Step(70);
    // Firing is blocked at this point, yet the throw below must still take one grenade, from 5 to
    // 4.
    EXPECT_FALSE(mini->canfire) << "barrels at rest";
    Hold("ThrowGrenade", true);
    Step(2);
    Hold("ThrowGrenade", false);
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), 4);
    Step(90);

    // The revolver neither fires nor throws while its drawing clip plays.
    auto* gun = Select<revolver>(kRevolver);
    ASSERT_NE(gun, nullptr);
    // Starts the drawing clip again, so that the shot and the throw below both fall inside it.
    // Neither the shot counter nor the 4 grenades may change.
    gun->doNormal();
    ASSERT_TRUE(gun->myanimation->IsPlaying(gun->readyAnim));
    const int shots = RaycastFireController::shotsFired;
    gun->fire();
    Hold("ThrowGrenade", true);
    Step(2);
    Hold("ThrowGrenade", false);
    EXPECT_EQ(RaycastFireController::shotsFired, shots);
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), 4);
    Step(30);
    gun->fire();
    EXPECT_EQ(RaycastFireController::shotsFired, shots + 1) << "after the drawing clip";
}

TEST_F(GunsIITest, SniperHandsTheFirerTheSpreadOfItsDrawNotOfTheMoment) {
    auto* gun = Select<sniper>(kSniper);
    ASSERT_NE(gun, nullptr);
    // Two spreads are compared from here on: the gun's own, which follows the Aim button, and the
    // firer's, which takes over the gun's value only when doNormal draws the gun.
    auto* firer = RaycastFireController::Current();
    ASSERT_NE(firer, nullptr);
    Hold("Aim", true);
    Step(5);
    EXPECT_FLOAT_EQ(gun->inaccuracy, gun->spreadAim) << "aiming chooses the aimed spread";
    gun->doNormal();
    EXPECT_FLOAT_EQ(firer->inaccuracy, gun->spreadAim) << "handed over at the draw";
    Hold("Aim", false);
    Step(5);
    EXPECT_FLOAT_EQ(gun->inaccuracy, gun->spreadNormal);
    EXPECT_FLOAT_EQ(firer->inaccuracy, gun->spreadAim) << "not handed over while the gun is out";
    // Releasing Aim changed only the gun's value; this draw passes it on, so the firer moves from
    // spreadAim to spreadNormal.
    gun->doNormal();
    EXPECT_FLOAT_EQ(firer->inaccuracy, gun->spreadNormal) << "the next draw's spread";
}
