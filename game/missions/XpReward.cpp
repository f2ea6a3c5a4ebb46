/*
 * Both triggers, the start and the death listener, end in Award(), where one flag they share lets
 * only the first pay.
 */
#include "game/missions/XpReward.h"

#include "engine/core/Reflect.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/missions/ExperienceSystemController.h"

namespace game {

void XpReward::Start() {
    if (awardOnStart) Award();
    if (auto* health = GetComponent<HealthSystem>())
        health->onDeath.AddListener(this, [this](bool isDeathByPlayer) {
            if (isDeathByPlayer) Award();
        });
}

void XpReward::Award() {
    if (paid_) return;
    // The flag is set before the controller is looked up, so an award made without a controller is
    // used up too and only logged.
    paid_ = true;
    if (auto* xp = ExperienceSystemController::Instance())
        xp->IncreaseXpPoints(xpPoints);
    else
        Log::Info(this, "no experience controller in the scene: {} XP not paid", xpPoints);
}

static Registrar reg([] {
    Class<XpReward, Behaviour>("XpReward")
        .Field("xpPoints", &XpReward::xpPoints)
        .Field("awardOnStart", &XpReward::awardOnStart)
        .Method("Award", &XpReward::Award);
});

}  // namespace game
