#pragma once
// An on-screen button held by a finger: the virtual button `buttonName` is down from the press until the
// finger is lifted (Input::SetButton), so GetButtonDown/GetButton/GetButtonUp read it like a key. Put it on
// a UI object with a graphic; the UI's pointer events drive it, or call PointerDown/PointerUp directly.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string buttonName = "Fire";  ///< the virtual button held

    bool isPressed() const { return pointerId_ >= 0; }

    /// A finger (or the mouse, id 0) pressed the button; ignored while another finger holds it.
    void PointerDown(Vector2 screenPos, int pointerId);
    /// The holding finger was lifted.
    void PointerUp(Vector2 screenPos, int pointerId);

    void OnPointerDown(PointerEventData* e) override;
    void OnPointerUp(PointerEventData* e) override;

    /// Lets go, so a hidden button never stays held.
    void OnDisable() override;

private:
    int pointerId_ = -1;
};

}  // namespace engine
