#pragma once
// What a brawler enemy does: its attacks, hits and reactions.
// For now the operations the unit animator hands on to it, what the player's targeting reads of an
// enemy (its state, the states in which it is not fought, death), the role the enemy manager gives it
// and the death announcement the wave system listens to; combos, hit reactions and movement are still
// to come. Virtual so a stand-in can take their place.
#include <vector>

#include "game/ai/ENEMYTACTIC.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyActions : public Behaviour {
public:
    /// States in which the player neither locks on to nor goes for this enemy.
    std::vector<UNITSTATE> NoTacticsStates{UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::KNOCKDOWN};
    /// The role the enemy manager gave this unit (attack, or keep a distance); runtime.
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;

    /// Raised with the unit's object when a unit dies; the wave system listens to it.
    static Event<GameObject*>& OnUnitDestroy();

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

    /// Announces this unit's death (`OnUnitDestroy`) and counts the kill for the run.
    void DestroyUnit();
};

}  // namespace game
