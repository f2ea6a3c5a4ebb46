#pragma once
// The belt-fed machine gun: a generic gun whose last eight bullets show on the belt (bullet1 nearest the
// gun) and which has two reloads: the second, shorter one when the clip still holds 1 to 6 or fewer than
// 6 are stored, the first otherwise. Only the axis "Fire" clicks it when dry.
#include "game/combat/guns/GenericShooter.h"

namespace game {

class machinegun : public GenericShooter {
public:
    Ref<AudioClip> reload2Sound;  ///< sound of the second reload
    Ref<GameObject> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7, bullet8;
    Ref<GameObject> nextbullet;  ///< the belt bullet that goes next (chosen each frame)
    float reload2Anim = 1.2f;    ///< length of the second reload clip, seconds

    void onstart();
    void doNormal() override { onstart(); }
    void fire() override;
    void reload() override;
    /// The second reload would be chosen now.
    bool WantsSecondReload() const;
    /// The reload trigger last set ("Reload1" or "Reload2"); empty before any.
    const std::string& lastReloadTrigger() const { return lastReloadTrigger_; }

    void Start() override { onstart(); }
    void Update() override;

private:
    void BeltStep();
    std::string lastReloadTrigger_;
};

}  // namespace game
