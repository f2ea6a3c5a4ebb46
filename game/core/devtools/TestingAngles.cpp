/*
 * Every Update takes the dot product of this object's forward with world up and with world down,
 * so the two reflected fields are negatives of each other.
 */
#include "game/core/devtools/TestingAngles.h"

#include "engine/core/Reflect.h"

namespace game {

void TestingAngles::Update() {
    forUpVector = Vector3::Dot(transform()->forward(), Vector3::up());
    fordownVector = Vector3::Dot(transform()->forward(), Vector3::down());
}

static Registrar reg([] {
    Class<TestingAngles, DeveloperOnlyBehaviour>("TestingAngles")
        .Field("forUpVector", &TestingAngles::forUpVector)
        .Field("fordownVector", &TestingAngles::fordownVector);
});

}  // namespace game
