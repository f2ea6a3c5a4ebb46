#pragma once
// On the tracer particle system of the enemy guns: every tracer particle carries the damage record of the
// shot that sent it (Arm gives the shot its tag) and, when it collides with a body that can be hit (the
// damage interface), deals that record once and dies. Other particles in flight fly on, so one gun's
// shot never cuts another's and two guns sharing the system never deal each other's damage.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NPCTracerCollisionController : public Behaviour {
public:
    Ref<ParticleSystem> part;                ///< own particle system, taken at start
    DamageObject damageObject;               ///< the record dealt by untagged particles
    int hitsDealt = 0;                       ///< hits dealt so far
    static constexpr int kRecordSlots = 64;  ///< shots in flight at once; the oldest tag is reused

    /// Stores a shot's record; the returned tag (never 0) goes on the shot's tracer particle.
    uint32_t Arm(const DamageObject& record);
    /// A tagged particle hit `other`: its shot's record is dealt once (an unknown tag deals nothing).
    void ParticleHit(GameObject* other, uint32_t tag);

    void Awake() override;
    void Start() override;
    void OnParticleCollision(GameObject* other) override;

private:
    void Deal(GameObject* other, const DamageObject& record);
    struct Slot {
        uint32_t tag = 0;
        DamageObject record;
    };
    std::vector<Slot> _slots = std::vector<Slot>(kRecordSlots);
    uint32_t _nextTag = 1;
};

}  // namespace game
