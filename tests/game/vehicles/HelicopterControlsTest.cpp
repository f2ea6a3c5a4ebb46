// The helicopter's flight (take-off, hover, tilt, parking), its damage (records, collisions, smoke
// stages, the countdown and the wreck), the pilot's single death and ramming, on a rig built in code.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/guns/explosionForce.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/HelicopterGun.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/RidePanel.h"
#include "tests/game/vehicles/VehicleRigFixture.h"

using namespace engine;
using namespace game;

namespace {

class HelicopterTest : public game_testing::VehicleRigTest {
protected:
    void SetUp() override {
        VehicleRigTest::SetUp();
        PlayerRide::Reset();
        Ground();
        copter = Helicopter({0.0f, 0.0f, 0.0f});
        Step(3);
    }
    void TearDown() override {
        PlayerRide::Reset();
        VehicleRigTest::TearDown();
    }
    /// Lifts off under the player's "UpDown" for `seconds`, then lets go and lets it settle.
    void TakeOff(float seconds) {
        copter->vehicleStatus = VehicleStatus::Player;
        Input::SetAxis("UpDown", 1.0f);
        Seconds(seconds);
        Input::SetAxis("UpDown", 0.0f);
        Seconds(1.5f);
    }
    float Height() const { return copter->transform()->position().y; }
    HelicopterControls* copter = nullptr;
};

TEST_F(HelicopterTest, ParkedOnTheGroundTheStickDoesNothingAndLiftTakesOff) {
    EXPECT_EQ(copter->targetRotation, Quaternion::identity()) << "a rotation, never the zero quaternion";
    EXPECT_TRUE(copter->isGrounded);
    copter->vehicleStatus = VehicleStatus::Player;
    Step(2);
    EXPECT_TRUE(copter->rb->isKinematic()) << "parks within 0.15 m of the ground";
    Input::SetAxis("Vertical", 1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Height(), 0.0f, 0.01f) << "forward stick alone on the ground: no climb";
    EXPECT_NEAR(copter->transform()->position().z, 0.0f, 0.01f);
    Input::SetAxis("Vertical", 0.0f);
    Input::SetAxis("UpDown", -1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Height(), 0.0f, 0.01f) << "no pushing down into the ground";
    EXPECT_TRUE(copter->rb->isKinematic());
    Input::SetAxis("UpDown", 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(copter->isGrounded);
    EXPECT_FALSE(copter->rb->useGravity) << "no gravity in the air";
    EXPECT_GT(Height(), 3.0f);
}

TEST_F(HelicopterTest, WithTheSticksCentredItHoversAtItsHeight) {
    TakeOff(1.5f);
    const float hover = Height();
    ASSERT_GT(hover, 5.0f);
    float low = hover, high = hover;
    for (int i = 0; i < 5 * 60; ++i) {
        Step();
        low = std::min(low, Height());
        high = std::max(high, Height());
    }
    EXPECT_LT(high - low, 0.1f) << "hover holds height within bounds";
}

TEST_F(HelicopterTest, ForwardStickAloneFliesForwardClimbingAndPitchesTwentyDegrees) {
    TakeOff(1.0f);
    const Vector3 from = copter->transform()->position();
    Input::SetAxis("Vertical", 1.0f);
    Seconds(2.0f);
    const Vector3 to = copter->transform()->position();
    EXPECT_GT(to.z - from.z, 5.0f);
    EXPECT_GT(to.y - from.y, 0.5f) << "full forward also climbs";
    EXPECT_FLOAT_EQ(copter->upDown, 0.225f);
    float pitch = copter->transform()->eulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_NEAR(pitch, 20.0f, 0.5f);
    EXPECT_NEAR(copter->targetRotation.eulerAngles().x, 20.0f, 0.5f);
}

TEST_F(HelicopterTest, LettingDownLandsLevelsAndParksWithTheEngineStopped) {
    TakeOff(1.0f);
    Input::SetAxis("UpDown", -1.0f);
    Seconds(4.0f);
    Input::SetAxis("UpDown", 0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(copter->isGrounded);
    EXPECT_TRUE(copter->rb->isKinematic()) << "parked";
    EXPECT_NEAR(Height(), 0.0f, 0.1f);
    copter->vehicleStatus = VehicleStatus::EmptyOn;  // the pilot gets out
    const Vector3 parked = copter->transform()->position();
    Seconds(2.0f);
    EXPECT_EQ(copter->transform()->position(), parked);
}

TEST_F(HelicopterTest, AnEmptyHelicopterHoversUntilItsGravityComesBackAndBoardingAgainCancelsIt) {
    TakeOff(1.0f);
    copter->vehicleStatus = VehicleStatus::EmptyOn;
    copter->Invoke("SetGravity", 10.0f);
    Seconds(5.0f);
    copter->CancelPendingGravity();  // boarded again within 10 s
    copter->vehicleStatus = VehicleStatus::Player;
    const float height = Height();
    Seconds(7.0f);
    EXPECT_NEAR(Height(), height, 0.1f) << "a helicopter taken off again does not sink";
    copter->vehicleStatus = VehicleStatus::EmptyOn;
    copter->Invoke("SetGravity", 10.0f);
    Seconds(10.5f);
    EXPECT_TRUE(copter->rb->useGravity);
    Seconds(3.0f);
    EXPECT_TRUE(copter->isGrounded) << "fell once its gravity came back";
}

TEST_F(HelicopterTest, ADamageRecordCostsHalfAboveHalfHealthAndAnEighthAtOrBelow) {
    struct Case {
        int health, damage, lost;
    };
    for (const Case c : {Case{60, 50, 25}, Case{50, 50, 6}, Case{51, 15, 7}, Case{20, 7, 0}}) {
        copter->healthSystem->CurrentHp = c.health;
        copter->Hit(DamageObject(c.damage, false, nullptr), false);
        EXPECT_EQ(c.health - copter->healthSystem->CurrentHp, c.lost) << c.health << "% hit by " << c.damage;
    }
    copter->healthSystem->CurrentHp = 100;
    copter->Hit(30.0f, false, nullptr, Vector3::zero(), false);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 70) << "a plain damage figure is taken whole";
}

TEST_F(HelicopterTest, TwoWallHitsWithinTheCooldownCostTenPercentOnce) {
    Player();
    Seconds(1.5f);
    GameObject* wall = Ground(-50.0f, "Wall");
    Collision hit;
    hit.collider = wall->GetComponent<Collider>();
    hit.gameObject = wall;
    hit.transform = wall->transform();
    copter->OnCollisionEnter(hit);
    Seconds(0.5f);
    copter->OnCollisionEnter(hit);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 90);
    Seconds(0.6f);
    copter->OnCollisionEnter(hit);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 80) << "after the cooldown a hit counts again";
}

