#pragma once
// Engine-private: window events for other engine parts (the renderer's GUI back end, the UI). The input
// module pumps SDL's queue at the start of each frame and hands every event to each listener, in the order
// they were added, before reading it itself. `sdlEvent` is an `const SDL_Event*`; cast it in your .cpp so
// SDL stays out of headers. Listeners are dropped when the input module ends (with its engine).
#include <functional>

namespace engine {

/// Adds a listener; the number returned removes it again.
int AddSdlEventListener(std::function<void(const void* sdlEvent)> listener);
void RemoveSdlEventListener(int id);

namespace detail {
/// Every listener, called with one event (the input module's side).
void DispatchSdlEvent(const void* sdlEvent);
void ClearSdlEventListeners();
}  // namespace detail

}  // namespace engine
