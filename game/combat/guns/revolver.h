#pragma once
// The six-chamber revolver, driven by named clips of its clip player (`myanimation`): a shot plays the
// fire clip (at fireAnimSpeed) and the next shot waits for it to end; a reload opens the cylinder, drops
// the spent shells, loads one chamber at a time (chambers fill in the order 5, 6, 3, 4, 2, 1, one clip
// each) and closes it. The open cylinder shows `bulletactivator` bullets.
//
// Loading stops when the clip is full, when the store holds no more than is loaded, or after the sixth
// chamber, whatever the clip size: a reload never creates bullets and never waits forever.
#include "game/combat/guns/GenericShooter.h"

namespace engine {
class Animation;
}

namespace game {

class revolver : public GenericShooter {
public:
    Ref<AudioClip> toreloadSound, reloadonceSound, reloadlastSound;
    Ref<GameObject> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6;  ///< the open cylinder's bullets
    int bulletactivator = 6;  ///< bullets shown; during a reload, the chamber being loaded
    // Clip names on myanimation.
    std::string fireAnim = "Fire", toreloadAnim = "ToReload", reloadlastAnim = "ReloadLast",
                readyAnim = "Ready", hideAnim = "Hide";
    std::string reloadB1Anim = "ReloadB1", reloadB2Anim = "ReloadB2", reloadB3Anim = "ReloadB3",
                reloadB4Anim = "ReloadB4", reloadB5Anim = "ReloadB5", reloadB6Anim = "ReloadB6";
    Ref<Animation> myanimation;  ///< the gun's clip player (found on the object)

    void onstart();
    void doNormal() override { onstart(); }
    void fire() override;
    void reload() override;
    /// Holsters: plays the hide clip.
    void doRetract();
    /// The clip that loads the chamber after `loaded` bullets; empty past the sixth chamber.
    const std::string& ChamberClip(int loaded) const;
    /// A clip plays on the clip player.
    bool ClipPlaying() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void CylinderStep();
    void StopClips();
    float ClipLength(const std::string& clip) const;
    Coroutine setreload();
};

}  // namespace game
