// The world objects in the shipped gameplay scene: a jump ramp launching the player on foot (slow motion,
// the forced jump from the ramp, its cash) and the player's car (an upward kick, no cash); the parking
// spots that put the city's parked cars at the kerb and in the bays, and the spot that puts the bat on the
// start's sidewalk.
#include <gtest/gtest.h>

#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/player/PlayerMovement.h"
#include "game/world/HighRampJumpController.h"
#include "game/world/IdleCarPositioningInEnvironmentHandler.h"
#include "game/world/IdleWeaponPositioningInEnvironmentHandler.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Loads the whole gameplay scene for each test and checks ramps and spawning spots against it.
// SetUp zeroes the spots' shared counters, loads the scene, steps it and fetches the player's
// script container, which the ramp tests then move or launch. Some tests call a ramp directly,
// others push bodies through a ramp already in the scene, and the spot tests look at what was
// placed at load or add spots of their own. Time passes only through Step, at 60 frames to the
// second, and cash is read from the saved preferences.
class WorldObjectsInCityTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both counters are static and would carry over from the test before. They have to be
        // zeroed before the scene loads, since its spots start during the load or the frames after
        // it.
        IdleCarPositioningInEnvironmentHandler::currentCarToInstantiateCount = 0;
        IdleWeaponPositioningInEnvironmentHandler::currentWeaponToInstantiateCount = 0;
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        Step(2);
        hub = PlayerCharacterScriptsContainer::Instance();
        ASSERT_NE(hub, nullptr);
    }
    // Falls back to the default when nothing is saved. The total is not fixed, so tests compare it
    // with a reading taken beforehand.
    static int Coins() { return PlayerPrefs::GetInt("Coins", Data_Container::kCoinsDefault); }
    /// A ramp (no volume: the test calls it as its volume would) at `at`.
    static HighRampJumpController* Ramp(Vector3 at) {
        auto* go = new GameObject("TestRamp");
        go->transform()->SetPosition(at);
        return go->AddComponent<HighRampJumpController>();
    }
    PlayerCharacterScriptsContainer* hub = nullptr;
};

