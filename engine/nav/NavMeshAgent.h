#pragma once
// A character or vehicle that walks the navigation mesh of its agent type: it plans a path to its
// destination, follows it while steering around other agents, and moves its transform.
//
// The nav module steps all agents once a frame after Update (so destinations set in Update are acted
// on in the same frame, and LateUpdate and the animators see where agents went). An agent joins its
// agent type's crowd at its transform's position once a mesh of that type exists; moving the
// transform from outside while `updatePosition` is on warps the agent there, so an agent should not
// also be moved by a non-kinematic Rigidbody: turn updatePosition off and follow nextPosition instead.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,  ///< only pushed apart on contact
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,  ///< default
};

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // ---- settings, read every step ----
    float speed = 3.5f;             ///< m/s, top speed along the path
    float angularSpeed = 120.0f;    ///< deg/s the transform turns toward its movement
    float acceleration = 8.0f;      ///< m/s², most the velocity changes per second
    float stoppingDistance = 0.0f;  ///< metres short of the destination where the agent halts
    float radius = 0.4f;            ///< metres, for avoiding other agents
    float height = 1.8f;            ///< metres
    float baseOffset = 0.0f;        ///< metres the transform sits above the mesh surface
    int agentTypeID = 0;            ///< NavMeshAgentType; which mesh and crowd the agent is on
    int areaMask = -1;              ///< areas the agent may cross; default every area
    bool autoBraking = true;        ///< slow down to stop at the destination instead of overshooting
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool updatePosition = true;  ///< write the simulated position to the transform
    bool updateRotation = true;  ///< turn the transform toward the movement at angularSpeed

    // ---- path ----
    /// Plans a path to the mesh point nearest `target`; false (the agent keeps its old path) when the
    /// agent is not on a mesh or nothing on the mesh is near the target.
    bool SetDestination(Vector3 target);
    /// The destination last set; the agent's position when it has none.
    Vector3 destination() const;
    /// Metres left along the path; 0 without a path, infinite while the path is being planned.
    float remainingDistance() const;
    /// A path was asked for and is still being planned.
    bool pathPending() const;
    /// The agent has a path it follows (or holds, stopped within stoppingDistance).
    bool hasPath() const;
    /// Complete, partial (destination unreachable: it walks as near as it can) or invalid (no path).
    NavMeshPathStatus pathStatus() const;
    /// Plans a path from the agent to `target` without following it.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    /// Drops the path; the agent slows to a stop.
    void ResetPath();
    /// The next corner of the path the agent steers to; its position without a path.
    Vector3 steeringTarget() const;

    // ---- movement ----
    /// Stopped agents keep their path but do not move along it.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    /// Current velocity, m/s.
    Vector3 velocity() const;
    /// Overrides the current velocity; the agent steers from there on the next step.
    void SetVelocity(Vector3 v);
    /// The velocity the agent wants this step (path and avoidance), m/s.
    Vector3 desiredVelocity() const;
    /// The simulated position (with baseOffset), even when updatePosition is off.
    Vector3 nextPosition() const;
    /// Moves the agent (and its transform) to the mesh point nearest `position` and drops its path;
    /// false when nothing on the mesh is near.
    bool Warp(Vector3 position);
    /// The agent stands on a mesh of its type.
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavModule;
    // Working state kept by the nav module.
    int typeJoined_ = -1;   ///< agent type of the crowd the agent is in; -1 when in none
    int crowdIndex_ = -1;   ///< slot in that crowd
    bool waiting_ = false;  ///< enabled but in no crowd: waits for a mesh near its position
    bool stopped_ = false;
    bool hasPath_ = false;
    bool hasDestination_ = false;
    bool holding_ = false;  ///< within stoppingDistance of the destination: waiting, path kept
    Vector3 destination_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    uint32_t transformVersion_ = 0;  ///< the transform's version after the module last wrote it
    uint64_t triedGeneration_ = 0;   ///< mesh generation of the last failed attempt to join
    Vector3 simPosition_;            ///< where the agent was when it last left a crowd
    bool hasSimPosition_ = false;
    mutable uint64_t remainingFrame_ = ~0ull;
    mutable float remaining_ = 0.0f;
};

}  // namespace engine
