#pragma once
// The level-up panel's star effect: the stars appear one by one, `delay` seconds apart, until `ea` are
// shown. The down-arrow key replays it.
#include "game/core/helpers/Prelude.h"

namespace game {

class starFxController : public Behaviour {
public:
    std::vector<Ref<GameObject>> starFX;  ///< the stars, shown in order
    int ea = 0;                           ///< how many to show (at most the stars there are)
    int currentEa = 0;                    ///< shown so far
    float delay = 0.3f;                   ///< seconds between two stars
    float currentDelay = 0.0f;            ///< seconds left until the next star
    bool isEnd = false;                   ///< every star is shown
    int idStar = 0;                       ///< not used

    /// Hides every star and starts again.
    void Reset();

public:  // engine hooks
    void Awake() override;
    void Update() override;
};

}  // namespace game
