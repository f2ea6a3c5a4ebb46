/*
 * Handles the menu's buttons by switching panels, the settings group and the loader. Starting the
 * game runs in a fixed order: the vehicle choice is saved, the menu is covered and hidden, the
 * pause is lifted, and only then does the scene load begin. Opening and closing settings are
 * mirror steps over the same panel list.
 */
#include "game/garage/MainMenuController.h"

#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"

namespace game {

void MainMenuController::LoadGamePlay() {
    SceneLoader* loader = sceneLoader.get();
    // Both early exits come before any change, so a missing loader leaves the menu usable and the
    // saved vehicle untouched.
    if (!Check(loader != nullptr, this, "LoadGamePlay needs the menu's scene loader")) return;
    if (loader->isLoading()) return;  // a second tap on play while the game loads
    // Runs before the panels are hidden because it looks at activeInHierarchy: a vehicle placed
    // under a panel would no longer count as shown.
    SaveShownVehicle();
    if (auto* fades = FadeInOutController::Instance()) fades->EnableBackground(10.0f, true);
    for (const Ref<GameObject>& panel : selectionPanels)
        if (GameObject* p = panel.get()) p->SetActive(false);
    // The loading background pauses the game; the scene must still load and start unpaused.
    if (auto* state = GameStateController::Instance()) state->IsTimeScalePaused = false;
    // The loading screen counts its time from when it appears.
    if (!loader->gameObject()->activeSelf()) loader->gameObject()->SetActive(true);
    loader->LoadScene();
}

void MainMenuController::SaveShownVehicle() {
    // List order decides when several vehicles are active. Null, inactive and customizer-less
    // entries are passed over, but a customizer with an empty save name ends the search.
    for (const Ref<GameObject>& vehicle : garageVehicles) {
        GameObject* v = vehicle.get();
        if (!v || !v->activeInHierarchy()) continue;
        auto* customizer = v->GetComponentInChildren<Torvo_Customizer>();
        if (!customizer) continue;
        // A car without a save name has no identity to take along: the saved choice stays.
        if (!Check(LogLevel::Warning, !customizer->saveFileName.empty(), customizer,
                   "the shown garage vehicle's customizer has no saveFileName; the saved vehicle stays"))
            return;
        PlayerPrefsHandler::SetCurrentSelectedPurchasedVehicle(customizer->saveFileName);
        return;
    }
}

namespace {
// Alpha alone would leave an invisible group that still catches clicks, so all three values change
// together. A null group is ignored.
void ShowGroup(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
}  // namespace

// The group is checked before the panels are hidden; otherwise a missing screen would leave the
// player with an empty menu.
void MainMenuController::OpenSettings() {
    if (!Check(settingsScreen.get() != nullptr, this,
               "OpenSettings needs the settings screen's canvas group"))
        return;
    for (const Ref<GameObject>& panel : selectionPanels)
        if (GameObject* p = panel.get()) p->SetActive(false);
    ShowGroup(settingsScreen.get(), true);
    if (settingsBackButton) settingsBackButton->SetActive(true);
}

void MainMenuController::CloseSettings() {
    ShowGroup(settingsScreen.get(), false);
    if (settingsBackButton) settingsBackButton->SetActive(false);
    // Switches on each panel in the list, including one that was inactive before the settings were
    // opened.
    for (const Ref<GameObject>& panel : selectionPanels)
        if (GameObject* p = panel.get()) p->SetActive(true);
}

void MainMenuController::QuitGame() { Application::Quit(); }

static Registrar reg([] {
    Class<MainMenuController, Behaviour>("MainMenuController")
        .Field("sceneLoader", &MainMenuController::sceneLoader)
        .Field("selectionPanels", &MainMenuController::selectionPanels)
        .Field("settingsScreen", &MainMenuController::settingsScreen)
        .Field("settingsBackButton", &MainMenuController::settingsBackButton)
        .Field("garageVehicles", &MainMenuController::garageVehicles)
        .Method("LoadGamePlay", &MainMenuController::LoadGamePlay)
        .Method("OpenSettings", &MainMenuController::OpenSettings)
        .Method("CloseSettings", &MainMenuController::CloseSettings)
        .Method("QuitGame", &MainMenuController::QuitGame);
});

}  // namespace game
