/*
 * Starts the linked wave system's wave when a collider tagged "Player" enters, then destroys its
 * own object.
 */
#include "game/ai/enemies/AreaColliderTrigger.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/ai/enemies/EnemyWaveSystem.h"

namespace game {

void AreaColliderTrigger::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (EnemyWaveSystem) EnemyWaveSystem->StartWave();
    // Runs even when no wave system is linked, so the area goes away either way.
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<AreaColliderTrigger, Behaviour>("AreaColliderTrigger")
        .Field("EnemyWaveSystem", &AreaColliderTrigger::EnemyWaveSystem);
});

}  // namespace game
