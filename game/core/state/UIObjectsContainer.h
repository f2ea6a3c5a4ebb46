/*
 * Declares a scene object made only of references, with the Singleton template as its base. The
 * class adds no methods and no logic: code that shows or updates the HUD takes a reference from
 * here and works on the target itself. Single references start empty and the lists start without
 * elements, so an unset entry has to be expected wherever one is read.
 */
#pragma once
// The gameplay scene's hub of HUD references: control panels, screens, buttons, labels and icons, all set
// in the scene. One per gameplay scene.
#include "game/core/helpers/Singleton.h"

namespace engine {
// Forward declarations are enough because the members hold these types only through Ref. Code that
// calls into a widget has to include that widget's own header.
class Button;
class Dropdown;
class Image;
class Slider;
class Sprite;
class Text;
class Torvo_MobileInputs;
}  // namespace engine

namespace game {

class EmotUIHandler;
class TopDownNotification;

// Passing itself to Singleton gives this class its own instantiation of the template, so static
// data in the base is not shared with other singletons.
class UIObjectsContainer : public Singleton<UIObjectsContainer> {
public:
    Ref<GameObject> touchControlsCanvas;  ///< the canvas of the touch controls
    Ref<GameObject> vehicleControls;
    Ref<GameObject> tpsControlsPanel;  ///< on-foot controls
    Ref<GameObject> wallClimbingControlsPanel;
    Ref<GameObject> shootingControlsPanel;
    Ref<GameObject> flyingControlsPanel;
    Ref<GameObject> swimmingControlsPanel;
    Ref<GameObject> helicopterFlyingControlsPanel;
    Ref<GameObject> horseRiddingControlsPanel;
    Ref<GameObject> mobilePhoneInterface;
    Ref<GameObject> skipCutScenePanel;
    Ref<GameObject> playerDeathWastedPanel;
    Ref<GameObject> pausePanel;
    Ref<GameObject> radioUIControlPanel;
    Ref<GameObject> turnOnInternetConnectionPanel;
    Ref<GameObject> characterSelectionUIPanel;
    Ref<GameObject> gettingOutOfZonePanel;
    Ref<GameObject> vehicleSpawnListPanel;
    Ref<GameObject> propertiesListPanel;
    Ref<engine::Torvo_MobileInputs> torvMmobileInputs;  ///< the vehicle package's on-screen driving inputs
    Ref<GameObject> bigMapPanel;
    Ref<Slider> mapZoomSlider;
    Ref<GameObject> releaseFingerToAddPointGameObject;
    Ref<GameObject> getInVehicleButton;
    Ref<GameObject> getOutVehicleButton;
    Ref<GameObject> joystick;
    Ref<GameObject> takeOutPhoneVehicleControlButton;
    Ref<GameObject> takeOutPhoneButton;
    Ref<Text> turnAirPlaneModeOffText;
    Ref<Text> missionPassedTextWithReward;
    Ref<GameObject> callOffLevelButton;
    Ref<GameObject> torvoSpecificButtons;  ///< buttons shown only for the vehicle package's vehicles
    Ref<GameObject> levelToStartPanel;
    Ref<GameObject> stuntLevelToStartPanel;
    Ref<GameObject> racingLevelToStartPanel;
    Ref<Text> levelDescription;
    Ref<Text> levelReward;
    std::vector<Ref<Image>> throwWebButtons;
    Ref<Image> aimImage;
    // A list, not one label: a writer that touches only the first entry leaves the others showing
    // the old value.
    std::vector<Ref<Text>> ammoText;
    Ref<Image> ammoFillerBar;
    Ref<Text> healthKitText;
    Ref<Text> grenadeText;
    Ref<Image> policeStarsFillerImage;
    Ref<Sprite> punchSprite;
    Ref<GameObject> pickUpButton;
    Ref<Button> healthRefillButton;
    Ref<Button> urinateButton;
    Ref<Button> throwCashButton;
    Ref<Button> shoutButton;
    Ref<Image> urinateFillerBar;
    Ref<Text> urinValueText;
    Ref<Image> urinateWarning;
    std::vector<Ref<Image>> mobileControlsImagesToSet;
    Ref<GameObject> driftStatesPanel;
    Ref<Text> driftModeButtonText;
    Ref<Image> driftModeDisableImage;
    Ref<Text> driftValueText;
    Ref<Text> driftMultiplyerValueText;
    Ref<Image> driftFillerBarImage;
    Ref<Image> driftTickImage;
    Ref<Dropdown> dropdown;
    Ref<Dropdown> combatMovementTypeDropDown;
    Ref<GameObject> mapRestrictionButton;
    Ref<GameObject> flyingRestrictionButton;
    Ref<GameObject> webThrowRestrictionButton;
    // Despite the singular name this is a list, unlike the other restriction buttons around it, so
    // it needs a loop with a null check per entry.
    std::vector<Ref<GameObject>> mobileButtonRestrictionButton;
    Ref<GameObject> openInvectoryRestrictionButton;
    Ref<GameObject> rateUsDropPanel;
    Ref<TopDownNotification> topDownNotification;
    Ref<EmotUIHandler> emotPanel;
    Ref<Sprite> cashSprite;
    Ref<Sprite> urineSprite;
    Ref<Sprite> abusingSprite;
    Ref<Sprite> healthMedicatingSprite;
    Ref<Sprite> warningSprite;
};

}  // namespace game
