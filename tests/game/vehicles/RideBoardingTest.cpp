// Boarding and leaving the helicopter and the horse in the shipped gameplay scene: the horse from each of
// its three sides with its own animation, an almost immediate dismount, the helicopter's gun live only
// while the pilot sits, its gravity back 10 s after the pilot left unless a pilot boards again, and the
// shipped templates wired as the routines need them (handles, seats, the wreck in the pool).
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerTypeCopter.h"
#include "game/vehicles/HandleTriggerTypeHorse.h"
#include "game/vehicles/HelicopterControls.h"
#include "game/vehicles/HelicopterGun.h"
#include "game/vehicles/HorseController.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TankBarrelController.h"
#include "game/vehicles/TankBeltController.h"
#include "game/vehicles/TransformStateReinitializerOnEnable.h"
#include "game/vehicles/VehicleExplosionForce.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Plays boarding, riding and leaving in the loaded gameplay scene, pressing the drive key as a
// player would. SetUp loads the scene, waits for the player's hub and keeps its DriveVehicle with
// the scene's horse and helicopter. A test then calls PressAt on a handle, waits with Within until
// DriveVehicle reports the wanted status, and looks at what the vehicle, the player and PlayerRide
// show at that moment. PlayerRide and the input outlive a test, so both are put back around each
// one.
class RideBoardingTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerRide::Reset();
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        // The player may turn up some frames after the load, so the hub is polled for up to 240
        // frames, 4 s, and the loop ends as soon as it is there.
        for (int i = 0; i < 240 && !hub; ++i) {
            Step();
            hub = PlayerCharacterScriptsContainer::Instance();
        }
        ASSERT_NE(hub, nullptr);
        Seconds(3.0f);  // the screen has cleared
        drive = hub->driveVehicle.get();
        ASSERT_NE(drive, nullptr) << "the player gets on vehicles through DriveVehicle";
        horse = FindObjectOfType<HorseController>();
        copter = FindObjectOfType<HelicopterControls>();
        ASSERT_NE(horse, nullptr);
        ASSERT_NE(copter, nullptr);
    }
    void TearDown() override {
        // A test stopped by a failed assertion in the middle of a press would otherwise leave the
        // key down for the next one.
        Input::SetButton("EnterExit", false);
        Input::SetButton("Fire1", false);
        PlayerRide::Reset();
        GameTest::TearDown();
    }
    // Adds a half to round to whole frames, so a product just below 30 still gives 30.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Stands the player at `handle` and presses the drive key for 0.2 s.
    void PressAt(Transform* handle) {
        hub->transform()->SetPosition(handle->position());
        // Two frames between the move and the key, so the scene can notice the player at the
        // handle before the press.
        Step(2);
        Press();
    }
    void Press() {
        Input::SetButton("EnterExit", true);
        Step(12);
        // No step follows the release, so the caller sees the state of the last frame in which the
        // key was down.
        Input::SetButton("EnterExit", false);
    }
    /// Steps until `done` holds or `seconds` pass; whether it held.
    template <class F>
    bool Within(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // Asked before each step, so a condition that already holds costs no frame and the
            // caller sees the very frame in which it came true.
            if (done()) return true;
            Step();
        }
        // One more look after the last step, whose result the loop has not checked.
        return done();
    }
    Transform* Handle(const char* name) {
        Transform* t = horse->transform()->Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // An animator state can only be asked whether it has a given name, so the known boarding
    // states are tried in turn on the layer that DriveVehicle uses. Any other state gives an empty
    // string.
    std::string StatePlayed() {
        const AnimatorStateInfo info =
            hub->animator->GetCurrentAnimatorStateInfo(drive->layerIndexOnAnimator);
        for (const char* s : {"Mount Horse From Left", "Mount Horse From Right", "Mount Horse From Back",
                              "Drive Bike Left", "Drive Bike Right"})
            if (info.IsName(s)) return s;
        return "";
    }
    PlayerCharacterScriptsContainer* hub = nullptr;
    DriveVehicle* drive = nullptr;
    HorseController* horse = nullptr;
    HelicopterControls* copter = nullptr;
};

