#pragma once
// A cut-scene bullet: sounds a gun shot when shown and is gone at its first contact.
#include "game/core/helpers/Prelude.h"

namespace game {

class BulletInCutScene : public Behaviour {
public:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
