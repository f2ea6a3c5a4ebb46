/*
 * Connects an agent's public calls to the nav module, which runs the crowd simulation. The agent
 * itself keeps the path flags, destination and status, so they still have values when it has no
 * crowd slot. Queries fetch the live crowd agent through the module on each call and fall back to
 * the transform, a stored position or a zero vector when there is none. SetDestination, Warp and
 * isOnNavMesh call the module's Sync before they look at where the agent stands.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavConvert.h"
#include "engine/nav/detail/NavModule.h"

namespace engine {

using detail::FromDt;
using detail::ToDt;

namespace {

const Registrar registration([] {
    Enum<ObstacleAvoidanceType>(
        "ObstacleAvoidanceType",
        {{"NoObstacleAvoidance", ObstacleAvoidanceType::NoObstacleAvoidance},
         {"LowQualityObstacleAvoidance", ObstacleAvoidanceType::LowQualityObstacleAvoidance},
         {"MedQualityObstacleAvoidance", ObstacleAvoidanceType::MedQualityObstacleAvoidance},
         {"GoodQualityObstacleAvoidance", ObstacleAvoidanceType::GoodQualityObstacleAvoidance},
         {"HighQualityObstacleAvoidance", ObstacleAvoidanceType::HighQualityObstacleAvoidance}});
    Class<NavMeshAgent, Behaviour>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("agentTypeID", &NavMeshAgent::agentTypeID)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("SetIsStopped", &NavMeshAgent::SetIsStopped);
});

// Detour's target states between a request being made and its path arriving. The others (none,
// failed, valid, velocity) are not planning.
constexpr int kPendingStates[] = {DT_CROWDAGENT_TARGET_REQUESTING, DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE,
                                  DT_CROWDAGENT_TARGET_WAITING_FOR_PATH};

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // OnEnable handed the module this raw pointer, so an agent still in a crowd or waiting for a
    // mesh is withdrawn before its memory goes.
    if (NavModule* m = NavModule::Get(); m && (typeJoined_ >= 0 || waiting_)) m->AgentDisabled(this);
}

void NavMeshAgent::OnEnable() {
    if (NavModule* m = NavModule::Get()) m->AgentEnabled(this);
}

void NavMeshAgent::OnDisable() {
    if (NavModule* m = NavModule::Get()) m->AgentDisabled(this);
    // Runs even without a module, so a disabled agent reports no path. stopped_ is not touched
    // here.
    hasPath_ = hasDestination_ = holding_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavModule* m = NavModule::Get();
    if (!m) return false;
    // typeJoined_ is maintained by the module, so Sync comes before the check that reads it.
    m->Sync();
    if (!Check(isActiveAndEnabled() && typeJoined_ >= 0, this,
               "SetDestination can only be called on an active agent that has been placed on a NavMesh"))
        return false;
    // The members change only once the request is accepted; a refused target leaves the old
    // destination and path flags as they were.
    if (!m->RequestTarget(this, target)) return false;
    destination_ = target;
    hasPath_ = hasDestination_ = true;
    // ~0 matches no real frame number, so remainingDistance() measures the new path even if it
    // already cached a value this frame.
    remainingFrame_ = ~0ull;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition(); }

bool NavMeshAgent::pathPending() const {
    if (!hasPath_) return false;
    NavModule* m = NavModule::Get();
    const dtCrowdAgent* ag = m ? m->CrowdAgent(this) : nullptr;
    if (!ag) return true;  // waiting for its mesh to come back
    // A replan passes through the same request states, but the agent already had a path, so
    // hasPath() stays true meanwhile.
    if (ag->targetReplan) return false;
    for (int s : kPendingStates)
        if (ag->targetState == s) return true;
    return false;
}

bool NavMeshAgent::hasPath() const { return hasPath_ && !pathPending(); }

NavMeshPathStatus NavMeshAgent::pathStatus() const { return status_; }

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    // Infinity keeps a test such as remainingDistance() <= stoppingDistance from succeeding while
    // the path is still being planned.
    if (pathPending()) return Mathf::Infinity;
    const uint64_t frame = Time::frameCount();
    // The corridor is measured at most once per frame; further calls in that frame return the
    // cached length.
    if (remainingFrame_ != frame) {
        NavModule* m = NavModule::Get();
        remaining_ = m ? m->CorridorLength(this) : 0.0f;
        remainingFrame_ = frame;
    }
    return remaining_;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    // nextPosition() includes baseOffset, but planning starts on the mesh: with baseOffset 0.5 and
    // the agent on ground at y = 2, it gives 2.5 and the subtraction restores 2.
    return NavMesh::CalculatePath(nextPosition() - Vector3(0, baseOffset, 0), target,
                                  NavMeshQueryFilter{agentTypeID, areaMask}, path);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = hasDestination_ = holding_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    if (NavModule* m = NavModule::Get()) m->StopMoving(this);
}

Vector3 NavMeshAgent::steeringTarget() const {
    NavModule* m = NavModule::Get();
    const dtCrowdAgent* ag = m ? m->CrowdAgent(this) : nullptr;
    // cornerVerts holds the upcoming corners as packed xyz triples, so its first three floats are
    // the nearest corner.
    if (ag && hasPath_ && ag->ncorners > 0) return FromDt(ag->cornerVerts);
    return nextPosition();
}

void NavMeshAgent::SetIsStopped(bool stopped) { stopped_ = stopped; }

Vector3 NavMeshAgent::velocity() const {
    NavModule* m = NavModule::Get();
    const dtCrowdAgent* ag = m ? m->CrowdAgent(this) : nullptr;
    return ag ? FromDt(ag->vel) : Vector3();
}

void NavMeshAgent::SetVelocity(Vector3 v) {
    NavModule* m = NavModule::Get();
    // Writes straight into the crowd agent's velocity; without a crowd agent the call does
    // nothing.
    if (dtCrowdAgent* ag = m ? m->EditableCrowdAgent(this) : nullptr) ToDt(v, ag->vel);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    NavModule* m = NavModule::Get();
    const dtCrowdAgent* ag = m ? m->CrowdAgent(this) : nullptr;
    // nvel is Detour's velocity after obstacle avoidance; the one before avoidance is dvel.
    return ag ? FromDt(ag->nvel) : Vector3();
}

Vector3 NavMeshAgent::nextPosition() const {
    NavModule* m = NavModule::Get();
    if (const dtCrowdAgent* ag = m ? m->CrowdAgent(this) : nullptr)
        return FromDt(ag->npos) + Vector3(0, baseOffset, 0);
    // Without a crowd slot, an agent that does not drive its transform answers with its last
    // simulated position, since the transform may be somewhere else.
    if (hasSimPosition_ && !updatePosition) return simPosition_;
    return gameObject_ ? transform()->position() : Vector3();
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavModule* m = NavModule::Get();
    if (!m) return false;
    m->Sync();
    // Unlike SetDestination, this does not ask for typeJoined_, so an agent still waiting for a
    // mesh can be warped onto one.
    if (!Check(isActiveAndEnabled(), this, "Warp can only be called on an active agent")) return false;
    // Remembered because the flags are cleared before Teleport runs; when it finds no mesh point,
    // the agent gets its path flags back.
    const bool hadPath = hasPath_, hadDestination = hasDestination_;
    hasPath_ = hasDestination_ = holding_ = false;
    if (m->Teleport(this, position)) {
        status_ = NavMeshPathStatus::PathInvalid;
        return true;
    }
    hasPath_ = hadPath;
    hasDestination_ = hadDestination;
    return false;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavModule* m = NavModule::Get();
    if (!m) return false;
    m->Sync();
    const dtCrowdAgent* ag = m->CrowdAgent(this);
    // An agent crossing an off-mesh connection, or one Detour marks invalid, has a crowd slot but
    // is not in the walking state, so it gives false.
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace engine
