#pragma once
// One use of an attack: the shared description plus what changes per use (a damage override, a sound
// override and who dealt the blow). Attackers keep one record per attack and rewrite `inflictor` before
// each use. Without a description every pass-through read gives the description's defaults.
#include <string>

#include "game/combat/damage/DamageObject_DC.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class DamageObject {
public:
    Ref<DamageObject_DC> damageObject_DC;  ///< the attack description, set in the data
    int _damage = -1;                      ///< damage override; 0 and -1 mean none
    std::string _hitSFX;                   ///< sound override; empty means none
    Ref<GameObject> inflictor;             ///< who dealt the blow last

    DamageObject() = default;
    /// A record dealing `damage` from `inflictor`; who dealt it travels separately as Hit's argument.
    DamageObject(int damage, bool isDamageByPlayer, GameObject* inflictor);

    /// The override unless it is 0 or -1, else the description's damage (0 without a description).
    int damage() const;
    void SetDamage(int v) { _damage = v; }
    /// The sound override unless empty, else the description's sound.
    std::string hitSFX() const;
    void SetHitSFX(std::string v) { _hitSFX = std::move(v); }

    // Straight from the description; without one, the description's defaults.
    UNITSTATE stateToAssign() const { return Get(&DamageObject_DC::stateToAssign, UNITSTATE::IDLE); }
    std::string animTrigger() const { return Get(&DamageObject_DC::animTrigger, std::string()); }
    float animTriggerIndex() const {
        return static_cast<float>(
            Get(&DamageObject_DC::animTriggerIndex, DamageObject_DC::kAnimTriggerIndex));
    }
    float duration() const { return Get(&DamageObject_DC::duration, DamageObject_DC::kDuration); }
    float comboResetTime() const {
        return Get(&DamageObject_DC::comboResetTime, DamageObject_DC::kComboResetTime);
    }
    float selfForwardForce() const { return Get(&DamageObject_DC::selfForwardForce, 0.0f); }
    float knockBackForce() const { return Get(&DamageObject_DC::knockBackForce, 0.0f); }
    DamageObject_DC::HitType hitType() const {
        return Get(&DamageObject_DC::hitType, static_cast<DamageObject_DC::HitType>(0));
    }
    float hitRecoveryTime() const {
        return Get(&DamageObject_DC::hitRecoveryTime, DamageObject_DC::kHitRecoveryTime);
    }
    int hitReactionFrameDelay() const {
        return Get(&DamageObject_DC::hitReactionFrameDelay, DamageObject_DC::kHitReactionFrameDelay);
    }
    bool knockDown() const { return Get(&DamageObject_DC::knockDown, false); }
    bool slowMotionEffect() const { return Get(&DamageObject_DC::slowMotionEffect, false); }
    bool DefenceOverride() const { return Get(&DamageObject_DC::DefenceOverride, false); }
    bool isGroundAttack() const { return Get(&DamageObject_DC::isGroundAttack, false); }
    bool isWeaponAttack() const { return Get(&DamageObject_DC::isWeaponAttack, false); }
    std::string animationClip() const { return Get(&DamageObject_DC::animationClip, std::string()); }
    float animationSpeed() const {
        return Get(&DamageObject_DC::animationSpeed, DamageObject_DC::kAnimationSpeed);
    }
    float CollSize() const { return Get(&DamageObject_DC::CollSize, 0.0f); }
    float collDistance() const { return Get(&DamageObject_DC::collDistance, 0.0f); }
    float collHeight() const { return Get(&DamageObject_DC::collHeight, 0.0f); }
    float hitTime() const { return Get(&DamageObject_DC::hitTime, 0.0f); }

private:
    template <class M>
    M Get(M DamageObject_DC::*field, M fallback) const {
        return damageObject_DC ? (*damageObject_DC).*field : fallback;
    }
};

/// A named chain of attacks; currentHitIndex is the next entry to use.
struct Combo {
    std::string comboName;
    int currentHitIndex = 0;
    std::vector<DamageObject> hitsList;
};

/// Everything that can be hit (characters, vehicles, breakable objects) with records of type DO.
template <class DO>
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(DO record, bool isDamageByPlayer) = 0;
};

/// The component of `go` that takes melee blows through the damage interface, or null.
IDamagable<DamageObject>* DamageReceiverOn(const GameObject* go);

}  // namespace game
