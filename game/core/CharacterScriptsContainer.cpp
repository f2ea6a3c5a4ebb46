/*
 * Registers a behaviour's five component references by name through a static Registrar, whose
 * lambda is handed over during static initialisation. The names are separate strings, so renaming
 * a member in C++ does not change the name it is registered under.
 */
#include "game/core/CharacterScriptsContainer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/UnitAnimator.h"

namespace game {

static Registrar reg([] {
    Class<CharacterScriptsContainer, Behaviour>("CharacterScriptsContainer")
        .Field("animator", &CharacterScriptsContainer::animator)
        .Field("unitAnimator", &CharacterScriptsContainer::unitAnimator)
        .Field("_rigidBody", &CharacterScriptsContainer::_rigidBody)
        .Field("capsuleCollider", &CharacterScriptsContainer::capsuleCollider)
        .Field("healthSystem", &CharacterScriptsContainer::healthSystem);
});

}  // namespace game
