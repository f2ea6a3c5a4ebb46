#pragma once
// Older layout helpers on a 1280 x 720 reference screen.
//
// Not here: CollidersOff, which switches 2D colliders the engine does not have.
#include "game/core/helpers/Prelude.h"

namespace game {

class AppController_Varnex {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    static inline bool adShowing = false;  ///< kept for old callers; nothing reads it

    /// A reference x (0..1280) in screen pixels.
    static float getMWidth(float w);
    /// A reference y (0..720) in screen pixels.
    static float getMHeight(float h);
    /// A screen x in reference units; the input when the screen has no width.
    static float getRWidth(float w);
    /// A screen y in reference units; the input when the screen has no height.
    static float getRHeight(float h);
    /// Activates or deactivates each object.
    static void ButtonsOff(const std::vector<GameObject*>& objects, bool value);
};

}  // namespace game
