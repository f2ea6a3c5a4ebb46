#pragma once
// A prop (bin, box, hydrant) that shatters when punched, shot, blown up or run into. It lives on the
// "DestroyableObject" layer, which the player's hit box and the breakable target search look at. Every
// hit plays hitSFX, spawns the broken version (destroyedGO) and maybe an item; a destroyOnHit prop is
// then destroyed. A prop without destroyOnHit breaks once: it spawns its broken version on the first
// hit only, later hits play the sound and nothing more.
#include <string>

#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BreakableObject : public Behaviour, public IDamagable<DamageObject> {
public:
    static constexpr float kBreakSpeed = 5.0f;   ///< world units/s a player body must exceed
    static constexpr float kItemUpSpeed = 8.0f;  ///< upward speed given to a dropped item

    std::string hitSFX;               ///< sound played at the prop's position on a hit; empty: none
    Ref<GameObject> destroyedGO;      ///< template of the broken version
    bool orientToImpactDir = false;   ///< turn the broken version to face away from the hit's side
    Ref<GameObject> spawnItem;        ///< template of an item to drop (needs a Rigidbody)
    float spawnChance = 100.0f;       ///< percent; dropped when spawnChance > a random 0..99
    bool destroyOnHit = false;        ///< destroy the prop on its first hit
    Ref<Rigidbody> _rigidBody;        ///< its own body, cached at start (working state)
    Ref<Rigidbody> _targetRigidBody;  ///< the last player body that touched it (working state)

    /// The drop rule: the item drops when `spawnChance` > `roll` (a random integer 0..99).
    static bool DropsItem(float spawnChance, int roll) { return spawnChance > static_cast<float>(roll); }
    /// The broken version's facing for a hit from `source` (null: none): world forward when the source's
    /// x is at or right of `propX`, world backward when left of it.
    static Quaternion ImpactFacing(const GameObject* source, float propX);

    /// A player body ran into it; `target` orients the broken version.
    void HittedByPlayer(GameObject* target);
    /// A melee hit (punch, kick, weapon swing); DO.inflictor orients the broken version.
    void Hit(DamageObject DO, bool isDamageByPlayer) override;
    /// A bullet or explosion from `inflictor`.
    void Hit(GameObject* inflictor);
    /// The prop was broken (its broken version spawned) by an earlier hit.
    bool isBroken() const { return broken_; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void HitFrom(GameObject* source);
    bool broken_ = false;
};

}  // namespace game
