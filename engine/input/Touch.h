#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       ///< the finger went down this frame
    Moved,       ///< it moved this frame
    Stationary,  ///< it is down and did not move this frame
    Ended,       ///< it was lifted this frame (the last frame it is listed)
    Canceled,    ///< the system took it away (window lost focus); also its last frame
};

/// One finger on the screen this frame. Without a real touch the left mouse button plays finger 0.
struct Touch {
    int fingerId = 0;       ///< stable while the finger is down; the lowest free number from 0
    Vector2 position;       ///< pixels, origin bottom-left
    Vector2 deltaPosition;  ///< pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
