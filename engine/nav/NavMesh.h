#pragma once
// The navigation meshes of the running engine (one per agent type) and the queries on them.
//
// Where meshes come from:
//   - NavMesh::Bake() bakes every agent type from the loaded scenes' walkable geometry;
//   - a NavMeshSurface in a scene bakes (or loads a mesh baked earlier into assets/resources/) for
//     its agent type when the scene starts;
//   - AddNavMeshData() adds a mesh made by NavMeshBuilder or loaded with Resources::Load.
// One mesh per agent type is in use at a time; adding another replaces it.
//
// What is baked (the collection rule):
//   every enabled, non-trigger Collider without a Rigidbody (moving bodies are not ground) on a layer
//   in the bake's layer mask, with the "Walkable" area; a NavMeshModifier on the collider's object
//   or a parent may leave it out (`ignoreFromBuild`), give it another area (`overrideArea`, e.g.
//   "Road" or "Not Walkable", which blocks without being walked on) and includes it whatever its
//   layer. Surfaces steeper than the agent's slope are never walked on but still block.
//   Where two surfaces meet at one height, the higher area number wins ("Not Walkable" beats all).
//
// Areas: 0 "Walkable", 1 "Not Walkable", 2 "Road"; up to kMaxAreas area numbers in masks and costs.
// Paths, traces and agents snap their points to the mesh within the agent type's reach: 1 m across
// and 2 m up or down for humanoids, 2.4 m across for vehicles; a point farther off fails the query.
// Paths are searched with a slightly weighted estimate: on a city they come out well under 1% longer
// than the shortest, for a third of the search.
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshQueryFilter.h"

namespace engine {

class NavMeshData;

class NavMesh {
public:
    static constexpr int AllAreas = -1;            ///< area mask of every area
    static constexpr int kMaxAreas = 16;           ///< area numbers 0..15
    static constexpr int kWalkableArea = 0;        ///< "Walkable"
    static constexpr int kNotWalkableArea = 1;     ///< "Not Walkable"
    static constexpr int kRoadArea = 2;            ///< "Road"
    static constexpr int kDefaultBakeLayers = -1;  ///< every layer

    // ---- queries (humanoid mesh unless a filter names another agent type) ----
    /// Nearest point on the mesh within `maxDistance` metres of `sourcePosition`; false when none.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);
    /// Shortest path by area cost. True for complete and partial paths; `path.status` says which.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);
    /// Traces along the mesh surface from source toward target; true when an edge stops it first
    /// (`hit` is where), false when the target is reached (`hit.position` is the target on the mesh).
    /// A source off the mesh counts as blocked at the source.
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit,
                        const NavMeshQueryFilter& filter);

    // ---- areas ----
    /// Area number of "Walkable", "Not Walkable" or "Road"; -1 for another name.
    static int GetAreaFromName(std::string_view areaName);
    /// Cost per metre of crossing an area (default 1 for every area); paths prefer cheaper areas.
    static float GetAreaCost(int areaIndex);
    /// Sets the cost (>= 1) of an area for every query and agent.
    static void SetAreaCost(int areaIndex, float cost);

    // ---- meshes ----
    /// Bakes every agent type from the loaded scenes by the collection rule and puts the meshes in
    /// use. False (logged) when no walkable geometry was found.
    static bool Bake(int layerMask = kDefaultBakeLayers);
    /// Puts a mesh in use for its agent type (replacing the one there). The caller keeps ownership
    /// and must remove it (or destroy it) before freeing it.
    static bool AddNavMeshData(NavMeshData* data);
    /// Takes a mesh out of use; agents on it stop and wait for another.
    static void RemoveNavMeshData(NavMeshData* data);
    /// The mesh in use for an agent type; null when none.
    static NavMeshData* GetNavMeshData(int agentTypeID);
    /// The bake settings of an agent type.
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID) {
        return NavMeshBuildSettings::ForAgentType(agentTypeID);
    }
};

}  // namespace engine