TEST_F(RideBoardingTest, TheHorseIsMountedFromEachSideWithItsOwnAnimationAndLeftAlmostAtOnce) {
    // Each side pairs the handle's name with the number given to the animator and the state it
    // must lead to. The three run one after another in the same scene, so each dismount has to
    // leave the player ready for the next mount.
    struct Case {
        const char* handle;
        int entrance;
        const char* state;
    };
    for (const Case c :
         {Case{"HandleRight", 1, "Mount Horse From Right"}, Case{"HandleBack", 2, "Mount Horse From Back"},
          Case{"HandleLeft", 0, "Mount Horse From Left"}}) {
        SCOPED_TRACE(c.handle);
        PressAt(Handle(c.handle));
        ASSERT_TRUE(Within(3.0f, [&] { return drive->playerHorseStatus == PlayerHorseStatus::GettingOn; }))
            << "walked to the handle";
        EXPECT_EQ(hub->animator->GetInteger("HorseEnterancePosition"), c.entrance);
        EXPECT_EQ(StatePlayed(), c.state);
        ASSERT_TRUE(Within(3.0f, [&] { return drive->playerHorseStatus == PlayerHorseStatus::Sit; }));
        EXPECT_EQ(PlayerRide::Kind(), "horse");
        EXPECT_EQ(hub->transform()->parent(), horse->sitPoint.get());
        Step(12);  // a fifth of a second in the saddle: past 0.1 of the seated animation
        EXPECT_EQ(horse->vehicleStatus, VehicleStatus::Player);
        Press();
        EXPECT_EQ(drive->playerHorseStatus, PlayerHorseStatus::GettingOff)
            << "the horse lets its rider off at once";
        // Given up as soon as the dismount starts, so the horse no longer answers the player's
        // input while he climbs down.
        EXPECT_EQ(horse->vehicleStatus, VehicleStatus::EmptyOn);
        // The rider stays attached until the dismount is over, so the parent is read only after
        // this wait.
        ASSERT_TRUE(Within(3.0f, [&] { return !drive->gettingOnHorse; }));
        EXPECT_EQ(hub->transform()->parent(), nullptr);
        EXPECT_FALSE(PlayerRide::Riding());
        Seconds(0.5f);
    }
    // One for each finished ride.
    EXPECT_EQ(PlayerRide::Count(), 3);
    EXPECT_EQ(GameObjectsContainer::Instance()->CurrentPlayer()->State(),
              CurrentPlayerStateEnum::TPCombatMode);
}

