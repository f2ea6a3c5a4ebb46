#pragma once
// The grenade arm of a gun: on the message "throwstuff" (broadcast by the gun's throw step) it spends one
// of the saved grenades ("Gernades") and, after releaseDelay, throws a live grenade from its own position
// along the aiming line. The gun keeps itself from firing for throwTime seconds. No grenade left: no throw.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace game {

class GrenadeThrower : public Behaviour {
public:
    std::string grenadeTemplate = "Weapons/Grenade";  ///< resource name of the live grenade
    float throwTime = 0.8f;     ///< seconds the throw takes (the arm's clip); the gun waits this long
    float releaseDelay = 0.3f;  ///< seconds from the message to the grenade leaving the hand
    float throwSpeed = 14.0f;   ///< metres per second along the aiming line
    float upSpeed = 4.0f;       ///< metres per second added upwards

    /// The throw (the message "throwstuff").
    void throwstuff();
    /// Grenades thrown in this run.
    static inline int thrown = 0;

private:
    Coroutine Release();
};

}  // namespace game
