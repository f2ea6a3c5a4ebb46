#pragma once
// The bolt-action sniper rifle: after every shot but the clip's last the bolt is worked (its sound, one
// ejected shell, the bolt clip); the magazine reloads in one step, hidden for the first half of the
// reload clip, and the bolt closes at its end. The spread it hands the firer is the one chosen when it
// was drawn, so aiming changes the next draw's spread, not the shots fired now.
#include "game/combat/guns/GenericShooter.h"

namespace game {

class sniper : public GenericShooter {
public:
    float ejectshellAnim = 0.7f;  ///< the bolt clip, seconds

    void onstart();
    void doNormal() override { onstart(); }
    void fire() override;
    void reload() override;
    /// Bolts worked so far.
    int bolts() const { return bolts_; }

    void Start() override { onstart(); }
    void Update() override;

private:
    Coroutine setreload();
    int bolts_ = 0;
};

}  // namespace game
