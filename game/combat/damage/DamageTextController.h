#pragma once
// The floating texts over the world (damage dealt, points restored, picked-up amounts): a fixed pool of
// widgets on the HUD canvas, each placed over a world position as the main camera sees it. A full pool
// drops the text; a point behind the camera shows nothing.
#include <string>
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace engine {
class RectTransform;
}

namespace game {

class DamageTextSingle;

class DamageTextController : public Singleton<DamageTextController> {
public:
    std::vector<Ref<DamageTextSingle>> damagedTexts;  ///< the pool, in the order it is searched
    Ref<RectTransform> canvasRectTransform;           ///< the HUD canvas the texts live on

    /// Shows `damageValue` over `positionToShowAt` in `colorForText` on the first free widget. Returns
    /// whether a widget was used.
    bool ShowFloatingText(const std::string& damageValue, Vector3 positionToShowAt, Color colorForText);
    /// The same at the transform's position, in white.
    bool ShowDamageText(const std::string& damageValue, Transform* positionToShowAtTransform);
    /// Places `element` over the world point (canvas centre is 0, 0). False, and nothing placed, when the
    /// point is behind the camera or there is no camera or canvas.
    bool WorldToCanvasPosition(Vector3 positionToShowAt, RectTransform* element);
};

}  // namespace game
