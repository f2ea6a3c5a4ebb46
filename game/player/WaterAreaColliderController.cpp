#include "game/player/WaterAreaColliderController.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/flow/GameController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerSwimmingController.h"

namespace game {

namespace {

// A vehicle the player drives that does not belong in water (a jet ski does: it rides on it).
bool DrivenByPlayer(GameObject* vehicle) {
    auto* controller = vehicle->GetComponent<AIVehicleAdvanceController>();
    return controller && controller->vehicleStatus == VehicleStatus::Player && !controller->isVehicleIsJetSki;
}

PlayerSwimmingController* Swimmer() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->playerSwimmingController.get() : nullptr;
}

void SetGoingIntoWater(bool value) {
    if (auto* state = GameStateController::Instance()) state->isGoingIntoWater = value;
}

}  // namespace

void WaterAreaColliderController::RequestSwimmingMode(bool enable) {
    if (auto* game = GameController::Instance()) {
        if (enable)
            game->EnableSwimmingMode();
        else
            game->DisableSwimmingMode();
        return;
    }
    // A scene without a game controller (tests, tools): the same steps.
    SetGoingIntoWater(enable);
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    if (!Check(advance != nullptr, nullptr, "PlayerAdvanceController Transform is Null")) return;
    if (enable)
        advance->EnableSwimmingMode();
    else
        advance->DisableSwimmingMode();
}

bool WaterAreaColliderController::Holds(const Rigidbody* body) const {
    return std::any_of(playerColliders_.begin(), playerColliders_.end(),
                       [&](const Ref<Collider>& c) { return c && c->attachedRigidbody() == body; });
}

void WaterAreaColliderController::OnTriggerEnter(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    GameObject* owner = body->gameObject();
    if (owner->CompareTag("Player")) {
        std::erase_if(playerColliders_, [&](const Ref<Collider>& c) { return !c || c.get() == other; });
        playerColliders_.emplace_back(other);
        RequestSwimmingMode(true);
        if (PlayerSwimmingController* swimmer = Swimmer()) swimmer->waterCollider = GetComponent<Collider>();
        onTriggerEnterEvent.Invoke();
    } else if (owner->CompareTag("Vehicle") && DrivenByPlayer(owner)) {
        // The player is thrown out into the water; a helicopter has no controller of its own yet.
        SetGoingIntoWater(true);
        if (auto* inputs = InputsHandler::Instance()) inputs->GetOutVehicle();
        onTriggerEnterEvent.Invoke();
    }
}

void WaterAreaColliderController::OnTriggerExit(Collider* other) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    GameObject* owner = body->gameObject();
    if (owner->CompareTag("Player")) {
        std::erase_if(playerColliders_, [&](const Ref<Collider>& c) { return !c || c.get() == other; });
        // Overlapping areas: the player swims on while any of them (this one too) still holds the body.
        WaterAreaColliderController* still = Holds(body) ? this : nullptr;
        for (WaterAreaColliderController* area : FindObjectsOfType<WaterAreaColliderController>())
            if (!still && area != this && area->isActiveAndEnabled() && area->Holds(body)) still = area;
        auto* objects = GameObjectsContainer::Instance();
        const bool boarding = objects && objects->CurrentPlayer()->State() == CurrentPlayerStateEnum::Driving;
        if (still) {
            if (PlayerSwimmingController* swimmer = Swimmer())
                swimmer->waterCollider = still->GetComponent<Collider>();
        } else if (boarding) {
            // Climbing onto a jet ski switches the body's collider off: the player leaves the water on
            // the vehicle, not onto the ground.
            SetGoingIntoWater(false);
        } else {
            RequestSwimmingMode(false);
        }
        onTriggerExitEvent.Invoke();
    } else if (owner->CompareTag("Vehicle") && DrivenByPlayer(owner)) {
        SetGoingIntoWater(false);
        onTriggerExitEvent.Invoke();
    }
}

static Registrar reg([] {
    using C = WaterAreaColliderController;
    Class<C, Behaviour>("WaterAreaColliderController")
        .Field("onTriggerEnterEvent", &C::onTriggerEnterEvent)
        .Field("onTriggerExitEvent", &C::onTriggerExitEvent);
});

}  // namespace game
