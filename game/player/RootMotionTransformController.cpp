#include "game/player/RootMotionTransformController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<RootMotionTransformController, Behaviour>("RootMotionTransformController");
});

}  // namespace game
