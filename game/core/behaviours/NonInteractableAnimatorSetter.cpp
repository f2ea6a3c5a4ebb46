/*
 * Takes the assigned animator, or else the object's own, and gives it the behaviour number once at
 * start, converted to a float because the parameter is one. Without an animator nothing happens.
 */
#include "game/core/behaviours/NonInteractableAnimatorSetter.h"

#include "engine/core/Reflect.h"

namespace game {

void NonInteractableAnimatorSetter::Start() {
    if (!_animator) _animator = gameObject()->GetComponent<Animator>();
    if (auto* a = _animator.get()) a->SetFloat("BehaviourType", static_cast<float>(behaviourToSet));
}

static Registrar reg([] {
    Class<NonInteractableAnimatorSetter, Behaviour>("NonInteractableAnimatorSetter")
        .Field("behaviourToSet", &NonInteractableAnimatorSetter::behaviourToSet)
        .Field("_animator", &NonInteractableAnimatorSetter::_animator);
});

}  // namespace game
