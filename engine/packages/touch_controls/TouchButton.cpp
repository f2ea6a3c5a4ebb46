/*
 * Holds a virtual button down for as long as one finger owns it; pointerId_ is that finger, or -1
 * when free.
 */
#include "engine/packages/touch_controls/TouchButton.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {
const Registrar reg([] {
    Class<TouchButton, Behaviour>("TouchButton").Field("buttonName", &TouchButton::buttonName);
});
}  // namespace

void TouchButton::PointerDown(Vector2 /*screenPos*/, int pointerId) {
    // A second finger cannot take over, so lifting it does not release the button under the first.
    if (isPressed() || !isActiveAndEnabled()) return;
    pointerId_ = pointerId;
    Input::SetButton(buttonName, true);
}

void TouchButton::PointerUp(Vector2 /*screenPos*/, int pointerId) {
    if (pointerId != pointerId_) return;
    pointerId_ = -1;
    Input::SetButton(buttonName, false);
}

void TouchButton::OnPointerDown(PointerEventData* e) { PointerDown(e->position, e->pointerId); }
void TouchButton::OnPointerUp(PointerEventData* e) { PointerUp(e->position, e->pointerId); }

void TouchButton::OnDisable() {
    // Passes the owner's own id, so the check in PointerUp lets the release through.
    if (isPressed()) PointerUp(Vector2(), pointerId_);
}

}  // namespace engine
