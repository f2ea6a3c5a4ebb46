#pragma once
// The traffic package's spawner (one per scene): keeps up to `maximumActiveVehicles` traffic cars on the
// lanes around the player. New cars appear on a waypoint between `minimumSpawnDistance` and
// `maximumSpawnDistance` from the player, never inside an enabled camera's view and never on top of
// another car; cars farther than `despawnDistance` go back to the pool (deactivated, reused before any new
// copy is made). The centre is the object tagged "Player", else the main camera.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Kelp_CarController;
class Kelp_Waypoint;

class Kelp_TrafficSpawner : public Behaviour {
public:
    /// One kind of traffic car the spawner draws from.
    struct TrafficVehicle {
        std::string trafficVehicle;  ///< template name in resources, e.g. "Vehicles/TrafficSedan"
    };

    int maximumActiveVehicles = 10;  ///< cap on traffic cars driving at once; default 10
    /// Every traffic car made so far, active or pooled (the game takes the player's car out of it).
    std::vector<Ref<GameObject>> spawnedTrafficVehicles;
    Ref<Transform> spawnedTrafficVehicles_Container;  ///< parent of the spawned cars; this object when empty
    std::vector<TrafficVehicle> trafficVehicles;      ///< the kinds drawn from, uniformly
    float minimumSpawnDistance = 50.0f;               ///< metres from the player; default 50
    float maximumSpawnDistance = 150.0f;              ///< metres; default 150
    float despawnDistance = 200.0f;  ///< metres beyond which a car returns to the pool; default 200
    float spawnInterval = 0.25f;     ///< seconds between spawn passes; default 0.25
    float spawnSpeed = 25.0f;        ///< km/h a new car starts with; default 25
    float stuckRecycleTime =
        30.0f;  ///< seconds a car may stand for no reason before it is recycled (out of view)
    Event<GameObject*> onVehicleSpawned;  ///< raised with each car put on the road

    /// The scene's spawner, or null.
    static Kelp_TrafficSpawner* Instance();
    /// The traffic cars driving now (active, under traffic control).
    std::vector<Kelp_CarController*> ActiveTrafficCars() const;
    /// True when a sphere of `radius` metres at `point` lies in any enabled camera's view.
    static bool IsInView(Vector3 point, float radius);
    /// Where traffic spawns around: the player, else the main camera, else this object.
    Vector3 Centre() const;

    // ---- engine hooks ----
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CollectWaypoints();
    void Recycle();
    bool TrySpawn();
    GameObject* TakeVehicle();

    std::vector<Ref<Kelp_Waypoint>> waypoints_;
    float timer_ = 0.0f;
    size_t nextKind_ = 0;
};

}  // namespace engine