TEST_F(RideBoardingTest, TheGunIsLiveOnlyWithThePilotSeatedAndGravityComesBackTenSecondsAfterLeaving) {
    HelicopterGun* gun = copter->weaponController.get();
    ASSERT_NE(gun, nullptr);
    Transform* handle = copter->transform()->Find("HandleLeft");
    ASSERT_NE(handle, nullptr);
    PressAt(handle);
    ASSERT_TRUE(Within(4.0f, [&] { return drive->playerCopterStatus == PlayerCopterStatus::Sit; }));
    // Read in the very frame the pilot sits down: the gun goes live one step later, not with the
    // status.
    EXPECT_FALSE(gun->isActive);
    Step();
    EXPECT_TRUE(gun->isActive);
    EXPECT_EQ(copter->vehicleStatus, VehicleStatus::Player);
    EXPECT_EQ(PlayerRide::Kind(), "helicopter");
    // This counter is shared and may already have moved, so only its rise is tested.
    const int fired = RaycastFireController::shotsFired;
    Input::SetButton("Fire1", true);
    Seconds(0.5f);
    Input::SetButton("Fire1", false);
    EXPECT_GE(gun->shots, 3) << "the nose gun fires through the scene's hit-scan firer";
    // The clip was full and half a second of fire does not reach a reload, so clip and shots still
    // add up to clipSize.
    EXPECT_EQ(gun->bulletsInClip, gun->clipSize - gun->shots);
    EXPECT_GT(RaycastFireController::shotsFired, fired);
    // The pilot has sat for little more than half a second, so this press is refused; the same
    // press after another second is accepted.
    Press();
    EXPECT_EQ(drive->playerCopterStatus, PlayerCopterStatus::Sit) << "the pilot stays for one full play";
    Seconds(1.0f);
    Press();
    EXPECT_EQ(drive->playerCopterStatus, PlayerCopterStatus::GettingOff);
    EXPECT_FALSE(gun->isActive);
    ASSERT_TRUE(Within(3.0f, [&] { return !drive->gettingOnCopter; }));
    // The return of gravity is a delayed call, and it is still waiting when the pilot is out.
    EXPECT_TRUE(copter->IsInvoking("SetGravity"));

    // Boarded again within the 10 s: the pending gravity is cancelled.
    Seconds(1.0f);
    // Getting off, the wait and boarding again take less than 10 s even at their limits, so the
    // call cannot have run out by itself before the check.
    PressAt(handle);
    ASSERT_TRUE(Within(4.0f, [&] { return drive->playerCopterStatus == PlayerCopterStatus::Sit; }));
    EXPECT_FALSE(copter->IsInvoking("SetGravity"));
    // The pilot has boarded twice, but a ride is counted when it ends and the second is still
    // going on.
    EXPECT_EQ(PlayerRide::Count(), 1);
}

TEST_F(RideBoardingTest, ShotDownTheHelicopterKillsItsPilotOnceAndLeavesItsWreck) {
    Transform* handle = copter->transform()->Find("HandleLeft");
    ASSERT_NE(handle, nullptr);
    PressAt(handle);
    ASSERT_TRUE(Within(4.0f, [&] { return drive->playerCopterStatus == PlayerCopterStatus::Sit; }));
    Step();
    int pilotHits = 0;
    // Must listen before the hit, so that every change of the pilot's health from here on is
    // counted.
    hub->healthSystem->onHealthChnageLocalEvent.AddListener([&](float, bool) { ++pilotHits; });
    // Leaves a fifth of the health: the smoke comes at once, while the end of helicopter and pilot
    // follows within the wait below.
    copter->Hit(copter->healthSystem->MaxHp * 0.8f, true, nullptr, Vector3::zero(), false);
    EXPECT_TRUE(copter->smokeObjectList[1]->activeSelf()) << "black smoke";
    Seconds(4.5f);
    EXPECT_TRUE(copter->pilotKilled());
    EXPECT_EQ(pilotHits, 1) << "the pilot dies once";
    EXPECT_TRUE(hub->healthSystem->isDead());
    // The pilot has to be let go before the helicopter is switched off, or he would vanish along
    // with it.
    EXPECT_EQ(hub->transform()->parent(), nullptr);
    EXPECT_FALSE(PlayerRide::Riding());
    // Switched off, not destroyed, which is why its fields can still be read below.
    EXPECT_FALSE(copter->gameObject()->activeSelf());
    ASSERT_NE(copter->runtimeDestroyedObject.get(), nullptr);
    EXPECT_TRUE(copter->runtimeDestroyedObject->activeSelf());
    EXPECT_NE(copter->runTimeVehicleExplosionForce.get(), nullptr);
}

