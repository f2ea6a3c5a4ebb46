// The special weapons in the shooting range: the flamethrower's fuel and flames, the molotov's throw and
// burst, the remote bomb's place, stick and detonation across switching, and the rocket's launch delay
// and blast.
#include "app/ReportHooks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/RPG.h"
#include "game/combat/guns/flamethrower.h"
#include "game/combat/guns/molotov.h"
#include "game/combat/guns/remoter.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/input/InputsHandler.h"
#include "tests/game/combat/GunsIIFixture.h"

using namespace game;
using namespace guns_testing;

namespace {

/// A fresh training dummy `metres` in front of `from` (along +z), standing on the ground.
TargetDummy* DummyAhead(Transform* from, float metres) {
    // The distance runs along the world's +z whatever way `from` is turned, and the half turn
    // makes the dummy face back towards it. Returns null if the prefab is not found or the copy
    // has no TargetDummy, so callers assert on it.
    auto* original = Resources::Load<GameObject>("Combat/TargetDummy");
    if (!original) return nullptr;
    Vector3 at = from->position() + Vector3(0, 0, metres);
    at.y = 0.0f;
    GameObject* copy = Object::Instantiate(original, at, Quaternion::Euler(0, 180, 0));
    return copy ? copy->GetComponent<TargetDummy>() : nullptr;
}

}  // namespace

TEST_F(GunsIITest, FlamethrowerBurnsFuelPerSecondWhateverTheFrameRate) {
    auto* gun = Select<flamethrower>(kFlamethrower);
    ASSERT_NE(gun, nullptr);
    // At 1/30 s each frame has to burn two units, and at 1/120 s half a unit, so fractions must
    // carry over between frames. The tolerance of 1 allows for a part unit at either end.
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 120.0f}) {
        SCOPED_TRACE(dt);
        Load(gun, 400, gun->clipSize);
        Step();
        Hold("Fire", true);
        // Rounded rather than cut, because 1 / dt in floats can fall just under the whole number
        // and lose a frame.
        StepChecked(gun, static_cast<int>(std::lround(1.0f / dt)), dt);  // one second
        Hold("Fire", false);
        EXPECT_NEAR(400 - Stored(gun), 60, 1) << "60 units a second, as one a frame at 60 fps";
        // The release is seen only when the next frame runs, so the flames are checked after this
        // step and the fuel before it.
        Step();
        EXPECT_FALSE(gun->burning()) << "releasing fire stops the flames at once";
        for (ParticleSystem* ps : gun->flames->gameObject()->GetComponentsInChildren<ParticleSystem>())
            EXPECT_EQ(ps->emission.rateOverTime.constant(), 0.0f);
    }
}

TEST_F(GunsIITest, FlamethrowerStopsOnItsLastUnitAndClicksWhileFireIsHeld) {
    auto* gun = Select<flamethrower>(kFlamethrower);
    ASSERT_NE(gun, nullptr);
    // Five units last exactly five frames at 60 fps. The store is therefore 0 after the fifth, and
    // the sixth is the first frame with nothing to burn.
    Load(gun, 5, 5);
    Step();
    Hold("Fire", true);
    StepChecked(gun, 5);
    EXPECT_EQ(Stored(gun), 0);
    StepChecked(gun, 1);
    EXPECT_FALSE(gun->burning()) << "no fuel: no flames";
    StepChecked(gun, 60);
    // The trigger was never released, so the click must come from holding it on an empty gun. How
    // often it repeats in the second is left open.
    EXPECT_GE(gun->dryClicks(), 1);
    Hold("Fire", false);
}

TEST_F(GunsIITest, FlameParticlesThatTouchATargetHitIt) {
    auto* gun = Select<flamethrower>(kFlamethrower);
    ASSERT_NE(gun, nullptr);
    // Measured from the flames' own transform rather than the gun's, since that is where the
    // particles start.
    TargetDummy* dummy = DummyAhead(gun->flames.get(), 2.5f);
    ASSERT_NE(dummy, nullptr);
    Step();
    Load(gun, 300, 300);
    Hold("Fire", true);
    // A second and a half burns about 90 of the 300 units, so fuel never cuts the flames short
    // here.
    StepChecked(gun, 90);
    Hold("Fire", false);
    auto* flame = gun->flames->gameObject()->GetComponentInChildren<flamedamage>();
    ASSERT_NE(flame, nullptr);
    EXPECT_GT(flame->hits(), 0);
    // An exact match, so every hit the flames count must land on this dummy and carry the full
    // damage of the weapon's record.
    EXPECT_EQ(dummy->damageTaken, flame->hits() * gun->damageObject.damage()) << "each collision is one hit";

    // Called directly: one hit, by the weapon's damage record.
    const int before = dummy->damageTaken;
    flame->OnParticleCollision(dummy->gameObject());
    EXPECT_EQ(dummy->damageTaken - before, gun->damageObject.damage());
    flame->OnParticleCollision(nullptr);  // a particle meeting nothing hits nothing
}

