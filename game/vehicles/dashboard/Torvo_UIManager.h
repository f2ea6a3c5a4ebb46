#pragma once
// The driving dashboard: a needle gauge driven by the engine's revolutions, speed, revolutions and gear as
// text, the nitro bar and the lamps (headlights, indicators, ESP, ABS, TCS), fed every frame from the
// player's car (the vehicle package's player vehicle) and, for motorbikes and cycles, from the bike the
// player rides. The dashboard and the touch driving controls show only while the player has a vehicle
// when the package's scene manager asks for it.
#include "game/core/helpers/Prelude.h"
#include "game/vehicles/dashboard/SpeedOMeter.h"

namespace engine {
class Image;
class Text;
class Torvo_CarController;
}  // namespace engine

namespace game {

class BikeControl;

class Torvo_UIManager : public Behaviour {
public:
    /// Raised with the dashboard when it becomes active.
    static Event<Torvo_UIManager*>& OnDashboardCreated();
    /// Raised with the dashboard when it becomes inactive.
    static Event<Torvo_UIManager*>& OnDashboardDestroyed();

    Ref<engine::Torvo_CarController> carController;  ///< refreshed every frame: the player's car, or none
    Ref<BikeControl> bikeController;                 ///< refreshed every frame: the player's bike, or none

    Ref<GameObject> dashboard;               ///< the gauge panel
    Ref<GameObject> mobileControllers;       ///< the touch driving controls
    Ref<GameObject> spawnVehicles;           ///< activated on creation when set
    Ref<GameObject> spawnPrototypeVehicles;  ///< deactivated on creation when `spawnVehicles` is set
    SpeedOMeter speedometer;

    // Lamps: white when on, faint black when off.
    Ref<engine::Image> left, right, headlights, ESP, ABS, TCS;
    Ref<engine::Image> NOS;  ///< filled by the nitro (car) or the boost left (bike)
    Ref<engine::Text> speedText, RPMText, gearText;
    Ref<GameObject> recording, replaying;  ///< replay recorder mode marks

    static constexpr Color kLampOn{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kLampOff{0.0f, 0.0f, 0.0f, 0.2f};

    /// The gear as the dashboard writes it for a car: "R" reversing, "N" while shifting, else gear + 1.
    static std::string CarGearText(int direction, bool shifting, int gear);

    // ---- engine hooks ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowOnlyWithVehicle();
    void CarGauge(engine::Torvo_CarController& car);
    void BikeGauge(BikeControl& bike);
};

}  // namespace game
