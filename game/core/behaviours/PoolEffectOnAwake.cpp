/*
 * Asks the shared pool for one effect when the object starts. Without a pool it logs a warning and
 * returns, since the pointer is used right after.
 */
#include "game/core/behaviours/PoolEffectOnAwake.h"

#include "engine/core/Reflect.h"
#include "game/core/helpers/ObjectPool.h"

namespace game {

void PoolEffectOnAwake::Start() {
    ObjectPool* pool = ObjectPool::Instance();
    if (!Check(LogLevel::Warning, pool != nullptr, this,
               "PoolEffectOnAwake: no ObjectPool in the scene for effect {}", effectNo))
        return;
    pool->Spawn(effectNo, transform()->position(), Quaternion::identity());
}

static Registrar reg([] {
    Class<PoolEffectOnAwake, Behaviour>("PoolEffectOnAwake").Field("effectNo", &PoolEffectOnAwake::effectNo);
});

}  // namespace game
