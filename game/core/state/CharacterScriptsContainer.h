#pragma once
// The component hub on the root of a fighting character: the references its other components reach each
// other through, set in the scene or template. Base of the AI character's hub; the player's hub declares
// the same five fields itself.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class HealthSystem;
class UnitAnimator;

class CharacterScriptsContainer : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<UnitAnimator> unitAnimator;
    Ref<Rigidbody> _rigidBody;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<HealthSystem> healthSystem;
};

}  // namespace game
