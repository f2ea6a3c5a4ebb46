#pragma once
// An event whose every listener belongs to a scene object: the listener is dropped once its owner is
// destroyed, so a process-wide event never calls into a component that is gone, whether or not the
// component remembered to remove itself.
//
//   id_ = InputsHandler::OnInputEvent.AddListener(this, [this](std::string name, BUTTONSTATE s) { ... });
//   InputsHandler::OnInputEvent.RemoveListener(id_);   // when the owner goes inactive
//
// Listeners run in the order they were added; one added while the event is raised waits for the next
// raise, one removed while it is raised is not called again.
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace game {

template <class... Args>
class OwnedEvent {
public:
    using Fn = std::function<void(Args...)>;

    /// Adds `fn` for as long as `owner` lives; a null owner or an empty function adds nothing (returns 0).
    engine::ListenerId AddListener(const engine::Object* owner, Fn fn) {
        if (!owner || !fn) return 0;
        return event_.AddListener(owner, std::move(fn));
    }
    void RemoveListener(engine::ListenerId id) {
        if (id != 0) event_.RemoveListener(id);
    }
    /// Forgets every listener (a new run of the game in the same process).
    void RemoveAllListeners() { event_.RemoveAllListeners(); }
    /// Listeners whose owners are alive.
    size_t listenerCount() const { return event_.listenerCount(); }

    void Invoke(Args... args) { event_.Invoke(std::forward<Args>(args)...); }

private:
    engine::Event<Args...> event_;
};

}  // namespace game
