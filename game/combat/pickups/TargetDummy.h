#pragma once
// A training target for hand-to-hand fighting: it stands still on the enemy layer, is found by the melee
// targeting like an enemy (it carries an EnemyAI beside it) and takes every blow on its character hub's
// health store, counting the blows. Damage from any source (blows, bullets, blasts) is counted from the
// health store's changes. The end-state report lists every dummy's health under "dummies".
//
// Each blow reads on screen: the damage floats up over the dummy ("-5", white, through the scene's
// DamageTextController), its body (the `body` child) sways back away from the attacker and springs upright,
// the hub's ParticleEffectsController bursts its punch effect where the blow landed, and the blow's hit
// sound plays there.
#include <string>

#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;

class TargetDummy : public Behaviour, public IDamagable<DamageObject> {
public:
    static constexpr float kTextHeight = 2.1f;  ///< m above the dummy's foot where its damage shows
    Ref<Transform> body;                        ///< the part that sways when hit (none: nothing sways)
    float swayPerDamage = 2.5f;                 ///< degrees of lean per damage point
    float maxSway = 25.0f;                      ///< degrees
    float swaySpring = 60.0f;                   ///< 1/s², how hard the body springs back upright
    float swayDamping = 9.0f;                   ///< 1/s

    int hitsTaken = 0;    ///< blows received since the scene started
    int damageTaken = 0;  ///< sum of their damage points

    /// The health store of the dummy's hub (AICharacterScriptsContainer), else the one on this object.
    HealthSystem* health() const;
    /// Subtracts the blow's damage from the health store, counts it and shows it (text, sway, effect,
    /// sound).
    void Hit(DamageObject d, bool isDamageByPlayer) override;
    /// The body's current lean, degrees (0 upright).
    float Sway() const { return sway_; }

    void Start() override;
    void Update() override;

private:
    bool started_ = false;
    void ShowHit(const DamageObject& d, bool isDamageByPlayer);

    Quaternion bodyRest_;
    Vector3 swayAxis_ = Vector3::right();  ///< world axis the body leans about
    float sway_ = 0.0f;                    ///< degrees
    float swaySpeed_ = 0.0f;               ///< degrees per second
};

}  // namespace game
