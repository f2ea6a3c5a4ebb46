#pragma once
// Editor-bound callbacks: calls to named methods on target objects, read from data, plus listeners
// added in code. Used for button clicks, slider changes and the game's event channels.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct PersistentCall {
    Ref<Object> target;  ///< a component (or a game object: the first component with the method)
    std::string method;
    MethodArg argument;    ///< static argument from data
    bool dynamic = false;  ///< pass the event's own argument instead
};

/// Calls one persistent binding; logs when the target is gone or lacks the method. A dynamic call passes
/// the event's arguments: both to a method of two arguments, the first to a method of one.
void InvokePersistentCall(const PersistentCall& call, const MethodArg& dynamicArg,
                          const MethodArg& dynamicArg2 = {});

template <class... Args>
class PersistentEvent {
public:
    static_assert(sizeof...(Args) <= 2, "persistent events carry at most two arguments");
    std::vector<PersistentCall> calls;

    ListenerId AddListener(std::function<void(Args...)> fn) { return listeners_.AddListener(std::move(fn)); }
    ListenerId AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return listeners_.AddListener(owner, std::move(fn));
    }
    void RemoveListener(ListenerId id) { listeners_.RemoveListener(id); }
    /// Removes the listeners added in code; persistent calls stay.
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t GetPersistentEventCount() const { return calls.size(); }

    void Invoke(Args... args) {
        MethodArg dyn[2];
        [[maybe_unused]] size_t i = 0;
        ((dyn[i++] = ToArg(args)), ...);
        auto snapshot = calls;
        for (const auto& c : snapshot) InvokePersistentCall(c, dyn[0], dyn[1]);
        listeners_.Invoke(args...);
    }

private:
    Event<Args...> listeners_;
    template <class A>
    static MethodArg ToArg(A a) {
        if constexpr (std::is_same_v<A, bool>)
            return MethodArg(a);
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return MethodArg(static_cast<int>(a));
        else if constexpr (std::is_floating_point_v<A>)
            return MethodArg(static_cast<float>(a));
        else if constexpr (std::is_convertible_v<A, std::string>)
            return MethodArg(std::string(a));
        else if constexpr (std::is_convertible_v<A, Object*>)
            return MethodArg(static_cast<Object*>(a));
        else
            return {};
    }
};

}  // namespace engine