TEST_F(GunsIITest, MolotovThrowsOneBottleThatBurstsOnItsFirstContact) {
    auto* gun = Select<molotov>(kMolotov);
    ASSERT_NE(gun, nullptr);
    TargetDummy* dummy = DummyAhead(gun->transform(), 5.0f);
    ASSERT_NE(dummy, nullptr);
    // One bottle in the hand and one behind it: enough for a single throw and the reload that
    // follows.
    Load(gun, 2, 1);
    Step();
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    EXPECT_EQ(Stored(gun), 2) << "the bottle leaves the hand later in the throw";
    // 0.7 of the throw animation is past the moment the bottle leaves the hand, but before the
    // hand shows a new one.
    StepChecked(gun, static_cast<int>(gun->fireAnim * 0.7f * 60));
    EXPECT_EQ(gun->thrown(), 1);
    EXPECT_EQ(gun->tempAmmo(), 0) << "a clip of one is empty after the throw";
    EXPECT_FALSE(gun->handmolotov->gameObject()->activeSelf());
    // The next throw waits for the reload.
    Hold("Fire", true);
    // 0.7 and 0.4 make 1.1 animations, so the throw is over while fire is still held. Only the
    // empty clip can be holding back a second bottle.
    StepChecked(gun, static_cast<int>(gun->fireAnim * 0.4f * 60));
    EXPECT_EQ(gun->thrown(), 1);
    Hold("Fire", false);
    EXPECT_TRUE(gun->handmolotov->gameObject()->activeSelf()) << "a bottle in the hand again after one throw";
    // Fire is up by now, so these two seconds finish the reload without starting a throw, and the
    // bottle already in the air has time to burst.
    StepChecked(gun, 120);
    EXPECT_EQ(gun->tempAmmo(), 1);
    EXPECT_EQ(Stored(gun), 1);
    EXPECT_GT(dummy->damageTaken, 0) << "the burst's blast hits the target";
    bool reported = false;
    // Looked up by damage, as the new dummy's place in the report is not fixed. The test for more
    // than 0 keeps an untouched dummy from matching another untouched one.
    for (const auto& d : app::ReportHooks::All().at("dummies")())
        if (d["damage"].get<int>() == dummy->damageTaken && dummy->damageTaken > 0) reported = true;
    EXPECT_TRUE(reported) << "dummies[].damage shows the blast";
    EXPECT_TRUE(selector->canswitch);
}

TEST_F(GunsIITest, MolotovWithNoBottlesDoesNotThrowAndClicksOnFire1) {
    auto* gun = Select<molotov>(kMolotov);
    ASSERT_NE(gun, nullptr);
    Load(gun, 0, 0);
    Step();
    Hold("Fire", true);
    Hold("Fire1", true);
    StepChecked(gun, 60);
    Hold("Fire", false);
    Hold("Fire1", false);
    EXPECT_EQ(gun->thrown(), 0);
    EXPECT_GE(gun->dryClicks(), 1);
    // Skips the input checks, so the gun's own count has to refuse the throw.
    gun->fire();  // called directly
    // A throw releases its bottle late, so thrown() would still be 0 right after the call even if
    // one had begun. The wait makes the 0 below mean something.
    StepChecked(gun, 90);
    EXPECT_EQ(gun->thrown(), 0);
}

