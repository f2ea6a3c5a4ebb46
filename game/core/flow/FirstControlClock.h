#pragma once
// How long the player waits from launch to control: the first frame of gameplay in which the player can
// move (a player on foot in the scene, the level's loading picture and fade down, game time running)
// is stamped once per run, in unscaled seconds since launch. The end-state report gives it as
// "startup": {"controlAt": seconds} (null until it happened).
#include <optional>

#include "game/core/helpers/Prelude.h"

namespace game {

class FirstControlClock : public Behaviour {
public:
    /// Unscaled seconds from launch to the first controllable frame of this run; empty until then.
    static std::optional<float> ControlAt() { return controlAt_; }
    /// Forgets the stamp (a new run in the same process, as tests do).
    static void Reset() { controlAt_.reset(); }
    /// Whether the player can move in this frame.
    static bool PlayerHasControl();

    void Update() override;

private:
    static inline std::optional<float> controlAt_;
};

}  // namespace game
