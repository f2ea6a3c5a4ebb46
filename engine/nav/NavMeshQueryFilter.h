#pragma once
// Which mesh a query runs on (the agent type's) and which areas it may cross.

namespace engine {

struct NavMeshQueryFilter {
    int agentTypeID = 0;  ///< NavMeshAgentType; default humanoid
    int areaMask = -1;    ///< bit i: area i may be crossed; -1 (NavMesh::AllAreas) every area
};

}  // namespace engine