TEST_F(HelicopterTest, OneHitToTwentyPercentShowsBothSmokesAndTheWreckReplacesItFourSecondsLater) {
    ObjectPool* pool = WreckPool();
    copter->destroyedVehicleEffectNumber = 0;
    Step();
    copter->Hit(80.0f, true, nullptr, Vector3::zero(), false);
    EXPECT_TRUE(copter->smokeObjectList[0]->activeSelf());
    EXPECT_TRUE(copter->smokeObjectList[1]->activeSelf());
    EXPECT_FALSE(copter->smokeObjectList[2]->activeSelf());
    EXPECT_TRUE(copter->isCrashedEventSent);
    EXPECT_TRUE(copter->isVehicleExtremelyDamagedEventSent);
    copter->Hit(1.0f, true, nullptr, Vector3::zero(), false);  // a later hit starts no second countdown
    Seconds(3.8f);
    EXPECT_TRUE(copter->gameObject()->activeSelf()) << "still flying before 4 s";
    Seconds(0.4f);
    EXPECT_FALSE(copter->gameObject()->activeSelf());
    EXPECT_TRUE(copter->isVehicleDestroyedEventSent);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 0);
    ASSERT_NE(copter->runtimeDestroyedObject.get(), nullptr);
    EXPECT_TRUE(copter->runtimeDestroyedObject->activeSelf());
    EXPECT_EQ(copter->runtimeDestroyedObject.get(), pool->Copies(0)[0].get());
    EXPECT_NEAR(copter->runtimeDestroyedObject->transform()->position().y, -2.688834f, 1e-3f);
    int active = 0;
    for (auto& w : pool->Copies(0)) active += w->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << "one wreck, one countdown";
}

