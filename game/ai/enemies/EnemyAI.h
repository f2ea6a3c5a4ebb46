#pragma once
// A fighting enemy's decisions; the enemy's actions are its base. Each frame it measures the distance band
// to its target and, by the tactic the enemy manager gave it, closes in and attacks or keeps its distance.
// Until the AI character hub wakes it, the unit registers itself when it starts and asks the manager for
// a role when it spots its target. Without a target (or with its AI off, as after the player's death) it
// walks its waypoint route when it has one. Near a player seated in a car or on a bike, a unit allowed to
// (the hub's canPullOutPlayerOutOfVehicle) walks to the nearer handle and pulls the player out.
#include <vector>

#include "game/ai/enemies/EnemyActions.h"

namespace game {

class HandleTriggerTypeBase;
class VehicleScriptsContainer;
class WayPointGroup;

class EnemyAI : public EnemyActions {
public:
    bool enableAI = true;  ///< decisions are taken; cleared on death and when the player dies
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE,
                                          UNITSTATE::WALK};  ///< states a decision may be taken in
    bool targetSpotted = false;                              ///< the target came within sight; runtime
    bool doWalkOnWayPoint = false;           ///< this frame follows the waypoint route; runtime
    int firstWayPointIndex = 0;              ///< first waypoint when not chosen at random; default 0
    bool chooseFirstWayPointRandom = false;  ///< pick the first waypoint at random
    Ref<Transform> currentWayPoint;          ///< the waypoint being walked to; runtime
    int currentWayPointIndex = 0;            ///< its index in the route; runtime
    /// The route the unit walks without a target (or once its AI is off): the hub's waypoint group, if any.
    WayPointGroup* wayPointGroup() const;

    /// Takes up fighting: marks the unit alive, registers it with the enemy manager (once) and varies its
    /// values from the authored ones.
    virtual void Init();
    /// Brings a dead unit back (a pooled character taking up fighting again): routines stopped, alive, on
    /// the "Enemy" layer, blinking for two seconds, IDLE. `Init` calls it for a dead unit.
    void InitAfterDeath();
    bool layerWeightSetted = false;   ///< the animator layer weights are in place; runtime
    std::vector<int> layersToEnable;  ///< animator layers (1 and up) that get weight 1; default none
    /// Weighs the animator's layers 1 and up: those in layersToEnable 1, the others 0 (once in place,
    /// nothing more; called by the AI hub when it prepares the layers).
    void AnimationLayerSetter();
    /// Sets the tactic (the enemy manager writes `enemyTactic` directly).
    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }
    /// The unit died: decisions stop, it leaves the enemy lists and its death is announced. A second call
    /// for the same death does nothing.
    virtual void Death();
    /// Dead since its last `Init`.
    bool unitDead() const { return _isDead; }

    /// The band of the ground distance to `other` (FARRANGE without one); stores distance and offset.
    /// Within _pullPlayerOutOfVehicleDistance of the player seated in a vehicle (for a unit whose hub
    /// may pull players out), PULLPLAYEROUTOFVEHICLE (or its BUSTED form).
    RANGE GetDistanceToTarget(const GameObject* other);

    float _pullPlayerOutOfVehicleDistance = 6.0f;                ///< metres; default 6
    bool isPlayerPullingOutInProcess = false;                    ///< a pull-out is running; runtime
    Ref<VehicleScriptsContainer> playerVehicleSittingIn;         ///< the player's vehicle, when near; runtime
    std::vector<Ref<HandleTriggerTypeBase>> handleTriggersList;  ///< its handle points; runtime
    /// Seconds the unit holds the seated player before the grab, and the pull after it.
    static constexpr float kPullGrabSeconds = 0.6f;
    static constexpr float kPullHoldSeconds = 3.0f;
    /// Starts the pull-out of the player from the remembered car at handle `index` (nothing without a
    /// vehicle, a handle at that index, or while one runs).
    void PullPlayerOutOfVehicle(int index);
    /// The same for a two-wheeler: the rider is knocked off after the grab.
    void PullPlayerOutOfBike(int index);
    /// The ground distance to `other` (stored as `distance`).
    float GetDistanceToObject(const GameObject* other);

    void Start() override;
    /// The decision step.
    void Update() override;

private:
    /// One frame of the route: pause at a waypoint, then on to the next (looping); false when the route
    /// has no waypoint left.
    bool WalkOnWayPoint(const WayPointGroup& route);
    /// Walks to the nearer of the remembered vehicle's first two handles and starts the pull-out there.
    void ApproachVehicleHandle();
    /// Turns smoothly to the handle and plays the door-opening grab on layer 1; false when it cannot start.
    bool BeginPull(int index);
    Coroutine PullOutOfVehicle(Ref<Transform> handle, bool bike);
    /// Puts the unit on the handle, turned to it, and keeps the seated player in the seat.
    void HoldAtHandle(const Transform& handle);
    /// A pull-out cut short (its routine stopped by a blow or the unit's death) is finished here.
    void FinishInterruptedPull();
    bool defaultStopWallSpotting_ = false;
    float pullStartTime_ = 0.0f;
    bool pullGrabbed_ = false;  ///< the grab reached the player (a car pull must then let the player out)
    Ref<GameObject> pullPlayer_;
    void AICombat();
    /// The shooting step: keeps the tactic's distance, and in attack range shoots when the last shot's
    /// time is over, with a side-stepping wander now and then.
    void AIShooting();
    /// The character's hub shoots rather than fights.
    bool HubShooting() const;
    /// Seconds the current attack takes: the punch combo entry's, else (a shooter without punch combos)
    /// the gun record's.
    float EntryDuration();
    /// Walks to the distance the tactic asks for (STANDSTILL: stays ready).
    void KeepTacticDistance();
    bool _isDead = false;
};

}  // namespace game
