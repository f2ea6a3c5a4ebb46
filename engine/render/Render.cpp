/*
 * Forwards the program's rendering calls to the running RenderModule and gives a neutral answer
 * when there is none: false, an empty string or zeroed statistics. The configuration and the
 * screenshot event live here instead, so both can be used before a module exists.
 */
#include "engine/render/Render.h"

#include "engine/core/Log.h"
#include "engine/render/detail/RenderModule.h"

namespace engine {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
RenderConfig& Config() {
    static RenderConfig c;
    return c;
}
RenderStats gNoStats;
}  // namespace

void Render::Configure(const RenderConfig& config) { Config() = config; }
const RenderConfig& Render::config() { return Config(); }

void Render::RequestScreenshot(const std::string& path, float atSeconds) {
    RenderModule* m = RenderModule::Get();
    if (!m) {
        Log::Error("Render::RequestScreenshot(\"{}\"): no engine is running", path);
        // The two early failures raise the event before this function returns, so listeners have
        // to be subscribed before the request.
        screenshotTaken().Invoke(path, false);
        return;
    }
    if (path.empty()) {
        Log::Error("Render::RequestScreenshot: the file path is empty");
        screenshotTaken().Invoke(path, false);
        return;
    }
    m->RequestScreenshot(path, atSeconds);
}

bool Render::screenshotPending() {
    RenderModule* m = RenderModule::Get();
    return m && m->screenshotPending();
}

Event<const std::string&, bool>& Render::screenshotTaken() {
    static Event<const std::string&, bool> e;
    return e;
}

bool Render::hasContext() {
    RenderModule* m = RenderModule::Get();
    return m && m->hasContext();
}

std::string Render::rendererName() {
    RenderModule* m = RenderModule::Get();
    return m ? m->rendererName() : std::string();
}

const RenderStats& Render::lastFrameStats() {
    RenderModule* m = RenderModule::Get();
    return m ? m->stats() : gNoStats;
}

}  // namespace engine
