#pragma once
// Authoring step of a city car: fits a car that carries both driving controllers (the player's
// Torvo_CarController and the traffic Kelp_CarController) with what each needs: the two parts
// containers, wheel pivots, the traffic controller's navigation parts and sounds, and its wheel list.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Kelp_CarController;
class Torvo_CarController;
}  // namespace engine

namespace game {

class VehicleCreatorSupporter : public Behaviour {
public:
    Ref<engine::Torvo_CarController> torvo_carController;
    Ref<engine::Kelp_CarController> kelp_carController;

    /// Both controllers = those on the same object.
    void Reset();
    /// Only the empty references are filled that way.
    void FindAllMissingReferences();
    /// Runs the fitting steps of both controllers.
    void MergeKelp_Torvo();
};

}  // namespace game
