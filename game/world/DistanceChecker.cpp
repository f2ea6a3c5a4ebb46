/*
 * Measures the straight-line distance between two transforms once per frame and exposes it as a
 * registered field beside its two ends.
 */
#include "game/world/DistanceChecker.h"

#include "engine/core/Reflect.h"

namespace game {

void DistanceChecker::Update() {
    distance = p1 && p2 ? Vector3::Distance(p1->position(), p2->position()) : 0.0f;
}

static Registrar reg([] {
    using C = DistanceChecker;
    Class<C, Behaviour>("DistanceChecker")
        .Field("p1", &C::p1)
        .Field("p2", &C::p2)
        .Field("distance", &C::distance);
});

}  // namespace game
