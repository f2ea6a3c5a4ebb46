#pragma once
// The pump shotgun: every shot but the clip's last is followed by the pump (its sound and one ejected
// shell); the reload opens, loads shells in steps of four (the hand shell shows during each step) until
// the clip is full or nothing more is stored, then closes and drops the chamber's spent shell. A step
// loads at most what the store holds beyond the clip, so a reload never creates shells.
#include "game/combat/guns/GenericShooter.h"

namespace game {

class shotgun : public GenericShooter {
public:
    float speed = 1.0f;         ///< frames' time added to the fire interval, as a factor
    Ref<GameObject> handshell;  ///< the shell in the hand while loading
    Ref<AudioClip> pumpSound, reloadonceSound, reloadlastSound;
    float toreloadAnim = 0.4f;    ///< opening clip, seconds
    float reloadonceAnim = 0.5f;  ///< one loading step, seconds
    float reloadlastAnim = 0.4f;  ///< closing clip, seconds
    float pumpAnim = 0.45f;       ///< pump clip, seconds
    static constexpr int kShellsPerStep = 4;

    void onstart();
    void doNormal() override { onstart(); }
    void fire() override;
    void reload() override;
    /// Loading steps in the reload under way or the last one.
    int loadSteps() const { return loadSteps_; }
    /// Pumps so far.
    int pumps() const { return pumps_; }

    void Start() override { onstart(); }
    float FrameFactor() const override { return speed; }

private:
    Coroutine setreload();
    int loadSteps_ = 0;
    int pumps_ = 0;
};

}  // namespace game
