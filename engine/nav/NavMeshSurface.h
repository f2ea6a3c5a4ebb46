#pragma once
// Gives a scene its navigation mesh for one agent type when the scene starts: loads `navMeshData`
// when set (a mesh baked earlier by a tool), otherwise bakes from the scene's colliders by the
// collection rule (see NavMesh.h). The bake happens before the first query or agent step that needs
// it, once every object of the scene has woken, so file order does not matter. Disabling the
// surface takes its mesh out of use.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class NavMeshData;

enum class CollectObjects {
    All,       ///< every loaded scene's colliders
    Children,  ///< only colliders on this object and below
};

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    int agentTypeID = 0;  ///< NavMeshAgentType; default humanoid
    CollectObjects collectObjects = CollectObjects::All;
    int layerMask = -1;            ///< layers baked; default every layer
    int defaultArea = 0;           ///< area of colliders with no modifier; default "Walkable"
    Ref<NavMeshData> navMeshData;  ///< asset to use instead of baking; default none

    /// Bakes now from the current scene contents and puts the result in use; false (logged) on failure.
    bool BuildNavMesh();
    /// The mesh this surface put in use (loaded or baked); null before it has one.
    NavMeshData* activeData() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavModule;
    std::unique_ptr<NavMeshData> baked_;
    bool pending_ = false;  ///< waiting for the scene to finish waking
    void Apply();
};

}  // namespace engine
