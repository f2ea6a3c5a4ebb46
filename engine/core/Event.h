#pragma once
// Code events. Listeners may be added or removed while the event is raised: removed ones are not
// called again, added ones wait for the next raise, and no other listener is skipped.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return Add(std::move(fn), ObjectHandle{}, false); }
    /// The listener is dropped once `owner` is destroyed.
    ListenerId AddListener(const Object* owner, Fn fn) {
        return Add(std::move(fn), owner ? owner->handle() : ObjectHandle{}, owner != nullptr);
    }
    void RemoveListener(ListenerId id) {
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
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (l.fn && (!l.owned || Object::FromHandle(l.owner))) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].fn) continue;
            if (listeners_[i].owned && !Object::FromHandle(listeners_[i].owner)) {
                listeners_[i].fn = nullptr;
                dirty_ = true;
                continue;
            }
            Fn f = listeners_[i].fn;  // the listener may remove itself
            f(args...);
        }
        --depth_;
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
