#pragma once
// One loose piece of a wreck: it remembers its place in the wreck and goes back there, held still
// (kinematic), whenever the wreck is reused; the blast frees it (MakeItReadyForBlast) and pushes it.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class TransformStateReinitializerOnEnable : public Behaviour {
public:
    Vector3 initialPosition;                              ///< local
    Quaternion initialRotation = Quaternion::identity();  ///< local
    Ref<Rigidbody> rigidbodyrigidbody;  ///< the piece's body; the one on the object when empty

    /// Stores the piece's local pose now (the editor's reset; also done at wake).
    void Reset();
    /// Held still at the stored pose.
    void ResetTransforms();
    /// At the stored pose, free to fall.
    void MakeItReadyForBlast();
    void AddExplosionForce(float power, Vector3 explosionPos, float radius);

    void Awake() override;
    void OnEnable() override;

private:
    bool stored_ = false;
};

}  // namespace game
