/*
 * Works out a UI rect's size and place from its anchors, pivot and offsets each time it is asked.
 * Both rect() and WorldAffine() climb through parentRect() until they meet a root canvas, which
 * takes its size from the screen, or an object whose parent has no rect. Results are not stored,
 * so they follow the fields at once but cost a walk up the hierarchy. The position in `written_`
 * is the one that counts as placed by the UI; ExternalMove() treats a difference from it as a move
 * made through the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/detail/Affine2.h"
#include "engine/ui/detail/UiPlatform.h"

namespace engine {

using detail::Affine2;

static Registrar registration([] {
    Class<RectTransform, Component>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
});

void RectTransform::Awake() {
    // Whatever the Transform holds now counts as placed by the UI: only later moves shift anchoredPosition.
    Vector3 lp = transform()->localPosition();
    written_ = {lp.x, lp.y};
    writtenValid_ = true;
}

void RectTransform::OnDestroy() {
    // The object's UI components (enabled or not) find the rect again, or add one, when next asked.
    for (Component* c : gameObject()->components())
        if (auto* u = dynamic_cast<UIBehaviour*>(c); u && u->rectTransform_ == this)
            u->rectTransform_ = nullptr;
    ui_.clear();
}

namespace {
// Looked up once, since parentRect() runs at every level of a size query.
const TypeInfo* RectType() {
    static const TypeInfo* t = &TypeOf<RectTransform>();
    return t;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    const TypeInfo* rectType = RectType();
    // Compares the exact type, which makes the static_cast valid; a class derived from
    // RectTransform would not be found.
    for (Component* c : p->gameObject()->components())
        if (c->type() == rectType) return static_cast<RectTransform*>(c);
    return nullptr;
}

Canvas* RectTransform::RootCanvasHere() const {
    // Enabled canvases of active objects are in ui_.
    for (UIBehaviour* u : ui_)
        if (u->uiRoles_ & UIBehaviour::kCanvas) {
            auto* canvas = static_cast<Canvas*>(u);
            // A nested canvas gives null, so its rect is laid out by its anchors like an ordinary
            // one.
            return canvas->isRootCanvas() ? canvas : nullptr;
        }
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const RectTransform* r = this; r; r = r->parentRect())
        for (Component* c : r->gameObject()->components())
            if (c->type() == &TypeOf<Canvas>() && static_cast<Canvas*>(c)->enabled())
                return static_cast<Canvas*>(c);
    return nullptr;
}

Rect RectTransform::rect() const {
    if (Canvas* c = RootCanvasHere()) {
        // A root canvas ignores its own anchors, pivot and sizeDelta: a 1920 x 1080 screen at
        // scale 2 gives 960 x 540, centred on the origin.
        Vector2 screen = detail::UiScreenSize();
        float s = c->scaleFactor();
        Vector2 size = screen / s;
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With a parent 400 wide, anchors 0 to 1 and sizeDelta -20, the width is 380. Without a parent
    // rect sizeDelta is the whole size.
    Vector2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPositionIn(const Rect& p) const {
    Vector2 aMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vector2 aMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    // The reference point lies `pivot` of the way between the anchors. For a parent from -200 to
    // 200, anchors 0.25 and 0.75, pivot 0.5 and anchoredPosition 10: -100 + 200 * 0.5 + 10 = 10.
    return {aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
            aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
}

Vector2 RectTransform::ExternalMove() const {
    if (!writtenValid_) return {};
    Vector3 lp = transform()->localPosition();
    return {lp.x - written_.x, lp.y - written_.y};
}

Affine2 RectTransform::WorldAffine() const {
    if (Canvas* c = RootCanvasHere()) {
        Vector2 screen = detail::UiScreenSize();
        float s = c->scaleFactor();
        // Puts the local origin at the screen centre, which matches the centred rect that rect()
        // returns for a root canvas.
        return {s, 0.0f, 0.0f, s, screen.x * 0.5f, screen.y * 0.5f};
    }
    const Transform* t = transform();
    if (RectTransform* p = parentRect()) {
        // Adds the move that anchoredPosition does not hold yet, so a rect shifted through its
        // Transform is already found at its new place.
        Vector2 lp = LocalPositionIn(p->rect()) + ExternalMove();
        return p->WorldAffine() * Affine2::FromTRS(lp, t->localRotation(), t->localScale());
    }
    Vector3 wp = t->position();
    return Affine2::FromTRS({wp.x, wp.y}, t->rotation(), t->lossyScale());
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    // Shifts the pivot by the share that keeps offsetMax() unchanged. From size 100, pivot 0.5,
    // position 0, setting -30 gives size 80 and position 10, and the upper corner stays at 50.
    anchoredPosition += Vector2(offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y));
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2(offset.x * pivot.x, offset.y * pivot.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* p = parentRect();
    float parentSize = p ? p->rect().size()[i] : 0.0f;
    // For 150 units between anchors 0.25 and 0.75 of a parent 400 wide, sizeDelta is 150 - 200 =
    // -50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // Top edge, inset 10, size 40, pivot 0.5: the pivot goes to -30, so the rect's top lies 10
    // below the parent's. The other axis is untouched.
    anchoredPosition[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    Affine2 m = WorldAffine();
    for (Vector3& c : corners) {
        Vector2 p = m.Apply({c.x, c.y});
        c = {p.x, p.y, 0.0f};
    }
}

}  // namespace engine
