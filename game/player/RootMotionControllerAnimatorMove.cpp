#include "game/player/RootMotionControllerAnimatorMove.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<RootMotionControllerAnimatorMove, Behaviour>("RootMotionControllerAnimatorMove");
});

}  // namespace game
