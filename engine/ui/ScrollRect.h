#pragma once
#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// A scroll view: dragging (or the mouse wheel) moves `content` inside `viewport` (give the viewport a
/// Mask to clip). normalizedPosition is 0..1 per axis: (0, 0) shows the content's bottom-left, (0, 1)
/// its top-left.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;                  ///< Elastic: seconds to spring back
    bool inertia = true;                      ///< keep moving after a drag is released
    float decelerationRate = 0.135f;          ///< inertia: velocity kept after one second
    float scrollSensitivity = 1.0f;           ///< canvas units per wheel step
    PersistentEvent<Vector2> onValueChanged;  ///< the new normalizedPosition (code listeners)
    Vector2 velocity;                         ///< canvas units per second

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData* e) override;
    void OnBeginDrag(PointerEventData* e) override;
    void OnDrag(PointerEventData* e) override;
    void OnEndDrag(PointerEventData* e) override;
    void OnScroll(PointerEventData* e) override;

private:
    friend class detail::UiSystem;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool prevValid_ = false;

    RectTransform* view() const;
    /// Content and view bounds in the viewport's local space.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    bool LocalPoint(Vector2 screen, Vector2& out) const;
    /// Inertia and elastic spring-back, once a frame (from the UI module).
    void Step(float dt);
};

}  // namespace engine
