/*
 * Scrolls a content rect behind a view by changing the content's anchoredPosition, in answer to
 * drags, the wheel, normalized positions and a timed step. Bounds() expresses content and view in
 * the view's local space, and CalculateOffset() turns them into the shift that would close a gap
 * at an edge, which the handlers and Step() apply according to the movement type. OnDrag() has no
 * effect until OnBeginDrag() has recorded the start points. During a drag Step() leaves the
 * content alone and, with inertia on, measures its velocity, which then carries the content on
 * after OnEndDrag().
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

static Registrar registration([] {
    Enum<ScrollRect::MovementType>("ScrollRect.MovementType",
                                   {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                    {"Elastic", ScrollRect::MovementType::Elastic},
                                    {"Clamped", ScrollRect::MovementType::Clamped}});
    Class<ScrollRect, UIBehaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
});

RectTransform* ScrollRect::view() const { return viewport ? viewport.get() : rectTransform(); }

void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* v = view();
    viewBounds = v ? v->rect() : Rect();
    RectTransform* c = content.get();
    if (!c || !v) {
        // Equal rects mean that no part of the content counts as hidden.
        contentBounds = viewBounds;
        return;
    }
    Rect cr = c->rect();
    const Vector2 corners[4] = {cr.min(), {cr.xMin(), cr.yMax()}, cr.max(), {cr.xMax(), cr.yMin()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // The corners go through screen pixels into view space, so the content's own scale and
    // rotation are included; the result is the box around them.
    for (Vector2 k : corners) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(
            v, RectTransformUtility::LocalPointToScreenPoint(c, k), local);
        x0 = std::min(x0, local.x), y0 = std::min(y0, local.y);
        x1 = std::max(x1, local.x), y1 = std::max(y1, local.y);
    }
    Vector2 size{x1 - x0, y1 - y0};
    Vector2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    // Content smaller than the view counts as filling it, held at its pivot.
    for (int a = 0; a < 2; ++a) {
        float excess = viewBounds.size()[a] - size[a];
        if (excess > 0.0f) {
            // Content 0 to 100 with pivot 1 in a view 200 high: the centre moves from 50 to 0 and
            // the box becomes -100 to 100, so the top edge stays put.
            centre[a] -= excess * (c->pivot[a] - 0.5f);
            size[a] = viewBounds.size()[a];
        }
    }
    contentBounds = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb, vb;
    Bounds(cb, vb);
    // `delta` is a move being tried out; the content itself is not moved here.
    Vector2 mn = cb.min() + delta, mx = cb.max() + delta;
    if (horizontal) {
        // Bounds() makes the content at least as large as the view, so a gap opens on one side at
        // a time. View 0 to 100 with content 20 to 320 gives minOffset -20, which pulls the
        // content back left. The small tolerance keeps rounding errors from counting as a gap.
        float maxOffset = vb.xMax() - mx.x, minOffset = vb.xMin() - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = vb.yMax() - mx.y, minOffset = vb.yMin() - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    // A locked axis keeps its present value whatever the caller computed.
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    Bounds(cb, vb);
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        // With the view at 0 to 100 and content at -150 to 250, 300 units are hidden and 150 of
        // them lie before the view, giving 0.5. When nothing is hidden the division is avoided and
        // the answer is 0 or 1.
        float hidden = cb.size()[a] - vb.size()[a];
        if (hidden <= 0.0f || Mathf::Approximately(cb.size()[a], vb.size()[a]))
            out[a] = vb.min()[a] > cb.min()[a] ? 1.0f : 0.0f;
        else
            out[a] = (vb.min()[a] - cb.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each setter computes the bounds again, so the vertical one sees the content where the
    // horizontal one left it.
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

static void SetAxis(RectTransform* c, const Rect& cb, const Rect& vb, int axis, float value,
                    Vector2& velocity) {
    float hidden = cb.size()[axis] - vb.size()[axis];
    float contentMin = vb.min()[axis] - value * hidden;
    // Moves the content by the distance its lower edge has to travel: 300 hidden at value 0.5 puts
    // that edge 150 before the view's. Differences up to 0.01 are ignored, so setting the current
    // value again does not stop a coasting content.
    float target = c->anchoredPosition[axis] + contentMin - cb.min()[axis];
    if (std::fabs(c->anchoredPosition[axis] - target) > 0.01f) {
        c->anchoredPosition[axis] = target;
        velocity[axis] = 0.0f;
    }
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!content) return;
    Rect cb, vb;
    Bounds(cb, vb);
    SetAxis(content.get(), cb, vb, 0, v, velocity);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    Rect cb, vb;
    Bounds(cb, vb);
    SetAxis(content.get(), cb, vb, 1, v, velocity);
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& out) const {
    RectTransform* v = view();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(v, screen, out);
}

// Drops leftover speed before a drag has begun, so coasting content stops.
void ScrollRect::OnInitializePotentialDrag(PointerEventData*) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData* e) {
    if (!isActiveAndEnabled() || !content) return;
    pointerStart_ = {};
    LocalPoint(e->pressPosition, pointerStart_);  // from the press: the content tracks the finger exactly
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData* e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalPoint(e->position, local)) return;
    // Measured from the fixed start points and not from the last event, so errors do not add up
    // and a finger that returns brings the content back with it.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the edge the content follows ever less (rubber band).
        Rect cb, vb;
        Bounds(cb, vb);
        // `position` is at the edge now, and part of the overrun is given back. An overrun of 100
        // in a view of 200 shows as about 43, and it stays below the view size however far the
        // finger goes.
        for (int a = 0; a < 2; ++a) {
            float over = offset[a], viewSize = vb.size()[a];
            if (over != 0.0f && viewSize > 0.0f)
                position[a] -= (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
                               Mathf::Sign(over);
        }
    }
    SetContentAnchoredPosition(position);
}

// Velocity is kept, so that Step() can coast from it.
void ScrollRect::OnEndDrag(PointerEventData*) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData* e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e->scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // A single scrolling axis takes the stronger wheel direction, so a sideways wheel also
        // moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here; Step() pulls it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.get();
    // The drag velocity below divides by dt, so a step without time must end here.
    if (!c || dt <= 0.0f) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset.sqrMagnitude() > 0.0f || velocity.sqrMagnitude() > 0.0f)) {
        Vector2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            // An overrun axis springs back to the edge instead of coasting, while the other axis
            // may still coast.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity[a];
                position[a] = Mathf::SmoothDamp(c->anchoredPosition[a], c->anchoredPosition[a] + offset[a],
                                                speed, std::max(elasticity, 1e-3f), dt);
                // A fading speed would not reach zero by itself, so less than 1 unit per second
                // counts as stopped.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity[a] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, which makes the decay
                // independent of step length: rate 0.25 over 0.5 s halves the speed.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.0f;
            }
        }
        // Limits the coasting move before it is written, so the content does not show past the
        // edge.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && prevValid_) {
        Vector2 v = (c->anchoredPosition - prevPosition_) / dt;
        // Blends in the new measurement to even out jerky input: a dt of 0.02 takes 20 percent of
        // it.
        velocity = Vector2::Lerp(velocity, v, dt * 10.0f);
    }
    // Comparing with the previous step also catches moves made by handlers and setters in between,
    // and reports them as one change. The first step only records the position.
    if (prevValid_ && !(c->anchoredPosition == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
    // Read after the listeners have run, so a move made by one of them does not raise the event
    // again in the next step.
    prevPosition_ = c->anchoredPosition;
    prevValid_ = true;
}

}  // namespace engine
