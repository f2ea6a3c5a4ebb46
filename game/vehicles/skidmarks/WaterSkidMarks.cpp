/*
 * Runs once per frame while the player is in a vehicle: it makes sure that vehicle's wheels can
 * leave marks, then rebuilds the wake mesh if sections were added. The wheels themselves add those
 * sections later, through the WheelSkidmarks components fitted here. An empty `wheelCollider` list
 * is the signal to fit, and a frame on foot empties it again.
 */
#include "game/vehicles/skidmarks/WaterSkidMarks.h"

#include "engine/core/Reflect.h"
#include "engine/physics/WheelCollider.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/ai/vehicles/VehicleControl.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/vehicles/skidmarks/WheelSkidmarks.h"

namespace game {

void WaterSkidMarks::LateUpdate() {
    GameObjectsContainer* container = GameObjectsContainer::Instance();
    if (!container || !PlayerCharacterScriptsContainer::Instance()) return;
    CurrentPlayerStruct* player = container->CurrentPlayer();
    if (player->IsOnFoot()) {
        wheelCollider.clear();  // the next vehicle's wheels are fetched afresh
        return;
    }
    // While driving, the player's transform is taken to be the vehicle's own. A vehicle that
    // yields no wheels leaves the list empty, so the search repeats on the next frame.
    if (wheelCollider.empty() && player->PlayerTransform())
        FitPlayerVehicleWheels(*player->PlayerTransform()->gameObject());
    skidmake = true;
    RebuildIfUpdated();
}

void WaterSkidMarks::FitPlayerVehicleWheels(GameObject& vehicle) {
    std::vector<engine::WheelCollider*> wheels;
    if (auto* tank = vehicle.GetComponent<VehicleControl>()) {
        wheels = tank->GetWheelColliders();
    } else if (auto* bike = vehicle.GetComponent<BikeControl>()) {
        const auto slots = bike->GetWheelColliders();
        wheels.assign(slots.begin(), slots.end());
    }
    for (engine::WheelCollider* wheel : wheels) {
        if (!wheel) continue;  // a two-wheeler's last two slots are empty
        wheelCollider.emplace_back(wheel);
        // Entering the same vehicle again finds the component already there; a second one would
        // lay a double trail.
        if (!wheel->GetComponent<WheelSkidmarks>()) wheel->gameObject()->AddComponent<WheelSkidmarks>();
    }
}

static Registrar reg([] { Class<WaterSkidMarks, SkidmarkMesh>("WaterSkidMarks"); });

}  // namespace game
