/*
 * Moves an object out from its start and back again, with a separate speed for each leg. Start
 * records the origin from which Update measures the distance.
 */
#include "game/core/behaviours/MoveAndReturn.h"

#include "engine/core/Reflect.h"

namespace game {

void MoveAndReturn::Start() { originalPosition = transform()->position(); }

void MoveAndReturn::Update() {
    if (waitTimeBeforeStartMoving > 0.0f) {
        waitTimeBeforeStartMoving -= Time::deltaTime();
        // When the wait runs out, the move begins in that same frame.
        if (waitTimeBeforeStartMoving > 0.0f) return;
    }
    const float speed = movingForward ? moveSpeed : -returnSpeed;
    // The direction is not normalized, so its length scales the speed.
    transform()->Translate(moveDirection * speed * Time::deltaTime(), Space::World);
    const float d = Vector3::Distance(transform()->position(), originalPosition);
    // Between 0.1 and maxDistanceToGo neither test applies and the current leg goes on.
    if (d >= maxDistanceToGo) movingForward = false;
    if (d <= 0.1f) movingForward = true;
}

static Registrar reg([] {
    using T = MoveAndReturn;
    Class<T, Behaviour>("MoveAndReturn")
        .Field("moveDirection", &T::moveDirection)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("returnSpeed", &T::returnSpeed)
        .Field("movingForward", &T::movingForward)
        .Field("maxDistanceToGo", &T::maxDistanceToGo)
        .Field("waitTimeBeforeStartMoving", &T::waitTimeBeforeStartMoving);
});

}  // namespace game
