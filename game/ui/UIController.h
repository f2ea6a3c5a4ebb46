#pragma once
// The HUD's one controller: which control panel shows for the player's state, the joystick or the
// in-vehicle phone button, the urine bar, the drift-score panel, the notice banner, and the operations
// the HUD's buttons are bound to (phone, web, health kit, emotes, level start, lists).
//
// On a desktop the on-screen sticks and buttons stay hidden until the first real touch; a line of key
// hints for the player's state (`keyHintText`) stands in for them meanwhile.
#include <string>

#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Singleton.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UIController : public Singleton<UIController> {
public:
    // The control panels, one per player state; each may be missing from a scene.
    Ref<GameObject> vehicleControls;
    Ref<GameObject> tpsControlsPanel;
    Ref<GameObject> flyingControlsPanel;
    Ref<GameObject> swimmingControlsPanel;
    Ref<GameObject> wallClimbingControlsPanel;
    Ref<GameObject> shootingControlsPanel;
    Ref<GameObject> helicopterFlyingControlsPanel;
    Ref<GameObject> horseRiddingControlsPanel;
    Ref<GameObject> torvoSpecificButtons;
    Ref<GameObject> driftStatesPanel;

    float lastTimeMobileButtonClicked = 0.0f;  ///< game seconds when the phone button last took effect
    float mobileButtonClickedWaitTime = 2.0f;  ///< seconds: the phone button's dead time; default 2
    bool isDriftCoroutineInProcess = false;    ///< the drift panel is closing; drift updates are ignored
    /// The key-hint line shown instead of the on-screen controls until a touch is seen (optional).
    Ref<Text> keyHintText;
    /// What is hidden on a desktop until the first touch: the on-screen sticks and buttons. They stay
    /// active (so the code that shows and hides them keeps its say); a CanvasGroup makes them invisible
    /// and lets pointers through.
    std::vector<Ref<GameObject>> onScreenControls;

    /// Hides every control panel (getting into a car or bike, falling as a ragdoll).
    void TurnControlPanelsCompletelyOff();
    /// Shows the control panel of the player's current state and hides the others.
    void TurnControlsPanelOnOff();
    /// The same for a given state.
    void ShowControlsPanelFor(CurrentPlayerStateEnum state);
    /// Shows a notice in the banner; a null icon shows none.
    void NotifyPlayer(const std::string& textToShow, engine::Sprite* iconSprite);
    /// Shows the image of the steering mode a further press selects.
    void UpdateMobileControlsUI();
    /// Hides the drift panel at once (getting into a car, thrown out of one).
    void DisableDriftPanel();
    void HideWeapons();
    void ShowWeapons();

    /// In a vehicle: the joystick hidden and the in-vehicle phone button shown; elsewhere the reverse.
    void CheckForJoyStickToEnable();
    /// The HUD phone button: takes the phone out, at most once per mobileButtonClickedWaitTime.
    void TakeMobileOutClicked();
    void PutMobileBackClicked() {}
    void ThrowWeb();
    void SetThrowWebButtonColor(Color color);
    void UseHealthKit();
    void ThrowCash();
    void Urinate();
    void Shout();
    /// Urine bar for `currentPeeValue` (0..100, more is shown as 100); above 70 the warning shows.
    void UpdateUrineBar(float currentPeeValue);
    /// The drift scorer's running figures: opens the panel after 1 s of drift and writes them.
    void UpdateDriftValues(float timeInDrift, int driftPointsGain, int driftMultiplyer);
    void ShowDriftPanel();
    /// The drift ended: the panel closes after 3 s and pays `driftPointsGain` coins once.
    void HideDriftPanel(int driftPointsGain);
    /// Developer mode only (`--dev`): every gun owned and saved unlocked.
    void UnlockAllGuns();
    /// Developer mode only (`--dev`): adds to the saved reserve of every ammunition type.
    void IncreaseBullets();
    void EnablePauseMenu();
    void DisablePauseMenu();
    void UpdateComboNumberFromInspector();
    void SetQualitySettings(int index);
    void ShowLevelToStartUI();
    void HideLevelToStartUI();
    /// The level-start panel's start button: the mission's level loads (as after the mission call).
    void StartLevelButtonClicked();
    void CancelStartLevelButtonClicked() { HideLevelToStartUI(); }
    void ShowStuntLevelToStartUI();
    void HideStuntLevelToStartUI();
    void CancelStuntStartLevelButtonClicked() { HideStuntLevelToStartUI(); }
    void ShowVehicleSpawnList();
    void HideVehicleSpawnList();
    void ShowPropertiesList();
    void HidePropertiesList();
    void EnableEmotsPanel();

    /// The on-screen controls show (a touch was seen).
    bool onScreenControlsShown() const { return touchShown_ == 1; }
    /// The names of the control panels shown now (for the report).
    std::vector<std::string> VisibleControlPanels() const;
    /// The key hints for a state ("WASD: move · Space: jump · ..."); empty for None.
    static std::string KeyHintsFor(CurrentPlayerStateEnum state);

public:  // engine hooks
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// Every control panel, in the order of the fields above (drift panel excluded).
    std::vector<Ref<GameObject>> ControlPanels() const;

private:
    Coroutine CloseDriftPanel(int driftPointsGain);
    void RefreshTouchControls();
    ListenerId stateListener_ = 0;
    ListenerId noticeListener_ = 0;
    int shownHintState_ = -1;  ///< what the hint line shows (a state, or the phone); -1: nothing yet
    int touchShown_ = -1;      ///< whether the on-screen controls were last shown; -1: not yet decided
};

}  // namespace game
