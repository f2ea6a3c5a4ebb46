#pragma once
// What a brawler enemy does: its attacks, hits and reactions.
// For now the operations the unit animator hands on to it and what the player's targeting reads of an
// enemy (its state, the states in which it is not fought, death); the enemy's behaviour comes with the
// AI. Virtual so a stand-in can take their place.
#include <vector>

#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyActions : public Behaviour {
public:
    /// States in which the player neither locks on to nor goes for this enemy.
    std::vector<UNITSTATE> NoTacticsStates{UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::KNOCKDOWN};

    /// The enemy's unit state: the UnitState on its object (the AI writes it there); IDLE without one.
    UNITSTATE enemyState() const;
    /// Its health store on the same object is empty (false without one).
    bool isDead() const;

    /// The current action's animation is over.
    virtual void Ready() {}
    /// The hit frame of the enemy's attack: look for what the blow reaches.
    virtual void CheckForHit() {}
    /// The stealth-kill animation reached its end: the enemy dies.
    virtual void StealthDeathCallBack() {}
};

}  // namespace game
