#pragma once
// The AI population's caps, counters and radii as the rest of the game reaches them: how many AI vehicles
// and pedestrians may live around the player, the bands they spawn in and are dropped beyond, the
// pedestrians the spawner made (active or pooled) and the AI vehicles registered so far.
#include "game/core/helpers/Singleton.h"

namespace game {

class VehicleScriptsContainer;

class AIContoller : public Singleton<AIContoller> {
public:
    int totalNumberOfAICharacterLayers = 9;
    float distanceToAlertOthersSenses = 40.0f;  ///< metres: a shout alerts AI this close; default 40
    int maxVehicles = 8;                        ///< cap on active traffic vehicles
    float vehicleTrafficRangeMinDistance = 200.0f;
    float vehicleTrafficRangeMaxDistance = 250.0f;
    float distanceToStopAIExtras = 50.0f;
    float distanceToStopCollisionExtras = 50.0f;  ///< beyond this an AI vehicle ignores collision extras
    float areaRadiusToDisableVehicleTraffic = 250.0f;
    int maxHumans = 8;  ///< cap on active pedestrians
    int maxGangstersInPublicPercentage = 15;
    int maxGangstersShooterInPublicPercentage = 15;
    float areaRadiusToGenerateHumanTrafficMin = 50.0f;  ///< pedestrians spawn beyond this many metres
    float areaRadiusToGenerateHumanTrafficMax = 100.0f;
    float areaRadiusToDisableHumanTraffic = 250.0f;
    float areaRadiusToDisableTrafficLightsWorking = 300.0f;
    float areaRadiusToGeneratePoliceVehicleTraffic = 200.0f;
    float areaRadiusToDisablePoliceVehicleTraffic = 250.0f;
    float policeVehicleTrafficRangeMinDistance = 200.0f;
    float policeVehicleTrafficRangeMaxDistance = 250.0f;
    float areaRadiusToGeneratePoliceMenTrafficMin = 10.0f;
    float areaRadiusToGeneratePoliceMenTrafficMax = 50.0f;
    float areaRadiusToDisablePoliceMenTraffic = 250.0f;
    float policeMenSightDistance = 200.0f;
    int totalAICharacterStyles = 6;
    std::vector<std::string> humansPrefabsStrings;            ///< resource names of pedestrian templates
    std::vector<std::string> twoWheelerDriverPrefabsStrings;  ///< resource names of two-wheeler riders
    std::vector<Ref<GameObject>> humansInstancedList;         ///< every pedestrian the spawner made
    std::vector<Ref<GameObject>> vehicleInstancedList;  ///< AI vehicles registered; entries may be empty
    int currentVehicles = 0;
    int currentHumans = 0;  ///< pedestrians of the spawner active in the world
    int CurrentInstantiatedVehiclesCount = 0;
    int CurrentInstantiatedHumansCount = 0;  ///< pedestrians made (the pool's size)
    int CurrentInstantiatedGangstersCount = 0;
    int CurrentInstantiatedGangstersShooterCount = 0;
    Ref<VehicleScriptsContainer> tempVehicleScriptContainer;

    /// maxHumans × the percentage / 100, truncated (8 at 15 % give 1).
    int maxGangstersInPublic() const;
    int maxGangstersShooterInPublic() const;

    /// Stores the two caps (any values taken); the traffic spawner, when there is one, takes the vehicle cap.
    void SetMaxHumanAndPublicValues(int maxVehicles, int maxHumans);
    /// The nearest registered police vehicle closer than the chase's start distance, else null.
    VehicleScriptsContainer* FindNearestPoliceVehicle();
};

}  // namespace game
