#pragma once
// The renderer's controls for the program: window options, screenshots and frame statistics.
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct RenderConfig {
    /// Make an OpenGL context with no display (SDL's offscreen driver) even in a headless run, so
    /// screenshots render. Headless runs without it open GL only when a screenshot is asked for.
    bool offscreen = false;
    std::string title = "Open City";
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;  ///< start full screen (desktop-sized)
};

struct RenderStats {
    int drawCalls = 0;         ///< OpenGL draw calls last frame
    int instances = 0;         ///< meshes drawn (instanced draws count each copy)
    int visibleRenderers = 0;  ///< renderers inside a camera's view
    int culledRenderers = 0;   ///< renderers outside every camera's view
    int particles = 0;         ///< billboards drawn
    double cpuMs = 0.0;        ///< time spent in the render module's frame, milliseconds
    double cullMs = 0.0;       ///< ... of which deciding what each camera sees
    double drawMs = 0.0;       ///< ... of which handing the world to OpenGL (a software rasteriser
                               ///< does vertex work here)
    double guiMs = 0.0;        ///< ... of which the UI pass
};

class Render {
public:
    /// Options for the next engine's render module; call before making the Engine.
    static void Configure(const RenderConfig& config);
    static const RenderConfig& config();

    /// Writes the next rendered frame (scene and UI) to a PNG at `path`. In a headless run this opens an
    /// offscreen context if there is none yet. With `atSeconds` >= 0 the shot waits until
    /// Time::unscaledTime() reaches it. Failures are logged and reported through screenshotTaken.
    static void RequestScreenshot(const std::string& path, float atSeconds = -1.0f);
    static bool screenshotPending();
    /// Raised after each screenshot attempt with the path and whether the file was written.
    static Event<const std::string&, bool>& screenshotTaken();

    /// An OpenGL context exists (a window or offscreen).
    static bool hasContext();
    /// The OpenGL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty without a context.
    static std::string rendererName();
    static const RenderStats& lastFrameStats();
};

}  // namespace engine
