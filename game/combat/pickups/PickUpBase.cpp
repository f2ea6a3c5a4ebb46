/*
 * Runs the course that the kinds of pick-up share: activation restarts the age and the count,
 * Update ages the object, and the player's entry into the trigger calls the kind's Take. A take
 * operation calls BeginTake, stops if that is false, gives its goods and then calls EndTake.
 */
#include "game/combat/pickups/PickUpBase.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/pickups/PickupZone.h"

namespace game {

void PickUpBase::Awake() {
    if (!meshRenderer) meshRenderer = GetComponentInChildren<MeshRenderer>(true);
}

void PickUpBase::OnEnable() {
    lifeTime = 0.0f;
    ResetCount();
}

void PickUpBase::Update() {
    lifeTime += Time::deltaTime();
    // Age alone does not hide it: one still in view at 25 seconds stays until a frame in which it
    // is unseen. Without a renderer it is not hidden here.
    if (lifeTime > waitTimeToDisable && meshRenderer && !meshRenderer->isVisible())
        gameObject()->SetActive(false);
}

void PickUpBase::OnTriggerEnter(Collider* other) {
    if (PickupZone::IsCurrentPlayer(other)) Take();
}

void PickUpBase::PickUp() { gameObject()->SetActive(false); }

bool PickUpBase::BeginTake() {
    // With the default grace of 0.5, a try at 0.3 seconds stops here before any text; one at
    // exactly 0.5 goes on.
    if (lifeTime < GraceTime()) return false;
    if (auto* texts = DamageTextController::Instance())
        texts->ShowFloatingText(FloatingText(), transform()->position() + Vector3::up() * 0.5f,
                                Color(0, 1, 0, 1));
    return true;
}

void PickUpBase::EndTake() {
    GlobalAudioPlayer::PlaySFX("CashStackPickUp");
    PickUp();
}

static Registrar reg([] {
    // The end-state report: how many pick-ups of each kind the player took in this run.
    app::ReportHooks::Set("player.pickups", [] {
        return nlohmann::json{{"ammo", PickUpBase::taken.ammo},
                              {"cash", PickUpBase::taken.cash},
                              {"grenades", PickUpBase::taken.grenades},
                              {"health", PickUpBase::taken.health}};
    });
    Class<PickUpBase, Behaviour>("PickUpBase")
        .Field("pickUpCount", &PickUpBase::pickUpCount)
        .Field("waitTimeToDisable", &PickUpBase::waitTimeToDisable)
        .Field("meshRenderer", &PickUpBase::meshRenderer);
});

}  // namespace game
