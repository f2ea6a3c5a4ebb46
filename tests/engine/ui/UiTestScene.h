#pragma once
// Building small UI trees in code for the UI tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui_test {

using namespace engine;

/// A root canvas at constant pixel size (1 unit = 1 pixel) unless told otherwise.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = new GameObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

/// A UI object under `parent` with its rect set (anchors, anchored position, size, pivot).
inline RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 anchorMin = {0.5f, 0.5f},
                               Vector2 anchorMax = {0.5f, 0.5f}, Vector2 position = {},
                               Vector2 size = {100, 100}, Vector2 pivot = {0.5f, 0.5f}) {
    auto* go = new GameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return rt;
}

/// A coloured image filling nothing in particular: at `position` (from the parent's centre), `size`.
inline Image* MakeImage(const std::string& name, Component* parent, Vector2 position = {},
                        Vector2 size = {100, 100}) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)
        ->gameObject()
        ->AddComponent<Image>();
}

inline Text* MakeLabel(Component* parent, const std::string& text) {
    auto* rt = MakeRect("Text", parent, {0, 0}, {1, 1}, {}, {});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->raycastTarget = false;
    return t;
}

/// The world (screen) rect of a RectTransform: x, y bottom-left.
inline Rect ScreenRect(const RectTransform* rt) {
    std::array<Vector3, 4> c;
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace ui_test
