#include "app/Screenshot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Render.h"

namespace app {

namespace {

struct Shot {
    bool requested = false;
    bool taken = false;
    bool written = false;
    float at = -1.0f;
    engine::ListenerId listener = 0;
};

Shot& State() {
    static Shot s;
    return s;
}

}  // namespace

void RequestScreenshot(const Options& o, float runLength, float dt) {
    if (o.screenshot.empty()) return;
    Shot& s = State();
    s = Shot{};
    s.requested = true;
    // The end of a timed run: the last frame, whose clock lands on the length give or take rounding
    // (a window's frames are longer and uneven, so allow it a tenth of a second).
    float slack = dt > 0.0f ? dt * 0.5f : 0.1f;
    s.at = o.screenshotAt >= 0.0f ? o.screenshotAt
                                  : (runLength > 0.0f ? std::max(0.0f, runLength - slack) : -1.0f);
    std::string path = o.screenshot;
    s.listener = engine::Render::screenshotTaken().AddListener([path](const std::string& p, bool ok) {
        if (p != path) return;
        State().taken = true;
        State().written = ok;
    });
    engine::Render::RequestScreenshot(o.screenshot, s.at);
}

bool FinishScreenshot(const Options& o) {
    Shot& s = State();
    if (!s.requested) return true;
    engine::Render::screenshotTaken().RemoveListener(s.listener);
    if (s.taken && s.written) return true;
    if (s.taken)
        std::fprintf(stderr, "game: the screenshot %s could not be written (the log says why)\n",
                     o.screenshot.c_str());
    else
        std::fprintf(stderr, "game: the run ended before the screenshot at %.3g s; %s was not written\n",
                     static_cast<double>(s.at), o.screenshot.c_str());
    return false;
}

}  // namespace app
