/*
 * Turns crank and pedals by the same angle each physics step, taking the amount from the bike's
 * speed and the direction from its gear.
 */
#include "game/vehicles/Padel.h"

#include "engine/core/Reflect.h"
#include "game/ai/vehicles/BikeControl.h"

namespace game {

void Padel::FixedUpdate() {
    if (!BikeControlInstance) return;
    const float v = BikeControlInstance->speed;
    if (v <= 0.0f) return;
    // A speed of 30 gives 5 degrees in a forward gear and -15 otherwise; gear 0 counts as reverse.
    const float degrees = BikeControlInstance->currentGear > 0 ? v / 6.0f : -v * 0.5f;
    for (Transform* t : {transform(), pedalRight.get(), pedalLeft.get()})
        if (t) t->Rotate(Vector3::right(), degrees, Space::Self);
}

static Registrar reg([] {
    using P = Padel;
    Class<P, Behaviour>("Padel")
        .Field("BikeControlInstance", &P::BikeControlInstance)
        .Field("pedalLeft", &P::pedalLeft)
        .Field("pedalRight", &P::pedalRight);
});

}  // namespace game
