/*
 * Builds every copy up front and afterwards only reuses them. Awake fills one list of inactive
 * copies per entry of pools, under the same index, and Spawn picks from that list. Whether a copy
 * is free is read from its own active switch, so nothing has to report its return. The lists never
 * grow after Awake; they shrink when a copy is destroyed.
 */
#include "game/core/helpers/ObjectPool.h"

#include "engine/core/Reflect.h"

namespace game {

void ObjectPool::Awake() {
    Singleton<ObjectPool>::Awake();
    if (!IsRegisteredInstance()) return;
    // Sized before the loop, so a pool without a prefab still has its (empty) entry and the later
    // indices stay in step.
    copies_.assign(pools.size(), {});
    for (size_t i = 0; i < pools.size(); ++i) {
        GameObject* prefab = pools[i].prefab.get();
        if (!prefab) {
            Log::Warning(this, "ObjectPool: pools[{}] has no prefab; spawning from it gives nothing", i);
            continue;
        }
        for (int n = 0; n < pools[i].amount; ++n) {
            GameObject* copy = Object::Instantiate(prefab, transform());
            copy->SetActive(false);
            copies_[i].objects.emplace_back(copy);
        }
    }
}

const std::vector<Ref<GameObject>>& ObjectPool::Copies(int poolIndex) const {
    static const std::vector<Ref<GameObject>> none;
    if (poolIndex < 0 || poolIndex >= static_cast<int>(copies_.size())) return none;
    return copies_[static_cast<size_t>(poolIndex)].objects;
}

GameObject* ObjectPool::Spawn(int poolIndex, Vector3 position, Quaternion rotation, bool safetyCheck) {
    if (!Check(poolIndex >= 0 && poolIndex < static_cast<int>(copies_.size()), this,
               "ObjectPool: no pool {} (the pool has {})", poolIndex, copies_.size()))
        return nullptr;
    Copies_& pool = copies_[static_cast<size_t>(poolIndex)];
    // Must come before the scan, which dereferences each entry without a null test.
    std::erase_if(pool.objects, [](const Ref<GameObject>& r) { return !r; });  // destroyed elsewhere
    if (!Check(LogLevel::Warning, !pool.objects.empty(), this, "ObjectPool: pool {} has no copies left",
               poolIndex))
        return nullptr;
    GameObject* chosen = nullptr;
    for (const Ref<GameObject>& r : pool.objects)
        if (!r->activeSelf()) {
            chosen = r.get();
            break;
        }
    if (!chosen) {
        if (safetyCheck) return nullptr;
        // With 3 busy copies and next at 2, copy 2 is taken and next wraps to 0. The first modulo
        // keeps an old next in range after the list has shrunk.
        chosen = pool.objects[pool.next % pool.objects.size()].get();
        pool.next = (pool.next + 1) % pool.objects.size();
        chosen->SetActive(false);  // restarts its effects and lifetime when activated again
    }
    // Moved while still inactive, so whatever starts on activation starts at the new place.
    chosen->transform()->SetPositionAndRotation(position, rotation);
    chosen->SetActive(true);
    return chosen;
}

static Registrar reg([] {
    Struct<PooledObject>("PooledObject")
        .Field("prefab", &PooledObject::prefab)
        .Field("amount", &PooledObject::amount);
    Class<ObjectPool, SingletonBase>("ObjectPool").Field("pools", &ObjectPool::pools);
});

}  // namespace game
