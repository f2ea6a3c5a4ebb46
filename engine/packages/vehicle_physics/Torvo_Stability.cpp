/*
 * Registers the aid switches and the ESP threshold as named fields; the three engaged flags are
 * left out of it.
 */
#include "engine/packages/vehicle_physics/Torvo_Stability.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

static Registrar reg([] {
    using S = Torvo_Stability;
    Class<S, Behaviour>("Torvo_Stability")
        .Field("ESP", &S::ESP)
        .Field("ABS", &S::ABS)
        .Field("TCS", &S::TCS)
        .Field("ESPSlipThreshold", &S::ESPSlipThreshold);
});

}  // namespace engine
