/*
 * Runs the in-game HUD: it picks the control panel for the player's state, shows key hints or
 * touch controls, and passes button presses on to the player, game, ad and menu objects. OnEnable
 * subscribes to the player record's state changes and to the health system's notices, and
 * OnDisable undoes both; Update polls the input device and the phone key. Most widgets are reached
 * through UIObjectsContainer and the player's scripts through Hub, and both are looked up at each
 * use, so a missing object usually makes a call do nothing. The drift methods share
 * isDriftCoroutineInProcess, which blocks them while the result is being shown.
 */
#include "game/ui/UIController.h"

#include <algorithm>
#include <cmath>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/BulletType.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/EmotUIHandler.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/KeyHint.h"
#include "game/ui/PauseMenuController.h"
#include "game/ui/TopDownNotification.h"

namespace game {

namespace {

// A panel that is not assigned is skipped, so callers need no check of their own.
void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void AskForInterstitial() {
    if (auto* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
}

PlayerCharacterScriptsContainer* Hub() { return PlayerCharacterScriptsContainer::Instance(); }

// Null both without the container and without a current player; callers have to check.
CurrentPlayerStruct* Record() {
    auto* objects = GameObjectsContainer::Instance();
    return objects ? objects->CurrentPlayer() : nullptr;
}

// The warning shows above this level, not at it.
constexpr float kUrineWarningLevel = 70.0f;
// Shares shownHintState_ with the player states cast to int, so it must stay different from every
// state's number.
constexpr int kPhoneHints = 100;  ///< the hint line's content id while the phone is in hand
// A drift must last longer than this before the panel opens, so brief slides do not flash it.
constexpr float kDriftOpenSeconds = 1.0f;
// How long the finished result stays up before the reward is paid.
constexpr float kDriftCloseSeconds = 3.0f;

}  // namespace

// The one list of state-dependent panels. TurnControlPanelsCompletelyOff and VisibleControlPanels
// both go through it, so a panel missing here would never be switched off or reported. Its order
// is also the order of the names in the report.
std::vector<Ref<GameObject>> UIController::ControlPanels() const {
    return {vehicleControls,
            tpsControlsPanel,
            flyingControlsPanel,
            swimmingControlsPanel,
            wallClimbingControlsPanel,
            shootingControlsPanel,
            helicopterFlyingControlsPanel,
            horseRiddingControlsPanel,
            torvoSpecificButtons};
}

// ---- life cycle ----

void UIController::Awake() {
    Singleton<UIController>::Awake();
    UpdateMobileControlsUI();
}

void UIController::OnEnable() {
    // Without a player record there is no state subscription, and stateListener_ stays 0.
    if (auto* record = Record())
        stateListener_ = record->onStateChanged.AddListener(this, [this] { CheckForJoyStickToEnable(); });
    // Notices raised by the health system (health kit, cash pick-ups) land in the banner.
    noticeListener_ = HealthSystem::onNotifyPlayer.AddListener(
        this, [this](std::string text, Sprite* icon) { NotifyPlayer(text, icon); });
    CheckForJoyStickToEnable();
    // Neither -1 can equal a real value (touch is 0 or 1, and hints are drawn only for states from
    // 0 up), so the refresh that follows must rewrite the controls and the hint line.
    touchShown_ = -1;
    shownHintState_ = -1;
    RefreshTouchControls();
}

void UIController::OnDisable() {
    if (auto* record = Record()) record->onStateChanged.RemoveListener(stateListener_);
    HealthSystem::onNotifyPlayer.RemoveListener(noticeListener_);
    stateListener_ = noticeListener_ = 0;
}

void UIController::Update() {
    // Polled each frame, because the player may switch between touch and keyboard at any time; the
    // work itself is done on a change.
    RefreshTouchControls();
    // The phone key: out of the pocket through the phone button (with its dead time), back in at once.
    if (Input::GetButtonDown("Phone")) {
        auto* hub = Hub();
        if (PlayerAdvanceController::IsUsingMobilePhone() && hub && hub->playerAdvanceController)
            hub->playerAdvanceController->PutMobileBackInPocket();
        else
            TakeMobileOutClicked();
    }
}

// Keeps two things in step with the input device: the on-screen controls, touched only when the
// device kind changes, and the key hint line, which also follows the player's state and the phone.
void UIController::RefreshTouchControls() {
    const bool touch = Input::touchSeen();
    if (static_cast<int>(touch) != touchShown_) {
        touchShown_ = touch ? 1 : 0;
        for (const Ref<GameObject>& control : onScreenControls) {
            if (!control) continue;
            // Fades the control and blocks its input through a CanvasGroup instead of deactivating
            // it. The active flags belong to ShowControlsPanelFor, so the two never overwrite each
            // other, and VisibleControlPanels still names a faded panel.
            auto* group = control->GetComponent<CanvasGroup>();
            if (!group) group = control->AddComponent<CanvasGroup>();
            group->alpha = touch ? 1.0f : 0.0f;
            group->blocksRaycasts = touch;
            group->interactable = touch;
        }
    }
    if (!keyHintText) return;
    const auto* record = Record();
    // -1 stands for no player and keeps the line hidden.
    const int state = record ? static_cast<int>(record->State()) : -1;
    const bool phoneOut = PlayerAdvanceController::IsUsingMobilePhone();
    const bool showHints = !touch && state >= 0;
    // Switched only on a real change, so the text object is not set again every frame.
    if (keyHintText->gameObject()->activeSelf() != showHints) keyHintText->gameObject()->SetActive(showHints);
    // The line's content: the state's keys, or the phone's while it is in hand.
    const int shown = phoneOut ? kPhoneHints : state;
    // The text is rebuilt only when its content id changes. showHints implies state >= 0 and so a
    // valid record, which is why record->State() below needs no check.
    if (showHints && shown != shownHintState_) {
        shownHintState_ = shown;
        keyHintText->text =
            phoneOut ? "Click the phone's buttons   " + KeyHint::For("Phone") + ": put the phone away"
                     : KeyHintsFor(record->State());
    }
}

// Builds the line from fixed movement letters and from labels that KeyHint::For gives for each
// action name. Flying, for example, reads "WASD: fly   E/Q: up/down   ", then the Sprint label
// with ": boost" and the Fly label with ": land". A state without a case gets an empty line.
std::string UIController::KeyHintsFor(CurrentPlayerStateEnum state) {
    auto k = [](std::string_view action) { return KeyHint::For(action); };
    const std::string sep = "   ";
    switch (state) {
        case CurrentPlayerStateEnum::TPCombatMode:
            return "WASD: move" + sep + k("Jump") + ": jump" + sep + k("Punch") + "/" + k("Kick") +
                   ": punch/kick" + sep + k("ThrowWeb") + ": web" + sep + k("Fly") + ": fly" + sep +
                   k("EnterExit") + ": get in" + sep + k("Emotes") + ": emotes" + sep + k("Phone") +
                   ": phone";
        case CurrentPlayerStateEnum::TPShootingMode:
            return k("Fire1") + ": fire" + sep + k("Aim") + ": aim" + sep + k("Reload") + ": reload" + sep +
                   k("CycleWeapons") + ": weapon" + sep + k("ThrowGrenade") + ": grenade" + sep + k("Phone") +
                   ": phone";
        case CurrentPlayerStateEnum::Driving:
            return "W/S: drive" + sep + "A/D: steer" + sep + k("Handbrake") + ": handbrake" + sep +
                   k("Sprint") + ": nitro" + sep + k("EnterExit") + ": get out" + sep + k("Phone") +
                   ": phone";
        case CurrentPlayerStateEnum::Flying:
            return "WASD: fly" + sep + "E/Q: up/down" + sep + k("Sprint") + ": boost" + sep + k("Fly") +
                   ": land";
        case CurrentPlayerStateEnum::WallClimbing:
            return "WASD: climb" + sep + k("Jump") + ": jump off" + sep + k("ThrowWeb") + ": next web";
        case CurrentPlayerStateEnum::CopterFlying:
            return "WASD: fly" + sep + "E/Q: up/down" + sep + k("EnterExit") + ": get out";
        case CurrentPlayerStateEnum::HorseRidding:
            return "WASD: ride" + sep + k("Sprint") + ": gallop" + sep + k("EnterExit") + ": get off";
        case CurrentPlayerStateEnum::Swimming:
            return "WASD: swim" + sep + "E/Q: up/down" + sep + k("Sprint") + ": swim fast";
        case CurrentPlayerStateEnum::None:
            break;
    }
    return {};
}

// ---- control panels ----

void UIController::TurnControlPanelsCompletelyOff() {
    for (const Ref<GameObject>& panel : ControlPanels()) SetShown(panel, false);
}

// Brings the panels in line with the player's current state. The state listener set in OnEnable
// reaches only CheckForJoyStickToEnable, so the panels change when this or ShowControlsPanelFor is
// called. Without a record all of them go off.
void UIController::TurnControlsPanelOnOff() {
    auto* record = Record();
    if (!record) {
        TurnControlPanelsCompletelyOff();
        return;
    }
    ShowControlsPanelFor(record->State());
}

void UIController::ShowControlsPanelFor(CurrentPlayerStateEnum state) {
    // Everything goes off first, so each case only names what it needs and no panel of the earlier
    // state is left over. None therefore means no panel at all.
    TurnControlPanelsCompletelyOff();
    auto* record = Record();
    switch (state) {
        case CurrentPlayerStateEnum::TPCombatMode:
            SetShown(tpsControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::TPShootingMode:
            SetShown(shootingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::Driving: {
            SetShown(vehicleControls, true);
            // The extra buttons appear beside the vehicle controls only if the record's transform
            // carries a Torvo_CarController; other vehicles get the vehicle controls alone.
            Transform* body = record ? record->PlayerTransform() : nullptr;
            if (body && body->GetComponent<Torvo_CarController>()) SetShown(torvoSpecificButtons, true);
            break;
        }
        case CurrentPlayerStateEnum::Flying:
            SetShown(flyingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::WallClimbing:
            SetShown(wallClimbingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::CopterFlying:
            SetShown(helicopterFlyingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::HorseRidding:
            SetShown(horseRiddingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::Swimming:
            SetShown(swimmingControlsPanel, true);
            break;
        case CurrentPlayerStateEnum::None:
            break;
    }
}

std::vector<std::string> UIController::VisibleControlPanels() const {
    std::vector<std::string> names;
    // Goes by each panel's own active flag, so a panel under a hidden parent is still listed.
    for (const Ref<GameObject>& panel : ControlPanels())
        if (panel && panel->activeSelf()) names.push_back(panel->name);
    return names;
}

void UIController::CheckForJoyStickToEnable() {
    auto* ui = UIObjectsContainer::Instance();
    auto* record = Record();
    if (!ui || !record) return;
    // The joystick and the ordinary phone button give way to the vehicle's phone button while
    // driving, so one of the two phone buttons is on at a time. Without the container or the
    // record everything stays as it is.
    const bool driving = record->State() == CurrentPlayerStateEnum::Driving;
    SetShown(ui->joystick, !driving);
    SetShown(ui->takeOutPhoneVehicleControlButton, driving);
    SetShown(ui->takeOutPhoneButton, !driving);
}

void UIController::UpdateMobileControlsUI() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    auto* settings = Torvo_Settings::Instance();
    // Without settings the mode counts as 0.
    const int m = settings ? static_cast<int>(settings->mobileController) : 0;
    constexpr int kModes = 4;
    // Picks the image one step past the current mode, wrapping at the end: mode 0 shows image 1,
    // mode 2 shows image 3 and mode 3 shows image 0.
    const int shown = m + 1 < kModes ? m + 1 : 0;
    for (size_t i = 0; i < ui->mobileControlsImagesToSet.size(); ++i)
        if (auto& image = ui->mobileControlsImagesToSet[i])
            image->gameObject()->SetActive(static_cast<int>(i) == shown);
}

// ---- notices ----

void UIController::NotifyPlayer(const std::string& textToShow, engine::Sprite* iconSprite) {
    auto* ui = UIObjectsContainer::Instance();
    TopDownNotification* banner = ui ? ui->topDownNotification.get() : nullptr;
    // Without a banner the text goes to the log instead of being lost.
    if (!banner) {
        Log::Info(this, "notice: {}", textToShow);
        return;
    }
    banner->Notify(textToShow, iconSprite);
}

// ---- buttons ----

void UIController::TakeMobileOutClicked() {
    const float now = Time::time();
    // Presses inside the waiting time are dropped and do not extend it. With a wait of 2 s, after
    // a press at 10 s one at 11 s is ignored and one at 12 s counts.
    if (now < lastTimeMobileButtonClicked + mobileButtonClickedWaitTime) return;
    lastTimeMobileButtonClicked = now;
    if (auto* hub = Hub())
        if (hub->playerAdvanceController) hub->playerAdvanceController->TakeMobileOutOfPocket();
}

void UIController::ThrowWeb() {
    auto* state = GameStateController::Instance();
    // Only an existing state controller can forbid the web; without one the throw goes ahead.
    if (state && !state->canShootWeb) return;
    if (auto* gc = GameController::Instance()) gc->ThrowWeb();
}

// Paints every web button, since more than one control panel can carry one.
void UIController::SetThrowWebButtonColor(Color color) {
    if (auto* ui = UIObjectsContainer::Instance())
        for (auto& image : ui->throwWebButtons)
            if (image) image->color = color;
}

// Hides nothing itself: this and ShowWeapons only set the selector's hideweapons flag, for the
// selector to act on.
void UIController::HideWeapons() {
    if (auto* hub = Hub())
        if (hub->weaponSelector) hub->weaponSelector->hideweapons = true;
}

void UIController::ShowWeapons() {
    if (auto* hub = Hub())
        if (hub->weaponSelector) hub->weaponSelector->hideweapons = false;
}

void UIController::UseHealthKit() {
    auto* hub = Hub();
    // Without a health system there is neither a refill nor an ad. Otherwise the ad is asked for
    // after the refill, whatever the refill did.
    if (!hub || !hub->healthSystem) return;
    hub->healthSystem->PlayerHealthRefill();
    AskForInterstitial();
}

namespace {

// The emote buttons' shared steps: nothing without a player; a notice and nothing else while dead; else
// the one-shot request is raised and the button waits until the emote is done.
template <class Raise>
void EmoteButton(UIController& ui, const Ref<Button>& button, Raise raise) {
    auto* hub = Hub();
    if (!hub || !hub->playerAdvanceController) return;
    // A player without a health system counts as alive.
    if (hub->healthSystem && hub->healthSystem->isDead()) {
        ui.NotifyPlayer("Player Is Already Dead", nullptr);
        return;
    }
    // Raises a flag on the player controller instead of starting the emote here. The button is
    // locked only after that, so the dead and missing-player exits above leave it usable.
    raise(*hub->playerAdvanceController);
    if (button) button->interactable = false;
}

}  // namespace

void UIController::ThrowCash() {
    auto* ui = UIObjectsContainer::Instance();
    // Without the container an empty button is passed: the request is still raised and there is
    // just nothing to lock.
    EmoteButton(*this, ui ? ui->throwCashButton : Ref<Button>(),
                [](PlayerAdvanceController& p) { p.doThrowCashOnNextUpdate = true; });
}

void UIController::Urinate() {
    auto* ui = UIObjectsContainer::Instance();
    EmoteButton(*this, ui ? ui->urinateButton : Ref<Button>(), [](PlayerAdvanceController& p) {
        // Asked for inside the callback, so a dead or missing player does not bring up an ad.
        AskForInterstitial();
        p.doUrinateOnNextUpdate = true;
    });
}

void UIController::Shout() {
    auto* ui = UIObjectsContainer::Instance();
    EmoteButton(*this, ui ? ui->shoutButton : Ref<Button>(),
                [](PlayerAdvanceController& p) { p.doShoutOnNextUpdate = true; });
}

void UIController::UpdateUrineBar(float currentPeeValue) {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    // Only the upper end is clamped: 135 gives a full bar and "100/100". The text drops the
    // fraction, so 70.9 reads "70/100" although the warning is already on.
    const float v = std::min(currentPeeValue, 100.0f);
    if (ui->urinateFillerBar) ui->urinateFillerBar->fillAmount = v / 100.0f;
    if (ui->urinValueText) ui->urinValueText->text = std::to_string(static_cast<int>(v)) + "/100";
    if (!ui->urinateWarning) return;
    GameObject* warning = ui->urinateWarning->gameObject();
    if (v > kUrineWarningLevel) {
        // Already showing, so it is not activated again on every update.
        if (warning->activeSelf() && ui->urinateWarning->enabled()) return;
        warning->SetActive(true);
    } else {
        warning->SetActive(false);
    }
}

// ---- drift ----

void UIController::UpdateDriftValues(float timeInDrift, int driftPointsGain, int driftMultiplyer) {
    // While the result is on display new values are ignored, so the final points stay readable
    // until the panel closes.
    if (isDriftCoroutineInProcess) return;
    auto* ui = UIObjectsContainer::Instance();
    // Asks for activeInHierarchy, so a panel hidden through its parent also counts as closed and
    // is opened again.
    if (timeInDrift > kDriftOpenSeconds && !(driftStatesPanel && driftStatesPanel->activeInHierarchy()))
        ShowDriftPanel();
    if (!ui) return;
    if (ui->driftValueText) ui->driftValueText->text = "+" + std::to_string(driftPointsGain);
    if (ui->driftMultiplyerValueText)
        ui->driftMultiplyerValueText->text = "x" + std::to_string(driftMultiplyer);
    // The bar fills once every ten seconds and starts over: 23.5 s leaves 3.5, a fill of 0.35.
    if (ui->driftFillerBarImage) ui->driftFillerBarImage->fillAmount = std::fmod(timeInDrift, 10.0f) / 10.0f;
}

void UIController::ShowDriftPanel() {
    if (isDriftCoroutineInProcess) return;
    auto* ui = UIObjectsContainer::Instance();
    // The panel takes the banner's place. Hiding the banner from here also empties its queue,
    // through TopDownNotification::OnDisable.
    if (ui && ui->topDownNotification && ui->topDownNotification->gameObject()->activeSelf())
        ui->topDownNotification->gameObject()->SetActive(false);
    SetShown(driftStatesPanel, true);
    // Back to the running look: multiplier on and tick off, the reverse of what HideDriftPanel
    // sets.
    if (ui && ui->driftTickImage) ui->driftTickImage->gameObject()->SetActive(false);
    if (ui && ui->driftMultiplyerValueText) ui->driftMultiplyerValueText->gameObject()->SetActive(true);
}

// Ends a drift: swaps the multiplier for the tick and leaves the panel up while CloseDriftPanel
// waits. The reward is paid there and not here.
void UIController::HideDriftPanel(int driftPointsGain) {
    if (isDriftCoroutineInProcess) return;
    auto* ui = UIObjectsContainer::Instance();
    if (ui && ui->driftTickImage) ui->driftTickImage->gameObject()->SetActive(true);
    if (ui && ui->driftMultiplyerValueText) ui->driftMultiplyerValueText->gameObject()->SetActive(false);
    // Set before the coroutine starts. A second call during the wait returns at the top, so one
    // drift is not paid twice.
    isDriftCoroutineInProcess = true;
    StartCoroutine(CloseDriftPanel(driftPointsGain));
}

Coroutine UIController::CloseDriftPanel(int driftPointsGain) {
    co_await WaitForSeconds(kDriftCloseSeconds);
    // The panel goes and the flag is cleared before the notice is raised, as the banner appears in
    // the same place.
    SetShown(driftStatesPanel, false);
    isDriftCoroutineInProcess = false;
    auto* ui = UIObjectsContainer::Instance();
    // With 250 points the notice reads "Reward $250" and 250 coins are added. Zero points still
    // raise a notice.
    NotifyPlayer("Reward $" + std::to_string(driftPointsGain), ui ? ui->cashSprite.get() : nullptr);
    Data_Container::CoinsAddition(driftPointsGain);
}

// Closes the panel at once and clears the flag, so UpdateDriftValues and ShowDriftPanel respond
// again. No reward is paid in this method.
void UIController::DisableDriftPanel() {
    SetShown(driftStatesPanel, false);
    isDriftCoroutineInProcess = false;
}

// ---- developer cheats ----

void UIController::UnlockAllGuns() {
    if (!Application::isEditor()) {
        Log::Warning(this, "UnlockAllGuns is a developer cheat: run the game with --dev to use it");
        return;
    }
    auto* hub = Hub();
    if (!hub || !hub->weaponSelector) return;
    auto& have = hub->weaponSelector->HaveWeapons;
    // The position in HaveWeapons doubles as the gun's saved id, so the two orders must match.
    // Both the save and the live flag are set: the first keeps the gun for later sessions, the
    // second makes it available in this one.
    for (size_t i = 0; i < have.size(); ++i) {
        PlayerPrefsHandler::UnlockGunWithID(static_cast<int>(i));
        have[i] = true;
    }
}

void UIController::IncreaseBullets() {
    if (!Application::isEditor()) {
        Log::Warning(this, "IncreaseBullets is a developer cheat: run the game with --dev to use it");
        return;
    }
    // Added on top of the saved back-up bullets at each call: two calls give 20 more of _9mm and
    // 10 more of _RPG.
    constexpr std::pair<BulletType, int> kAdded[] = {
        {BulletType::_5p56mm, 10},  {BulletType::_7p62mm, 10}, {BulletType::_9mm, 10},
        {BulletType::_12Gauge, 10}, {BulletType::_RPG, 5},     {BulletType::_FlameThrower, 100},
        {BulletType::_MoloTV, 10},  {BulletType::_Remoter, 5},
    };
    for (const auto& [type, bullets] : kAdded) PlayerPrefsHandler::IncreaseBackUpBullets(type, bullets);
}

// ---- menus and panels ----

void UIController::EnablePauseMenu() {
    auto* objects = GameObjectsContainer::Instance();
    if (objects && objects->pauseMenuController) objects->pauseMenuController->EnableMainMenu();
    // Asked for after the menu call, and also when there is no pause menu to open.
    AskForInterstitial();
}

void UIController::DisablePauseMenu() {
    auto* objects = GameObjectsContainer::Instance();
    if (objects && objects->pauseMenuController) objects->pauseMenuController->DisableMainMenu();
}

void UIController::UpdateComboNumberFromInspector() {
    if (auto* hub = Hub())
        if (hub->playerCombat) hub->playerCombat->UpdateComboNumberFromInspector();
}

// Sets the engine's level for now and saves nothing, unlike the quality drop-down in
// SettingsController.
void UIController::SetQualitySettings(int index) { QualitySettings::SetQualityLevel(index); }

void UIController::StartLevelButtonClicked() {
    // Ends the call through the game controller before the ad is asked for; without a controller
    // only the ad request is left.
    if (auto* gc = GameController::Instance()) gc->DisconnectCall();
    AskForInterstitial();
}

// This panel and the stunt one below are separate objects, and showing one does not hide the
// other. Neither pair asks for an ad.
void UIController::ShowLevelToStartUI() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->levelToStartPanel, true);
}

void UIController::HideLevelToStartUI() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->levelToStartPanel, false);
}

void UIController::ShowStuntLevelToStartUI() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->stuntLevelToStartPanel, true);
}

void UIController::HideStuntLevelToStartUI() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->stuntLevelToStartPanel, false);
}

