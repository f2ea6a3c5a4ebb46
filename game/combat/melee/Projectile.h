#pragma once
// A thrown or fired object that flies straight along its forward direction and damages the enemies it
// enters. One that hits nothing (or keeps flying through enemies) is removed after `lifeTime` seconds.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class Projectile : public Behaviour {
public:
    bool isSpawnByPlayer = false;   ///< the player threw it (its hits count as the player's)
    float speed = 10.0f;            ///< world units/s along its forward direction
    bool destroyOnHit = false;      ///< destroyed by its first enemy hit
    Ref<GameObject> EffectOnSpawn;  ///< template spawned at its position at start
    DamageObject damage;            ///< the record dealt to each enemy entered
    float lifeTime = 5.0f;          ///< s of game time before it is removed, hit or not; 0: never

    void SetDamage(DamageObject d) { damage = std::move(d); }

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
