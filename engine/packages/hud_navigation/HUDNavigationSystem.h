#pragma once
// Draws one indicator per HUD navigation element on its canvas (this object's rect should fill the
// canvas): a marker at the element's screen position with its label and distance in metres from the
// player (the object tagged "Player", else the camera), held inside the screen's edges when the element
// is off screen or behind the camera. Indicators are made as children of this object and reused.
// EnableSystem(false) hides them all (cut scenes, full-screen panels).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class HUDNavigationElement;
class Text;

class HUDNavigationSystem : public Behaviour {
public:
    bool isEnabled = true;
    Color indicatorColor{1.0f, 0.78f, 0.1f, 1.0f};
    Vector2 indicatorSize{22.0f, 22.0f};  ///< canvas units
    float edgeMargin = 40.0f;             ///< canvas units kept from the screen's edges

    /// The first enabled system; null when none.
    static HUDNavigationSystem* Instance();
    void EnableSystem(bool on);

    /// Indicators shown now (for tests and the HUD report), in the order of HUDNavigationElement::All().
    int VisibleIndicators() const;
    /// The screen point (canvas units from the bottom left) of indicator `i`; where it is drawn.
    Vector2 IndicatorPosition(int i) const;
    /// The text of indicator `i` ("MISSION\n24 m").
    const std::string& IndicatorText(int i) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Indicator {
        Ref<GameObject> root;
        Ref<Text> text;
        Vector2 at;
    };
    std::vector<Indicator> indicators_;
    int visible_ = 0;
    Indicator& IndicatorAt(size_t i);
    void HideFrom(size_t i);
};

}  // namespace engine
