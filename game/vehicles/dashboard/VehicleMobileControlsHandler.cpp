/*
 * Stores the touch steering mode in the vehicle package's settings and then has the HUD refresh
 * itself. The HUD call carries no mode, so both methods write the setting first. A missing HUD or
 * ad controller is skipped, but the settings instance is used without a test and must exist.
 */
#include "game/vehicles/dashboard/VehicleMobileControlsHandler.h"

#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

using MobileController = engine::Torvo_Settings::MobileController;
// The range check and the wrap both rely on the modes being numbered from 0 without gaps.
constexpr int kModes = 4;

void UpdateHud() {
    if (UIController* ui = UIController::Instance()) ui->UpdateMobileControlsUI();
}

}  // namespace

void VehicleMobileControlsHandler::SelectControlsType(int type) {
    if (!Check(type >= 0 && type < kModes, this, "steering mode {} is not one of 0..3", type)) return;
    engine::Torvo_Settings::Instance()->mobileController = static_cast<MobileController>(type);
    UpdateHud();
}

void VehicleMobileControlsHandler::SelectControlsTypeIncremental() {
    engine::Torvo_Settings* settings = engine::Torvo_Settings::Instance();
    // From mode 3 this gives (3 + 1) % 4 = 0.
    const int next = (static_cast<int>(settings->mobileController) + 1) % kModes;
    settings->mobileController = static_cast<MobileController>(next);
    UpdateHud();
    if (ShowAdsController* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
}

static Registrar reg([] {
    using H = VehicleMobileControlsHandler;
    Class<H, Behaviour>("VehicleMobileControlsHandler")
        .Method("SelectControlsType", &H::SelectControlsType)
        .Method("SelectControlsTypeIncremental", &H::SelectControlsTypeIncremental);
});

}  // namespace game
