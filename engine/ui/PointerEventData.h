#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

/// One pointer (a finger, or the mouse as finger 0) as the UI's event handlers see it. Positions are
/// screen pixels, origin bottom-left.
class PointerEventData : public Object {
public:
    int pointerId = 0;              ///< finger id; 0 is the mouse when there is no touch
    Vector2 position;               ///< where the pointer is now
    Vector2 delta;                  ///< movement since the last event, pixels
    Vector2 pressPosition;          ///< where the press began
    Vector2 scrollDelta;            ///< mouse wheel this frame (scroll events)
    float clickTime = 0.0f;         ///< unscaled time of the last press, seconds
    int clickCount = 0;             ///< presses in a row on the same object
    bool eligibleForClick = false;  ///< the press may still become a click
    bool dragging = false;          ///< a drag has begun
    bool useDragThreshold = true;   ///< false: drag begins with the first move
    bool used = false;              ///< a handler marked the event as consumed

    Ref<GameObject> pointerEnter;           ///< the object the pointer is over
    Ref<GameObject> pointerPress;           ///< the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;        ///< the object hit at the press
    Ref<GameObject> pointerDrag;            ///< the object being dragged
    Ref<GameObject> pointerCurrentRaycast;  ///< the top object under the pointer now
    Ref<GameObject> pointerPressRaycast;    ///< the top object under the pointer at the press

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

}  // namespace engine
