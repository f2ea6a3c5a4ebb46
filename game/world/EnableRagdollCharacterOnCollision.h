#pragma once
// A cut-scene character that falls as a ragdoll when a vehicle (an object tagged "Vehicle") runs into it.
#include "game/core/helpers/Prelude.h"

namespace game {

class EnableRagdollCharacterOnCollision : public Behaviour {
public:
    PersistentEvent<> OnRagdollEnable;  ///< raised after the character went ragdoll

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
