// The UI pass: layout controllers, then a flat node list in draw order, then hit-testing on it.
// Pointer events are in UiSystem_Events.cpp, drawing in UiSystem_Draw.cpp.
#include "engine/ui/detail/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/detail/UiPlatform.h"

namespace engine::detail {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Get() {
    Engine* e = Engine::instance();
    UiModule* m = e ? e->GetModule<UiModule>() : nullptr;
    return m ? &m->system() : nullptr;
}

int UiSystem::dragThreshold() const { return EventSystem::dragThreshold(); }

namespace {
const TypeInfo* RectType() {
    // Looked up once, since RectOf compares against it for every component it passes.
    static const TypeInfo* t = &TypeOf<RectTransform>();
    return t;
}
}  // namespace

RectTransform* UiSystem::RectOf(GameObject* go) {
    const TypeInfo* rectType = RectType();
    for (Component* c : go->components())
        if (c->type() == rectType) return static_cast<RectTransform*>(c);
    // Every object under a canvas is a UI object: give it a rect where it stands.
    Vector3 lp = go->transform()->localPosition();
    auto* rt = go->AddComponent<RectTransform>();
    if (!rt) return nullptr;
    if (RectTransform* parent = rt->parentRect()) {
        // With a zero anchoredPosition, LocalPositionIn gives the offset due to anchors and pivot
        // alone. Subtracting it keeps the object in place: position (30, 10) with base (-50, 0)
        // gives (80, 10).
        rt->anchoredPosition = {};
        Vector2 base = rt->LocalPositionIn(parent->rect());
        rt->anchoredPosition = Vector2(lp.x, lp.y) - base;
    }
    return rt;
}

// Rebuilds everything from scratch, so node pointers and indices from an earlier pass are void
// once this starts.
void UiSystem::Layout() {
    nodes_.clear();
    clips_.clear();
    layers_.clear();
    layerOrder_.clear();
    Vector2 screen = UiScreenSize();

    canvases_.clear();
    // Only root canvases start a walk; nested ones are met as children and handled in AddNode.
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && !c->gameObject()->destroyPending() && c->isRootCanvas())
            canvases_.push_back(c);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    for (Canvas* c : canvases_) {
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        // A root canvas covers the screen: its Transform sits at the screen centre, scaled by its factor.
        float s = c->ScaleFactorFor(screen.x, screen.y);
        Transform* t = c->transform();
        Vector3 lp = t->localPosition();
        if (lp.x != screen.x * 0.5f || lp.y != screen.y * 0.5f)
            t->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, lp.z});
        Vector3 ls = t->localScale();
        if (ls.x != s || ls.y != s || ls.z != s) t->SetLocalScale({s, s, s});
        // For a 1920x1080 screen and factor 2, the size is 960x540 and anchoredPosition (480,
        // 270). The local rect starts at (-480, -270), and its centre maps to pixel (960, 540).
        rt->anchorMin = rt->anchorMax = Vector2::zero();
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = screen / s;
        rt->anchoredPosition = screen / (2.0f * s);
        rt->written_ = screen * 0.5f;
        rt->writtenValid_ = true;

        Vector2 size = screen / s;
        Rect rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        Affine2 world{s, 0.0f, 0.0f, s, screen.x * 0.5f, screen.y * 0.5f};
        layers_.push_back({c->sortingOrder, {}});
        Walk w;
        w.layer = static_cast<int>(layers_.size()) - 1;
        auto& ui = rt->ui_;
        // A root canvas doesn't pass through Visit, so its hooks run here. Size fitters are left
        // out because the screen sets its size.
        for (size_t i = 0; i < ui.size(); ++i)
            if (ui[i]->uiRoles_ & UIBehaviour::kPassHook) ui[i]->OnLayoutPass();
        AddNode(rt, rect, world, w);
        VisitChildren(rt, rect, world, w);
    }

    // Sorts indices instead of layers_ itself, because Walk::layer refers to layers by position.
    // Orders 0, 5, 0 give 0, 2, 1: equal orders keep the order in which the walk opened them.
    layerOrder_.resize(layers_.size());
    for (size_t i = 0; i < layers_.size(); ++i) layerOrder_[i] = static_cast<int>(i);
    std::stable_sort(layerOrder_.begin(), layerOrder_.end(),
                     [&](int a, int b) { return layers_[a].order < layers_[b].order; });
}