TEST_F(HelicopterTest, TheDestructionKillsItsPilotOnce) {
    PlayerCharacterScriptsContainer* hub = Player();
    WreckPool();
    copter->destroyedVehicleEffectNumber = 0;
    int pilotHits = 0;
    hub->healthSystem->onHealthChnageLocalEvent.AddListener([&](float, bool) { ++pilotHits; });
    hub->transform()->SetParent(copter->transform(), false);
    PlayerRide::Begin(copter->gameObject(), "helicopter");
    copter->vehicleStatus = VehicleStatus::Player;
    Step();
    copter->Hit(80.0f, false, nullptr, Vector3::zero(), false);
    Seconds(4.5f);
    EXPECT_TRUE(copter->pilotKilled());
    EXPECT_EQ(pilotHits, 1) << "the countdown and the helicopter's death both reach the pilot";
    EXPECT_TRUE(hub->healthSystem->isDead());
    EXPECT_EQ(hub->transform()->parent(), nullptr) << "the pilot falls out";
    EXPECT_FALSE(PlayerRide::Riding());
    EXPECT_EQ(PlayerRide::Count(), 1);
}

TEST_F(HelicopterTest, RammingABikeFasterThanFiftyThrowsItsRider) {
    Player();
    Seconds(1.2f);
    for (const float speed : {50.0f, 51.0f}) {
        auto* bike = new GameObject("Bike");
        bike->tag = "Vehicle";
        bike->SetActive(false);
        bike->transform()->SetPosition({0.0f, 50.0f, 0.0f});
        auto* body = bike->AddComponent<Rigidbody>();
        body->useGravity = false;
        auto* control = bike->AddComponent<BikeControl>();
        auto* hub = bike->AddComponent<VehicleScriptsContainer>();
        hub->vehicleType = VehicleType::TwoWheeler;
        hub->twoWheeler.bikeControl = control;
        bike->SetActive(true);
        copter->vehicleStatus = VehicleStatus::Player;
        copter->rb->SetIsKinematic(false);
        copter->rb->SetVelocity({0.0f, 0.0f, speed});
        Collision hit;
        hit.rigidbody = body;
        hit.gameObject = bike;
        hit.transform = bike->transform();
        copter->lastCollisionTime = -10.0f;
        copter->OnCollisionEnter(hit);
        EXPECT_EQ(control->crash, speed > 50.0f) << "at " << speed;
    }
}

TEST_F(HelicopterTest, TheNoseGunFiresOnlyWhileActiveAndReloadsAnEmptyClip) {
    auto* gun = copter->gameObject()->AddComponent<HelicopterGun>();
    gun->clipSize = gun->bulletsInClip = 3;
    gun->reloadTime = 1.0f;
    Player();
    auto* firer = (new GameObject("Firer"))->AddComponent<RaycastFireController>();
    (void)firer;
    Step();
    Input::SetButton("Fire1", true);
    Seconds(1.0f);
    EXPECT_EQ(gun->shots, 0) << "switched off: no shots";
    gun->isActive = true;
    Seconds(1.0f);
    EXPECT_EQ(gun->shots, 3);
    EXPECT_TRUE(gun->isReloading);
    Seconds(1.2f);
    EXPECT_GT(gun->shots, 3) << "reloaded and firing again";
}

}  // namespace

