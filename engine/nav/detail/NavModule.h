#pragma once
// Engine-private: the "nav" module (order 25). It holds the mesh in use for each agent type, a query
// object on it, and one Detour crowd per agent type that steps every enabled NavMeshAgent.
//
// The crowds step in OnAnimate: after Update, so a destination set in Update is planned and walked
// the same frame, and before the animators (order 30) and LateUpdate, so both see the new positions
// and velocities. A paused game (delta time 0) leaves agents where they are.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

class NavModule : public EngineModule {
public:
    NavModule();
    ~NavModule() override;
    const char* name() const override { return "nav"; }
    void OnAnimate(float dt) override;

    /// The running engine's module; null when no engine runs.
    static NavModule* Get();

    /// Applies pending surfaces and puts waiting agents on their meshes. Called before any query.
    void Sync();
    /// One crowd step of every agent type (the frame's work, without the pending checks).
    void StepCrowds(float dt);

    // ---- meshes ----
    bool AddData(NavMeshData* data);
    /// Puts a mesh the module owns in use (NavMesh::Bake).
    void AddOwnedData(std::unique_ptr<NavMeshData> data);
    void RemoveData(const NavMeshData* data);
    /// Called by a NavMeshData being destroyed.
    void DataDestroyed(const NavMeshData* data);
    NavMeshData* DataFor(int agentTypeID) const;
    /// A query object on the agent type's mesh; null when it has none.
    dtNavMeshQuery* Query(int agentTypeID);
    /// How far around a point queries for this agent type look for the mesh (half extents, metres).
    Vector3 QueryExtents(int agentTypeID) const;

    // ---- areas ----
    void FillFilter(int areaMask, dtQueryFilter& filter) const;
    float AreaCost(int area) const { return areaCost_[area]; }
    const std::array<float, NavMesh::kMaxAreas>& areaCosts() const { return areaCost_; }
    void SetAreaCost(int area, float cost);

    // ---- surfaces ----
    void SurfaceEnabled(NavMeshSurface* s);
    void SurfaceDisabled(NavMeshSurface* s);

    // ---- agents ----
    void AgentEnabled(NavMeshAgent* a);
    void AgentDisabled(NavMeshAgent* a);
    /// The agent's crowd record; null when it is in no crowd.
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent* a) const;
    dtCrowdAgent* EditableCrowdAgent(const NavMeshAgent* a);
    /// Asks the crowd for a path to `target`; false when the target is not near the agent's mesh.
    bool RequestTarget(NavMeshAgent* a, Vector3 target);
    /// Drops the crowd's move request (the agent slows to a stop).
    void StopMoving(NavMeshAgent* a);
    /// Takes the agent out of its crowd and puts it back at `position` (keeping its path).
    bool Teleport(NavMeshAgent* a, Vector3 position);
    /// Metres along the agent's corridor to its end.
    float CorridorLength(const NavMeshAgent* a);

private:
    struct TypeState {
        Ref<NavMeshData> data;
        std::unique_ptr<NavMeshData> owned;
        const NavMeshData* dataPtr = nullptr;  ///< identity of `data`, valid while data lives
        dtNavMeshQuery* query = nullptr;
        dtCrowd* crowd = nullptr;
        int capacity = 0;
        std::vector<NavMeshAgent*> slots;  ///< crowd index -> agent
        int joined = 0;
    };
    std::array<TypeState, kNavMeshAgentTypeCount> types_;
    std::vector<NavMeshAgent*> waiting_;     ///< enabled agents in no crowd
    std::vector<NavMeshAgent*> moved_;       ///< agents to put back in a crowd after this step's checks
    uint64_t generation_ = 1;                ///< bumped whenever a mesh comes or goes
    std::vector<NavMeshSurface*> surfaces_;  ///< enabled surfaces waiting to apply
    std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks_{};
    int filterCount_ = 1;  ///< filter 0 is every area
    bool filterOverflowLogged_ = false;
    std::array<float, NavMesh::kMaxAreas> areaCost_{};
    bool syncing_ = false;

    void ResetType(int type);
    bool EnsureCrowd(int type);
    bool Join(NavMeshAgent* a, Vector3 position);
    void Leave(NavMeshAgent* a);
    void Wait(NavMeshAgent* a);
    void Regrow(int type);
    int FilterIndex(int areaMask);
    void ConfigureFilters(dtCrowd* crowd) const;
    void FillParams(const NavMeshAgent* a, float maxSpeed, dtCrowdAgentParams& p);
    void PreStep(NavMeshAgent* a, dtCrowdAgent* ag);
    void PostStep(NavMeshAgent* a, dtCrowdAgent* ag, float dt);
};

}  // namespace engine
