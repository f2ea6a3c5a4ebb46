/*
 * Prepares a car that carries both a player controller and a traffic controller, by running each
 * one's own setup checks. The two references must be filled first, through Reset,
 * FindAllMissingReferences or the registered fields, because MergeKelp_Torvo does no lookup.
 */
#include "game/vehicles/VehicleCreatorSupporter.h"

#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"

namespace game {

// Overwrites both references, even with null when a component is absent, whereas
// FindAllMissingReferences keeps those already set.
void VehicleCreatorSupporter::Reset() {
    torvo_carController = GetComponent<Torvo_CarController>();
    kelp_carController = GetComponent<Kelp_CarController>();
}

void VehicleCreatorSupporter::FindAllMissingReferences() {
    if (!torvo_carController) torvo_carController = GetComponent<Torvo_CarController>();
    if (!kelp_carController) kelp_carController = GetComponent<Kelp_CarController>();
}

// The halves are independent: a car with just one of the controllers gets that half's setup and
// the other is skipped.
void VehicleCreatorSupporter::MergeKelp_Torvo() {
    if (Torvo_CarController* torvo = torvo_carController.get()) {
        torvo->CheckForPlayer_PartsContainer();
        // A missing axle set or an empty axle slot is passed over, so a partly built car can still
        // be processed.
        if (Torvo_Axles* axles = torvo->axles.get())
            for (const Ref<Torvo_Axle>& axle : axles->axles)
                if (axle) axle->CheckToGeneratePivots();
    }
    if (Kelp_CarController* kelp = kelp_carController.get()) {
        kelp->CheckForAI_PartsContainer();
        kelp->CheckForMissingNavigationComponentsAndSound();
        kelp->ValidateAllWheelColliders();
    }
}

static Registrar reg([] {
    using C = VehicleCreatorSupporter;
    Class<C, Behaviour>("VehicleCreatorSupporter")
        .Field("torvo_carController", &C::torvo_carController)
        .Field("kelp_carController", &C::kelp_carController)
        .Method("Reset", &C::Reset)
        .Method("FindAllMissingReferences", &C::FindAllMissingReferences)
        .Method("MergeKelp_Torvo", &C::MergeKelp_Torvo);
});

}  // namespace game
