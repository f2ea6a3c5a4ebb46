#pragma once
// A swipe area for looking around: while a finger drags on it, each frame's movement becomes two virtual
// axes (Input::SetAxis), like mouse motion: pixels moved since the last frame times `sensitivity`, and 0
// once the finger rests or lifts. The touch-controls module hands each frame's movement on at the frame's
// end, so the next frame reads it. The UI's pointer events drive it, or call
// PointerDown/PointerDrag/PointerUp directly.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TouchPad : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    std::string horizontalAxisName = "Mouse X";  ///< set from sideways movement (right positive)
    std::string verticalAxisName = "Mouse Y";    ///< set from up/down movement (up positive)
    float sensitivity = 0.1f;                    ///< axis units per pixel moved

    bool isPressed() const { return pointerId_ >= 0; }
    /// The values set at the last frame's end.
    Vector2 value() const { return value_; }

    void PointerDown(Vector2 screenPos, int pointerId);
    void PointerDrag(Vector2 screenPos, int pointerId);
    void PointerUp(Vector2 screenPos, int pointerId);

    void OnPointerDown(PointerEventData* e) override;
    void OnPointerUp(PointerEventData* e) override;
    void OnInitializePotentialDrag(PointerEventData* e) override;
    void OnDrag(PointerEventData* e) override;

    void OnEnable() override;
    void OnDisable() override;

    /// Sets the axes from the movement gathered since the last call (the touch-controls module, each frame).
    void Flush();

private:
    int pointerId_ = -1;
    Vector2 last_, moved_, value_;
};

}  // namespace engine
