/*
 * Registers the controller with SingletonBase as its reflected base and exposes its loading panel.
 */
#include "game/core/FadeInOutController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<FadeInOutController, SingletonBase>("FadeInOutController")
        .Field("loadingPanel", &FadeInOutController::loadingPanel);
});

}  // namespace game
