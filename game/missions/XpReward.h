#pragma once
// Where content awards XP: on an object that stands for an achievement (a prop's broken version, an
// enemy's body, a finished mission's marker) it pays `xpPoints` through the experience controller.
// With awardOnStart it pays once when the object starts (a broken prop appears); with a health system on
// its object it pays once when that dies at the player's hand; Award() is there for persistent events.
#include "game/core/helpers/Prelude.h"

namespace game {

class XpReward : public Behaviour {
public:
    int xpPoints = 10;          ///< XP paid
    bool awardOnStart = false;  ///< pay once when the object starts

    /// Pays xpPoints once (later calls pay nothing); logs when the scene has no experience controller.
    void Award();

public:  // engine hooks
    void Start() override;

private:
    bool paid_ = false;
};

}  // namespace game
