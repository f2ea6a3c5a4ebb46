#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

static Registrar reg([] {
    Class<Torvo_CharacterController, Behaviour>("Torvo_CharacterController")
        .Field("animator", &Torvo_CharacterController::animator);
});

}  // namespace engine
