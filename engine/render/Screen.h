#pragma once
// The game window's size and mode. Headless runs report the engine config's window size (1280x720 by
// default) and still accept SetResolution, so layout code behaves the same with or without a window.
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;         ///< pixels
    int height = 0;        ///< pixels
    int refreshRate = 60;  ///< Hz
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    /// Drawable width in pixels (the window's, or the configured size when headless).
    static int width();
    /// Drawable height in pixels.
    static int height();
    /// True while the window covers the desktop (desktop-sized borderless full screen).
    static bool fullScreen();
    static void SetFullScreen(bool on);
    /// Resizes the window (or the headless screen) to w x h pixels and sets the full-screen mode.
    static void SetResolution(int w, int h, bool fullscreen);
    /// Dots per inch of the display; 96 when unknown or headless.
    static float dpi();
    /// The desktop's current mode (headless: the configured size at 60 Hz).
    static Resolution currentResolution();
    /// Modes the display offers, smallest first (headless: the current one).
    static std::vector<Resolution> resolutions();
};

}  // namespace engine
