#pragma once
// A training target for hand-to-hand fighting: it stands still on the enemy layer, is found by the melee
// targeting like an enemy (it carries an EnemyAI beside it) and takes every blow on its character hub's
// health store, counting the blows. Damage from any source (blows, bullets, blasts) is counted from the
// health store's changes. The end-state report lists every dummy's health under "dummies".
#include <string>

#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;

class TargetDummy : public Behaviour, public IDamagable<DamageObject> {
public:
    int hitsTaken = 0;    ///< blows received since the scene started
    int damageTaken = 0;  ///< sum of their damage points

    /// The health store of the dummy's hub (AICharacterScriptsContainer), else the one on this object.
    HealthSystem* health() const;
    /// Subtracts the blow's damage from the health store and counts it.
    void Hit(DamageObject d, bool isDamageByPlayer) override;

    void Start() override;

private:
    bool started_ = false;
};

}  // namespace game