void UiSystem::VisitChildren(RectTransform* rt, const Rect& rect, const Affine2& world, const Walk& w) {
    // Layout groups place the children before they are visited.
    auto& ui = rt->ui_;
    for (size_t i = 0; i < ui.size(); ++i)
        if (ui[i]->uiRoles_ & UIBehaviour::kLayoutGroup) ui[i]->SetLayoutChildren();
    const auto& children = rt->transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject();
        // Skipping a child skips its whole subtree, which then has no nodes to draw or hit.
        if (!child->activeInHierarchy() || child->destroyPending()) continue;
        if (RectTransform* crt = RectOf(child)) Visit(crt, rect, world, w);
    }
}

// The Walk comes by value, so what this object changes reaches its descendants but not its
// siblings.
void UiSystem::Visit(RectTransform* rt, const Rect& parentRect, const Affine2& parentWorld, Walk w) {
    // Controls update their parts, and fitters their own size, before the rect is computed. Hooks may
    // enable or disable components (a placeholder, a check mark): walk by index.
    auto& ui = rt->ui_;
    for (size_t i = 0; i < ui.size(); ++i) {
        uint32_t roles = ui[i]->uiRoles_;
        if (roles & UIBehaviour::kPassHook) ui[i]->OnLayoutPass();
        if (roles & UIBehaviour::kSizeFitter) ui[i]->SetLayoutSelf();
    }
    // A move of the Transform since the last pass moves the rect.
    Vector2 moved = rt->ExternalMove();
    if (moved.x != 0.0f || moved.y != 0.0f) rt->anchoredPosition += moved;

    // The anchors take a share of the parent and sizeDelta adds to it: width 200, anchors 0.25 to
    // 0.75 and a delta of 10 give 110. With equal anchors, sizeDelta is the size itself.
    Vector2 size{parentRect.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                 parentRect.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
    // The pivot is the local origin, so width 110 with pivot 0.5 runs from -55 to 55.
    Rect rect{-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    Vector2 lp = rt->LocalPositionIn(parentRect);
    Transform* t = rt->transform();
    Vector3 cur = t->localPosition();
    if (cur.x != lp.x || cur.y != lp.y) t->SetLocalPosition({lp.x, lp.y, cur.z});
    // Stored as the base for the next pass, so that the layout's own write isn't taken for an
    // outside move.
    rt->written_ = lp;
    rt->writtenValid_ = true;
    Affine2 world = parentWorld * Affine2::FromTRS(lp, t->localRotation(), t->localScale());

    // Must come before the children are visited: AddNode updates w with the layer, group state and
    // clip they inherit.
    AddNode(rt, rect, world, w);
    VisitChildren(rt, rect, world, w);
}

void UiSystem::AddNode(RectTransform* rt, const Rect& rect, const Affine2& world, Walk& w) {
    UiNode n;
    n.rt = rt;
    n.go = rt->gameObject();
    n.rect = rect;
    n.world = world;
    // A world transform that can't be inverted, such as one with zero scale, leaves the node
    // unable to take hits.
    n.invertible = world.Invert(n.inverse);
    Mask* mask = nullptr;
    for (UIBehaviour* u : rt->ui_) {
        uint32_t roles = u->uiRoles_;
        if (roles & UIBehaviour::kCanvas) {
            auto* c = static_cast<Canvas*>(u);
            // A nested canvas with its own sorting opens a new layer for itself and its subtree.
            // The inherited clip, alpha and raycast state still apply.
            if (c->overrideSorting && !c->isRootCanvas()) {
                layers_.push_back({c->sortingOrder, {}});
                w.layer = static_cast<int>(layers_.size()) - 1;
            }
        } else if (roles & UIBehaviour::kCanvasGroup) {
            auto* g = static_cast<CanvasGroup*>(u);
            // Ignoring parents replaces the inherited state: a group of 0.8 under one of 0.5 gives
            // 0.8 here, but 0.4 otherwise.
            if (g->ignoreParentGroups) {
                w.alpha = g->alpha;
                w.blocks = g->blocksRaycasts;
            } else {
                w.alpha *= g->alpha;
                w.blocks = w.blocks && g->blocksRaycasts;
            }
        } else if (roles & UIBehaviour::kMask) {
            mask = static_cast<Mask*>(u);
        } else if ((roles & UIBehaviour::kGraphic) && !n.graphic) {
            n.graphic = static_cast<Graphic*>(u);
        }
    }
    n.handle = n.graphic ? n.graphic->handle() : n.go->handle();
    n.alpha = w.alpha;
    n.blocksRaycasts = w.blocks;
    // Taken before the mask below changes w.clip, so a mask clips its descendants but not its own
    // graphic.
    n.clip = w.clip;
    if (mask) {
        n.hideGraphic = !mask->showMaskGraphic;
        // Clips are upright rectangles in screen pixels, so a rotated mask clips to the bounding
        // box of its four corners.
        Vector2 c[4] = {world.Apply(rect.min()), world.Apply({rect.xMin(), rect.yMax()}),
                        world.Apply(rect.max()), world.Apply({rect.xMax(), rect.yMin()})};
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (w.clip >= 0) {
            const Rect& o = clips_[w.clip];
            x0 = std::max(x0, o.xMin()), x1 = std::min(x1, o.xMax());
            y0 = std::max(y0, o.yMin()), y1 = std::min(y1, o.yMax());
        }
        // Masks that don't overlap would give a negative size: x from 0 to 100 against 150 to 200
        // leaves 150 to 100, clamped to width 0.
        clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
        w.clip = static_cast<int>(clips_.size()) - 1;
    }
    // The index is taken before the push. Parents are added before children and earlier siblings
    // before later ones, which makes this the draw order.
    layers_[w.layer].nodes.push_back(static_cast<int>(nodes_.size()));
    nodes_.push_back(n);
}

const UiNode* UiSystem::NodeOf(const GameObject* go) const {
    for (const UiNode& n : nodes_)
        if (n.go == go) return &n;
    return nullptr;
}

namespace {
// Edges count as inside, so a point on a shared border is in both rects and draw order decides
// between them.
bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
}  // namespace

// The graphic may have been destroyed since the layout, so g must not be dereferenced until
// FromHandle has resolved the handle. The tests before that use stored data only.
bool UiSystem::Hittable(const UiNode& n, Vector2 screen) const {
    Graphic* g = n.graphic;
    if (!g || !n.blocksRaycasts || !n.invertible) return false;
    if (n.clip >= 0 && !Inside(clips_[n.clip], screen)) return false;
    // The clip is tested in screen pixels, but the rect in local space, which keeps hits exact for
    // rotated or scaled objects.
    Vector2 local = n.inverse.Apply(screen);
    if (!Inside(n.rect, local)) return false;
    // Events since the layout may have destroyed, hidden or switched off what was laid out.
    if (!Object::FromHandle(n.handle) || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    return g->IsRaycastLocationValid(local);
}

void UiSystem::RaycastAll(Vector2 screen, std::vector<GameObject*>& out) const {
    out.clear();
    // Walks layers and nodes backwards, so the object drawn last, on top, comes first in the
    // result.
    for (auto li = layerOrder_.rbegin(); li != layerOrder_.rend(); ++li) {
        const auto& list = layers_[*li].nodes;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const UiNode& n = nodes_[*it];
            if (!Hittable(n, screen)) continue;
            out.push_back(n.go);
        }
    }
}

// Same order as RaycastAll but stops at the first hit, so it returns what would be that list's
// first entry.
GameObject* UiSystem::Raycast(Vector2 screen) const {
    for (auto li = layerOrder_.rbegin(); li != layerOrder_.rend(); ++li) {
        const auto& list = layers_[*li].nodes;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const UiNode& n = nodes_[*it];
            if (Hittable(n, screen)) return n.go;
        }
    }
    return nullptr;
}

}  // namespace engine::detail
