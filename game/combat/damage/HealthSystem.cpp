/*
 * Keeps the points, announces changes and death, and carries the player's kit refill across two
 * calls. Damage runs from SubstractHealth through the change event into Death, where
 * isDeathMessageSent blocks a second report until Init clears it. A refill is split:
 * PlayerHealthRefill only sets a flag on the advance controller, while the points, floating text,
 * kit count and HUD change later in HealthRefillCallBack.
 */
#include "game/combat/damage/HealthSystem.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/EmotsController.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

void HealthSystem::SubstractHealth(int damage, bool isDamageByPlayer) {
    // Leaves before the event, so listeners hear nothing of an ignored hit.
    if (invulnerable) return;
    // In 64 bits so that a huge kill value cannot wrap.
    const long long next = static_cast<long long>(CurrentHp) - damage;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds cross. With 20 points, a hit of 35 gives -15 and is stored as 0.
    CurrentHp = static_cast<int>(std::clamp<long long>(next, 0, std::max(MaxHp, 0)));
    // Carries the damage asked for, not the points lost: 35 against 20 points reports 35.
    // CurrentHp is already updated here, but the death check comes after.
    onHealthChnageLocalEvent.Invoke(static_cast<float>(damage), isDamageByPlayer);
    if (!isDeathMessageSent && CurrentHp <= 0) Death(isDamageByPlayer);
}

void HealthSystem::SubstractHealth(float damage, bool isDamageByPlayer) {
    // A hit of 0.9 becomes 0: no points go, yet the change event is still raised.
    SubstractHealth(static_cast<int>(damage), isDamageByPlayer);
}

void HealthSystem::AddHealth(int amount, bool isDamageByPlayer) {
    const long long next = static_cast<long long>(CurrentHp) + amount;
    // Leaves the death latch alone, so points added after a reported death do not re-arm the
    // store; that takes Init.
    CurrentHp = static_cast<int>(std::clamp<long long>(next, 0, std::max(MaxHp, 0)));
    onHealthChnageLocalEvent.Invoke(-static_cast<float>(amount), isDamageByPlayer);
}

void HealthSystem::Init() {
    CurrentHp = MaxHp;
    isDeathMessageSent = false;
}

int HealthSystem::CurrentHpPercentage() const {
    if (MaxHp == 0) return 0;
    // Single precision on purpose: 29 / 100 * 100 must read 29, as the HUD shows it.
    const float ratio = static_cast<float>(CurrentHp) / static_cast<float>(MaxHp);
    // Truncation lets a living store read 0: 1 of 300 points gives 0.33, shown as 0. Use isDead to
    // test for death.
    return static_cast<int>(ratio * 100.0f);
}

float HealthSystem::CurrentHpFillerBarValue() const {
    if (MaxHp == 0) return 0.0f;
    // Without the casts this would be integer division, giving 0 for every partly filled store.
    return static_cast<float>(CurrentHp) / static_cast<float>(MaxHp);
}

void HealthSystem::Death(bool isDeathByPlayer) {
    // Checked here as well as in SubstractHealth, because Death is public and can be called
    // directly.
    if (isDeathMessageSent) return;
    if (GetComponent<PlayerAdvanceController>()) {
        // Latch first: the hub's death handler may subtract again (death in a vehicle).
        isDeathMessageSent = true;
        auto* hub = PlayerCharacterScriptsContainer::Instance();
        PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
        // The hub's controller comes first; the fallback cannot be null, as the branch was entered
        // by finding it.
        if (!advance) advance = GetComponent<PlayerAdvanceController>();
        advance->Death(isDeathByPlayer);
    } else {
        isDeathMessageSent = true;
        onDeath.Invoke(isDeathByPlayer);
    }
}

void HealthSystem::PlayerHealthRefill() {
    auto* ui = UIObjectsContainer::Instance();
    // The icon is passed as a pointer to member so that it is read only when the UI container
    // exists; otherwise the notice goes out with a null sprite.
    auto notify = [&](const char* text, Ref<Sprite> UIObjectsContainer::*icon) {
        Sprite* sprite = ui ? (ui->*icon).get() : nullptr;
        Log::Info(this, "{}", text);
        onNotifyPlayer.Invoke(text, sprite);
    };
    // The order decides the notice: a dead player without kits is told about the kits.
    if (PlayerPrefsHandler::HealthKits() <= 0) {
        notify("No Health Kit Available", &UIObjectsContainer::healthMedicatingSprite);
    } else if (isDeathMessageSent) {
        notify("Player Is Already Dead", &UIObjectsContainer::warningSprite);
    } else if (CurrentHp < MaxHp) {
        auto* hub = PlayerCharacterScriptsContainer::Instance();
        PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
        if (!advance) advance = GetComponent<PlayerAdvanceController>();
        // Only arms the refill: no kit is spent and no point added yet.
        if (advance) advance->doHealthRefillOnNextUpdate = true;
        if (ui && ui->healthRefillButton) ui->healthRefillButton->interactable = false;
    } else {
        notify("Health Is Full", &UIObjectsContainer::healthMedicatingSprite);
    }
}

void HealthSystem::HealthRefillCallBack() {
    // Must be read before AddHealth: 12 of 20 points shows "8 HP", while afterwards the difference
    // would be 0.
    const int restored = MaxHp - CurrentHp;
    // Adding MaxHp relies on the clamp: 12 + 20 is cut to 20, while the event carries -20.
    AddHealth(MaxHp, false);
    if (auto* texts = DamageTextController::Instance())
        texts->ShowFloatingText(std::to_string(restored) + " HP",
                                transform()->position() + Vector3(0, 1.5f, 0), Color(0, 1, 0, 1));
    const int kits = PlayerPrefsHandler::HealthKits() - 1;
    PlayerPrefsHandler::SetHealthKits(kits);
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->healthKitText) ui->healthKitText->text = std::to_string(kits);
    if (auto* hub = PlayerCharacterScriptsContainer::Instance())
        if (hub->emotsController) hub->emotsController->HealthRefil();
}

static Registrar reg([] {
    using C = HealthSystem;
    Class<C, Behaviour>("HealthSystem")
        .Field("AICharacterScriptsContainerInstance", &C::AICharacterScriptsContainerInstance)
        .Field("MaxHp", &C::MaxHp)
        .Field("CurrentHp", &C::CurrentHp)
        .Field("invulnerable", &C::invulnerable)
        .Field("HUDPortrait", &C::HUDPortrait)
        .Field("PlayerName", &C::PlayerName)
        .Field("PlayerHealthRefillStates", &C::PlayerHealthRefillStates);
});

}  // namespace game
