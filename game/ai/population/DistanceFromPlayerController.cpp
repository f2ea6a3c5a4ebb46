#include "game/ai/population/DistanceFromPlayerController.h"

#include "engine/core/Reflect.h"

namespace game {

void DistanceFromPlayerController::DisableAICharacter(bool /*isDueToFarAway*/) {
    gameObject()->SetActive(false);
}

static Registrar reg([] {
    Class<DistanceFromPlayerController, Behaviour>("DistanceFromPlayerController")
        .Method("DisableAICharacter", &DistanceFromPlayerController::DisableAICharacter);
});

}  // namespace game
