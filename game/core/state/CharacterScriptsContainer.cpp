/*
 * Registers the five references shared by fighting characters, so that hubs derived from this
 * class need to register only their own.
 */
#include "game/core/state/CharacterScriptsContainer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitAnimator.h"

namespace game {

static Registrar reg([] {
    // The underscore in "_rigidBody" is part of the registered name; data that uses the name
    // depends on it.
    Class<CharacterScriptsContainer, Behaviour>("CharacterScriptsContainer")
        .Field("animator", &CharacterScriptsContainer::animator)
        .Field("unitAnimator", &CharacterScriptsContainer::unitAnimator)
        .Field("_rigidBody", &CharacterScriptsContainer::_rigidBody)
        .Field("capsuleCollider", &CharacterScriptsContainer::capsuleCollider)
        .Field("healthSystem", &CharacterScriptsContainer::healthSystem);
});

}  // namespace game
