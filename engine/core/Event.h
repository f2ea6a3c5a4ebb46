#pragma once
// Code events: the one listener list of the engine and the game. Listeners run in the order they were
// added. One rule holds for changes while the event is raised: a listener removed during the raise (by
// itself or by another) is not called again, one added during it waits for the next raise, and no other
// listener is skipped. A listener may belong to an object; it is dropped once that object is destroyed,
// so an event that outlives scenes never calls into a component that is gone.
//
//   id_ = SceneManager::sceneLoaded().AddListener(this, [this](Scene s, LoadSceneMode m) { ... });
//   SceneManager::sceneLoaded().RemoveListener(id_);   // when the owner goes inactive
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Names one added listener; 0 names none.
using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    /// Adds `fn` until it is removed; an empty function adds nothing (returns 0).
    ListenerId AddListener(Fn fn) { return fn ? Add(std::move(fn), ObjectHandle{}, false) : 0; }
    /// Adds `fn` for as long as `owner` lives; a null owner or an empty function adds nothing (returns 0).
    ListenerId AddListener(const Object* owner, Fn fn) {
        return owner && fn ? Add(std::move(fn), owner->handle(), true) : 0;
    }
    /// Removes the listener `id` names; 0 or an id already removed does nothing.
    void RemoveListener(ListenerId id) {
        if (id == 0) return;
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        dirty_ = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        dirty_ = true;
        Compact();
    }
    /// The first listener still in the list that belongs to `owner` (0: none).
    ListenerId FirstListenerOf(const Object* owner) const {
        if (!owner) return 0;
        for (auto& l : listeners_)
            if (l.fn && l.owned && l.owner == owner->handle()) return l.id;
        return 0;
    }
    /// Listeners that would run now (removed ones and those of destroyed owners left out).
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (Live(l)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        // Counted down on the way out even when a listener throws, so later removals still compact.
        struct Depth {
            int& d;
            explicit Depth(int& v) : d(v) { ++d; }
            ~Depth() { --d; }
        };
        {
            Depth guard(depth_);
            const size_t n = listeners_.size();
            for (size_t i = 0; i < n; ++i) {
                if (!listeners_[i].fn) continue;
                if (!Live(listeners_[i])) {
                    listeners_[i].fn = nullptr;
                    dirty_ = true;
                    continue;
                }
                Fn f = listeners_[i].fn;  // the listener may remove itself
                f(args...);
            }
        }
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        ObjectHandle owner;
        bool owned;
    };
    std::vector<Listener> listeners_;
    ListenerId next_ = 1;
    int depth_ = 0;
    bool dirty_ = false;

    static bool Live(const Listener& l) { return l.fn && (!l.owned || Object::FromHandle(l.owner)); }
    ListenerId Add(Fn fn, ObjectHandle owner, bool owned) {
        ListenerId id = next_++;
        listeners_.push_back({id, std::move(fn), owner, owned});
        return id;
    }
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
        dirty_ = false;
    }
};

}  // namespace engine
