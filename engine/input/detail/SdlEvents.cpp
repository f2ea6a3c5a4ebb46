/*
 * Keeps one process-wide set of window event listeners and passes each dispatched event to them as
 * an untyped pointer; a null listener is refused with id 0.
 */
#include "engine/input/detail/SdlEvents.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

Event<const void*>& Listeners() {
    static Event<const void*> e;
    return e;
}

}  // namespace

ListenerId AddSdlEventListener(std::function<void(const void* sdlEvent)> listener) {
    if (!listener) return 0;
    return Listeners().AddListener([fn = std::move(listener)](const void* sdlEvent) {
        // A std::exception is logged here, so it does not unwind through the dispatch.
        try {
            fn(sdlEvent);
        } catch (const std::exception& e) {
            Log::Error("window event listener failed: {}", e.what());
        }
    });
}

void RemoveSdlEventListener(ListenerId id) { Listeners().RemoveListener(id); }

namespace detail {

void DispatchSdlEvent(const void* sdlEvent) { Listeners().Invoke(sdlEvent); }

void ClearSdlEventListeners() { Listeners().RemoveAllListeners(); }

}  // namespace detail

}  // namespace engine
