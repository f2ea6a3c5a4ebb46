#include "game/ui/TopDownNotification.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<TopDownNotification, Behaviour>("TopDownNotification"); });

}  // namespace game
