#pragma once
// What a brawler enemy does: its attacks, hits and reactions.
// For now only the type and the operations the unit animator hands on to it; the enemy's behaviour comes
// with the AI. Virtual so a stand-in can take their place.
#include "game/core/Prelude.h"

namespace game {

class EnemyActions : public Behaviour {
public:
    /// The current action's animation is over.
    virtual void Ready() {}
    /// The hit frame of the enemy's attack: look for what the blow reaches.
    virtual void CheckForHit() {}
    /// The stealth-kill animation reached its end: the enemy dies.
    virtual void StealthDeathCallBack() {}
};

}  // namespace game
