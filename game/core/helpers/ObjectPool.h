#pragma once
// Pre-made copies of effect templates (bursts, marks, shells, wrecks), handed out by pool index: Spawn
// places a free copy and activates it; a copy goes back to its pool by being deactivated (for example
// by a TimeToLive on the template). One per scene.
//   if (auto* pool = ObjectPool::Instance()) pool->Spawn(28, position, Quaternion::identity());
#include "game/core/helpers/Singleton.h"

namespace game {

/// One pool: copies of one template.
struct PooledObject {
    Ref<GameObject> prefab;  ///< the template copied
    int amount = 5;          ///< copies made at wake; default 5
};

class ObjectPool : public Singleton<ObjectPool> {
public:
    std::vector<PooledObject> pools;  ///< by pool index (editor)

    /// Places the first inactive copy of pool `poolIndex` at `position` / `rotation` and activates it.
    /// With every copy in use the longest-used one is taken over, unless `safetyCheck` asks to leave busy
    /// copies alone (then null). An index outside the pools or a pool without copies logs and gives null.
    GameObject* Spawn(int poolIndex, Vector3 position, Quaternion rotation, bool safetyCheck = false);
    /// The copies of pool `poolIndex` (empty outside the pools).
    const std::vector<Ref<GameObject>>& Copies(int poolIndex) const;

    void Awake() override;

private:
    struct Copies_ {
        std::vector<Ref<GameObject>> objects;
        size_t next = 0;  ///< the copy taken over when all are busy
    };
    std::vector<Copies_> copies_;
};

}  // namespace game
