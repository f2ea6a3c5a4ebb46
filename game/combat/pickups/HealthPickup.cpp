/*
 * Measures the distance to the current player once a frame instead of using a trigger, and the
 * first time it is short enough heals, plays the effects and destroys its own object. The one-way
 * used_ flag stops both the test and the healing afterwards.
 */
#include "game/combat/pickups/HealthPickup.h"

#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/pickups/PickupZone.h"

namespace game {

void HealthPickup::LateUpdate() {
    if (used_) return;
    // The player of this frame: after a character switch the new character is the one that heals.
    Players.clear();
    // With no player hub the list stays empty and the frame passes without a test.
    if (GameObject* player = PickupZone::CurrentPlayer()) Players.emplace_back(player);
    const Vector3 here = transform()->position();
    for (const Ref<GameObject>& player : Players)
        if (player && Vector3::Distance(here, player->transform()->position()) < pickUpRange)
            AddHealthToPlayer(player.get());
}

void HealthPickup::AddHealthToPlayer(GameObject* player) {
    if (used_ || !player) return;
    // Set before the healing, so a player without a HealthSystem still uses the pick-up up.
    used_ = true;
    if (auto* health = player->GetComponent<HealthSystem>())
        health->AddHealth(RestoreHP, false);
    else
        Log::Info(this, "{} has no HealthSystem: no health added", player->name);
    const Vector3 here = transform()->position();
    if (pickupEffect) Object::Instantiate(pickupEffect.get(), here, Quaternion::identity());
    if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, here);
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    using C = HealthPickup;
    Class<C, Behaviour>("HealthPickup")
        .Field("RestoreHP", &C::RestoreHP)
        .Field("pickupSFX", &C::pickupSFX)
        .Field("pickupEffect", &C::pickupEffect)
        .Field("pickUpRange", &C::pickUpRange);
});

}  // namespace game
