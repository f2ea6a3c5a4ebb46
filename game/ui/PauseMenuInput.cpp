#include "game/ui/PauseMenuInput.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/ui/PauseMenuController.h"

namespace game {

void PauseMenuInput::Start() {
    if (!pauseMenu) {
        Log::Warning(this, "no pause menu is set: Escape and Start do nothing");
        return;
    }
    if (auto* objects = GameObjectsContainer::Instance(); objects && !objects->pauseMenuController)
        objects->pauseMenuController = pauseMenu;
}

void PauseMenuInput::Update() {
    // While an ad is up, Escape closes the ad; it must not also open the menu behind it.
    if (Time::IsPausedFor("ad")) return;
    if (pauseMenu && Input::GetButtonDown("Pause")) pauseMenu->TogglePauseMenu();
}

static Registrar reg([] {
    Class<PauseMenuInput, Behaviour>("PauseMenuInput").Field("pauseMenu", &PauseMenuInput::pauseMenu);
});

}  // namespace game
