/*
 * Supplies the presets: the struct's default values are the humanoid's, and only the vehicle
 * overwrites them.
 */
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

NavMeshBuildSettings NavMeshBuildSettings::ForAgentType(int agentTypeID) {
    NavMeshBuildSettings s;
    if (agentTypeID == kVehicleAgentType) {
        s.agentTypeID = kVehicleAgentType;
        s.agentRadius = 1.2f;
        s.agentHeight = 2.0f;
        s.agentClimb = 0.3f;
        s.agentSlope = 30.0f;
        s.voxelSize = 0.4f;
        s.voxelHeight = 0.1f;
        s.minRegionArea = 8.0f;
    }
    // An unknown id such as 7 comes back with agentTypeID 0, so the caller's id is not preserved.
    return s;
}

const char* NavMeshBuildSettings::AgentTypeName(int agentTypeID) {
    switch (agentTypeID) {
        case kHumanoidAgentType:
            return "Humanoid";
        case kVehicleAgentType:
            return "Vehicle";
        default:
            return "";
    }
}

}  // namespace engine
