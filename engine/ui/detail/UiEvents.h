#pragma once
// Engine-private: sending pointer events to the components that implement a handler interface.
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine::detail {

/// True when the object is active and has an enabled component implementing I.
template <class I>
bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->destroyPending()) return false;
    for (Component* c : go->components())
        if (c->isEnabledFlag() && dynamic_cast<I*>(c)) return true;
    return false;
}

/// The object at or above `go` that handles I; null if none.
template <class I>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Calls `fn` on every enabled component of `go` implementing I. A handler that throws is logged
/// and the others still run; components destroyed by an earlier handler are skipped.
template <class I, class F>
bool Execute(GameObject* go, F&& fn) {
    if (!HasHandler<I>(go)) return false;
    std::vector<Ref<Component>> comps;
    for (Component* c : go->components())
        if (dynamic_cast<I*>(c)) comps.emplace_back(c);
    Ref<GameObject> self(go);
    bool any = false;
    for (Ref<Component>& ref : comps) {
        Component* c = ref.get();
        if (!self) break;
        if (!c || !c->isEnabledFlag() || !go->activeInHierarchy()) continue;
        any = true;
        try {
            fn(dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            Log::Error(c, "UI event handler threw: {}", e.what());
        } catch (...) {
            Log::Error(c, "UI event handler threw");
        }
    }
    return any;
}

/// Executes on the first object at or above `go` that handles I; returns it (null if none).
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<I>(go);
    if (target) Execute<I>(target, fn);
    return target;
}

}  // namespace engine::detail
