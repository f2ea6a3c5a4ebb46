#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

/// Screen-point tests for UI rects. Screen points are pixels, origin bottom-left. Canvases are
/// screen-space overlays, so the camera argument is accepted and ignored.
class RectTransformUtility {
public:
    /// True when the point lies inside the rect as drawn (rotation and scale included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    /// The point in the rect's local space (origin at its pivot); false when the rect has no area on screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint) {
        return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, localPoint);
    }
    /// The screen point (pixels) of a point in the rect's local space.
    static Vector2 LocalPointToScreenPoint(const RectTransform* rect, Vector2 localPoint);
};

}  // namespace engine
