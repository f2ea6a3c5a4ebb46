#pragma once
// Tweening: a component that moves one object's local scale to a goal over a time, with an easing curve,
// on game time (scaled, so a paused game holds it), then calls back once.
//
//   Tween::ScaleTo(panel, Vector3::zero(), 0.8f, Tween::Ease::Spring, [panel] { panel->SetActive(false); });
//
// One scale tween per object: a new one replaces the running one, which never calls back. The tween lives
// on the target, so it pauses while the target is inactive and dies with it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Tween : public Behaviour {
public:
    enum class Ease {
        Linear,  ///< straight from start to goal
        Spring,  ///< overshoots the goal and settles on it, like a released spring
    };

    /// Starts scaling `target` from its current local scale to `to` over `seconds` of game time (0 or less:
    /// at once, on the next frame); `onComplete` (may be empty) runs after the last step. Null target:
    /// logged, nothing happens, returns null.
    static Tween* ScaleTo(GameObject* target, Vector3 to, float seconds, Ease ease,
                          std::function<void()> onComplete = {});
    /// Stops the scale tween running on `target`, if any, leaving the scale where it is; no call back.
    static void Cancel(GameObject* target);
    /// A scale tween is running on `target`.
    static bool IsTweening(const GameObject* target);
    /// The curve: 0 at t = 0, 1 at t = 1 (t in 0..1, clamped).
    static float Evaluate(Ease ease, float t);

    Vector3 from = Vector3::one();  ///< scale at the start
    Vector3 to = Vector3::zero();   ///< scale at the end
    float duration = 0.0f;          ///< seconds of game time
    float elapsed = 0.0f;           ///< seconds of game time so far
    Ease ease = Ease::Linear;
    bool running = false;  ///< false once finished or cancelled

    void Update() override;

private:
    std::function<void()> onComplete_;
};

}  // namespace engine
