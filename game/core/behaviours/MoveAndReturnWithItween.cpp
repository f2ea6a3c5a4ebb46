/*
 * Shuttles a transform in local space between two ends at constant speed after an initial wait.
 * Start and Update both go through Target, so the recorded start and the motion belong to the same
 * transform.
 */
#include "game/core/behaviours/MoveAndReturnWithItween.h"

#include "engine/core/Reflect.h"

namespace game {

Transform* MoveAndReturnWithItween::Target() const {
    if (auto* t = rectTransformAttached.get()) return t;
    return transform();
}

void MoveAndReturnWithItween::Start() { originalLocalPosition = Target()->localPosition(); }

void MoveAndReturnWithItween::Update() {
    if (waitTimeBeforeStartMoving > 0.0f) {
        waitTimeBeforeStartMoving -= Time::deltaTime();
        if (waitTimeBeforeStartMoving > 0.0f) return;
    }
    Transform* t = Target();
    // The length of moveDirection sets how far the travel goes, not how fast.
    const Vector3 farEnd = originalLocalPosition + moveDirection;
    const Vector3 p = t->localPosition();
    // With the ends 1 apart, it turns back once past 0.8, short of the far end. If both ends are
    // within 0.2, the second test wins and it heads for the far end.
    if (Vector3::Distance(p, farEnd) < 0.2f) isMovingForward = false;
    if (Vector3::Distance(p, originalLocalPosition) < 0.2f) isMovingForward = true;
    t->SetLocalPosition(Vector3::MoveTowards(p, isMovingForward ? farEnd : originalLocalPosition,
                                             moveSpeed * Time::deltaTime()));
}

static Registrar reg([] {
    using T = MoveAndReturnWithItween;
    Class<T, Behaviour>("MoveAndReturnWithItween")
        .Field("moveDirection", &T::moveDirection)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("waitTimeBeforeStartMoving", &T::waitTimeBeforeStartMoving)
        .Field("rectTransformAttached", &T::rectTransformAttached)
        .Field("distanceToReverseAction", &T::distanceToReverseAction)
        .Field("isMovingForward", &T::isMovingForward);
});

}  // namespace game