TEST_F(GunsIITest, RocketLeavesEightTenthsOfASecondAfterThePressAndHitsByBlast) {
    auto* gun = Select<RPG>(kRocketLauncher);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->launcher(), nullptr);
    Load(gun, 3, 1);
    Step();
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    EXPECT_EQ(Stored(gun), 2) << "the count drops at the press";
    EXPECT_TRUE(gun->isShooting);
    // The press itself took one frame, so this ends at frame 41 (41 / 60 = 0.68 s) and the next
    // wait at frame 51 (0.85 s). The two checks enclose the 0.8 s delay.
    StepChecked(gun, 40);  // 0.68 s
    EXPECT_EQ(gun->launcher()->launched(), 0);
    StepChecked(gun, 10);  // 0.85 s
    EXPECT_EQ(gun->launcher()->launched(), 1);
    EXPECT_FALSE(gun->rocket->gameObject()->activeSelf()) << "the rocket has left the launcher";
    EXPECT_TRUE(gun->isreloading) << "a clip of one reloads after every shot";
    EXPECT_FALSE(selector->canswitch);
    // 2.5 s is enough for both the reload and the rocket's flight to the target.
    StepChecked(gun, 150);
    EXPECT_EQ(gun->tempAmmo(), 1);
    EXPECT_TRUE(gun->rocket->gameObject()->activeSelf());
    EXPECT_TRUE(selector->canswitch);
    const nlohmann::json dummies = app::ReportHooks::All().at("dummies")();
    ASSERT_FALSE(dummies.empty());
    // No dummy is added in this test, so the first entry is one of the range's own targets.
    EXPECT_GT(dummies[0]["damage"].get<int>(), 0) << "the 10 m target takes the blast";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GunsIITest, RemoteBombPlacesThenDetonatesThenPlacesTheNext) {
    auto* gun = Select<remoter>(kRemoteBomb);
    ASSERT_NE(gun, nullptr);
    Load(gun, 2, 1);
    Step();
    Hold("Fire", true);
    Step();
    EXPECT_TRUE(gun->placing());
    EXPECT_EQ(Stored(gun), 1) << "the bomb is spent at the press";
    // The cast drops any part frame, and the extra frame carries the run past the end of the
    // placing animation.
    StepChecked(gun, static_cast<int>(gun->placeAnim * 60) + 1);
    EXPECT_FALSE(gun->placing());
    // Held on: the ready bomb goes off; after the reload the next one is placed.
    StepChecked(gun, 2);
    EXPECT_FALSE(gun->bombready);
    EXPECT_EQ(gun->placed(), 1);
    // Detonation and making ready take fireAnim + readyAnim together, with five frames to spare.
    // Fire is still held, so the second bomb is placed as soon as the gun allows it.
    StepChecked(gun, static_cast<int>((gun->fireAnim + gun->readyAnim) * 60) + 5);
    EXPECT_EQ(gun->placed(), 2);
    // Released so that the second bomb is only placed; holding on would set it off as it did the
    // first.
    Hold("Fire", false);
    StepChecked(gun, 120);
    EXPECT_EQ(Stored(gun), 0);
    EXPECT_EQ(gun->tempAmmo(), 0);
}

TEST_F(GunsIITest, RemoteBombSticksToASurfaceWithinTwoMetresOrFalls) {
    auto* gun = Select<remoter>(kRemoteBomb);
    ASSERT_NE(gun, nullptr);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    struct Case {
        float wallAt;  ///< metres ahead along the camera's forward; 0: no wall
        bool sticks;
    };
    // One wall inside the two metre reach, one beyond it, and open space. The last two must both
    // end with a loose bomb.
    for (const Case c : {Case{1.5f, true}, Case{3.0f, false}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.wallAt);
        GameObject* wall = nullptr;
        if (c.wallAt > 0.0f) {
            const Vector3 forward = cam->transform()->forward();
            wall = new GameObject("Wall");
            // Kept inactive until its place, turn and size are set, so the collider first becomes
            // active in its final shape.
            wall->SetActive(false);
            wall->transform()->SetPosition(gun->transform()->position() + forward * c.wallAt);
            // Turned to face the camera's line, so the 0.2 m side is its depth. For the 1.5 m case
            // the near face lies at 1.4 m.
            wall->transform()->SetRotation(Quaternion::LookRotation(forward));
            wall->AddComponent<BoxCollider>()->size = Vector3(3, 3, 0.2f);
            wall->SetActive(true);
        }
        Step();
        Load(gun, 1, 1);
        // Pressing fire with a bomb ready would detonate instead of placing, so the state from the
        // case before is cleared.
        gun->bombready = false;
        Step();
        Hold("Fire", true);
        Step();
        Hold("Fire", false);
        StepChecked(gun, static_cast<int>(gun->placeAnim * 60) + 2);
        ASSERT_TRUE(gun->bombInstance);
        Transform* bomb = gun->bombInstance.get();
        // A bomb that sticks carries no Rigidbody, and one that falls has its own. The missing
        // body is how the two outcomes are told apart.
        EXPECT_EQ(bomb->GetComponent<Rigidbody>() == nullptr, c.sticks);
        if (c.sticks) {
            EXPECT_EQ(bomb->parent(), wall->transform()) << "carried by what it is on";
        }
        EXPECT_TRUE(gun->bombready);
        // Sets off this case's bomb before its wall is destroyed, and both must be gone before the
        // next case. A wall left at 1.5 m would catch the bomb meant for the one at 3 m.
        gun->fire();
        StepChecked(gun, 90);
        if (wall) Object::Destroy(wall);
    }
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GunsIITest, ARemoteBombPlacedBeforeASwitchCanStillBeSetOffAndACutPlacementGivesTheBombBack) {
    auto* gun = Select<remoter>(kRemoteBomb);
    ASSERT_NE(gun, nullptr);
    TargetDummy* dummy = DummyAhead(gun->transform(), 1.0f);
    ASSERT_NE(dummy, nullptr);
    Load(gun, 3, 1);
    Step();
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    StepChecked(gun, static_cast<int>(gun->placeAnim * 60) + 2);
    ASSERT_TRUE(gun->bombready);
    Transform* bomb = gun->bombInstance.get();
    ASSERT_NE(bomb, nullptr);
    StepChecked(gun, 60);  // the reload after placing waits for the detonation; nothing pending

    // Away and back: the bomb out in the world is still the one the next press sets off.
    Select<PlayerGunsBaseInformation>(kPistol);
    EXPECT_TRUE(gun->bombInstance);
    Select<remoter>(kRemoteBomb);
    EXPECT_TRUE(gun->bombready);
    // With a bomb ready this press detonates and costs nothing, so the store stays at the 2 left
    // by the first placement.
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    StepChecked(gun, 90);
    EXPECT_GT(dummy->damageTaken, 0) << "the bomb went off";
    EXPECT_EQ(Stored(gun), 2);

    // Hidden half-way through a placement, before the bomb leaves the hand: the bomb is given back.
    StepChecked(gun, 120);
    // The placement below needs a bomb in the clip; without it the press would do nothing and the
    // give-back would go untested.
    ASSERT_EQ(gun->tempAmmo(), 1);
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    ASSERT_TRUE(gun->placing());
    EXPECT_EQ(Stored(gun), 1);
    // Hides the gun in the middle of placing. The press had already taken the store from 2 to 1,
    // so the count must return to 2 and the switch lock must open although the animation never
    // finishes.
    hub->playerAdvanceController->DisableShootingMode();
    Step(20);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(Stored(gun), 2) << "its bomb is not lost";
    EXPECT_TRUE(selector->canswitch);
}

