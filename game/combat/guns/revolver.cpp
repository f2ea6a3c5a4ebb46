/*
 * Uses the clip player as the gun's clock: while a clip plays, fire() and reload() refuse and
 * grenades are held back. A reload is one coroutine that opens the cylinder, loads chamber by
 * chamber and closes it, with waits taken from the clip lengths. It shares bulletactivator with
 * CylinderStep(), which redraws the bullets each frame, while tempAmmo() holds the rounds that
 * really count. Chamber order is kept in two places, the table in CylinderStep() and
 * ChamberClip(), and they have to agree.
 */
#include "game/combat/guns/revolver.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void revolver::Awake() {
    GenericShooter::Awake();
    if (!myanimation) myanimation = GetComponent<Animation>();
    // The gun carries on without a player: ClipPlaying() is then false and ClipLength() 0, so
    // shots do not wait for a clip and the reload's waits shrink to nothing.
    if (!myanimation) Log::Error(this, "the revolver has no clip player (Animation component)");
}

void revolver::OnEnable() {
    GenericShooter::OnEnable();
    StopClips();
    // A reload cut short by hiding the gun leaves aiming and switching off, since setreload()
    // restores them only at its end.
    canaim = true;
    SetCanSwitch(true);
}

void revolver::OnDisable() {
    StopClips();
    GenericShooter::OnDisable();
}

void revolver::Start() {
    StopClips();
    onstart();
}

void revolver::StopClips() {
    if (myanimation) myanimation->Stop();
}

bool revolver::ClipPlaying() const { return myanimation && myanimation->isPlaying(); }

float revolver::ClipLength(const std::string& clip) const {
    return myanimation ? myanimation->Length(clip) : 0.0f;
}

void revolver::onstart() {
    DrawStats();
    // Must come before the reload below, because reload() refuses while any clip is playing.
    StopClips();
    if (isreloading) {
        reload();
        return;
    }
    PlayClip(myAudioSource.get(), readySound.get());
    // The draw clip counts as a playing clip too, so the first shot has to wait until it ends.
    if (myanimation) myanimation->Play(readyAnim);
    canaim = true;
    canfire = true;
}

void revolver::doRetract() {
    if (myanimation) myanimation->Play(hideAnim);
}

void revolver::Update() {
    ManualReloadStep();
    SpreadStep();
    GrenadeStep(canfire && !ClipPlaying());
    StanceStep();
    CylinderStep();
    EmptyStep(FireInput());
    if (isreloading || !canfire) {
        ShowAim(false);
    } else {
        // No time gate: fire() waits for the fire clip.
        ShowAim(true);
        if (FireInput()) fire();
    }
}

void revolver::CylinderStep() {
    GameObject* cylinder[6] = {bullet1.get(), bullet2.get(), bullet3.get(),
                               bullet4.get(), bullet5.get(), bullet6.get()};
    // Shown bullets per count, by chamber number: the chambers fill 5, 6, 3, 4, 2, 1.
    static constexpr bool kShown[7][6] = {
        {false, false, false, false, false, false}, {false, false, false, false, true, false},
        {false, false, false, false, true, true},   {false, false, true, false, true, true},
        {false, false, true, true, true, true},     {false, true, true, true, true, true},
        {true, true, true, true, true, true},
    };
    // A count outside the table's rows leaves the bullets as they are. A count of 3, for example,
    // shows chambers 3, 5 and 6.
    if (bulletactivator < 0 || bulletactivator > 6) return;
    for (int i = 0; i < 6; ++i)
        if (cylinder[i]) cylinder[i]->SetActive(kShown[bulletactivator][i]);
}

void revolver::fire() {
    if (ClipPlaying() || !HasRound()) return;
    StartCoroutine(flashthemuzzle());
    Shoot(MuzzleTransform());
    if (myanimation) {
        // The speed is set before the clip starts. A faster clip ends sooner, so fireAnimSpeed
        // also sets the rate of fire.
        myanimation->SetSpeed(fireAnim, fireAnimSpeed);
        myanimation->Play(fireAnim);
    }
    if (tempAmmo() <= 0) reload();
}

void revolver::reload() {
    if (ClipPlaying() || !CanReload()) return;
    StartCoroutine(setreload());
}

