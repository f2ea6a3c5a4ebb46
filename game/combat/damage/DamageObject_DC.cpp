/*
 * Registers the attack description asset and its hit reaction names with reflection, so that its
 * fields can be reached by name.
 */
#include "game/combat/damage/DamageObject_DC.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    using H = DamageObject_DC::HitType;
    // The names cover values 1 to 10. The field's default of 0 has no entry, because the enum has
    // no member for it.
    Enum<H>("HitType", {{"RightWeak", H::RightWeak},
                        {"LeftWeak", H::LeftWeak},
                        {"RightMed", H::RightMed},
                        {"LeftMed", H::LeftMed},
                        {"RightMidStagger", H::RightMidStagger},
                        {"LeftMidStagger", H::LeftMidStagger},
                        {"FrontMidStagger", H::FrontMidStagger},
                        {"FrontHighStagger", H::FrontHighStagger},
                        {"Suplex", H::Suplex},
                        {"GroundHitReaction", H::GroundHitReaction}});
    using D = DamageObject_DC;
    // Each string is the name reflection knows a field by, so renaming a member while keeping its
    // string leaves the registered name unchanged. A new member needs its own line here to be
    // reachable this way. The `k...` constants are left out: they are compile-time defaults,
    // shared with the fallbacks in DamageObject's getters.
    Class<D, ScriptableObject>("DamageObject_DC")
        .Field("stateToAssign", &D::stateToAssign)
        .Field("animTrigger", &D::animTrigger)
        .Field("animTriggerIndex", &D::animTriggerIndex)
        .Field("damage", &D::damage)
        .Field("duration", &D::duration)
        .Field("comboResetTime", &D::comboResetTime)
        .Field("selfForwardForce", &D::selfForwardForce)
        .Field("knockBackForce", &D::knockBackForce)
        .Field("hitSFX", &D::hitSFX)
        .Field("hitType", &D::hitType)
        .Field("hitRecoveryTime", &D::hitRecoveryTime)
        .Field("hitReactionFrameDelay", &D::hitReactionFrameDelay)
        .Field("knockDown", &D::knockDown)
        .Field("isShootingModeDamage", &D::isShootingModeDamage)
        .Field("slowMotionEffect", &D::slowMotionEffect)
        .Field("DefenceOverride", &D::DefenceOverride)
        .Field("isGroundAttack", &D::isGroundAttack)
        .Field("isWeaponAttack", &D::isWeaponAttack)
        .Field("animationClip", &D::animationClip)
        .Field("animationSpeed", &D::animationSpeed)
        .Field("CollSize", &D::CollSize)
        .Field("collDistance", &D::collDistance)
        .Field("collHeight", &D::collHeight)
        .Field("hitTime", &D::hitTime);
});

}  // namespace game
