#pragma once
// A fighting enemy's decisions; the enemy's actions are its base. Each frame it measures the distance band
// to its target and, by the tactic the enemy manager gave it, closes in and attacks or keeps its distance.
// Until the AI character hub wakes it, the unit registers itself when it starts and asks the manager for
// a role when it spots its target. Not yet here: shooting, the waypoint patrol and pulling the player out
// of a vehicle.
#include <vector>

#include "game/ai/enemies/EnemyActions.h"

namespace game {

class EnemyAI : public EnemyActions {
public:
    bool enableAI = true;  ///< decisions are taken; cleared on death and when the player dies
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE,
                                          UNITSTATE::WALK};  ///< states a decision may be taken in
    bool targetSpotted = false;                              ///< the target came within sight; runtime

    /// Takes up fighting: marks the unit alive, registers it with the enemy manager (once) and varies its
    /// values from the authored ones.
    virtual void Init();
    /// The unit died: decisions stop, it leaves the enemy lists and its death is announced. A second call
    /// for the same death does nothing.
    virtual void Death();
    /// Dead since its last `Init`.
    bool unitDead() const { return _isDead; }

    /// The band of the ground distance to `other` (FARRANGE without one); stores distance and offset.
    RANGE GetDistanceToTarget(const GameObject* other);
    /// The ground distance to `other` (stored as `distance`).
    float GetDistanceToObject(const GameObject* other);

    void Start() override;
    /// The decision step.
    void Update() override;

private:
    void AICombat();
    /// The shooting step: keeps the tactic's distance, and in attack range shoots when the last shot's
    /// time is over, with a side-stepping wander now and then.
    void AIShooting();
    /// The character's hub shoots rather than fights.
    bool HubShooting() const;
    /// Seconds the current attack takes: the punch combo entry's, else (a shooter without punch combos)
    /// the gun record's.
    float EntryDuration();
    /// Walks to the distance the tactic asks for (STANDSTILL: stays ready).
    void KeepTacticDistance();
    bool _isDead = false;
};

}  // namespace game
