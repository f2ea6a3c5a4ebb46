#pragma once
// The AI population's caps and lists as the rest of the game reaches them: how many AI vehicles and
// pedestrians may live around the player, and the AI vehicles spawned so far.
// So far only the caps and the list; spawning and alerting come with the AI and world population.
#include "game/core/helpers/Singleton.h"

namespace game {

class AIContoller : public Singleton<AIContoller> {
public:
    float distanceToAlertOthersSenses = 40.0f;      ///< metres: a shout alerts AI this close; default 40
    std::vector<std::string> humansPrefabsStrings;  ///< resource names of civilian templates
    std::vector<std::string> twoWheelerDriverPrefabsStrings;  ///< resource names of two-wheeler riders
    int maxVehicles = 3;  ///< cap on AI vehicles kept around the player; default 3
    int maxHumans = 5;    ///< cap on AI pedestrians kept around the player; default 5
    std::vector<Ref<GameObject>> vehicleInstancedList;  ///< AI vehicles spawned so far; entries may be empty

    /// Stores the two caps (any values taken); the traffic spawner, when there is one, takes the vehicle cap.
    void SetMaxHumanAndPublicValues(int maxVehicles, int maxHumans);
};

}  // namespace game
