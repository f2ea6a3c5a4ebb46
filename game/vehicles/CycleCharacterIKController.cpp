/*
 * Poses a rider on a two-wheeler by turning the bike's motion into animator parameters and limb
 * weights. Update reads the bike's state into _speed, lets one of the two weight methods write
 * weights into the vehicle's TwoWheelerHandReferences, and OnAnimatorIK later reads them back from
 * there. The references are therefore shared state between the two passes. An AI rider finds its
 * references among its parents, while a player's have to be assigned from outside.
 */
#include "game/vehicles/CycleCharacterIKController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/core/helpers/LimbIK.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

void CycleCharacterIKController::Start() {
    if (!animator) animator = GetComponentInChildren<Animator>(true);
}

// Clearing the flag on both changes makes an AI rider read the vehicle type again after it is
// switched back on.
void CycleCharacterIKController::OnEnable() { isVehicleTypeSetted = false; }
void CycleCharacterIKController::OnDisable() { isVehicleTypeSetted = false; }

// An AI rider without a distance controller counts as not visible, and so does one whose first
// active renderer is off screen.
bool CycleCharacterIKController::RiderVisible() const {
    if (isPlayer) return true;
    if (!distanceFromFlayerController) return false;
    auto* body = GetComponentInChildren<Renderer>(false);
    return body && body->isVisible();
}

void CycleCharacterIKController::Update() {
    if (!isPlayer) {
        if (!twoWheelerHandReferences)
            twoWheelerHandReferences = GetComponentInParent<TwoWheelerHandReferences>(true);
        if (!distanceFromFlayerController)
            distanceFromFlayerController = GetComponentInParent<DistanceFromPlayerController>(true);
        if (!isVehicleTypeSetted && twoWheelerHandReferences) UpdateTwoWheelerType();
        if (!RiderVisible()) return;
    }
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    if (!refs) {
        // With no vehicle the cached bike is dropped, so the next one is looked up on the new
        // references' object.
        _bikeScript.reset();
        return;
    }
    if (!_bikeScript) _bikeScript = refs->GetComponent<BikeControl>();
    BikeControl* bike = _bikeScript.get();
    Animator* anim = animator.get();
    if (!anim || !refs->isActiveAndEnabled() || !anim->isActiveAndEnabled() || !bike || bike->crash) return;
    // The direction is folded into the sign: a speed of 5 with Backward set becomes -5, which the
    // weight methods below rely on.
    _speed = bike->Backward ? -bike->speed : bike->speed;
    if (refs->handReferencesType == HandReferencesType::Skateboard) SettingSkateBoardIKWeight();
    if (refs->handReferencesType == HandReferencesType::Cycle) SettingCycleIKWeight();
    anim->SetFloat("CycleSpeed", _speed);
    anim->SetFloat("CycleSteer", bike->steer);
    anim->SetBool("IsCycleGrounded", bike->grounded);
}

// Speed bands, by example: -3 frees the right hand and both feet, 0.5 frees the left foot alone,
// and 4 puts all three on the bike. The left hand's weight is not touched here.
void CycleCharacterIKController::SettingCycleIKWeight() {
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    if (!refs) return;
    if (_speed < -1.0f) {
        // Going backward: both feet push on the ground and the right hand lets go.
        refs->positionWeightRightHand = refs->positionWeightRightFoot = refs->positionWeightLeftFoot = 0.0f;
    } else if (_speed > -1.0f && _speed < 1.0f) {
        // Standing: the left foot rests on the ground.
        refs->positionWeightRightHand = refs->positionWeightRightFoot = 1.0f;
        refs->positionWeightLeftFoot = 0.0f;
    } else {
        refs->positionWeightRightHand = refs->positionWeightRightFoot = refs->positionWeightLeftFoot = 1.0f;
    }
}

// At 0.5 the right foot has weight 1 and stands on its target; at 3 or -3 it has weight 0 and is
// left to the animation.
void CycleCharacterIKController::SettingSkateBoardIKWeight() {
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    if (!refs) return;
    refs->positionWeightRightFoot = (_speed > -1.0f && _speed < 1.0f) ? 1.0f : 0.0f;
}

// Update calls this for AI riders only, so the player branch below serves calls from elsewhere.
void CycleCharacterIKController::UpdateTwoWheelerType() {
    isVehicleTypeSetted = true;
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    Animator* anim = animator ? animator.get() : GetComponentInChildren<Animator>(true);
    if (!refs || !anim) return;
    if (isPlayer) anim->SetInteger("TwoWheelerType", static_cast<int>(refs->handReferencesType));
    anim->SetFloat("MotorBikeType", static_cast<float>(refs->motorBikeType));
}

void CycleCharacterIKController::SetControlsToTwoWheeler() {
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    Animator* anim = animator ? animator.get() : GetComponentInChildren<Animator>(true);
    if (!refs || !anim) return;
    const int type = static_cast<int>(refs->handReferencesType);
    // Kinds 0 and 3 to 6 set the flag. For 1 or 2 it keeps its present value, because nothing is
    // cleared here.
    if (type == 0 || (type >= 3 && type <= 6)) anim->SetBool("DriveCycle", true);
}

// Clears both drive flags as well as the motion values; the two type parameters set by
// UpdateTwoWheelerType stay as they are.
void CycleCharacterIKController::ResetTwoWheelerControls() {
    Animator* anim = animator ? animator.get() : GetComponentInChildren<Animator>(true);
    if (!anim) return;
    anim->SetBool("DriveCycle", false);
    anim->SetBool("DriveBike", false);
    anim->SetFloat("CycleSpeed", 0.0f);
    anim->SetFloat("CycleSteer", 0.0f);
    anim->SetBool("IsCycleGrounded", false);
}

// Applies the same visibility test as Update, so an unseen AI rider gets no goals.
void CycleCharacterIKController::OnAnimatorIK(int /*layer*/) {
    TwoWheelerHandReferences* refs = twoWheelerHandReferences.get();
    Animator* anim = animator.get();
    if (!anim || !isIkActive || !refs || !refs->isActiveAndEnabled() || !RiderVisible()) return;
    // On the bike every goal takes its weight, with a target or not.
    for (const LimbIK::Limb& limb : LimbIK::LimbsOf(*refs)) {
        LimbIK::SetWeight(*anim, limb.goal, limb.weight);
        if (limb.target) LimbIK::SetTarget(*anim, limb.goal, *limb.target);
    }
}

static Registrar reg([] {
    using C = CycleCharacterIKController;
    Class<C, Behaviour>("CycleCharacterIKController")
        .Field("twoWheelerHandReferences", &C::twoWheelerHandReferences)
        .Field("isPlayer", &C::isPlayer)
        .Field("animator", &C::animator)
        .Field("isIkActive", &C::isIkActive);
});

}  // namespace game
