#pragma once
// An AI character's senses, behaviour choice and reactions to hits.
// For now the one entry point for melee blows on the character, which passes the blow to its fighting
// body, and the character's death (its health store's death event): the body goes still and passes
// through, the brain dies, and the character is removed after ten seconds. The senses, the stealth
// choice, the behaviour switch, the ragdoll and the gun-hit form come with the AI characters' own work.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyActions;

class AIAdvanceController : public Behaviour, public IDamagable<DamageObject> {
public:
    /// Seconds a dead character stays before it is removed.
    static constexpr float kCorpseSeconds = 10.0f;

    /// A melee blow: handed to the character's fighting body (nothing without one).
    void Hit(DamageObject lastAttack, bool isDamageByPlayer) override;
    /// The character died (once).
    void Death(bool isDeathByPlayer);
    /// The fighting body: the hub's enemy brain, else the one on this object.
    EnemyActions* unit() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToDeath();
    ListenerId _deathListener = 0;
    bool _isDead = false;
};

}  // namespace game
