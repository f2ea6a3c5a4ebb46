/*
 * Turns the player's distance from a centre object into a zone, which drives the warning panel and
 * a single kill. Update settles the panel from the last frame's zone, then measures, then handles
 * Dead. While the hub and the centre object exist, a Dead zone is not measured again.
 */
#include "game/player/PlayerZoneController.h"

#include <exception>

#include "engine/core/Reflect.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

namespace {
GameObject* WarningPanel() {
    auto* ui = UIObjectsContainer::Instance();
    return ui ? ui->gettingOutOfZonePanel.get() : nullptr;
}
}  // namespace

void PlayerZoneController::Update() {
    // The panel follows the zone of the previous frame.
    GameObject* panel = WarningPanel();
    // currentZone still holds the last frame's result, so the panel closes one frame after the
    // player is back in range. Warning and Dead leave it open.
    if (panel && panel->activeSelf() &&
        (currentZone == AreaZoneType::Safe ||
         (currentZone == AreaZoneType::None && UIObjectsContainer::Instance())))
        panel->SetActive(false);

    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !targetObjectToGetDistanceFrom) {
        // None lets the next frame hide the panel. It replaces Dead as well, but isDeadEventCalled
        // stays set, so no second kill follows.
        currentZone = AreaZoneType::None;
        return;
    }
    if (currentZone != AreaZoneType::Dead) {
        distanceFromTarget = Vector3::Distance(hub->transform()->position(),
                                               targetObjectToGetDistanceFrom->transform()->position());
        if (distanceFromTarget < warningDistance) {
            currentZone = AreaZoneType::Safe;
        } else {
            if (panel && !panel->activeSelf()) panel->SetActive(true);
            // With the defaults, 699 is Safe, 700 up to and including 900 is Warning, and anything
            // above 900 is Dead.
            currentZone = distanceFromTarget > deadZoneDistance ? AreaZoneType::Dead : AreaZoneType::Warning;
        }
    }
    // The zone stays Dead in later frames, so the flag is what limits this to one run.
    if (currentZone == AreaZoneType::Dead && !isDeadEventCalled) {
        if (hub->healthSystem) hub->healthSystem->SubstractHealth(999999, false);
        if (auto* cameras = CM_CameraController::Instance()) {
            cameras->SetFollowTransform(nullptr, false);
            cameras->UpdateCameraSettings();
        }
        isDeadEventCalled = true;
    }
}

void PlayerZoneController::OnDisable() {
    try {
        // Update no longer runs once this is disabled, so an open panel would otherwise stay on
        // screen.
        if (GameObject* panel = WarningPanel()) panel->SetActive(false);
    } catch (const std::exception& e) {
        Log::Error(this, "{}", e.what());
    }
}

static Registrar reg([] {
    using C = PlayerZoneController;
    Class<C, Behaviour>("PlayerZoneController")
        .Field("targetObjectToGetDistanceFrom", &C::targetObjectToGetDistanceFrom)
        .Field("warningDistance", &C::warningDistance)
        .Field("deadZoneDistance", &C::deadZoneDistance)
        .Field("distanceFromTarget", &C::distanceFromTarget)
        .Field("currentZone", &C::currentZone)
        .Field("isDeadEventCalled", &C::isDeadEventCalled);
});

}  // namespace game
