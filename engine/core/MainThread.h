#pragma once
#include <functional>

namespace engine {

/// Work handed to the game's one thread from workers (network completions, SDK callbacks).
class MainThread {
public:
    /// Thread-safe; runs in the next frame's drain, in posting order.
    static void Post(std::function<void()> work);
    /// Runs what is queued now (the main loop calls this once per frame). Returns how many ran.
    static int Drain();
};

}  // namespace engine
