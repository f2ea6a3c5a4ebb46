#pragma once
// The blast of a vehicle's wreck (cars, bikes, the helicopter), taken from the object pool where the
// vehicle was destroyed. Every activation of the wreck blows it apart again: its loose pieces go back to
// their places and are freed and pushed, one of the explosion sounds plays, every body within `radius`
// is pushed away (the push falls with distance; loose "Exploded" bodies are woken first), enemies,
// vehicles and breakable props inside it take `damage` (flat within the radius, never counted as the
// player's), and `waitTime` seconds later the wreck deactivates itself and goes back to the pool.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class TransformStateReinitializerOnEnable;

class VehicleExplosionForce : public Behaviour {
public:
    float radius = 5.0f;                        ///< metres
    float power = 200.0f;                       ///< explosion force
    float waitTime = 5.0f;                      ///< seconds from the blast to the wreck's deactivation
    float damage = 150.0f;                      ///< taken from each character or vehicle inside the radius
    Ref<AudioSource> myaudio;                   ///< the wreck's source, added when missing
    std::vector<Ref<AudioClip>> explodeSounds;  ///< one plays per blast; the one played moves to slot 0
    Vector3 myrotation;                         ///< Euler angles given to the wreck at the blast, degrees
    std::vector<Ref<TransformStateReinitializerOnEnable>> transformStateReinitializers;  ///< loose pieces
    CoroutineHandle blastCoroutine;
    std::vector<Collider*> colliders;  ///< inside the radius, during the blast
    Ref<Rigidbody> rbHitted;           ///< body being pushed, during the blast
    Ref<Collider> colliderHitted;      ///< collider being handled, during the blast
    int blasts = 0;                    ///< blasts made (each activation is one)

    /// Every TransformStateReinitializerOnEnable on the wreck or below it (the editor's reset; also done at
    /// wake when the data lists none).
    void Reset();
    /// The activation routine: a running blast is stopped and a new one started.
    void Blast();
    /// The wreck goes back to the pool (when it is still there and active).
    void DisableAfterDestroy();

    void Awake() override;
    void OnEnable() override;

private:
    Coroutine BlastTask();
    void DamageByTag(Collider* c);
};

}  // namespace game
