#include "game/player/Grappling.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<Grappling, Behaviour>("Grappling")
        .Field("maxGrappleDistance", &Grappling::maxGrappleDistance)
        .Field("whatIsGrappleable", &Grappling::whatIsGrappleable);
});

}  // namespace game