void UIController::ShowVehicleSpawnList() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->vehicleSpawnListPanel, true);
    // The vehicle and property lists ask for an ad when they open, not when they close.
    AskForInterstitial();
}

void UIController::HideVehicleSpawnList() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->vehicleSpawnListPanel, false);
}

void UIController::ShowPropertiesList() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->propertiesListPanel, true);
    AskForInterstitial();
}

void UIController::HidePropertiesList() {
    if (auto* ui = UIObjectsContainer::Instance()) SetShown(ui->propertiesListPanel, false);
}

void UIController::EnableEmotsPanel() {
    auto* ui = UIObjectsContainer::Instance();
    // emotPanel refers to a component, so its game object is what gets switched on.
    if (ui && ui->emotPanel) ui->emotPanel->gameObject()->SetActive(true);
}

namespace {

nlohmann::json HudReport() {
    auto* hud = UIController::Instance();
    // Without a HUD the result is an empty array and not null, so a reader of the report gets the
    // same type either way.
    return hud ? nlohmann::json(hud->VisibleControlPanels()) : nlohmann::json::array();
}

}  // namespace

// Runs during static initialisation and registers the members under the quoted names. Anything
// that looks a member up by name depends on these strings, so renaming a C++ member should leave
// its string as it is.
static Registrar reg([] {
    // Only the function is stored here. HudReport looks up the HUD when it is called, so it does
    // not matter that none exists yet.
    app::ReportHooks::Set("hud", &HudReport);
    using C = UIController;
    Class<C, SingletonBase>("UIController")
        .Field("vehicleControls", &C::vehicleControls)
        .Field("tpsControlsPanel", &C::tpsControlsPanel)
        .Field("flyingControlsPanel", &C::flyingControlsPanel)
        .Field("swimmingControlsPanel", &C::swimmingControlsPanel)
        .Field("wallClimbingControlsPanel", &C::wallClimbingControlsPanel)
        .Field("shootingControlsPanel", &C::shootingControlsPanel)
        .Field("helicopterFlyingControlsPanel", &C::helicopterFlyingControlsPanel)
        .Field("horseRiddingControlsPanel", &C::horseRiddingControlsPanel)
        .Field("torvoSpecificButtons", &C::torvoSpecificButtons)
        .Field("driftStatesPanel", &C::driftStatesPanel)
        .Field("lastTimeMobileButtonClicked", &C::lastTimeMobileButtonClicked)
        .Field("mobileButtonClickedWaitTime", &C::mobileButtonClickedWaitTime)
        .Field("isDriftCoroutineInProcess", &C::isDriftCoroutineInProcess)
        .Field("keyHintText", &C::keyHintText)
        .Field("onScreenControls", &C::onScreenControls)
        .Method("TurnControlPanelsCompletelyOff", &C::TurnControlPanelsCompletelyOff)
        .Method("TurnControlsPanelOnOff", &C::TurnControlsPanelOnOff)
        .Method("UpdateMobileControlsUI", &C::UpdateMobileControlsUI)
        .Method("DisableDriftPanel", &C::DisableDriftPanel)
        .Method("HideWeapons", &C::HideWeapons)
        .Method("ShowWeapons", &C::ShowWeapons)
        .Method("CheckForJoyStickToEnable", &C::CheckForJoyStickToEnable)
        .Method("TakeMobileOutClicked", &C::TakeMobileOutClicked)
        .Method("PutMobileBackClicked", &C::PutMobileBackClicked)
        .Method("ThrowWeb", &C::ThrowWeb)
        .Method("UseHealthKit", &C::UseHealthKit)
        .Method("ThrowCash", &C::ThrowCash)
        .Method("Urinate", &C::Urinate)
        .Method("Shout", &C::Shout)
        .Method("UpdateUrineBar", &C::UpdateUrineBar)
        .Method("ShowDriftPanel", &C::ShowDriftPanel)
        .Method("HideDriftPanel", &C::HideDriftPanel)
        .Method("UnlockAllGuns", &C::UnlockAllGuns)
        .Method("IncreaseBullets", &C::IncreaseBullets)
        .Method("EnablePauseMenu", &C::EnablePauseMenu)
        .Method("DisablePauseMenu", &C::DisablePauseMenu)
        .Method("UpdateComboNumberFromInspector", &C::UpdateComboNumberFromInspector)
        .Method("SetQualitySettings", &C::SetQualitySettings)
        .Method("ShowLevelToStartUI", &C::ShowLevelToStartUI)
        .Method("HideLevelToStartUI", &C::HideLevelToStartUI)
        .Method("StartLevelButtonClicked", &C::StartLevelButtonClicked)
        .Method("CancelStartLevelButtonClicked", &C::CancelStartLevelButtonClicked)
        .Method("ShowStuntLevelToStartUI", &C::ShowStuntLevelToStartUI)
        .Method("HideStuntLevelToStartUI", &C::HideStuntLevelToStartUI)
        .Method("CancelStuntStartLevelButtonClicked", &C::CancelStuntStartLevelButtonClicked)
        .Method("ShowVehicleSpawnList", &C::ShowVehicleSpawnList)
        .Method("HideVehicleSpawnList", &C::HideVehicleSpawnList)
        .Method("ShowPropertiesList", &C::ShowPropertiesList)
        .Method("HidePropertiesList", &C::HidePropertiesList)
        .Method("EnableEmotsPanel", &C::EnableEmotsPanel);
});

}  // namespace game
