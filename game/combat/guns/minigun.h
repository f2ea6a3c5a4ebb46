#pragma once
// The rotary minigun: its barrels must spin up before it fires. Aim input or the "Fire" button (not
// running) sets the target spin to 600; each frame the spin closes the fraction 2 x frame time of its gap
// to the target, so spin-up takes the same time at any frame rate. The motor sound runs from a spin of
// 0.35, and the gun fires only from 500. Grenade throws have their own gate (canfire2), so a throw is
// possible with the barrels at rest.
#include "game/combat/guns/GenericShooter.h"

namespace game {

class minigun : public GenericShooter {
public:
    Ref<AudioSource> servoAudioSource;       ///< the barrel motor's looping sound; added when not set
    Ref<AudioClip> servosound;               ///< the motor loop
    Ref<GameObject> barrels;                 ///< the rotating barrel cluster
    Vector3 barrelrotatedirection{0, 0, 1};  ///< rotation axis and scale, in the barrels' own axes
    float barrelsrotatespeed = 0.0f;         ///< target spin: 600 or 0
    float wantedspeed = 0.0f;                ///< current spin, eased toward the target
    float wantedpitch = 0.0f;                ///< current motor pitch
    float pitchspeed = 0.0f;                 ///< target motor pitch: 1 or 0.3
    bool canfire2 = true;                    ///< grenade throwing allowed

    minigun() { canfire = false; }
    void onstart();
    void doNormal() override { onstart(); }

    void Awake() override;
    void Start() override { onstart(); }
    void Update() override;

private:
    void SpinStep();
    void MiniStanceStep();
    void MotorStep();
    void SetThrowGate(bool on) override { canfire2 = on; }
};

}  // namespace game
