#pragma once
// Older single-touch helpers of the 2D screens. Exactly one touch counts as a touch; it "began this
// frame" in the first frame of its press.
//
// Not here: the 2D-collider picks (isClicked_2D) and ChangeSprite, which need 2D colliders and sprite
// renderers the engine does not have.
#include "engine/input/Touch.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class Utility {
public:
    /// Exactly one touch is on the screen.
    static bool isTouched();
    /// Exactly one touch, which began this frame.
    static bool isTouchedDown();
    /// The first touch's screen position in pixels (z 0); zero without a touch.
    static Vector3 touchPosition();
    /// With exactly one touch: its world point through the main camera, kept in vector2D_getPositonVector2;
    /// returns the kept point (so without a touch, the last one).
    static Vector2 getPositionVector2();
    /// Always (0, 0).
    static Vector2 getDeltaPositionVector2();
    /// The phase of touch `index`, also kept in touchPhase (kept value when there is no such touch).
    static TouchPhase getTouched_Phase2D(int index);
    /// isDown 1: the single touch's screen position; 0: its position only in the frame it began;
    /// otherwise, or without exactly one touch, (0, 0, 0).
    static Vector3 getPositionVector3(int isDown);
    /// A routine that waits `seconds` of scaled time and ends (co_await it or start it).
    static Coroutine Waiting(int seconds);

    static inline bool status = false;                        ///< result of the last 2D click test
    static inline Vector2 vector2D_getPositonVector2;         ///< last world point of getPositionVector2
    static inline TouchPhase touchPhase = TouchPhase::Began;  ///< last phase read by getTouched_Phase2D
};

}  // namespace game
