#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

/// A weak reference to an Object: reads as null once the target is destroyed.
/// T may be an incomplete type where a Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) handle_ = static_cast<const Object*>(p)->handle();
    }
    template <class U>
    Ref(const Ref<U>& o) requires std::is_convertible_v<U*, T*> : Ref(o.get()) {}

    T* get() const { return static_cast<T*>(Object::FromHandle(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return Object::FromHandle(handle_) != nullptr; }
    ObjectHandle handle() const { return handle_; }
    void reset() { handle_ = {}; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