namespace {

TEST_F(HelicopterTest, ABulletTakesItsWholeDamageFromTheHelicopter) {
    Player();
    TakeOff(0.6f);
    auto* firer = (new GameObject("Firer"))->AddComponent<RaycastFireController>();
    firer->transform()->SetPosition(copter->transform()->position() + Vector3(0.0f, 1.0f, -20.0f));
    firer->inaccuracy = 0.0f;
    firer->damage = 30.0f;
    Step();
    firer->firebullet();
    EXPECT_EQ(copter->healthSystem->CurrentHp, 70);
}

TEST_F(HelicopterTest, AGrenadesBlastTakesItsWholeDamageFromTheHelicopter) {
    Player();
    copter->healthSystem->MaxHp = copter->healthSystem->CurrentHp = 1000;
    copter->rb->SetIsKinematic(false);
    Step();
    auto* blast = new GameObject("Blast");
    blast->SetActive(false);
    blast->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    blast->AddComponent<explosionForce>()->damageObject.SetDamage(150);
    blast->SetActive(true);
    Step(2);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 850) << "not halved like a bump";
}

}  // namespace

namespace {

TEST_F(HelicopterTest, FlyingIntoAWallCostsTenPercentButLandingOnARoofDoesNot) {
    Player();
    GameObject* block = Ground(-100.0f, "Wall");  // out of the way until placed
    block->transform()->SetPosition({0.0f, 10.0f, 14.0f});
    block->GetComponent<BoxCollider>()->size = Vector3(20.0f, 20.0f, 20.0f);  // roof at 20, z 4 .. 24
    Seconds(1.2f);
    TakeOff(2.5f);  // up to about 25 m, above the roof
    ASSERT_GT(Height(), 21.0f);
    Input::SetAxis("Vertical", 1.0f);
    Seconds(1.5f);
    Input::SetAxis("Vertical", 0.0f);
    Seconds(1.0f);
    ASSERT_GT(copter->transform()->position().z, 8.0f) << "over the roof";
    Input::SetAxis("UpDown", -1.0f);
    Seconds(2.0f);
    Input::SetAxis("UpDown", 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Height(), 20.0f, 0.1f) << "landed on the roof";
    EXPECT_EQ(copter->healthSystem->CurrentHp, 100) << "a landing is no crash";

    // Off the roof's north edge and back into its wall.
    Input::SetAxis("UpDown", 1.0f);
    Seconds(0.5f);
    Input::SetAxis("UpDown", 0.0f);
    Input::SetAxis("Vertical", 1.0f);
    Seconds(2.5f);
    Input::SetAxis("Vertical", 0.0f);
    Seconds(1.0f);
    ASSERT_GT(copter->transform()->position().z, 27.0f) << "past the north face";
    Input::SetAxis("UpDown", -1.0f);
    Seconds(2.5f);  // down beside the block
    Input::SetAxis("UpDown", 0.0f);
    Input::SetAxis("Vertical", -1.0f);
    Seconds(2.0f);
    Input::SetAxis("Vertical", 0.0f);
    EXPECT_EQ(copter->healthSystem->CurrentHp, 90) << "backed into the wall";
}

}  // namespace

namespace {

TEST_F(HelicopterTest, ThePanelShowsTheRiddenHelicoptersHealthAndTheGunsClip) {
    auto* gun = copter->gameObject()->AddComponent<HelicopterGun>();
    copter->weaponController = gun;
    auto* go = new GameObject("Panel");
    auto* fillObject = new GameObject("Fill");
    auto* textObject = new GameObject("Ammo");
    auto* fill = fillObject->AddComponent<Image>();
    auto* ammo = textObject->AddComponent<Text>();
    auto* touch = new GameObject("TouchControls");
    auto* panel = go->AddComponent<RidePanel>();
    panel->healthFill = fill;
    panel->ammoText = ammo;
    panel->touchControls = touch;
    Step();
    EXPECT_EQ(ammo->text, "") << "nothing ridden";
    EXPECT_EQ(touch->activeSelf(), Input::touchSeen()) << "the on-screen controls wait for a touch";
    PlayerRide::Begin(copter->gameObject(), "helicopter");
    copter->healthSystem->CurrentHp = 40;
    gun->bulletsInClip = 32;
    Step();
    EXPECT_EQ(ammo->text, "AMMO 32 / 40");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    gun->isActive = true;
    gun->bulletsInClip = 0;
    gun->StartReload();
    Step();
    EXPECT_EQ(ammo->text, "RELOADING");
}

}  // namespace
