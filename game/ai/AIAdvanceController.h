#pragma once
// An AI character's senses, behaviour choice and reactions to hits.
// For now the one entry point for melee blows on the character, which passes the blow to its fighting
// body; the senses, the stealth choice, the behaviour switch and the gun-hit form come with the AI
// characters' own work.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyActions;

class AIAdvanceController : public Behaviour, public IDamagable<DamageObject> {
public:
    /// A melee blow: handed to the character's fighting body (nothing without one).
    void Hit(DamageObject lastAttack, bool isDamageByPlayer) override;
    /// The fighting body: the hub's enemy brain, else the one on this object.
    EnemyActions* unit() const;
};

}  // namespace game
