#pragma once
// Screen fades and loading backgrounds inside a level.
// For now only the loading panel that the game state reads; the fades come with the level flow.
#include "game/core/Singleton.h"

namespace game {

class FadeInOutController : public Singleton<FadeInOutController> {
public:
    Ref<GameObject> loadingPanel;  ///< the loading background; shown while the game waits behind it
};

}  // namespace game
