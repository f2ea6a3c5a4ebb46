/*
 * Reacts to a collision with a tagged vehicle by switching on the character's ragdoll, looked for
 * on this object first and then below it, and then raising the event.
 */
#include "game/world/EnableRagdollCharacterOnCollision.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collision.h"
#include "game/player/RagdollController_CutSceneCharacters.h"

namespace game {

void EnableRagdollCharacterOnCollision::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Vehicle")) return;
    auto* ragdoll = GetComponent<RagdollController_CutSceneCharacters>();
    if (!ragdoll) ragdoll = GetComponentInChildren<RagdollController_CutSceneCharacters>();
    if (Check(LogLevel::Debug, ragdoll != nullptr, this, "no RagdollController_CutSceneCharacters to enable"))
        ragdoll->EnableRagdoll();
    // Raised for every accepted collision, including one where no ragdoll was found, and again on
    // a further vehicle contact.
    OnRagdollEnable.Invoke();
}

static Registrar reg([] {
    using C = EnableRagdollCharacterOnCollision;
    Class<C, Behaviour>("EnableRagdollCharacterOnCollision").Field("OnRagdollEnable", &C::OnRagdollEnable);
});

}  // namespace game
