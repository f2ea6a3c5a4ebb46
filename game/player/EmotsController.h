#pragma once
// The player's emotes, urinating, cash throwing and shouting.
// Not built yet: the operations the player hub and the health store call exist, and do nothing, until the
// emotes are written.
#include "game/core/helpers/Prelude.h"

namespace game {

class EmotsController : public Behaviour {
public:
    virtual void HealthRefil() {}      ///< the health-kit animation (not built: does nothing)
    virtual void StartPeeing() {}      ///< not built: does nothing
    virtual void ThrowCash() {}        ///< not built: does nothing
    virtual void ShoutOut() {}         ///< not built: does nothing
    virtual void PlayCustomEmots() {}  ///< not built: does nothing
};

}  // namespace game