const std::string& revolver::ChamberClip(int loaded) const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string none;
    switch (loaded) {
        // Each case names the chamber that the next row of the CylinderStep() table adds: with 2
        // loaded, row 3 adds chamber 3, so the clip is reloadB3Anim.
        case 0:
            return reloadB5Anim;
        case 1:
            return reloadB6Anim;
        case 2:
            return reloadB3Anim;
        case 3:
            return reloadB4Anim;
        case 4:
            return reloadB2Anim;
        case 5:
            return reloadB1Anim;
        default:
            return none;
    }
}

Coroutine revolver::setreload() {
    // These three are set before the first wait, so the gun is already marked as reloading, with
    // aiming and switching off, while the cylinder opens.
    isreloading = true;
    canaim = false;
    SetCanSwitch(false);
    if (myAudioSource) {
        if (toreloadSound) myAudioSource->clip = toreloadSound;
        myAudioSource->Play();
    }
    if (myanimation) myanimation->Play(toreloadAnim);
    const float open = ClipLength(toreloadAnim);
    co_await WaitForSeconds(0.6f * open);
    StartCoroutine(dropspentshells(shellejectdelay));
    // From here the cylinder shows just the live rounds, at 60% of the opening clip, as the spent
    // shells are dropped.
    bulletactivator = tempAmmo();
    co_await WaitForSeconds(0.4f * open);
    // One chamber per step while there is room in the clip and a stored bullet not yet loaded; the
    // cylinder has six chambers, whatever the clip size says.
    while (tempAmmo() < clipSize && RefillAmount() > 0) {
        // Starting with 4 of 6 and enough stored, the first pass plays reloadB2Anim and the second
        // reloadB1Anim, after which the clip is full. With a clip size of 8 the name comes back
        // empty after the sixth chamber, and the break goes on to close the cylinder.
        const std::string& chamber = ChamberClip(bulletactivator);
        if (chamber.empty()) break;
        if (myanimation) myanimation->Play(chamber);
        if (myAudioSource) {
            if (reloadonceSound) myAudioSource->clip = reloadonceSound;
            myAudioSource->Play();
        }
        // The bullet appears as its clip starts but is added to tempAmmo() only after the clip
        // ends, so an interrupted step does not count its round.
        ++bulletactivator;
        co_await WaitForSeconds(ClipLength(chamber));
        SetTempAmmo(tempAmmo() + 1);
    }
    if (myAudioSource) {
        if (reloadlastSound) myAudioSource->clip = reloadlastSound;
        myAudioSource->Play();
    }
    if (myanimation) myanimation->Play(reloadlastAnim);
    co_await WaitForSeconds(ClipLength(reloadlastAnim));
    // Reached by every way out of the loop, so a reload that loads nothing still gives back aiming
    // and switching.
    isreloading = false;
    canaim = true;
    SetCanSwitch(true);
}

static Registrar reg([] {
    using R = revolver;
    Class<R, GenericShooter>("revolver")
        .Field("toreloadSound", &R::toreloadSound)
        .Field("reloadonceSound", &R::reloadonceSound)
        .Field("reloadlastSound", &R::reloadlastSound)
        .Field("bullet1", &R::bullet1)
        .Field("bullet2", &R::bullet2)
        .Field("bullet3", &R::bullet3)
        .Field("bullet4", &R::bullet4)
        .Field("bullet5", &R::bullet5)
        .Field("bullet6", &R::bullet6)
        .Field("bulletactivator", &R::bulletactivator)
        .Field("fireAnim", &R::fireAnim)
        .Field("toreloadAnim", &R::toreloadAnim)
        .Field("reloadlastAnim", &R::reloadlastAnim)
        .Field("readyAnim", &R::readyAnim)
        .Field("hideAnim", &R::hideAnim)
        .Field("reloadB1Anim", &R::reloadB1Anim)
        .Field("reloadB2Anim", &R::reloadB2Anim)
        .Field("reloadB3Anim", &R::reloadB3Anim)
        .Field("reloadB4Anim", &R::reloadB4Anim)
        .Field("reloadB5Anim", &R::reloadB5Anim)
        .Field("reloadB6Anim", &R::reloadB6Anim)
        .Field("myanimation", &R::myanimation)
        .Method("fire", &R::fire)
        .Method("reload", &R::reload)
        .Method("doRetract", &R::doRetract)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // Reports a larger clip as a data problem: a size of 8 is listed, 6 passes. It changes
            // nothing, and the loading loop has its own stop at six.
            const auto* r = static_cast<const R*>(o);
            if (r->clipSize > 6)
                problems.push_back("clipSize " + std::to_string(r->clipSize) +
                                   ": the cylinder has six chambers, at most 6");
        });
});

}  // namespace game
