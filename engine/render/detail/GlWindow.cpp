/*
 * Starts SDL video, opens a window with an OpenGL 3.3 core context, loads the GL entry points, and
 * then answers questions about the display. Creation goes step by step and stops at the first
 * failure; the destructor checks each handle, so a half-built object gives back just what it had
 * acquired. The offscreen flag follows the driver SDL really uses and later turns off cursor
 * handling and the swap interval. The display queries ask SDL again on each call and use fixed
 * values when it has no answer.
 */
#include "engine/render/detail/GlWindow.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

std::unique_ptr<GlWindow> GlWindow::Create(const RenderConfig& config, int width, int height, bool offscreen,
                                           std::string& error) {
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->offscreen_ = offscreen;
    // If video is already running, this object only borrows it: initedVideo_ stays false and the
    // destructor leaves the subsystem up.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // The offscreen driver gives an EGL context with no display; it is chosen only for this init.
        if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (rc != 0) {
            error = std::string("SDL video could not start (") + SDL_GetError() + ")";
            return nullptr;
        }
        w->initedVideo_ = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver in use decides, not the caller's wish. With SDL_VIDEODRIVER=offscreen in the
    // environment, a call with offscreen false still ends up offscreen here, and the window is
    // then created hidden.
    w->offscreen_ = driver && std::string(driver) == "offscreen";

    // SDL reads these attributes when the window and the context are created, so they must be set
    // before both calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Anti-aliasing renders into a multisampled target of our own, so the quality level can change live.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (w->offscreen_)
        flags |= SDL_WINDOW_HIDDEN;
    else {
        if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // A zero or negative size is raised to 1, so a request for 0x0 asks SDL for a 1x1 window.
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, width), std::max(1, height), flags);
    if (!w->window_) {
        error = std::string("the window could not be created (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // glewInit looks up functions through the current context, so this has to come first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Makes GLEW load entry points even where the driver does not advertise them in the old
    // extension string, which a core context lacks.
    glewExperimental = GL_TRUE;
    GLenum g = glewInit();
    // GLEW built for GLX reports "no GLX display" under EGL (the offscreen driver) after it has loaded
    // the core entry points, which is all we use.
    if ((g != GLEW_OK && g != GLEW_ERROR_NO_GLX_DISPLAY) || !glCreateShader || !glGenVertexArrays) {
        error = std::string("OpenGL entry points could not be loaded (GLEW: ") +
                reinterpret_cast<const char*>(glewGetErrorString(g)) + ")";
        return nullptr;
    }
    // glewInit can leave an error behind on a core context. The queue is emptied so that a later
    // glGetError does not report it against unrelated code.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (!w->offscreen_) SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    return w;
}

// Teardown runs against the order of creation: the context goes before its window, and video stops
// last. The mouse state is global to SDL, so it is restored only if ApplyCursor ever changed it.
GlWindow::~GlWindow() {
    if (cursorApplied_) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (initedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::DrawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
}

// Desktop fullscreen keeps the desktop's own resolution, so w and h count only when windowed.
// Fullscreen is left before the resize so that the new size applies to the normal window.
void GlWindow::SetResolution(int w, int h, bool fullscreen) {
    if (fullscreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, w, h);
    }
}

// SDL's desktop fullscreen flag contains the plain fullscreen bit, so this test is true for both
// kinds.
bool GlWindow::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

int GlWindow::refreshRate() const {
    SDL_DisplayMode m;
    int d = SDL_GetWindowDisplayIndex(window_);
    if (d >= 0 && SDL_GetCurrentDisplayMode(d, &m) == 0 && m.refresh_rate > 0) return m.refresh_rate;
    return 60;
}

float GlWindow::dpi() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int d = SDL_GetWindowDisplayIndex(window_);
    if (d >= 0 && SDL_GetDisplayDPI(d, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) return ddpi;
    return 96.0f;
}

void GlWindow::Modes(std::vector<Resolution>& out) const {
    out.clear();
    int d = SDL_GetWindowDisplayIndex(window_);
    if (d < 0) return;
    int n = SDL_GetNumDisplayModes(d);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(d, i, &m) != 0) continue;
        // A display that reports rate 0 (unknown) is listed as 60, the same fallback refreshRate
        // uses. SDL may list one size several times with different pixel formats, hence the search
        // for duplicates.
        Resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    // Ordered by area, then by rate: 1280x720 (921600 pixels) comes before 1920x1080 (2073600),
    // and 1920x1080 at 60 before the same size at 144.
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        return a.width * a.height != b.width * b.height ? a.width * a.height < b.width * b.height
                                                        : a.refreshRate < b.refreshRate;
    });
}

// Called each frame, so it returns early when nothing changed; the first call goes through because
// cursorApplied_ is still false. Locked hides the cursor even when visible is true, and a mode
// other than None keeps the pointer in the window.
void GlWindow::ApplyCursor(CursorLockMode mode, bool visible) {
    if (offscreen_) return;
    if (cursorApplied_ && mode == lastLock_ && visible == lastVisible_) return;
    cursorApplied_ = true;
    lastLock_ = mode;
    lastVisible_ = visible;
    SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, mode != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible && mode != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

std::string GlWindow::rendererName() const {
    const GLubyte* s = glGetString(GL_RENDERER);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace engine::detail
