#pragma once
// The mouse cursor: read by the render module each frame and applied to the window.

namespace engine {

enum class CursorLockMode {
    None,      ///< free cursor
    Locked,    ///< hidden, held in the window, relative motion only (mouse-look)
    Confined,  ///< kept inside the window
};

class Cursor {
public:
    /// Default None; back to None when an engine starts.
    static CursorLockMode lockState;
    /// Shown when true (always hidden while Locked); default true.
    static bool visible;
};

}  // namespace engine
