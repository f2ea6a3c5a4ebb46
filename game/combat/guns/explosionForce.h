#pragma once
// The behaviour of an explosion template: the moment a copy is created it plays one of its blast sounds,
// pushes every body around it, damages enemies, vehicles and breakable props through their damage
// interface (or an enemy's health store) and sends "Damage" up from every collider it overlaps; it
// removes itself waitTime seconds later. Damage is flat within the radius; the push falls with distance.
// The inflictor is always the player; isExplosionFromPlayer tells the player's explosions apart.
#include <vector>

#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class explosionForce : public Behaviour {
public:
    float radius = 5.0f;                        ///< blast sphere, metres
    float power = 200.0f;                       ///< explosion force
    float damage = 150.0f;                      ///< value sent with the "Damage" message
    DamageObject damageObject;                  ///< its damage is what enemies, vehicles and props lose
    bool isExplosionFromPlayer = true;          ///< passed with every hit
    float waitTime = 5.0f;                      ///< seconds until the object removes itself
    std::vector<Ref<AudioClip>> explodeSounds;  ///< one is played per explosion
    Vector3 myrotation;                         ///< Euler angles given to the object at start, degrees
    Ref<AudioSource> myaudio;                   ///< own source, added when missing

    /// Damage of one body by its tag (see the header comment).
    void PassDamage(Rigidbody* rb, bool isDamageByPlayer);

    void Start() override;
};

}  // namespace game
