#pragma once
// An on-screen stick: a finger pressed on the control and dragged turns into two virtual axes
// (Input::SetAxis), like a controller's stick. The stick's centre is where the finger went down; dragging
// `handleRange` pixels away gives full deflection. Put it on a UI object with a graphic to catch the press;
// the UI's pointer events drive it, and PointerDown/PointerDrag/PointerUp can be called directly.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Transform;

enum class JoystickAxes { Both, OnlyHorizontal, OnlyVertical };

class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    std::string horizontalAxisName = "Horizontal";  ///< axis set from the sideways deflection
    std::string verticalAxisName = "Vertical";      ///< axis set from the up/down deflection
    JoystickAxes axesToUse = JoystickAxes::Both;
    float handleRange = 100.0f;  ///< pixels of drag for full deflection
    float deadZone = 0.1f;       ///< deflections shorter than this (0..1) read 0
    bool snapX = false;          ///< the horizontal value snaps to -1, 0 or 1
    bool snapY = false;          ///< the vertical value snaps to -1, 0 or 1
    Ref<Transform> handle;       ///< optional knob, moved by the clamped drag (local units = pixels)

    /// The axes' values now, each in -1..1.
    Vector2 direction() const { return direction_; }
    /// The knob's offset from the centre, pixels, at most handleRange long.
    Vector2 handleOffset() const { return offset_; }
    bool isPressed() const { return pointerId_ >= 0; }

    /// A finger (or the mouse, id 0) went down at `screenPos` (pixels, bottom-left); ignored while
    /// another finger holds the stick.
    void PointerDown(Vector2 screenPos, int pointerId);
    /// The holding finger moved to `screenPos`.
    void PointerDrag(Vector2 screenPos, int pointerId);
    /// The holding finger was lifted: the axes go back to 0.
    void PointerUp(Vector2 screenPos, int pointerId);

    void OnPointerDown(PointerEventData* e) override;
    void OnPointerUp(PointerEventData* e) override;
    void OnInitializePotentialDrag(PointerEventData* e) override;
    void OnDrag(PointerEventData* e) override;

    void OnDisable() override;

private:
    void Apply(Vector2 offset);
    int pointerId_ = -1;
    Vector2 centre_, offset_, direction_;
    bool handleStartKnown_ = false;
    Vector2 handleStart_;
};

}  // namespace engine
