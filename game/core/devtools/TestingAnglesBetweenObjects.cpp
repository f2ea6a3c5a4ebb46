/*
 * Every Update measures a signed angle both ways between this object and its target, each about
 * the up axis of the object it is measured from.
 */
#include "game/core/devtools/TestingAnglesBetweenObjects.h"

#include "engine/core/Reflect.h"

namespace game {

void TestingAnglesBetweenObjects::Update() {
    Transform* t = target.get();
    // Without a target both fields keep their last values rather than returning to 0.
    if (!t) return;
    Transform* self = transform();
    angleToTarget = Vector3::SignedAngle(self->forward(), t->position() - self->position(), self->up());
    angleToTargetNew = Vector3::SignedAngle(t->forward(), self->position() - t->position(), t->up());
}

static Registrar reg([] {
    Class<TestingAnglesBetweenObjects, DeveloperOnlyBehaviour>("TestingAnglesBetweenObjects")
        .Field("target", &TestingAnglesBetweenObjects::target)
        .Field("angleToTarget", &TestingAnglesBetweenObjects::angleToTarget)
        .Field("angleToTargetNew", &TestingAnglesBetweenObjects::angleToTargetNew);
});

}  // namespace game
