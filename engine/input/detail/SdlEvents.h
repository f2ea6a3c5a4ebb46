#pragma once
// Input-module private: the side of the window events that feeds their listeners.
#include "engine/input/WindowEvents.h"

namespace engine::detail {

/// Every listener, called with one event.
void DispatchSdlEvent(const void* sdlEvent);
void ClearSdlEventListeners();

}  // namespace engine::detail
