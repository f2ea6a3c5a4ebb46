/*
 * Turns one finger's drag into two virtual axes and moves the optional knob to match. The UI
 * handlers forward to PointerDown, PointerDrag and PointerUp, which all end in Apply, the one
 * place that writes the axes. pointerId_ names the finger that owns the stick, -1 when free, and
 * events from other fingers are dropped. Disabling a held stick goes through PointerUp, so the
 * axes do not stay deflected.
 */
#include "engine/packages/touch_controls/Joystick.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

float Snap(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

const Registrar reg([] {
    Enum<JoystickAxes>("JoystickAxes", {{"Both", JoystickAxes::Both},
                                        {"OnlyHorizontal", JoystickAxes::OnlyHorizontal},
                                        {"OnlyVertical", JoystickAxes::OnlyVertical}});
    Class<Joystick, Behaviour>("Joystick")
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName)
        .Field("axesToUse", &Joystick::axesToUse)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("handle", &Joystick::handle);
});

}  // namespace

void Joystick::PointerDown(Vector2 screenPos, int pointerId) {
    if (isPressed() || !isActiveAndEnabled()) return;
    pointerId_ = pointerId;
    centre_ = screenPos;
    // A zero offset starts the stick at rest wherever the finger landed, so only movement from
    // there deflects it.
    Apply(Vector2());
}

void Joystick::PointerDrag(Vector2 screenPos, int pointerId) {
    if (pointerId != pointerId_) return;
    Apply(screenPos - centre_);
}

void Joystick::PointerUp(Vector2 /*screenPos*/, int pointerId) {
    if (pointerId != pointerId_) return;
    Apply(Vector2());
    pointerId_ = -1;
}

void Joystick::Apply(Vector2 offset) {
    // A range of zero or less would break the division below, so 1 pixel is used instead.
    float range = handleRange > 0.0f ? handleRange : 1.0f;
    offset = Vector2::ClampMagnitude(offset, range);
    if (axesToUse == JoystickAxes::OnlyHorizontal) offset.y = 0.0f;
    if (axesToUse == JoystickAxes::OnlyVertical) offset.x = 0.0f;
    offset_ = offset;

    Vector2 d = offset / range;
    // A drag of (5, 5) over a range of 100 has length 0.07, under the default 0.1, and reads 0.
    // This comes before snapping, which would turn even that tremble into a full 1.
    if (d.magnitude() < deadZone) d = Vector2();
    if (snapX) d.x = Snap(d.x);
    if (snapY) d.y = Snap(d.y);

    // Written only on change, so an idle stick does not hold other controls' values down.
    if (d.x != direction_.x && axesToUse != JoystickAxes::OnlyVertical)
        Input::SetAxis(horizontalAxisName, d.x);
    if (d.y != direction_.y && axesToUse != JoystickAxes::OnlyHorizontal)
        Input::SetAxis(verticalAxisName, d.y);
    // Stored after the comparisons above, which need the previous values to tell a change.
    direction_ = d;

    if (Transform* h = handle) {
        // The knob's resting place is taken once, before its first move; reading it again later
        // would add the drag to an already shifted position.
        if (!handleStartKnown_) {
            Vector3 p = h->localPosition();
            handleStart_ = {p.x, p.y};
            handleStartKnown_ = true;
        }
        Vector3 p = h->localPosition();
        h->SetLocalPosition({handleStart_.x + offset_.x, handleStart_.y + offset_.y, p.z});
    }
}

void Joystick::OnPointerDown(PointerEventData* e) { PointerDown(e->position, e->pointerId); }
void Joystick::OnPointerUp(PointerEventData* e) { PointerUp(e->position, e->pointerId); }
// Turns off the drag threshold for this press, so small deflections are not held back.
void Joystick::OnInitializePotentialDrag(PointerEventData* e) { e->useDragThreshold = false; }
void Joystick::OnDrag(PointerEventData* e) { PointerDrag(e->position, e->pointerId); }

void Joystick::OnDisable() {
    if (isPressed()) PointerUp(centre_, pointerId_);
}

}  // namespace engine
