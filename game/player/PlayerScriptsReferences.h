#pragma once
// A holder of references on the player character, reachable as a scene singleton.
#include "game/core/helpers/Singleton.h"

namespace game {

class PlayerCombat;
class PlayerMovement;

class PlayerScriptsReferences : public Singleton<PlayerScriptsReferences> {
public:
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerCombat> playerCombat;
    Ref<GameObject> headPositionTransform;
    Ref<GameObject> oppositionAnimationPosition;
};

}  // namespace game
