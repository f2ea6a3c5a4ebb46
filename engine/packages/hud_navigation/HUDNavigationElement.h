#pragma once
// A place the HUD points the player to (a mission marker, a property): while enabled on an active object
// the HUD navigation system shows an indicator for it, on screen where it stands or at the screen's edge
// toward it, with its label and distance.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class HUDNavigationElement : public Behaviour {
public:
    std::string label;          ///< shown above the distance; default empty
    bool showIndicator = true;  ///< false keeps the element listed but not drawn
    float heightOffset = 2.0f;  ///< metres above the object the indicator points at

    /// Every enabled element on an active object, oldest first.
    static const std::vector<HUDNavigationElement*>& All();

    void OnEnable() override;
    void OnDisable() override;
    ~HUDNavigationElement() override;
};

}  // namespace engine
