/*
 * Feeds the dashboard each frame from the vehicle the player is using. LateUpdate looks up the car
 * and the bike afresh, sets the visibility, then lets CarGauge and BikeGauge write the elements.
 * Both write the needle, nitro bar and texts, so their order decides which one shows. Most widgets
 * are optional and are skipped when not assigned. Other code can follow the dashboard's life
 * through two static events raised on enable and disable.
 */
#include "game/vehicles/dashboard/Torvo_UIManager.h"

#include <fmt/format.h>

#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Lights.h"
#include "engine/packages/vehicle_physics/Torvo_Nitro.h"
#include "engine/packages/vehicle_physics/Torvo_Recorder.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/packages/vehicle_physics/Torvo_Stability.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

namespace {

// Only the colour changes; the lamp object itself stays active.
void Lamp(const Ref<engine::Image>& lamp, bool on) {
    if (lamp) lamp->color = on ? Torvo_UIManager::kLampOn : Torvo_UIManager::kLampOff;
}

void Write(const Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Rounds to a whole number without decimals: 87.6 becomes "88".
std::string F0(float value) { return fmt::format("{:.0f}", value); }

// Changes the object's active state only when it differs, so its enable hooks run once per change.
void ShowExactly(const Ref<GameObject>& go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}

}  // namespace

// The event is created on first use, so a subscriber may register before any dashboard exists,
// even during static initialisation.
Event<Torvo_UIManager*>& Torvo_UIManager::OnDashboardCreated() {
    static Event<Torvo_UIManager*> e;
    return e;
}

Event<Torvo_UIManager*>& Torvo_UIManager::OnDashboardDestroyed() {
    static Event<Torvo_UIManager*> e;
    return e;
}

// Reverse is tested before shifting, so a car that shifts while direction is -1 still shows "R".
// Gears count from 0: direction 1 with gear 0 shows "1".
std::string Torvo_UIManager::CarGearText(int direction, bool shifting, int gear) {
    if (direction != 1) return "R";
    if (shifting) return "N";
    return std::to_string(gear + 1);
}

void Torvo_UIManager::Awake() {
    // The prototype list is hidden only when the regular one exists to take its place.
    if (spawnVehicles) {
        spawnVehicles->SetActive(true);
        if (spawnPrototypeVehicles) spawnPrototypeVehicles->SetActive(false);
    }
}

void Torvo_UIManager::OnEnable() { OnDashboardCreated().Invoke(this); }
void Torvo_UIManager::OnDisable() { OnDashboardDestroyed().Invoke(this); }

// Neither vehicle is remembered from the last frame, so boarding, leaving or swapping shows at
// once without any notification.
void Torvo_UIManager::LateUpdate() {
    engine::Torvo_SceneManager* scene = engine::Torvo_SceneManager::Existing();
    carController = scene ? scene->activePlayerVehicle.get() : nullptr;
    GameObjectsContainer* container = GameObjectsContainer::Instance();
    if (container && container->CurrentPlayer()->PlayerTransform())
        bikeController = container->CurrentPlayer()->PlayerTransform()->GetComponent<BikeControl>();
    else
        bikeController = nullptr;

    // A scene without the package's manager keeps the manager's default: hidden without a vehicle.
    if (!scene || scene->hideUIWithoutPlayerVehicle) ShowOnlyWithVehicle();
    if (carController) CarGauge(*carController);
    // After the car: the bike writes over the elements both share.
    if (bikeController) BikeGauge(*bikeController);
}

// With mobile controls off in the settings, the touch controls keep whatever state they have; the
// dashboard is handled either way.
void Torvo_UIManager::ShowOnlyWithVehicle() {
    const bool car = static_cast<bool>(carController);
    // The touch controls drive cars only; the gauges serve the player's bike as well, so they stay up
    // while the player rides one.
    if (engine::Torvo_Settings::Instance()->mobileControls) ShowExactly(mobileControllers, car);
    ShowExactly(dashboard, car || static_cast<bool>(bikeController));
}

// Lamps and recorder marks change only when the car has the matching component; otherwise they
// keep their last state.
void Torvo_UIManager::CarGauge(engine::Torvo_CarController& car) {
    if (speedometer.needle) speedometer.Operate(car.engineRPM);
    if (auto* stability = car.GetComponent<engine::Torvo_Stability>()) {
        Lamp(ESP, stability->ESPEngaged);
        Lamp(ABS, stability->ABSEngaged);
        Lamp(TCS, stability->TCSEngaged);
    }
    if (auto* lights = car.GetComponent<engine::Torvo_Lights>()) {
        Lamp(headlights, lights->lowBeamHeadlightsOn);
        Lamp(left, lights->indicatorsLeft);
        Lamp(right, lights->indicatorsRight);
    }
    if (NOS) {
        auto* nitro = car.GetComponent<engine::Torvo_Nitro>();
        // A car without nitro empties the bar, so no level from an earlier vehicle remains.
        NOS->fillAmount = nitro ? nitro->nitroAmount : 0.0f;
    }
    Write(speedText, F0(car.speed));
    Write(RPMText, F0(car.engineRPM));
    Write(gearText, CarGearText(car.direction, car.shiftingNow, car.currentGear));
    if (auto* recorder = car.GetComponent<engine::Torvo_Recorder>()) {
        using Mode = engine::Torvo_Recorder::RecorderMode;
        // Each mark is tied to one mode, so in a mode other than Record and Play both are hidden.
        ShowExactly(recording, recorder->mode == Mode::Record);
        ShowExactly(replaying, recorder->mode == Mode::Play);
    }
}

// Writes just the elements a bike has values for; the lamps and recorder marks are not touched.
void Torvo_UIManager::BikeGauge(BikeControl& bike) {
    if (speedometer.needle) speedometer.Operate(bike.motorRPM);
    // Scales powerShift to the bar's fraction: 50 fills half of it.
    if (NOS) NOS->fillAmount = bike.powerShift / 100.0f;
    Write(speedText, F0(bike.speed));
    Write(RPMText, F0(bike.motorRPM));
    // Backward overrides the gear number, and gears count from 0 as on cars, so gear 2 shows "3".
    Write(gearText, bike.Backward ? "R" : std::to_string(bike.currentGear + 1));
}

static Registrar reg([] {
    using U = Torvo_UIManager;
    // These names bind the widgets to the scene data. The two controller references are left out
    // because LateUpdate sets them each frame.
    Class<U, Behaviour>("Torvo_UIManager")
        .Field("dashboard", &U::dashboard)
        .Field("mobileControllers", &U::mobileControllers)
        .Field("spawnVehicles", &U::spawnVehicles)
        .Field("spawnPrototypeVehicles", &U::spawnPrototypeVehicles)
        .Field("speedometer", &U::speedometer)
        .Field("left", &U::left)
        .Field("right", &U::right)
        .Field("headlights", &U::headlights)
        .Field("ESP", &U::ESP)
        .Field("ABS", &U::ABS)
        .Field("TCS", &U::TCS)
        .Field("NOS", &U::NOS)
        .Field("speedText", &U::speedText)
        .Field("RPMText", &U::RPMText)
        .Field("gearText", &U::gearText)
        .Field("recording", &U::recording)
        .Field("replaying", &U::replaying);
});

}  // namespace game
