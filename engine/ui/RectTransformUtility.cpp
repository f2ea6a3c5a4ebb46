/*
 * Converts points between screen pixels and a rect's local space through WorldAffine(). The
 * containment test runs in local space, where even a rotated rect has straight edges.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/Affine2.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint) {
    if (!rect) return false;
    detail::Affine2 inverse;
    // A rect scaled to nothing cannot be inverted; `localPoint` is then left as it was.
    if (!rect->WorldAffine().Invert(inverse)) return false;
    localPoint = inverse.Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, p)) return false;
    Rect r = rect->rect();
    // Edges count as inside, so a point on a shared border is in both rects.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform* rect, Vector2 localPoint) {
    return rect ? rect->WorldAffine().Apply(localPoint) : localPoint;
}

}  // namespace engine
