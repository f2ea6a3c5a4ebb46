#pragma once
// Engine-private: what Screen reports, kept by the render module.
#include <functional>
#include <vector>

#include "engine/render/Screen.h"

namespace engine::detail {

struct ScreenState {
    int width = 1280, height = 720;
    bool fullScreen = false;
    float dpi = 96.0f;
    int refreshRate = 60;
    int windowedWidth = 0, windowedHeight = 0;  ///< size to go back to when leaving full screen
    std::vector<Resolution> modes;
    /// Set while a window exists: resizes it (the window's resize event then updates width/height).
    std::function<void(int w, int h, bool fullscreen)> apply;
};
ScreenState& GetScreenState();

}  // namespace engine::detail
