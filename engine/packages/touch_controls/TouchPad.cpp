/*
 * Turns one finger's drag into per-frame axis values. The pointer methods add up movement in
 * moved_, and Flush scales it, writes the axes and starts the sum again. pointerId_ ties the pad
 * to the finger that pressed first, so other fingers are ignored until it lifts.
 */
#include "engine/packages/touch_controls/TouchPad.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/touch_controls/TouchControlsModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {
const Registrar reg([] {
    Class<TouchPad, Behaviour>("TouchPad")
        .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName)
        .Field("sensitivity", &TouchPad::sensitivity);
});
}  // namespace

void TouchPad::PointerDown(Vector2 screenPos, int pointerId) {
    if (isPressed() || !isActiveAndEnabled()) return;
    pointerId_ = pointerId;
    last_ = screenPos;
}

void TouchPad::PointerDrag(Vector2 screenPos, int pointerId) {
    if (pointerId != pointerId_) return;
    moved_ += screenPos - last_;
    last_ = screenPos;
}

void TouchPad::PointerUp(Vector2 screenPos, int pointerId) {
    if (pointerId != pointerId_) return;
    // Must run before pointerId_ is cleared, or the last stretch of the swipe would be dropped.
    PointerDrag(screenPos, pointerId);
    pointerId_ = -1;
}

void TouchPad::Flush() {
    Vector2 v = moved_ * sensitivity;
    moved_ = Vector2();
    // Written only on change, so an idle pad leaves the axes to the mouse and other controls.
    if (v.x != value_.x) Input::SetAxis(horizontalAxisName, v.x);
    // With sensitivity 0.1, 30 pixels up writes 3; the next frame at rest writes 0 once, then
    // nothing.
    if (v.y != value_.y) Input::SetAxis(verticalAxisName, v.y);
    value_ = v;
}

void TouchPad::OnPointerDown(PointerEventData* e) { PointerDown(e->position, e->pointerId); }
void TouchPad::OnPointerUp(PointerEventData* e) { PointerUp(e->position, e->pointerId); }
// With a threshold, a swipe's first pixels would arrive late, as one jump from last_.
void TouchPad::OnInitializePotentialDrag(PointerEventData* e) { e->useDragThreshold = false; }
void TouchPad::OnDrag(PointerEventData* e) { PointerDrag(e->position, e->pointerId); }

void TouchPad::OnEnable() { TouchControlsModule::Add(this); }

void TouchPad::OnDisable() {
    pointerId_ = -1;
    moved_ = Vector2();
    // With moved_ already cleared, this writes 0 to an axis still holding a value, so it does not
    // stay deflected.
    Flush();
    TouchControlsModule::Remove(this);
}

}  // namespace engine
