/*
 * Turns a rate per second into whole points. Each frame adds its share to pending_, and only
 * complete points move into the store, which holds integers.
 */
#include "game/combat/damage/HealthRegenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "game/combat/damage/HealthSystem.h"

namespace game {

void HealthRegenerator::Awake() {
    if (!healthSystem) healthSystem = GetComponent<HealthSystem>();
}

void HealthRegenerator::Update() {
    HealthSystem* store = healthSystem.get();
    if (!canRegenrateHealth || !store || store->CurrentHp <= 0 || store->CurrentHp >= store->MaxHp) {
        // Drops the fraction too, so a store that is hurt after being full starts its next point
        // from nothing.
        pending_ = 0.0f;
        return;
    }
    pending_ += static_cast<float>(valueToRegenerate) * Time::deltaTime();
    const float whole = std::floor(pending_);
    if (whole < 1.0f) return;
    // Keeps the remainder: 2.3 pending gives 2 points and leaves 0.3.
    pending_ -= whole;
    store->CurrentHp = std::min(store->MaxHp, store->CurrentHp + static_cast<int>(whole));
}

static Registrar reg([] {
    using C = HealthRegenerator;
    Class<C, Behaviour>("HealthRegenerator")
        .Field("canRegenrateHealth", &C::canRegenrateHealth)
        .Field("valueToRegenerate", &C::valueToRegenerate)
        .Field("healthSystem", &C::healthSystem);
});

}  // namespace game
