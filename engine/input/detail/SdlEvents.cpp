#include "engine/input/detail/SdlEvents.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Listener {
    int id;
    std::function<void(const void*)> fn;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> v;
    return v;
}
int gNextId = 0;

}  // namespace

int AddSdlEventListener(std::function<void(const void* sdlEvent)> listener) {
    if (!listener) return 0;
    Listeners().push_back({++gNextId, std::move(listener)});
    return gNextId;
}

void RemoveSdlEventListener(int id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

namespace detail {

void DispatchSdlEvent(const void* sdlEvent) {
    // By id, looked up afresh each time: a listener may add or remove listeners while being called.
    std::vector<int> ids;
    for (const Listener& l : Listeners()) ids.push_back(l.id);
    for (int id : ids) {
        auto& live = Listeners();
        auto it = std::find_if(live.begin(), live.end(), [id](const Listener& l) { return l.id == id; });
        if (it == live.end()) continue;
        auto fn = it->fn;
        try {
            fn(sdlEvent);
        } catch (const std::exception& e) {
            Log::Error("window event listener failed: {}", e.what());
        }
    }
}

void ClearSdlEventListeners() { Listeners().clear(); }

}  // namespace detail

}  // namespace engine
