// The driving dashboard against the state of the player's car and bike: the needle, the texts, the lamps
// and the nitro bar; showing only with a vehicle; and the touch steering mode chosen on the HUD.
#include <gtest/gtest.h>

#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Lights.h"
#include "engine/packages/vehicle_physics/Torvo_Nitro.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/vehicles/dashboard/Torvo_UIManager.h"
#include "game/vehicles/dashboard/VehicleMobileControlsHandler.h"
#include "tests/game/GameTest.h"
#include "tests/game/services/AdsTestRig.h"

using namespace game;
using namespace engine;

namespace {

// Sets the state of a car or bike by hand, steps a frame and reads what the dashboard made of it.
// SetUp prepares the player's container and the scene manager before the dashboard, which then
// finds its vehicle through them: a car through the scene manager, a bike through the current
// player. The vehicles' own controllers are disabled, so the values a test writes are the ones
// shown. A second fixture, built on the ads rig, covers the choice of steering mode, which can
// also ask for an ad.
class DashboardTest : public game_testing::GameTest {
protected:
    Torvo_UIManager* ui = nullptr;
    GameObject* panel = nullptr;
    GameObject* touch = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        new GameObject("GameObjectsContainer");
        GameObject::Find("GameObjectsContainer")->AddComponent<GameObjectsContainer>();
        Torvo_SceneManager::Instance();
        panel = new GameObject("Gauges");
        touch = new GameObject("TouchDriving");
        auto* needle = new GameObject("Needle");
        // The rest angle is deliberately not zero, so a needle that ignored it would end at a
        // visibly wrong angle.
        needle->transform()->SetLocalEulerAngles({0, 0, 130});
        ui = MakeWith<Torvo_UIManager>("Dashboard", [&](Torvo_UIManager& u) {
            u.dashboard = panel;
            u.mobileControllers = touch;
            u.speedometer.needle = needle;
            // The loops run over the addresses of the dashboard's fields, so each assignment fills
            // the field itself and not a copy.
            for (Ref<Image>* lamp : {&u.headlights, &u.left, &u.right, &u.NOS})
                *lamp = (new GameObject("Lamp"))->AddComponent<Image>();
            for (Ref<Text>* text : {&u.speedText, &u.RPMText, &u.gearText})
                *text = (new GameObject("Text"))->AddComponent<Text>();
        });
    }
    /// A player car whose controller stands still (its state is set by the test).
    Torvo_CarController* PlayerCar() {
        // Disabled so that its own update cannot overwrite the speed, gear and revolutions written
        // by the test.
        auto* car = MakeWith<Torvo_CarController>("Car", [](Torvo_CarController& c) { c.SetEnabled(false); });
        Torvo_SceneManager::Instance()->activePlayerVehicle = car;
        return car;
    }
    static float NeedleZ(const SpeedOMeter& s) { return s.needle->transform()->localEulerAngles().z; }
};

TEST_F(DashboardTest, TheNeedleTurnsFromItsRestAngleWithTheRevolutions) {
    SpeedOMeter& s = ui->speedometer;
    // This first call must come before the others: it records the needle's 130 degrees, from which
    // later turns are measured.
    s.Operate(0.0f);
    EXPECT_FLOAT_EQ(s.defRotation, 130.0f) << "the rest angle is read on the first turn";
    s.Operate(4000.0f);
    EXPECT_NEAR(s.currentRotation, 130.0f - 98.0f, 1e-3f) << "98 degrees clockwise at 4000";
    EXPECT_NEAR(NeedleZ(s), 32.0f, 1e-2f);
    EXPECT_FLOAT_EQ(s.input, 4000.0f);
    // Another axis turns only that angle.
    s.turnAxis = SpeedOMeter::TurnAxis::X;
    s.defRotation = -1.0f;
    s.Operate(1000.0f);
    // The angle about Z must still be the 32 degrees left by the turn at 4000, whatever 1000 does
    // to X.
    EXPECT_NEAR(NeedleZ(s), 32.0f, 1e-2f);
}

TEST_F(DashboardTest, TheGaugesReadThePlayersCar) {
    Torvo_CarController* car = PlayerCar();
    auto* lights = car->gameObject()->AddComponent<Torvo_Lights>();
    auto* nitro = car->gameObject()->AddComponent<Torvo_Nitro>();
    // Reverse wins over a gear change, so direction -1 shows R even while shifting. Going forward,
    // a change shows N, and otherwise the gear counts from zero: 0 reads 1 and 4 reads 5.
    struct Case {
        int direction;
        bool shifting;
        int gear;
        const char* shown;
    } cases[] = {
        {1, true, 2, "N"}, {-1, false, 3, "R"}, {-1, true, 0, "R"}, {1, false, 0, "1"}, {1, false, 4, "5"}};
    for (const Case& c : cases) {
        car->direction = c.direction;
        car->shiftingNow = c.shifting;
        car->currentGear = c.gear;
        Step();
        EXPECT_EQ(ui->gearText->text, c.shown) << c.direction << " " << c.shifting << " " << c.gear;
    }
    // The fraction tells rounding from cutting off: 87.6 must read 88, not 87.
    car->speed = 87.6f;
    car->engineRPM = 4000.4f;
    lights->lowBeamHeadlightsOn = true;
    lights->indicatorsLeft = false;
    nitro->nitroAmount = 0.25f;
    Step();
    EXPECT_EQ(ui->speedText->text, "88");
    EXPECT_EQ(ui->RPMText->text, "4000");
    EXPECT_EQ(ui->headlights->color, Torvo_UIManager::kLampOn);
    EXPECT_EQ(ui->left->color, Torvo_UIManager::kLampOff);
    EXPECT_FLOAT_EQ(ui->NOS->fillAmount, 0.25f);
    // The needle follows the exact revolutions, not the rounded text: 0.0245 x 4000.4 is 98.0098
    // degrees. Using 4000 would be off by 0.0098, more than the tolerance allows.
    EXPECT_NEAR(ui->speedometer.currentRotation, 130.0f - 0.0245f * 4000.4f, 1e-3f);
    EXPECT_EQ(ui->carController.get(), car);
}

