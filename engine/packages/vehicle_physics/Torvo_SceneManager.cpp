/*
 * Keeps one manager per scene and, through it, the player's car. Lookups go through a cached
 * reference that is refilled by a scene search when empty; only the creating accessor adds a
 * manager. Registering a car sets its control and engine flags, and deregistering clears its
 * inputs.
 */
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"

namespace engine {

namespace {
Ref<Torvo_SceneManager> current;
}

Torvo_SceneManager* Torvo_SceneManager::Existing() {
    if (!current) {
        auto all = FindObjectsOfType<Torvo_SceneManager>(true);
        if (!all.empty()) current = all.front();
    }
    return current.get();
}

Torvo_SceneManager* Torvo_SceneManager::Instance() {
    if (Torvo_SceneManager* m = Existing()) return m;
    current = (new GameObject("Torvo_SceneManager"))->AddComponent<Torvo_SceneManager>();
    return current.get();
}

bool Torvo_SceneManager::IsPlayerVehicle(const Torvo_CarController* car) {
    // Uses Existing so that a mere question creates no manager. The null test matters because a
    // null car would otherwise match an empty player slot.
    Torvo_SceneManager* m = car ? Existing() : nullptr;
    return m && m->activePlayerVehicle.get() == car;
}

void Torvo_SceneManager::Awake() {
    // The search may pick either of two managers, so whichever is not the cached one switches
    // itself off.
    if (Existing() != this) {
        Log::Warning("{}: a second Torvo_SceneManager; the first one stays in charge", gameObject()->name);
        SetEnabled(false);
    }
}

void Torvo_SceneManager::RegisterPlayer(Torvo_CarController* controller, bool controllable,
                                        bool engineRunning) {
    // The previous car is only forgotten: its inputs and flags stay as they were unless
    // DeRegisterPlayer runs first.
    activePlayerVehicle = controller;
    if (!controller) return;
    controller->canControl = controllable;
    controller->engineRunning = engineRunning;
}

void Torvo_SceneManager::DeRegisterPlayer() {
    if (Torvo_CarController* car = activePlayerVehicle.get()) {
        // Without this the car would keep the last pedal and steering values the player held.
        car->throttleInput = car->brakeInput = car->steerInput = car->nosInput = 0.0f;
        car->handbrakeInput = 0.0f;
    }
    activePlayerVehicle = {};
}

static Registrar reg([] {
    using M = Torvo_SceneManager;
    Class<M, Behaviour>("Torvo_SceneManager")
        .Field("activePlayerVehicle", &M::activePlayerVehicle)
        .Field("hideUIWithoutPlayerVehicle", &M::hideUIWithoutPlayerVehicle);
});

}  // namespace engine
