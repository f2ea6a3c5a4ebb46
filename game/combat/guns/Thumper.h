#pragma once
// The two-barrel gun: the left barrel fires first and the right one fires the clip's last bullet. An
// empty gun reloads both barrels ("ReloadAll": one at half the clip, the other at 0.7), a gun with one
// barrel spent and "Reload" held reloads that one ("ReloadOnce"). Spent shells drop when it opens. Loading
// follows the clip and the store: a barrel is loaded only with a bullet the store still holds.
#include "game/combat/guns/GenericShooter.h"

namespace game {

class Thumper : public GenericShooter {
public:
    Ref<AudioClip> reload2Sound;  ///< reloading one barrel
    float reload2Anim = 1.0f;     ///< clip for one barrel, seconds
    Ref<GameObject> muzzleLeft, muzzlesmokeleft, muzzleRight, muzzlesmokeright;

    void onstart();
    void doNormal() override { onstart(); }
    void fire() override;
    void reload() override;
    /// The barrel the next shot leaves: true for the right one (exactly one bullet left).
    bool RightBarrelNext() const { return tempAmmo() == 1; }
    /// The reload trigger last set ("ReloadAll" or "ReloadOnce"); empty before any.
    const std::string& lastReloadTrigger() const { return lastReloadTrigger_; }
    /// Shots from the right barrel so far (the rest came from the left).
    int rightShots() const { return rightShots_; }

    void Start() override { onstart(); }

private:
    /// half(x): the smaller of x and clipSize / 2; 0 for a negative clip size.
    int Half(int x) const;
    Coroutine setreload(float waitTime);
    Coroutine setreload2(float waitTime);
    void ReloadStarts();
    void ReloadEnds();
    std::string lastReloadTrigger_;
    int rightShots_ = 0;
};

}  // namespace game
