#pragma once
// The population spawner, kept at the player's position: it loads pedestrian templates into a pool of
// inactive characters (one background load at a time), puts pooled pedestrians back into the world on
// pedestrian nodes in a band around itself (only where the camera looks while the player moves fast),
// and while the police chase has stars it makes police cars on traffic waypoints and police men on
// pedestrian nodes, and asks the chase at a fixed interval whether a star may fall.
#include <memory>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class AIContoller;
class DistanceFromPlayerController;
class PassengersInCarController;
class AICharacterScriptsContainer;

class CreateAI : public Singleton<CreateAI> {
public:
    static constexpr int kNearSlots = 5;   ///< colliders looked at around a spawn point
    static constexpr int kNodeSlots = 30;  ///< nodes looked at per query
    /// Loads in a row that added nothing to the pool before the first fill gives up.
    static constexpr int kFillAttemptsWithoutProgress = 8;

    int nodeMask = 0;            ///< traffic waypoints; 0: the "TrafficNode" layer
    int pedestrianNodeMask = 0;  ///< pedestrian nodes; 0: the "PedestrianNode" layer
    int groundLayerMask = 0;     ///< 0: Default, Walls and Environment
    int vehicleLayerMask = 0;    ///< 0: the "Torvo_Vehicle" layer
    int aiHumanLayerMask = 0;    ///< 0: the "Enemy" layer
    float humanTimer = 0.0f;     ///< seconds until the next pedestrian pass
    float policeVehicleTimer = 0.0f;
    float policeManTimer = 0.0f;
    float checkToRemoveStarTimer = 0.0f;
    bool createHumans = true;            ///< false until the first fill is done
    bool createAllHumansOnStart = true;  ///< fill the pool when the spawner starts
    float offsetDistanceHuman = 25.0f;   ///< free radius around a pedestrian spawn point
    float offsetDistancePoliceVehicle = 10.0f;
    float distanceToCheckGroundForPoliceVehicle = 1.0f;
    float currentPlayerVelocity = 0.0f;  ///< m/s, written by the player's controllers
    bool createInCamera = false;         ///< the current spawn must lie in the camera's view
    /// How far the police car's spawn point lies above the ground hit (the body settles onto its wheels).
    float policeVehicleLift = 0.5f;
    bool followPlayer = true;  ///< the spawner moves with the player (every distance is measured from it)
    int policeCarCrew = 2;     ///< police men riding in a chasing police car besides its driver

    Ref<GameObject> characterAIContainer;
    Ref<GameObject> policeVehicleContainer;
    Ref<GameObject> policeMenContainer;

    /// Starts the background load of the pedestrian template `name` (nothing while one is loading).
    void CeateAIHuman(const std::string& templateName);
    /// Adds a copy of the loaded template to the pool, inactive, when the caps allow.
    void CeateAIHuman(GameObject* prefab);
    /// Puts the pooled `human` on `node` when the spot is free and on the ground.
    bool RepoolAIHumanNodeBased(Collider* node, GameObject* human);
    void MakeAIReadyToFollowPath(GameObject* human);
    /// A police car of the current star count on the traffic waypoint `node`; null when none was made.
    GameObject* CreatePoliceVehicle(Transform* node);
    /// A police man of the current star count on the pedestrian node; null when none was made.
    GameObject* CreatePoliceAIHumanNodeBased(Collider* node);

    /// The pedestrian search radius at the player's speed (m/s): the whole band above 10 m/s, its nearer
    /// half otherwise.
    static float PedestrianSearchRadius(const AIContoller& ai, float playerSpeed);
    /// Adds an AI vehicle to the population's list (once).
    void RegisterVehicle(GameObject* car);
    /// A traffic car was put on the road: it is in the pool's world count again.
    static void OnTrafficPlaced(GameObject* car);
    /// The car's distance watcher (a vehicle's), added on first use when its template has none.
    static DistanceFromPlayerController* WatchVehicle(GameObject* car);
    /// The car's seats for a crew of `crew` (beside the driver, then behind), added on first use when its
    /// template has none; null for a car without a driver's "SitPoint".
    static PassengersInCarController* SeatCrew(GameObject* car, int crew);
    /// True once the first fill is over (done or given up).
    bool firstFillDone() const { return createHumans; }
    /// True while a template load is under way.
    bool loading() const { return static_cast<bool>(_request); }

    /// The run's figures (static: they outlive scenes): the fewest pedestrians and traffic cars active
    /// after the first fill (-1 before it ended).
    static int minPedestriansSeen();
    static int minTrafficSeen();
    static void ResetRun();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ResolveMasks();
    void PollLoad();
    bool MayLoadMore() const;
    /// The template names not yet found missing or capped.
    std::vector<std::string> OpenTemplates() const;
    static void GiveRoute(AICharacterScriptsContainer* hub, Collider* node);
    void StartFill();
    void StepFill();
    void PrunePool();
    void PlacePedestrians();
    void PolicePass(float dt);
    bool InView(const Collider* c) const;
    GameObject* Container(Ref<GameObject>& slot, const char* containerName);
    bool OnGround(Vector3 node, float length, Vector3& hit) const;
    GameObject* PlayerObject();

    std::shared_ptr<engine::Resources::Request> _request;
    std::string _requestName;
    std::vector<std::string> _cappedNames;  ///< templates dropped by a full identity cap: not loaded again
    bool _filling = false;
    int _fillWithoutProgress = 0;
    Ref<GameObject> _player;
    std::vector<Collider*> _nodes = std::vector<Collider*>(kNodeSlots);
    std::vector<Collider*> _near = std::vector<Collider*>(kNearSlots);
};

}  // namespace game
