/*
 * Gives the player a nearby traffic car on a key release, in developer mode only. Update polls the
 * key and calls SwitchToClosestTrafficCar, which scans the car controllers in the scene, keeps the
 * nearest one that passes the tests and passes it to the first handover route its object supports.
 * The method is also registered by name, so a call through reflection does not pass the
 * DeveloperMode check in Update.
 */
#include "game/vehicles/ChangeVehicleRuntimeInputController.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/VehicleAdvanceController.h"
#include "game/vehicles/VehicleHandover.h"

namespace game {

void ChangeVehicleRuntimeInputController::Update() {
    if (!DeveloperMode()) return;
    Application::SetTargetFrameRate(60);
    if (Input::GetKeyUp(KeyCode::C)) SwitchToClosestTrafficCar();
}

void ChangeVehicleRuntimeInputController::SwitchToClosestTrafficCar() {
    // Both results live in fields, so the last search is cleared first; an old minimum would shut
    // out cars farther than it.
    closestVehicle.reset();
    minDistance = Mathf::Infinity;
    Camera* eye = Camera::main();
    const Vector3 from = eye ? eye->transform()->position() : transform()->position();
    for (Torvo_CarController* car : FindObjectsOfType<Torvo_CarController>()) {
        if (car->isActiveAndEnabled()) continue;  // already under the player's control
        const float distance = Vector3::Distance(from, car->transform()->position());
        // Exactly 50 m still qualifies. On equal distances the car met first stays, since the
        // later one is not nearer.
        if (distance > kSearchRadius || distance >= minDistance) continue;
        auto* body = car->GetComponentInChildren<MeshRenderer>(false);
        if (!body || !body->isVisible()) continue;
        closestVehicle = car;
        minDistance = distance;
    }
    Torvo_CarController* chosen = closestVehicle.get();
    if (!chosen) return;
    // The AI controller is tried first, then the plain one; a car with neither goes through the
    // static handover with its hub.
    if (auto* aiController = chosen->GetComponent<AIVehicleAdvanceController>())
        aiController->SetThisVehicleAsPlayerVehicle();
    else if (auto* controller = chosen->GetComponent<VehicleAdvanceController>())
        controller->SetThisVehicleAsPlayerVehicle();
    else
        VehicleHandover::SetThisVehicleAsPlayerVehicle(chosen->GetComponent<VehicleScriptsContainer>());
}

static Registrar reg([] {
    using C = ChangeVehicleRuntimeInputController;
    Class<C, DeveloperOnlyBehaviour>("ChangeVehicleRuntimeInputController")
        .Field("cameraDistance", &C::cameraDistance)
        .Method("SwitchToClosestTrafficCar", &C::SwitchToClosestTrafficCar);
});

}  // namespace game