TEST_F(DashboardTest, OnABikeTheGaugesReadTheBike) {
    PlayerCar()->speed = 50.0f;  // a car registered too: the bike writes last
    auto* bike = MakeWith<BikeControl>("Bike", [](BikeControl& b) { b.SetEnabled(false); });
    // Making the bike the player's current body is what lets the dashboard find it; it is not
    // registered with the scene manager.
    GameObjectsContainer::Instance()->CurrentPlayer()->ChangeCurrentPlayer(
        bike->transform(), CurrentPlayerStateEnum::None, nullptr);
    bike->speed = 42.4f;
    bike->motorRPM = 5123.0f;
    // Given out of 100, so 60 must fill the nitro bar to 0.6.
    bike->powerShift = 60.0f;
    bike->currentGear = 2;
    Step();
    EXPECT_EQ(ui->bikeController.get(), bike);
    EXPECT_EQ(ui->speedText->text, "42");
    EXPECT_EQ(ui->RPMText->text, "5123");
    EXPECT_EQ(ui->gearText->text, "3");
    EXPECT_FLOAT_EQ(ui->NOS->fillAmount, 0.6f);
    // The gear is still 2, so R shows that going backward takes precedence over the gear number.
    bike->Backward = true;
    Step();
    EXPECT_EQ(ui->gearText->text, "R");
}

TEST_F(DashboardTest, WithoutAPlayerVehicleTheDashboardAndTouchControlsHide) {
    Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    Torvo_CarController* car = PlayerCar();
    Step();
    EXPECT_TRUE(panel->activeSelf()) << "back when the player takes a car";
    EXPECT_TRUE(touch->activeSelf());
    // Takes the car away from the scene manager without destroying it, which must be enough to
    // hide the gauges.
    Torvo_SceneManager::Instance()->DeRegisterPlayer();
    Step();
    EXPECT_FALSE(panel->activeSelf());
    // On a bike the gauges show, the car's touch controls do not.
    auto* bike = MakeWith<BikeControl>("Bike", [](BikeControl& b) { b.SetEnabled(false); });
    GameObjectsContainer::Instance()->CurrentPlayer()->ChangeCurrentPlayer(
        bike->transform(), CurrentPlayerStateEnum::None, nullptr);
    Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    // With the hide option off nothing is switched.
    Torvo_SceneManager::Instance()->hideUIWithoutPlayerVehicle = false;
    // Destroyed at once, so the next frame already runs without a vehicle, and the panel must stay
    // as it was.
    Object::DestroyImmediate(bike->gameObject());
    Step();
    EXPECT_TRUE(panel->activeSelf());
    (void)car;
}

TEST_F(DashboardTest, TheDashboardTellsWhenItComesAndGoes) {
    int created = 0, destroyed = 0;
    // Added after SetUp, so the dashboard's first appearance is not counted and one switch off and
    // on gives one of each.
    Torvo_UIManager::OnDashboardCreated().AddListener([&](Torvo_UIManager*) { ++created; });
    Torvo_UIManager::OnDashboardDestroyed().AddListener([&](Torvo_UIManager*) { ++destroyed; });
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(destroyed, 1);
    // The listeners hold references to the local counters, and the events outlive this test body.
    // Left in place, they would write to dead variables when a dashboard next comes or goes.
    Torvo_UIManager::OnDashboardCreated().RemoveAllListeners();
    Torvo_UIManager::OnDashboardDestroyed().RemoveAllListeners();
}

class SteeringModeTest : public game_testing::AdsTest {};

TEST_F(SteeringModeTest, CyclingTheModeWrapsAndAsksForAnAdEachTime) {
    using Mode = Torvo_Settings::MobileController;
    Torvo_Settings* settings = Torvo_Settings::Instance();
    settings->mobileController = Mode::TouchScreen;
    StartAds();
    facade->showInterstitialAdsFlag = true;
    // Without a delay between ads, four presses in quick succession can each show one.
    facade->interstitialAdDelayTime = 0.0f;
    auto* handler = (new GameObject("ControlsType"))->AddComponent<VehicleMobileControlsHandler>();
    // Starting from the touch screen, the fourth press comes back round to it.
    const Mode expected[] = {Mode::Gyro, Mode::SteeringWheel, Mode::Joystick, Mode::TouchScreen};
    for (Mode m : expected) {
        handler->SelectControlsTypeIncremental();
        EXPECT_EQ(settings->mobileController, m);
        // Each ad is closed before the next press, so the count of four means one ad per press.
        WatchAndClose();
    }
    EXPECT_EQ(Shown(), 4);
    handler->SelectControlsType(2);
    EXPECT_EQ(settings->mobileController, Mode::SteeringWheel);
    // Outside the four modes 0 to 3, so the steering wheel chosen just before must remain.
    handler->SelectControlsType(7);
    EXPECT_EQ(settings->mobileController, Mode::SteeringWheel) << "an unknown mode changes nothing";
    EXPECT_EQ(Shown(), 4) << "choosing a mode directly asks for no ad";
    settings->mobileController = Mode::TouchScreen;
}

}  // namespace
