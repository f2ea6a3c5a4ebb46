#include "game/services/ShowAdsController.h"

#include "engine/core/Reflect.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/flow/SceneLoader.h"

namespace game {

bool ShowAdsController::IsInternetAvailable() {
    return reachabilityOverride_.value_or(Application::internetReachable());
}

void ShowAdsController::SetInternetReachabilityOverride(std::optional<bool> reachable) {
    reachabilityOverride_ = reachable;
}

void ShowAdsController::SkipLoadingScreen() {
    SceneLoader* loader = FindObjectOfType<SceneLoader>();
    if (!loader) {
        LumenDebugExtensions::Log("SkipLoadingScreen: no scene loader in the loaded scenes");
        return;
    }
    loader->waitTimeToLoad = 1.0f;
}

static Registrar reg([] { Class<ShowAdsController, SingletonBase>("ShowAdsController"); });

}  // namespace game
