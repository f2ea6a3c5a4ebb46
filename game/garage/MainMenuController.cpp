#include "game/garage/MainMenuController.h"

#include "engine/core/Reflect.h"
#include "game/core/flow/SceneLoader.h"

namespace game {

void MainMenuController::LoadGamePlay() {
    SceneLoader* loader = sceneLoader.get();
    if (!Check(loader != nullptr, this, "LoadGamePlay needs the menu's scene loader")) return;
    if (loader->isLoading()) return;  // a second tap on play while the game loads
    for (const Ref<GameObject>& panel : selectionPanels)
        if (GameObject* p = panel.get()) p->SetActive(false);
    // The loading screen counts its time from when it appears.
    if (!loader->gameObject()->activeSelf()) loader->gameObject()->SetActive(true);
    loader->LoadScene();
}

static Registrar reg([] {
    Class<MainMenuController, Behaviour>("MainMenuController")
        .Field("sceneLoader", &MainMenuController::sceneLoader)
        .Field("selectionPanels", &MainMenuController::selectionPanels)
        .Method("LoadGamePlay", &MainMenuController::LoadGamePlay);
});

}  // namespace game