TEST_F(WorldObjectsInCityTest, ARampThrowsThePlayerOnFootHighInSlowMotionAndPaysItsCash) {
    // Two metres from the player, so the position check after the launch can tell a jump from the
    // ramp from a jump on the spot.
    const Vector3 spot = hub->transform()->position() + Vector3(0, 0, 2);
    HighRampJumpController* ramp = Ramp(spot);
    // Half a second for the player to settle; the test needs a grounded start.
    Step(30);
    ASSERT_TRUE(hub->playerMovement->IsGrounded());
    const int before = Coins();

    ramp->DoHighJump(ObjectTypeToGetTrigger::Player, hub->gameObject());
    EXPECT_LT(Time::timeScale(), 0.1f) << "slow motion starts at once";
    EXPECT_TRUE(GameStateController::Instance()->IsInSlowMotionEffect);
    Step(6);  // 0.1 s of real time: still waiting
    EXPECT_EQ(Coins(), before);

    // 6 + 12 frames make 0.3 s of real time. At a time scale below 0.1 that is under 0.03 s of
    // game time, so the cash arrives here only if the wait runs on real time.
    Step(12);  // past the 0.2 s wait
    EXPECT_EQ(Coins(), before + HighRampJumpController::kJumpCash);
    // The check above follows the constant wherever it goes; this one pins the amount itself.
    EXPECT_EQ(HighRampJumpController::kJumpCash, 250);
    const Vector3 launched = hub->transform()->position();
    EXPECT_NEAR(launched.x, spot.x, 0.3f) << "jumps from the ramp's spot";
    EXPECT_NEAR(launched.z, spot.z, 0.3f);
    float highest = launched.y;
    // Follows four seconds of real time and keeps the peak, so the test need not know on which
    // frame the player is highest.
    for (int i = 0; i < 240; ++i) {
        Step();
        highest = std::max(highest, hub->transform()->position().y);
    }
    EXPECT_GT(highest, spot.y + 1.5f) << "a high jump, not a hop";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(WorldObjectsInCityTest, ARampKicksThePlayersCarUpAndPaysNothing) {
    auto* car = new GameObject("Car");
    // High in the air and without gravity, so the kick is the only thing that gives the body an
    // upward speed.
    car->transform()->SetPosition(Vector3(0, 50, 0));
    auto* body = car->AddComponent<Rigidbody>();
    body->useGravity = false;
    Step();
    HighRampJumpController* ramp = Ramp(Vector3(0, 50, 0));
    const int before = Coins();
    ramp->DoHighJump(ObjectTypeToGetTrigger::PlayerVehicle, car);
    // Read before any step: the kick must show in the velocity as soon as the call returns.
    EXPECT_NEAR(body->velocity().y, ramp->forceToAdd, 0.01f);
    // An enemy, and a player launch without an object, must both be ignored. The 60 frames that
    // follow are well past the 0.2 s after which a player's launch would pay.
    ramp->DoHighJump(ObjectTypeToGetTrigger::Enemy, car);
    ramp->DoHighJump(ObjectTypeToGetTrigger::Player, nullptr);
    Step(60);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(GameStateController::Instance()->IsInSlowMotionEffect);
}

TEST_F(WorldObjectsInCityTest, TheParkingSpotsPutTheSixParkedCarsWhereTheyWereParked) {
    struct Spot {
        const char* name;
        Vector3 at;
    };
    const Spot spots[] = {
        {"ParkedSaloon", {6.8f, 0.3f, 38}},      {"ParkedHatchback", {130.75f, 0.3f, 155.6f}},
        {"ParkedSUV", {130.75f, 0.3f, 161.0f}},  {"ParkedSports", {130.75f, 0.3f, 166.4f}},
        {"ParkedTaxi", {130.75f, 0.3f, 171.8f}}, {"ParkedPolice", {130.75f, 0.3f, 177.2f}}};
    // The table is looked up by name, so a seventh spot in the scene would go unnoticed without
    // this count.
    EXPECT_EQ(FindObjectsOfType<IdleCarPositioningInEnvironmentHandler>().size(), 6u);
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        GameObject* go = GameObject::Find(s.name);
        ASSERT_NE(go, nullptr);
        auto* spot = go->GetComponent<IdleCarPositioningInEnvironmentHandler>();
        ASSERT_NE(spot, nullptr);
        GameObject* car = spot->instantiatedCarInstance.get();
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(car->activeInHierarchy());
        EXPECT_EQ(car->transform()->parent(), go->transform());
        // The bays are 5.4 m apart (155.6, 161.0, 166.4 and so on), so a car standing in its
        // neighbour's bay fails by a wide margin.
        EXPECT_LT(Vector3::Distance(car->transform()->position(), s.at), 0.35f);
        auto* controller = car->GetComponent<AIVehicleAdvanceController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->vehicleStatus, VehicleStatus::EmptyOff);
        EXPECT_EQ(controller->aIIdentity, AIIdentity::Public);
    }
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(WorldObjectsInCityTest, ASpotForTheBoughtCarPlacesItOnlyWhenItIsAmongItsCars) {
    GameObject* saloon = Resources::Load<GameObject>("Vehicles/CarSaloon");
    GameObject* taxi = Resources::Load<GameObject>("Vehicles/CarTaxi");
    ASSERT_NE(saloon, nullptr);
    ASSERT_NE(taxi, nullptr);
    // This name is the id that the saved choice is compared with. The customizer may sit on a
    // child or be inactive, hence the search with true.
    const std::string saloonId = saloon->GetComponentInChildren<Torvo_Customizer>(true)->saveFileName;
    ASSERT_FALSE(saloonId.empty());
    // Saves the choice first and then makes a spot that lists both cars. The taxi comes first, so
    // a spot that simply took the first entry would fail the check on the saloon.
    auto spotFor = [&](std::string bought, Vector3 at) {
        PlayerPrefsHandler::SetCurrentSelectedPurchasedVehicle(bought);
        return MakeWith<IdleCarPositioningInEnvironmentHandler>("BoughtCarSpot", [&](auto& s) {
            s.transform()->SetPosition(at);
            s.doOverrideCars = true;
            s.onlyInstantiatePurchasedVehicle = true;
            s.carsToInstantiate = {Ref<GameObject>(taxi), Ref<GameObject>(saloon)};
        });
    };
    // Each spot reads the saved choice when it starts.
    IdleCarPositioningInEnvironmentHandler* none = spotFor("NoSuchCar", Vector3(-40, 0, 40));
    // The first spot has to start before the next call overwrites the saved choice, or both would
    // read the saloon's id.
    Step(3);
    IdleCarPositioningInEnvironmentHandler* mine = spotFor(saloonId, Vector3(-40, 0, 60));
    Step(3);
    EXPECT_FALSE(none->instantiatedCarInstance);
    // The empty reference alone would not show a car that was placed but not recorded.
    EXPECT_EQ(none->transform()->childCount(), 0);
    ASSERT_TRUE(mine->instantiatedCarInstance);
    EXPECT_EQ(mine->instantiatedCarInstance->GetComponentInChildren<Torvo_Customizer>(true)->saveFileName,
              saloonId);
}

