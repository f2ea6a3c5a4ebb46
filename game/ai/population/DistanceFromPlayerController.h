#pragma once
// Takes a character, vehicle or jump platform out of the world when it is far from the player and out of
// view, and is the one way out of the world for deaths, wrecks and the switch-off of public AI: pooled
// objects go back to their pool, police leave the chase's count, the rest are destroyed.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// What a watched object is, which picks its despawn radius and its way out.
enum class DistanceFromPlayerObjectType : int { Human = 0, Vehicle = 1, JumpPlateform = 2 };
const char* ToString(DistanceFromPlayerObjectType value);

class DistanceFromPlayerController : public Behaviour {
public:
    bool isAIGeneratedByCreateAI = false;  ///< belongs to a reusable pool (spawner's pedestrians, traffic)
    bool isPolice = false;                 ///< a police man or police car of the chase
    float distanceFromPlayerValue = 0.0f;  ///< metres from the player, as last measured
    Ref<Renderer> myBody;                  ///< while it is seen, the object stays
    DistanceFromPlayerObjectType distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Human;
    float waitTime = 0.0f;                      ///< seconds to the next measurement
    bool dontDisableWhenOutOfDistance = false;  ///< measure but never despawn (the player's vehicle)
    bool doDebug = false;

    /// Takes the watched object (this component's object) out of the world. `isDueToFarAway`: the
    /// distance check did it (false: a death, a wreck, or public AI switched off).
    void DisableAICharacter(bool isDueToFarAway);
};

}  // namespace game
