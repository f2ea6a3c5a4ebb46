#pragma once
// A fighting enemy's decisions; the enemy's actions are its base.
// For now its registration with the enemy manager (`Init`), its death (`Death`: off the enemy lists,
// the death announced) and the switch the manager turns off when the player dies; the distance bands,
// tactics, waypoint patrol and pulling the player out of a vehicle are still to come.
#include "game/ai/EnemyActions.h"

namespace game {

class EnemyAI : public EnemyActions {
public:
    bool enableAI = true;  ///< decisions are taken; cleared on death and when the player dies

    /// Until the AI character hub takes the unit up, it registers itself when it starts.
    void Start() override;
    /// Until the hub listens to the health store's death for the unit, the unit does.
    void OnEnable() override;
    void OnDisable() override;
    /// Takes up fighting: marks the unit alive and registers it with the enemy manager (once).
    virtual void Init();
    /// The unit died: decisions stop, it leaves the enemy lists and its death is announced. A second call
    /// for the same death does nothing.
    virtual void Death();
    /// Dead since its last `Init`.
    bool unitDead() const { return _isDead; }

private:
    void ListenToDeath();
    bool _isDead = false;
    ListenerId _deathListener = 0;
};

}  // namespace game
