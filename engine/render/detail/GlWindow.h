#pragma once
// Engine-private: the SDL window and its OpenGL 3.3 core context (a real window, or SDL's offscreen
// driver when there is no display).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Cursor.h"
#include "engine/render/Render.h"
#include "engine/render/Screen.h"

struct SDL_Window;

namespace engine::detail {

class GlWindow {
public:
    /// Null with `error` set when SDL video, the window or the context cannot be made.
    static std::unique_ptr<GlWindow> Create(const RenderConfig& config, int width, int height, bool offscreen,
                                            std::string& error);
    ~GlWindow();

    SDL_Window* window() const { return window_; }
    void* context() const { return context_; }
    bool offscreen() const { return offscreen_; }
    void Swap();
    /// Drawable size in pixels.
    void DrawableSize(int& w, int& h) const;
    void SetResolution(int w, int h, bool fullscreen);
    bool fullScreen() const;
    int refreshRate() const;
    float dpi() const;
    /// Desktop modes, smallest first.
    void Modes(std::vector<Resolution>& out) const;
    /// Applies the cursor state when it changed.
    void ApplyCursor(CursorLockMode mode, bool visible);
    std::string rendererName() const;

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool initedVideo_ = false;
    bool cursorApplied_ = false;
    CursorLockMode lastLock_ = CursorLockMode::None;
    bool lastVisible_ = true;
};

}  // namespace engine::detail