TEST_F(WorldObjectsInCityTest, SpotsWithAListOfCarsTakeThemInTurn) {
    GameObject* saloon = Resources::Load<GameObject>("Vehicles/CarSaloon");
    GameObject* taxi = Resources::Load<GameObject>("Vehicles/CarTaxi");
    std::vector<IdleCarPositioningInEnvironmentHandler*> spots;
    for (int i = 0; i < 3; ++i)
        spots.push_back(MakeWith<IdleCarPositioningInEnvironmentHandler>("ListSpot", [&](auto& s) {
            // The spots stand at z = 40, 48 and 56, far enough apart for the cars not to touch.
            s.transform()->SetPosition(Vector3(-40.0f, 0, 40.0f + 8.0f * static_cast<float>(i)));
            s.doOverrideCars = true;
            s.carsToInstantiate = {Ref<GameObject>(saloon), Ref<GameObject>(taxi)};
        }));
    Step(3);
    // The spots share one running count, which wraps at the end of the list: with two cars, three
    // spots take entries 0, 1 and 0.
    const char* expected[] = {"CarSaloon", "CarTaxi", "CarSaloon"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(spots[static_cast<size_t>(i)]->instantiatedCarInstance);
        // rfind from position 0 matches only at the start of the name, so whatever instantiating
        // appends does not matter.
        EXPECT_EQ(spots[static_cast<size_t>(i)]->instantiatedCarInstance->name.rfind(expected[i], 0), 0u)
            << spots[static_cast<size_t>(i)]->instantiatedCarInstance->name;
    }
}

TEST_F(WorldObjectsInCityTest, TheBatLiesOnTheStartsSidewalkFromItsSpot) {
    auto spots = FindObjectsOfType<IdleWeaponPositioningInEnvironmentHandler>();
    ASSERT_EQ(spots.size(), 1u);
    GameObject* bat = spots[0]->instantiatedWeaponInstance.get();
    ASSERT_NE(bat, nullptr);
    auto* pickup = bat->GetComponent<WeaponPickup>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->weapon.weaponName, "Bat");
    EXPECT_FALSE(pickup->doWatchVideoAdToPick);
    EXPECT_LT(Vector3::Distance(bat->transform()->position(), Vector3(5.5f, 0.15f, 30.0f)), 0.1f);
}

TEST_F(WorldObjectsInCityTest, TheStuntRampsKickThePlayersCarEveryTimeAndPayThePlayerOnFootOnce) {
    GameObject* ramp = GameObject::Find("StuntRamps/StuntRamp_0");
    ASSERT_NE(ramp, nullptr);
    // One metre above the ramp's origin is where a body sets it off; 20 m back along z it is clear
    // again.
    const Vector3 top = ramp->transform()->position() + Vector3(0, 1, 0);
    const Vector3 away = top + Vector3(0, 0, -20);
    // A body the player drives, floating so only the kick moves it.
    auto* car = new GameObject("PlayersCar");
    car->tag = "Vehicle";
    car->SetActive(false);
    car->transform()->SetPosition(away);
    car->AddComponent<BoxCollider>()->size = Vector3(1.8f, 1.2f, 4.0f);
    auto* body = car->AddComponent<Rigidbody>();
    body->useGravity = false;
    car->AddComponent<AIVehicleAdvanceController>()->vehicleStatus = VehicleStatus::Player;
    car->SetActive(true);
    Step();
    const int before = Coins();
    for (int pass = 0; pass < 2; ++pass) {
        // The speed is cleared before each pass, so the second reading shows a fresh kick and not
        // what is left of the first.
        body->SetVelocity(Vector3::zero());
        // Body and transform are moved together so that physics and scene agree on where the car
        // is.
        body->SetPosition(top);
        car->transform()->SetPosition(top);
        Step(3);
        EXPECT_NEAR(body->velocity().y, 8.0f, 0.5f) << "pass " << pass;
        // The car has to leave before the next pass, or the ramp would see no new entry.
        body->SetPosition(away);
        car->transform()->SetPosition(away);
        Step(3);
    }
    EXPECT_EQ(Coins(), before) << "a car's launch pays nothing";

    // Each stay lasts half a second, longer than the 0.2 s wait before the cash. The second pass
    // is there to show that it adds nothing.
    for (int pass = 0; pass < 2; ++pass) {
        hub->_rigidBody->SetPosition(top);
        hub->transform()->SetPosition(top);
        Step(30);
        hub->_rigidBody->SetPosition(away);
        hub->transform()->SetPosition(away);
        Step(30);
    }
    EXPECT_EQ(Coins(), before + 250) << "the player on foot is paid once";
}

}  // namespace
