#pragma once
#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct Registrar;

/// A value between minValue and maxValue set by pressing or dragging along the slider. The UI
/// stretches fillRect up to the value and places handleRect at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;    ///< stretched from the start to the value (optional)
    Ref<RectTransform> handleRect;  ///< placed at the value (optional); its parent is the drag area
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;              ///< values snap to integers
    PersistentEvent<float> onValueChanged;  ///< the new value

    Slider() { uiRoles_ |= kPassHook; }

    /// The value, clamped to min..max (and rounded with wholeNumbers).
    float value() const;
    /// Sets (clamped, snapped) and notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnInitializePotentialDrag(PointerEventData* eventData) override;

protected:
    void OnLayoutPass() override;

private:
    static Registrar registration_;
    float value_ = 0.0f;
    Vector2 offset_;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(PointerEventData* e);
    int axis() const;
    bool reversed() const;
};

}  // namespace engine
