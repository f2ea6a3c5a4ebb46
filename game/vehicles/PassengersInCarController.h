#pragma once
// Fills an AI car's seats when the car starts (its driver and, in a police car, police men), keeps them
// in their seats and lets them out one at a time or all at once.
#include "game/core/helpers/Prelude.h"
#include "game/vehicles/PassengerPositionInCar.h"

namespace game {

class VehicleScriptsContainer;

class PassengersInCarController : public Behaviour {
public:
    bool doOverridePassengers = false;  ///< take the characters from passengersToInstantiate in turn
    std::vector<Ref<GameObject>> passengersToInstantiate;
    int currentPassengerToInstantiateCount = 0;       ///< the next index in passengersToInstantiate
    Ref<GameObject> driverPrefab;                     ///< the last template chosen
    Vector3 driverPositionOffset{0.0f, -0.2f, 0.0f};  ///< a character's local position on its seat
    int passengersToContain = 0;                      ///< seats to fill; never more than there are seats
    int currentPassengersCount = 0;
    std::vector<PassengerPositionInCar> currentPassengersSittingPositionsList =
        std::vector<PassengerPositionInCar>(3);

    /// Chooses the next template (see the .cpp) and returns it; null when none can be chosen.
    GameObject* driver();
    /// Empties the seats and fills `passengersToContain` of them.
    void InitPassengers();
    /// Fills free seats until `passengersToContain` sit in the car.
    void SmartInitPassengers();
    void ClearAllPassengers();
    void DestroyAllPassengers();
    void PushPassenger(GameObject* passenger);
    void PushPassenger(GameObject* passenger, int seatIndex);
    void ReplacePassengerAt(GameObject* passenger, int seatIndex);
    /// Everyone out: the driver stops driving and each seated character climbs out.
    void PopAllPassenger();
    void PopOnePassenger();
    void PopPassenger(int seatIndex);

    /// The seats that can be filled: `passengersToContain`, never more than the car has.
    int SeatsToFill() const;

    void Start() override;
    void Update() override;

private:
    VehicleScriptsContainer* Hub();
    /// Seats a new copy of the next template at `seatIndex`; false when none could be seated there.
    bool SeatNewPassenger(int seatIndex);

    Ref<VehicleScriptsContainer> _hub;
};

}  // namespace game
