#pragma once
// A parking spot in the city: when the level starts it puts a car (or a bike) here, parked with its engine
// off, for the player to take. The car is a child of the spot, so the spot's place and (optionally) its
// heading are the car's. Which car: the spot's own template, else its list of templates (the player's
// bought car only, or the list in turn across every spot), else a police car of the spot's star level, else
// a random traffic car.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace game {

class IdleCarPositioningInEnvironmentHandler : public Behaviour {
public:
    bool doWatchVideoAdToPick = false;             ///< taking the car asks for a rewarded ad first
    bool isPoliceCar = false;                      ///< draw from the police chase's vehicles at currentStarNo
    int currentStarNo = 2;                         ///< star level whose police vehicles are drawn; default 2
    bool doOverrideCars = false;                   ///< draw from carsToInstantiate
    bool onlyInstantiatePurchasedVehicle = false;  ///< with doOverrideCars: only the player's bought car
    std::vector<Ref<GameObject>> carsToInstantiate;  ///< templates
    /// The next index into carsToInstantiate, shared by every spot so neighbouring spots differ.
    static int currentCarToInstantiateCount;
    Ref<GameObject> carPrefab;                    ///< the spot's own template; wins over everything else
    Ref<GameObject> instantiatedCarInstance;      ///< the car placed here
    Vector3 carPositionOffset{0.0f, 0.5f, 0.0f};  ///< from the spot to the car, metres
    bool doReplicateRotations = false;            ///< the car takes the spot's heading (else the world's)
    bool doAddVehicleCheckPointScript = false;
    bool instantiateDriverOnStart = false;     ///< the car gets its driver seated when it wakes
    bool dontDisableWhenOutOfDistance = true;  ///< the parked car stays however far the player goes

    /// The template this spot would place now (advances the shared counter when cycling); null: none.
    GameObject* carRefFromPrefabs();
    /// Places `prefab` here, parked, as the spot's car; returns it (null without a template).
    GameObject* InstantiateVehicle(GameObject* prefab);

    void Start() override;

private:
    /// A random car of the traffic spawner's kinds; null when there is no spawner or no kind.
    static GameObject* RandomTrafficVehicle();
};

}  // namespace game
