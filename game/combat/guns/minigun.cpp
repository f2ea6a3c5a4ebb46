/*
 * Couples firing to barrel spin through two eased values, wantedspeed and wantedpitch. The stance
 * step sets their targets, the spin step moves them and turns the barrels, and the motor step
 * derives canfire and the motor sound from the spin. Because the spin step runs first, a new
 * target takes effect one frame later.
 */
#include "game/combat/guns/minigun.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void minigun::Awake() {
    GenericShooter::Awake();
    if (!servoAudioSource) servoAudioSource = gameObject()->AddComponent<AudioSource>();
}

// The barrels, not the draw, decide when the minigun may fire.
void minigun::onstart() { FamilyStart(false); }

void minigun::Update() {
    ManualReloadStep();
    SpinStep();
    GrenadeStep(canfire2);
    MiniStanceStep();
    MotorStep();
    EmptyStep(FireInput());
    FireGateStep(fireAnimSpeed);
}

void minigun::SpinStep() {
    // The clamp stops a frame longer than half a second from overshooting the target. At 0.02 s
    // per frame t is 0.04, so the first step from 0 toward 600 reaches 24, and 500 is passed after
    // 44 frames, about 0.9 s.
    const float t = Mathf::Clamp(2.0f * Time::deltaTime(), 0.0f, 1.0f);
    wantedspeed += (barrelsrotatespeed - wantedspeed) * t;
    wantedpitch += (pitchspeed - wantedpitch) * t;
    if (servoAudioSource) servoAudioSource->pitch = wantedpitch;
    if (barrels) {
        const Vector3 turn = barrelrotatedirection * (Time::deltaTime() * wantedspeed);
        barrels->transform()->SetLocalRotation(barrels->transform()->localRotation() *
                                               Quaternion::Euler(turn.x, turn.y, turn.z));
    }
}

void minigun::MiniStanceStep() {
    const bool running = PlayerRunning();
    const bool fireButton = Input::GetButton("Fire");
    aiming_ = false;
    if (retract) {
        canaim = false;
        canfire = false;
    } else if (!running || fireButton) {
        // Pressing fire while running gets into this branch but fails the test here, so the
        // barrels wind down.
        if ((AimInput() || fireButton) && canaim && !running) {
            aiming_ = true;
            barrelsrotatespeed = 600.0f;
            pitchspeed = 1.0f;
            inaccuracy = spreadAim;
        } else {
            barrelsrotatespeed = 0.0f;
            pitchspeed = 0.3f;
            inaccuracy = spreadNormal;
        }
    } else {
        canfire = false;
        pitchspeed = 0.3f;
        barrelsrotatespeed = 0.0f;
    }
}

void minigun::MotorStep() {
    if (wantedspeed >= 0.35f) {
        // Starting only when silent keeps the loop from restarting every frame. At a spin of 480
        // the motor is heard but canfire is still false.
        if (servoAudioSource && !servoAudioSource->isPlaying()) {
            servoAudioSource->clip = servosound;
            servoAudioSource->loop = true;
            servoAudioSource->Play();
        }
        canfire = wantedspeed >= 500.0f;
    } else if (servoAudioSource) {
        servoAudioSource->Stop();
    }
}

static Registrar reg([] {
    using M = minigun;
    Class<M, GenericShooter>("minigun")
        .Field("servoAudioSource", &M::servoAudioSource)
        .Field("servosound", &M::servosound)
        .Field("barrels", &M::barrels)
        .Field("barrelrotatedirection", &M::barrelrotatedirection);
});

}  // namespace game
