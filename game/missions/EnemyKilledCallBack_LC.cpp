/*
 * Turns the death of one enemy into a kill for the running level. Awake finds the health system,
 * OnEnable subscribes to its death event and OnDisable unsubscribes, so a death is counted only
 * while this component is enabled. CallBackFunction then passes the kill on to the
 * LevelController, if there is one.
 */
#include "game/missions/EnemyKilledCallBack_LC.h"

#include "engine/core/Reflect.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/missions/LevelController.h"

namespace game {

void EnemyKilledCallBack_LC::Awake() {
    if (!healthSystem) healthSystem = GetComponentInParent<HealthSystem>();
    if (!healthSystem) Log::Warning(this, "EnemyKilledCallBack_LC: no health system to report the death of");
}

void EnemyKilledCallBack_LC::OnEnable() {
    HealthSystem* health = healthSystem.get();
    // listener_ also tells whether a subscription exists: 0 means none. A second subscription
    // would count one death twice.
    if (!health || listener_) return;
    Ref<EnemyKilledCallBack_LC> self = this;
    listener_ = health->onDeath.AddListener(this, [self](bool byPlayer) {
        if (self) self->CallBackFunction(byPlayer);
    });
}

void EnemyKilledCallBack_LC::OnDisable() {
    if (HealthSystem* health = healthSystem.get(); health && listener_)
        health->onDeath.RemoveListener(listener_);
    listener_ = 0;
}

void EnemyKilledCallBack_LC::CallBackFunction(bool /*isDeathByPlayer*/) {
    if (auto* level = LevelController::Instance()) level->EnemyKilled();
}

static Registrar reg([] {
    using C = EnemyKilledCallBack_LC;
    Class<C, Behaviour>("EnemyKilledCallBack_LC")
        .Field("healthSystem", &C::healthSystem)
        .Method("CallBackFunction", &C::CallBackFunction);
});

}  // namespace game
