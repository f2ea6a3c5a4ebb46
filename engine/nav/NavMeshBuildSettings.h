#pragma once
// What a navigation mesh is baked for: the size and reach of one agent type, and the voxel grid the
// walkable surface is sampled on. The engine knows two agent types; their settings are fixed presets.

namespace engine {

/// Agent types (NavMeshAgent::agentTypeID, NavMeshSurface::agentTypeID, NavMeshQueryFilter::agentTypeID).
enum NavMeshAgentType : int {
    kHumanoidAgentType = 0,  ///< "Humanoid": pedestrians and the player on foot
    kVehicleAgentType = 1,   ///< "Vehicle": cars; usually restricted to the "Road" area
    kNavMeshAgentTypeCount = 2,
};

struct NavMeshBuildSettings {
    int agentTypeID = kHumanoidAgentType;
    float agentRadius = 0.4f;             ///< metres; walls stay this far from the agent's centre
    float agentHeight = 1.8f;             ///< metres; lowest ceiling the agent fits under
    float agentClimb = 0.4f;              ///< metres; highest step the agent walks up
    float agentSlope = 45.0f;             ///< degrees; steepest walkable slope
    float voxelSize = 0.2f;               ///< metres per cell across (finer: more exact, slower to bake)
    float voxelHeight = 0.1f;             ///< metres per cell upward
    int tileSize = 256;                   ///< cells per tile side; tiles bake in parallel
    float minRegionArea = 2.0f;           ///< m²; walkable islands smaller than this are dropped
    float maxEdgeLength = 40.0f;          ///< metres; longer polygon edges are split
    float maxSimplificationError = 1.3f;  ///< cells; how far outlines may stray from the voxels

    /// Preset of an agent type ("Humanoid": radius 0.4, height 1.8, climb 0.4, slope 45, 0.2 m cells;
    /// "Vehicle": radius 1.2, height 2, climb 0.3, slope 30, 0.4 m cells). Unknown ids give the humanoid's.
    static NavMeshBuildSettings ForAgentType(int agentTypeID);
    /// "Humanoid", "Vehicle"; "" for an unknown id.
    static const char* AgentTypeName(int agentTypeID);
};

}  // namespace engine
