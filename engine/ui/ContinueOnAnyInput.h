#pragma once
// For "tap to continue" controls on a desktop: while the button on this object is shown and
// interactable, any key, mouse button or controller button pressed clicks it, once per showing, so the
// control's label holds whatever the player presses.
#include "engine/core/Behaviour.h"

namespace engine {

class ContinueOnAnyInput : public Behaviour {
public:
    /// Whether the button was clicked for this showing.
    bool used() const { return used_; }

    void OnEnable() override { used_ = false; }
    void Update() override;

private:
    bool used_ = false;
};

}  // namespace engine
