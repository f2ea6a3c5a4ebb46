#pragma once
// Window events for other engine parts (the renderer's GUI back end). The input module pumps SDL's queue
// at the start of each frame and hands every event to each listener, in the order they were added,
// before reading it itself. `sdlEvent` is a `const SDL_Event*`; cast it in your .cpp so SDL stays out of
// headers. Listeners follow the rule of `Event` for changes during a call, a listener that throws is
// logged and the others still run, and all are dropped when the input module ends (with its engine).
#include <functional>

#include "engine/core/Event.h"

namespace engine {

/// Adds a listener; the number returned removes it again (0 for an empty function).
ListenerId AddSdlEventListener(std::function<void(const void* sdlEvent)> listener);
void RemoveSdlEventListener(ListenerId id);

}  // namespace engine
