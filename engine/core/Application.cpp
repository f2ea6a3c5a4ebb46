/*
 * Answers program-wide questions from flags kept here and from the running engine's config, with a
 * fixed fallback for when no engine exists; Quit only raises a flag for others to read.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
bool gQuit = false;
int gTargetFrameRate = -1;
// Callers get a reference, so the fallback string has to outlive the call.
const std::string& Empty() {
    static std::string e;
    return e;
}
}  // namespace

bool Application::runInBackground = true;

void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
bool Application::isPlaying() { return Engine::instance() != nullptr; }
bool Application::isEditor() { return Engine::instance() && Engine::instance()->config().devMode; }
// No engine counts as headless.
bool Application::isHeadless() { return !Engine::instance() || Engine::instance()->config().headless; }
const std::string& Application::persistentDataPath() {
    return Engine::instance() ? Engine::instance()->config().dataDir : Empty();
}
const std::string& Application::assetsPath() {
    return Engine::instance() ? Engine::instance()->config().assetsDir : Empty();
}
std::string Application::version() { return "0.1.0"; }
int Application::targetFrameRate() { return gTargetFrameRate; }
// Zero and negative rates are all stored as -1, the value for no target.
void Application::SetTargetFrameRate(int fps) { gTargetFrameRate = fps <= 0 ? -1 : fps; }
Event<bool>& Application::onPause() {
    static Event<bool> e;
    return e;
}

void Application::SetPaused(bool paused) {
    static bool current = false;
    if (paused == current) return;
    // Stored before the event is raised, so a handler that asks for the same state again does not
    // raise it twice.
    current = paused;
    onPause().Invoke(paused);
}

bool Application::internetReachable() { return Engine::instance() && !Engine::instance()->config().offline; }

namespace detail {
// The pause state, its subscribers and runInBackground keep their values.
void ResetApplicationState() {
    gQuit = false;
    gTargetFrameRate = -1;
}
}  // namespace detail

}  // namespace engine
