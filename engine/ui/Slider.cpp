/*
 * Keeps a number within a range and maps it to and from a position along one axis. Pointer events
 * go through UpdateDrag, which turns the screen point into a 0..1 fraction and passes it to
 * SetNormalizedValue, SetValue and finally Set, where listeners are told. In the other direction,
 * OnLayoutPass reads the normalized value and writes it into the anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// A static member rather than a file-level object, so that the lambda may name the private value_.
// The "value" field binds straight to value_ and skips Set, which is why value() clamps again on
// each read.
Registrar Slider::registration_([] {
    Enum<Slider::Direction>("Slider.Direction", {{"LeftToRight", Direction::LeftToRight},
                                                 {"RightToLeft", Direction::RightToLeft},
                                                 {"BottomToTop", Direction::BottomToTop},
                                                 {"TopToBottom", Direction::TopToBottom}});
    Class<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* s = static_cast<const Slider*>(o);
            if (s->minValue > s->maxValue) problems.push_back("minValue is above maxValue");
        });
});

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
    float lo = minValue, hi = maxValue;
    // Lets a reversed range still clamp: with min 10 and max 0, an input of 12 gives 10.
    if (lo > hi) std::swap(lo, hi);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    return v;
}

float Slider::value() const { return ClampValue(value_); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // Compares against the clamped value, not the raw field. With a range of 0..1 and a raw value_
    // of 5, SetValue(1) stores 1 without notifying, because value() already returned 1.
    if (value() == nv) {
        value_ = nv;
        return;
    }
    value_ = nv;
    if (notify) onValueChanged.Invoke(nv);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

// Anchors are fractions of the parent, so both parts need a parent rect. At n = 0.25, LeftToRight
// spans the fill from 0 to 0.25 and puts the handle at 0.25; RightToLeft gives 0.75 to 1 and 0.75.
// A Filled image keeps full anchors and takes n as its fillAmount.
void Slider::OnLayoutPass() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get(); fill && fill->parentRect()) {
        Vector2 mn = Vector2::zero(), mx = Vector2::one();
        Image* im = fill->GetComponent<Image>();
        if (im && im->type == Image::Type::Filled)
            im->fillAmount = n;
        else if (reversed())
            mn[a] = 1.0f - n;
        else
            mx[a] = n;
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = handleRect.get(); handle && handle->parentRect()) {
        Vector2 mn = Vector2::zero(), mx = Vector2::one();
        mn[a] = mx[a] = reversed() ? 1.0f - n : n;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::OnPointerDown(PointerEventData* e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Must be cleared before UpdateDrag, which subtracts it; an offset from an earlier grab would
    // shift the new value.
    offset_ = {};
    RectTransform* handle = handleRect.get();
    Vector2 local;
    if (handle && handle->parentRect() &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, e->position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e->position, local)) {
        offset_ = local;  // grabbing the handle off-centre keeps it under the finger
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData* e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

// Without the threshold, the value follows the pointer from its first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData* e) { e->useDragThreshold = false; }

void Slider::UpdateDrag(PointerEventData* e) {
    RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!area) area = rectTransform();
    int a = axis();
    Rect r = area->rect();
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e->position, local)) return;
    local -= r.min();
    // In an area 200 wide, a pointer 60 from the left edge with an offset of 10 gives 50 / 200 =
    // 0.25, or 0.75 when reversed.
    float t = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
