/*
 * Answers touch questions straight from Input on each call. Two results, the last world point and
 * the last phase, live in static members shared by all callers and stay in place when there is no
 * matching touch.
 */
#include "game/core/helpers/Utility.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

bool Utility::isTouched() { return Input::touchCount() == 1; }

bool Utility::isTouchedDown() {
    return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began;
}

Vector3 Utility::touchPosition() {
    if (Input::touchCount() < 1) return Vector3::zero();
    const Vector2 p = Input::GetTouch(0).position;
    return {p.x, p.y, 0.0f};
}

Vector2 Utility::getPositionVector2() {
    if (Input::touchCount() == 1)
        if (const Camera* cam = Camera::main()) {
            const Vector2 p = Input::GetTouch(0).position;
            const Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0.0f});
            // Written only with exactly one touch and a main camera; otherwise the previous point
            // is returned below.
            vector2D_getPositonVector2 = {w.x, w.y};
        }
    return vector2D_getPositonVector2;
}

Vector2 Utility::getDeltaPositionVector2() { return {0.0f, 0.0f}; }

TouchPhase Utility::getTouched_Phase2D(int index) {
    if (index >= 0 && index < Input::touchCount()) touchPhase = Input::GetTouch(index).phase;
    return touchPhase;
}

Vector3 Utility::getPositionVector3(int isDown) {
    // Zero stands for "no position", so a touch exactly at pixel (0, 0) gives the same result.
    if (Input::touchCount() != 1) return Vector3::zero();
    const Touch t = Input::GetTouch(0);
    if (isDown == 1 || (isDown == 0 && t.phase == TouchPhase::Began))
        return {t.position.x, t.position.y, 0.0f};
    return Vector3::zero();
}

Coroutine Utility::Waiting(int seconds) { co_await WaitForSeconds(static_cast<float>(seconds)); }

}  // namespace game
