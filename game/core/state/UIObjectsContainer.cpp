/*
 * Registers the HUD reference hub with the reflection layer, one name and member pointer per
 * field, and defines no functions of the class. The header only forward-declares the widget types
 * behind the references; the includes here supply the full definitions before the registration
 * mentions the members. No widget is created, looked up or checked in this code, so whether a
 * reference is filled is decided outside it.
 */
#include "game/core/state/UIObjectsContainer.h"

#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_MobileInputs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/player/EmotUIHandler.h"
#include "game/ui/TopDownNotification.h"

namespace game {

// The Registrar is a file-scope static, so it is constructed during static initialisation and
// nothing here calls it by hand. Being static, reg has internal linkage, which is why the other
// containers can each define a reg in the same namespace without a clash at link time. The lambda
// it receives touches no UIObjectsContainer object: it deals in member pointers, which need no
// instance.
static Registrar reg([] {
    using C = UIObjectsContainer;
    // SingletonBase is named as the base because the class derives from the Singleton template;
    // the other containers name Behaviour. In each entry the compiler checks the member pointer
    // but not the string, so a misspelt string still builds. Renaming a member such as
    // openInvectoryRestrictionButton therefore takes two separate edits. Entries bind by member,
    // not by position: torvMmobileInputs comes first here but is declared after
    // propertiesListPanel. A new reference needs a declaration in the header and an entry here,
    // plus an include if its type is only forward-declared.
    Class<C, SingletonBase>("UIObjectsContainer")
        .Field("torvMmobileInputs", &C::torvMmobileInputs)
        .Field("touchControlsCanvas", &C::touchControlsCanvas)
        .Field("vehicleControls", &C::vehicleControls)
        .Field("tpsControlsPanel", &C::tpsControlsPanel)
        .Field("wallClimbingControlsPanel", &C::wallClimbingControlsPanel)
        .Field("shootingControlsPanel", &C::shootingControlsPanel)
        .Field("flyingControlsPanel", &C::flyingControlsPanel)
        .Field("swimmingControlsPanel", &C::swimmingControlsPanel)
        .Field("helicopterFlyingControlsPanel", &C::helicopterFlyingControlsPanel)
        .Field("horseRiddingControlsPanel", &C::horseRiddingControlsPanel)
        .Field("mobilePhoneInterface", &C::mobilePhoneInterface)
        .Field("skipCutScenePanel", &C::skipCutScenePanel)
        .Field("playerDeathWastedPanel", &C::playerDeathWastedPanel)
        .Field("pausePanel", &C::pausePanel)
        .Field("radioUIControlPanel", &C::radioUIControlPanel)
        .Field("turnOnInternetConnectionPanel", &C::turnOnInternetConnectionPanel)
        .Field("characterSelectionUIPanel", &C::characterSelectionUIPanel)
        .Field("gettingOutOfZonePanel", &C::gettingOutOfZonePanel)
        .Field("vehicleSpawnListPanel", &C::vehicleSpawnListPanel)
        .Field("propertiesListPanel", &C::propertiesListPanel)
        .Field("bigMapPanel", &C::bigMapPanel)
        .Field("mapZoomSlider", &C::mapZoomSlider)
        .Field("releaseFingerToAddPointGameObject", &C::releaseFingerToAddPointGameObject)
        .Field("getInVehicleButton", &C::getInVehicleButton)
        .Field("getOutVehicleButton", &C::getOutVehicleButton)
        .Field("joystick", &C::joystick)
        .Field("takeOutPhoneVehicleControlButton", &C::takeOutPhoneVehicleControlButton)
        .Field("takeOutPhoneButton", &C::takeOutPhoneButton)
        .Field("turnAirPlaneModeOffText", &C::turnAirPlaneModeOffText)
        .Field("missionPassedTextWithReward", &C::missionPassedTextWithReward)
        .Field("callOffLevelButton", &C::callOffLevelButton)
        .Field("torvoSpecificButtons", &C::torvoSpecificButtons)
        .Field("levelToStartPanel", &C::levelToStartPanel)
        .Field("stuntLevelToStartPanel", &C::stuntLevelToStartPanel)
        .Field("racingLevelToStartPanel", &C::racingLevelToStartPanel)
        .Field("levelDescription", &C::levelDescription)
        .Field("levelReward", &C::levelReward)
        .Field("throwWebButtons", &C::throwWebButtons)
        .Field("aimImage", &C::aimImage)
        .Field("ammoText", &C::ammoText)
        .Field("ammoFillerBar", &C::ammoFillerBar)
        .Field("healthKitText", &C::healthKitText)
        .Field("grenadeText", &C::grenadeText)
        .Field("policeStarsFillerImage", &C::policeStarsFillerImage)
        .Field("punchSprite", &C::punchSprite)
        .Field("pickUpButton", &C::pickUpButton)
        .Field("healthRefillButton", &C::healthRefillButton)
        .Field("urinateButton", &C::urinateButton)
        .Field("throwCashButton", &C::throwCashButton)
        .Field("shoutButton", &C::shoutButton)
        .Field("urinateFillerBar", &C::urinateFillerBar)
        .Field("urinValueText", &C::urinValueText)
        .Field("urinateWarning", &C::urinateWarning)
        .Field("mobileControlsImagesToSet", &C::mobileControlsImagesToSet)
        .Field("driftStatesPanel", &C::driftStatesPanel)
        .Field("driftModeButtonText", &C::driftModeButtonText)
        .Field("driftModeDisableImage", &C::driftModeDisableImage)
        .Field("driftValueText", &C::driftValueText)
        .Field("driftMultiplyerValueText", &C::driftMultiplyerValueText)
        .Field("driftFillerBarImage", &C::driftFillerBarImage)
        .Field("driftTickImage", &C::driftTickImage)
        .Field("dropdown", &C::dropdown)
        .Field("combatMovementTypeDropDown", &C::combatMovementTypeDropDown)
        .Field("mapRestrictionButton", &C::mapRestrictionButton)
        .Field("flyingRestrictionButton", &C::flyingRestrictionButton)
        .Field("webThrowRestrictionButton", &C::webThrowRestrictionButton)
        .Field("mobileButtonRestrictionButton", &C::mobileButtonRestrictionButton)
        .Field("openInvectoryRestrictionButton", &C::openInvectoryRestrictionButton)
        .Field("rateUsDropPanel", &C::rateUsDropPanel)
        .Field("topDownNotification", &C::topDownNotification)
        .Field("emotPanel", &C::emotPanel)
        .Field("cashSprite", &C::cashSprite)
        .Field("urineSprite", &C::urineSprite)
        .Field("abusingSprite", &C::abusingSprite)
        .Field("healthMedicatingSprite", &C::healthMedicatingSprite)
        .Field("warningSprite", &C::warningSprite);
});

}  // namespace game
