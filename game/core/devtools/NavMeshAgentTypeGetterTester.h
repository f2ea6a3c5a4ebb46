#pragma once
// Developer read-out of a navigation agent's settings: which mesh it walks and which areas it may cross,
// written to the error log (where a developer build shows them).
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class NavMeshAgentTypeGetterTester : public DeveloperOnlyBehaviour {
public:
    Ref<NavMeshAgent> navMesh;  ///< the agent read; found on this object at wake when unset

    /// Writes the agent's type id to the error log (developer mode only).
    void NavMeshAgentID();
    /// Writes the agent's area mask to the error log (developer mode only).
    void NavMeshAreaMaskID();

    void Awake() override;
};

}  // namespace game
