#pragma once
// One attack's fixed description, a data asset shared by every record that uses it: what the attacker
// plays, how much it hurts, its timing, pushes, hit box and sound, and how the victim reacts. Nothing
// writes to a description at run time.
#include <string>

#include "engine/core/ScriptableObject.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class DamageObject_DC : public ScriptableObject {
public:
    /// The victim's hit reaction, written to the animator float "HitIndex". No member is 0.
    enum class HitType : int {
        RightWeak = 1,
        LeftWeak = 2,
        RightMed = 3,
        LeftMed = 4,
        RightMidStagger = 5,
        LeftMidStagger = 6,
        FrontMidStagger = 7,
        FrontHighStagger = 8,
        Suplex = 9,
        GroundHitReaction = 10,
    };

    static constexpr int kAnimTriggerIndex = 1;
    static constexpr float kDuration = 1.0f;
    static constexpr float kComboResetTime = 0.5f;
    static constexpr float kHitRecoveryTime = 0.4f;
    static constexpr int kHitReactionFrameDelay = -1;
    static constexpr float kAnimationSpeed = 1.0f;

    UNITSTATE stateToAssign = UNITSTATE::IDLE;  ///< the attacker's state while the attack plays
    std::string animTrigger;                    ///< animator trigger that plays the attack
    int animTriggerIndex = kAnimTriggerIndex;   ///< written to the animator float "PunchIndex" first
    int damage = 0;                             ///< points when the record has no override
    float duration = kDuration;                 ///< s until the attacker is ready again
    float comboResetTime = kComboResetTime;     ///< s after which a combo starts from its first hit
    float selfForwardForce = 0.0f;              ///< forward push of the attacker
    float knockBackForce = 0.0f;                ///< backward push of a knocked-down victim
    std::string hitSFX;                         ///< sound effect name played on a hit
    HitType hitType = static_cast<HitType>(0);  ///< victim's reaction; 0 (unset) writes 0
    float hitRecoveryTime = kHitRecoveryTime;   ///< s the victim stays in the reaction or on the ground
    int hitReactionFrameDelay = kHitReactionFrameDelay;  ///< frames before the victim reacts
    bool knockDown = false;                              ///< the hit knocks the victim down
    bool isShootingModeDamage = false;                   ///< the damage comes from shooting
    bool slowMotionEffect = false;                       ///< the hit triggers slow motion
    bool DefenceOverride = false;                        ///< the hit cannot be evaded or blocked
    bool isGroundAttack = false;                         ///< can hit a victim lying on the ground
    bool isWeaponAttack = false;                         ///< made with a hand weapon
    std::string animationClip;                           ///< name of the attack's clip; empty: none
    float animationSpeed = kAnimationSpeed;              ///< playback speed of the clip
    float CollSize = 0.0f;                               ///< m, width and height of the hit box
    float collDistance = 0.0f;                           ///< m, hit box centre in front of the attacker
    float collHeight = 0.0f;  ///< m, hit box centre (and hit effect) above the origin
    float hitTime = 0.0f;     ///< moment of the hit within the attack
};

}  // namespace game
