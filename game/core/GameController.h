#pragma once
// The gameplay scene's controller: the one entry point through which buttons, triggers and components ask
// for things that concern the player as a whole.
//
// So far it takes over a newly activated character; the level start, the mission flow and the mode
// requests join it with the level and player code.
#include "game/core/Singleton.h"

namespace game {

class GameController : public Singleton<GameController> {
public:
    /// Makes the character at `tempPlayer` the current player: the current-player record changes to it
    /// (with the state and look-at target of its CM_CameraConfig; without a config the state is kept and
    /// the camera looks at the character itself), and the camera goes back to TPSimpleCamera.
    void SetPlayerCharacterAtRunTime(Transform* tempPlayer);
};

}  // namespace game
