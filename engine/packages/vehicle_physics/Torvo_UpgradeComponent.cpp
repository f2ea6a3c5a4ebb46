/*
 * Looks up the car controller and customizer from this object upward on every call and caches
 * neither, so a manager moved under another car works with that car at once.
 */
#include "engine/packages/vehicle_physics/Torvo_UpgradeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"

namespace engine {

Torvo_CarController* Torvo_UpgradeComponent::CarController() const {
    return GetComponentInParent<Torvo_CarController>(true);
}

Torvo_Customizer* Torvo_UpgradeComponent::Customizer() const {
    return GetComponentInParent<Torvo_Customizer>(true);
}

void Torvo_UpgradeComponent::Refresh(Torvo_UpgradeComponent* component) {
    // The loadout written is that of this object's customizer, even if `component` sits under
    // another one.
    Torvo_Customizer* c = Customizer();
    if (c && component) component->WriteTo(c->loadout);
}

void Torvo_UpgradeComponent::Save() {
    if (Torvo_Customizer* c = Customizer()) c->Save();
}

static Registrar reg([] { Class<Torvo_UpgradeComponent, Behaviour>("Torvo_UpgradeComponent"); });

}  // namespace engine
