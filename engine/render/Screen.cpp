/*
 * Answers size and mode queries from one shared ScreenState and routes changes through
 * SetResolution, which hands them to the state's `apply` hook or, without one, stores them
 * directly.
 */
#include "engine/render/Screen.h"

#include "engine/core/Log.h"
#include "engine/render/detail/ScreenState.h"

namespace engine {

namespace detail {
ScreenState& GetScreenState() {
    static ScreenState s;
    return s;
}
}  // namespace detail

int Screen::width() { return detail::GetScreenState().width; }
int Screen::height() { return detail::GetScreenState().height; }
bool Screen::fullScreen() { return detail::GetScreenState().fullScreen; }
float Screen::dpi() { return detail::GetScreenState().dpi; }

void Screen::SetFullScreen(bool on) {
    auto& s = detail::GetScreenState();
    // Leaving full screen returns to the remembered size: 1280x720 taken to 1920x1080 full screen
    // comes back as 1280x720. With no size remembered, the current one is kept.
    if (!on && s.fullScreen && s.windowedWidth > 0)
        SetResolution(s.windowedWidth, s.windowedHeight, false);
    else
        SetResolution(s.width, s.height, on);
}

void Screen::SetResolution(int w, int h, bool fullscreen) {
    if (!Check(w > 0 && h > 0, nullptr, "Screen::SetResolution needs a positive width and height")) return;
    auto& s = detail::GetScreenState();
    // Saved only on the way in; a second full-screen call would otherwise replace the windowed
    // size with the full-screen one.
    if (fullscreen && !s.fullScreen) {
        s.windowedWidth = s.width;
        s.windowedHeight = s.height;
    }
    // With a hook set, width, height and mode are not written here.
    if (s.apply) {
        s.apply(w, h, fullscreen);
        return;
    }
    s.width = w;
    s.height = h;
    s.fullScreen = fullscreen;
}

Resolution Screen::currentResolution() {
    auto& s = detail::GetScreenState();
    if (!s.modes.empty()) {
        Resolution best = s.modes.back();
        return best;
    }
    return {s.width, s.height, s.refreshRate};
}

std::vector<Resolution> Screen::resolutions() {
    auto& s = detail::GetScreenState();
    if (!s.modes.empty()) return s.modes;
    return {Resolution{s.width, s.height, s.refreshRate}};
}

}  // namespace engine
