/*
 * Shows the player's health as a percentage text and a bar, redrawn on enable and on each health
 * event. The HealthSystem is found through PlayerCharacterScriptsContainer; OnEnable remembers the
 * one it subscribed to, so that OnDisable removes the listener from that same one.
 */
#include "game/ui/PlayerHealthUpdater.h"

#include <exception>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

namespace {

HealthSystem* PlayerHealth() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->healthSystem.get() : nullptr;
}

}  // namespace

// Both arguments are ignored: the values are read afresh from the HealthSystem, which is why
// OnEnable can pass 0 and false.
void PlayerHealthUpdater::UpdatePlayerHealth(float, bool) {
    try {
        HealthSystem* health = PlayerHealth();
        // The text is required and the bar optional: without the text the bar is not updated
        // either.
        if (!playerHealthText || !health) return;
        playerHealthText->text = std::to_string(health->CurrentHpPercentage()) + "/100";
        if (healthFillerBar) healthFillerBar->fillAmount = health->CurrentHpFillerBarValue();
    } catch (const std::exception& e) {
        LumenDebugExtensions::LogError(e.what(), this);
    }
}

void PlayerHealthUpdater::OnEnable() {
    UpdatePlayerHealth(0.0f, false);
    HealthSystem* health = PlayerHealth();
    if (!health) return;
    subscribed_ = health;
    listener_ = health->onHealthChnageLocalEvent.AddListener(
        this, [this](float amount, bool byPlayer) { UpdatePlayerHealth(amount, byPlayer); });
}

void PlayerHealthUpdater::OnDisable() {
    // Null when OnEnable found no health system; nothing was bound then.
    if (subscribed_) subscribed_->onHealthChnageLocalEvent.RemoveListener(listener_);
    subscribed_ = nullptr;
    listener_ = 0;
}

static Registrar reg([] {
    using C = PlayerHealthUpdater;
    Class<C, Behaviour>("PlayerHealthUpdater")
        .Field("playerHealthText", &C::playerHealthText)
        .Field("healthFillerBar", &C::healthFillerBar);
});

}  // namespace game
