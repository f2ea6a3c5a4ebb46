#pragma once
// The riding gadgets carried under an AI character: shows the one the hub's draw chose and hides the
// others, and puts them all away when the character stops wandering. A gadget put away on screen near the
// player stays in the world as a loose copy where it stood.
#include <vector>

#include "game/ai/characters/GadgetType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Gadget;

class ExtraRidingGadgetsController : public Behaviour {
public:
    /// Within this many metres of the player a gadget put away on screen is left behind.
    static constexpr float kLeaveBehindDistance = 10.0f;

    std::vector<Ref<Gadget>> gadgets;  ///< one or more per type
    Ref<Animator> animator;            ///< the character's animator

    /// Every gadget of `type` is shown (riding pose on, its Init run); every other one is hidden.
    void EnableGadget(GadgetType type);
    /// Hides every gadget, leaving a loose copy of each shown one seen on screen within 10 m of the
    /// player; the riding pose goes off.
    void DisableAllGadgets();

    /// Loose gadgets left behind this run (the report's figure).
    static int leftBehind();
    static void ResetRun();

private:
    /// The rider's distance from the player: the distance watcher's, else measured now.
    float DistanceFromPlayer() const;
};

}  // namespace game
