#include "game/ai/population/DistanceFromPlayerController.h"

#include "engine/core/Reflect.h"

namespace game {

void DistanceFromPlayerController::DisableAICharacter(bool /*isDueToFarAway*/) {
    gameObject()->SetActive(false);
}

static Registrar reg([] {
    using C = DistanceFromPlayerController;
    Class<C, Behaviour>("DistanceFromPlayerController")
        .Field("isAIGeneratedByCreateAI", &C::isAIGeneratedByCreateAI)
        .Field("isPolice", &C::isPolice)
        .Method("DisableAICharacter", &DistanceFromPlayerController::DisableAICharacter);
});

}  // namespace game