TEST_F(RideBoardingTest, TheShippedTemplatesAreWiredAsTheRoutinesNeedThem) {
    // Helicopter: handle, seat, gun and smoke; its wreck is the pool entry it names.
    auto* copterHandle = copter->GetComponentInChildren<HandleTriggerTypeCopter>();
    ASSERT_NE(copterHandle, nullptr);
    EXPECT_EQ(copterHandle->HelicopterControlsInstance(), copter);
    EXPECT_EQ(copterHandle->gameObject()->tag, "HandleTriggerCopter");
    EXPECT_NE(copter->sitPoint.get(), nullptr);
    EXPECT_NE(copter->cameraLookAtTarget.get(), nullptr);
    for (auto& smoke : copter->smokeObjectList) EXPECT_NE(smoke.get(), nullptr);
    ObjectPool* pool = ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    for (const int index : {5, 6, 7}) {
        const auto& copies = pool->Copies(index);
        ASSERT_FALSE(copies.empty()) << "pool " << index;
        EXPECT_NE(copies[0]->GetComponent<VehicleExplosionForce>(), nullptr);
        // Copies waiting in the pool are inactive, so the search is told to include inactive
        // objects. The parts need this component because a wreck is used again and must not start
        // out scattered.
        EXPECT_FALSE(copies[0]->GetComponentsInChildren<TransformStateReinitializerOnEnable>(true).empty());
    }
    // Searching backward from position 0 can only match at the start, so this asks whether the
    // name begins with the word.
    EXPECT_EQ(pool->Copies(copter->destroyedVehicleEffectNumber)[0]->name.rfind("HelicopterWreck", 0), 0u);

    // Horse: three handles, one per side.
    std::vector<VehicleHandleType> sides;
    for (auto* h : horse->GetComponentsInChildren<HandleTriggerTypeHorse>()) {
        EXPECT_EQ(h->HorseControllerInstance(), horse);
        sides.push_back(h->vehicleHandleType);
    }
    // Three handles with each of the three sides found among them means one handle a side and none
    // twice.
    EXPECT_EQ(sides.size(), 3u);
    for (const VehicleHandleType s :
         {VehicleHandleType::Left, VehicleHandleType::Right, VehicleHandleType::Back})
        EXPECT_NE(std::find(sides.begin(), sides.end(), s), sides.end());

    // Tank: its turret reads its hub, its tracks its controller.
    auto* proto = Resources::Load<GameObject>("Vehicles/Tank");
    ASSERT_NE(proto, nullptr) << log;
    // A copy is placed and stepped, so the loaded template itself stays as it was.
    GameObject* tank = Object::Instantiate(proto);
    tank->transform()->SetPosition({-20.0f, 0.15f, 30.0f});
    Step();
    auto* turret = tank->GetComponent<TankBarrelController>();
    ASSERT_NE(turret, nullptr);
    EXPECT_NE(turret->VehicleScriptsContainerInstance.get(), nullptr);
    EXPECT_NE(turret->mainGunRigid.get(), nullptr);
    EXPECT_EQ(tank->GetComponentsInChildren<TankBeltController>().size(), 2u);
}

TEST_F(RideBoardingTest, AWreckFromTheScenesPoolPushesANearbyBody) {
    ObjectPool* pool = ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    auto* crate = new GameObject("Crate");
    // The wreck will appear 3 m behind the crate along z and lower down, so a push away from it
    // must show as positive z velocity.
    crate->transform()->SetPosition({-20.0f, 3.0f, 40.0f});
    crate->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
    auto* body = crate->AddComponent<Rigidbody>();
    // Without gravity, movement of the crate comes from the blast and not from falling.
    body->useGravity = false;
    // Lets the crate's body enter the simulation before the wreck goes off.
    Step();
    GameObject* wreck = pool->Spawn(5, Vector3(-20.0f, 0.15f, 37.0f), Quaternion::identity(), true);
    ASSERT_NE(wreck, nullptr);
    Step(6);
    EXPECT_GT(body->velocity().z, 0.5f) << "pushed away from the wreck";
    // One activation from the pool makes one blast, even though several frames have passed since.
    EXPECT_EQ(wreck->GetComponent<VehicleExplosionForce>()->blasts, 1);
}

}  // namespace
