/*
 * Tells listeners when a dashboard is enabled or disabled, passing the dashboard itself, and
 * registers its two object references as named fields.
 */
#include "engine/packages/vehicle_physics/Torvo_UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

Event<Torvo_UIManager*>& Torvo_UIManager::OnDashboardCreated() {
    // Built on the first call, so listeners can subscribe during static initialization whatever
    // the order of the files.
    static Event<Torvo_UIManager*> e;
    return e;
}

Event<Torvo_UIManager*>& Torvo_UIManager::OnDashboardDestroyed() {
    static Event<Torvo_UIManager*> e;
    return e;
}

void Torvo_UIManager::OnEnable() { OnDashboardCreated().Invoke(this); }
void Torvo_UIManager::OnDisable() { OnDashboardDestroyed().Invoke(this); }

static Registrar reg([] {
    using U = Torvo_UIManager;
    Class<U, Behaviour>("Torvo_UIManager")
        .Field("dashboard", &U::dashboard)
        .Field("mobileControllers", &U::mobileControllers);
});

}  // namespace engine