TEST_F(GunsIITest, WhileThePlayerRunsTheRocketLauncherFiresOnlyWithTheFireButton) {
    auto* gun = Select<RPG>(kRocketLauncher);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(hub->unitState.get(), nullptr);
    Load(gun, 3, 1);
    // Forward with a double tap: the player runs.
    auto runFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::SetAxis("Vertical", 1.0f);
            InputsHandler::onDirectionInputEvent.Invoke(Vector2(0, 1), true);
            StepChecked(gun, 1);
            ASSERT_TRUE(PlayerRunning());
        }
    };
    // Gets the player running before the trigger is touched, so no part of the pull happens on
    // foot.
    runFor(2);
    Input::SetAxis("Fire", 0.3f);  // a light pull: above 0.1, below the button's press point
    runFor(30);
    Input::SetAxis("Fire", 0.0f);
    EXPECT_FALSE(gun->isShooting);
    EXPECT_EQ(Stored(gun), 3) << "the axis alone does not fire while running";
    Hold("Fire", true);
    runFor(2);
    Hold("Fire", false);
    Input::SetAxis("Vertical", 0.0f);
    EXPECT_TRUE(gun->isShooting);
    EXPECT_EQ(Stored(gun), 2) << "the button does";
}

TEST_F(GunsIITest, LightFlickersBetweenItsBoundsAlongSmoothNoise) {
    auto* gun = Select<molotov>(kMolotov);
    ASSERT_NE(gun, nullptr);
    gun->lighterparticles->gameObject()->SetActive(true);
    auto* flicker = gun->lighterparticles->gameObject()->GetComponent<Lightflicker>();
    ASSERT_NE(flicker, nullptr);
    // The light reference is checked only after a frame has run on the newly active lighter.
    Step();
    ASSERT_NE(flicker->mylight.get(), nullptr);
    EXPECT_GE(flicker->randomintensity, 0.0f);
    EXPECT_LE(flicker->randomintensity, 6.0f);
    // Both start far outside the light's range, so the first sample replaces them.
    float lo = 100.0f, hi = -100.0f;
    for (int i = 0; i < 600; ++i) {
        Step();
        const float v = flicker->mylight->intensity;
        EXPECT_GE(v, flicker->minFlickerIntensity);
        EXPECT_LE(v, flicker->maxFlickerIntensity);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A light that never changed would pass the bounds on all 600 frames; only the spread between
    // lowest and highest shows movement.
    EXPECT_GT(hi - lo, 0.3f) << "it flickers";
}
