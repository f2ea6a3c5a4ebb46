#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class UIBehaviour;
namespace detail {
struct Affine2;
class UiSystem;
}  // namespace detail

/// The rectangle of a UI object, placed inside its parent's rectangle by anchors (fractions of the
/// parent's size), a pivot and offsets, in canvas units (screen pixels divided by the canvas scale).
/// Local rotation and scale come from the object's Transform. The UI keeps the Transform in step: its
/// local position is the pivot's place relative to the parent's pivot, so world positions under an
/// overlay canvas are screen pixels (origin bottom-left). Moving the Transform moves anchoredPosition.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin{0.5f, 0.5f};  ///< lower-left anchor, fraction of the parent's rect (default centre)
    Vector2 anchorMax{0.5f, 0.5f};  ///< upper-right anchor, fraction of the parent's rect
    Vector2 pivot{0.5f, 0.5f};      ///< the point anchoredPosition places, fraction of this rect's size
    Vector2 anchoredPosition;       ///< the pivot's offset from the anchors' reference point, canvas units
    Vector2 sizeDelta{100.0f, 100.0f};  ///< size minus the anchors' span, canvas units (default 100 x 100)

    /// This rect in local space (origin at the pivot), from the fields and the parents' rects.
    Rect rect() const;
    /// Lower-left corner offset from the lower-left anchor; setting keeps the other corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner offset from the upper-right anchor; setting keeps the other corner.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Sets sizeDelta so the rect is `size` long along `axis` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, `size` long away from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in world space (screen pixels under an overlay canvas): bottom-left, top-left,
    /// top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    /// Corners in local space, same order.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;

    /// The parent object's RectTransform; null at the top of the UI.
    RectTransform* parentRect() const;
    /// The enabled UI components on this object, in component order.
    const std::vector<UIBehaviour*>& uiComponents() const { return ui_; }
    /// The canvas this rect is drawn by (the nearest enabled Canvas at or above it); null outside a canvas.
    Canvas* canvas() const;

    void Awake() override;
    void OnDestroy() override;

private:
    friend class detail::UiSystem;
    friend class RectTransformUtility;
    friend class UIBehaviour;

    std::vector<UIBehaviour*> ui_;  ///< the enabled UI components of this object, in order

    Vector2 written_;  ///< the local position the UI last gave the Transform
    bool writtenValid_ = false;

    Vector2 LocalPositionIn(const Rect& parentRect) const;
    /// What the Transform was moved by since the UI last placed it (zero before the first placement).
    Vector2 ExternalMove() const;
    /// Local rect space to screen pixels.
    detail::Affine2 WorldAffine() const;
    /// The root canvas on this very object, if it is one.
    Canvas* RootCanvasHere() const;
};

}  // namespace engine
