// The player hub's phone: taking it out and putting it away with the phone pose, and the talking pose of
// a call.
#include "engine/animation/Animator.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"

namespace game {

namespace {

// Called with the same steps for taking out and putting away, so the layer weight, the animator
// bool and the handset mesh change together. Each part has its own null test, so a missing one
// leaves the others working.
void SetPhonePose(PlayerCharacterScriptsContainer* hub, UnitAnimator* unit, bool usingPhone) {
    // Layer indices start at zero, so the count must be greater than the index: index 2 needs at
    // least three layers.
    if (hub && hub->animator && hub->animator->layerCount() > PlayerAdvanceController::kPhoneLayer)
        hub->animator->SetLayerWeight(PlayerAdvanceController::kPhoneLayer, usingPhone ? 1.0f : 0.0f);
    if (unit) unit->SetAnimatorBool("IsUsingPhone", usingPhone);
    if (hub && hub->mobilePhoneMesh) hub->mobilePhoneMesh->SetActive(usingPhone);
}

}  // namespace

// Answers false when there is no game state.
bool PlayerAdvanceController::IsUsingMobilePhone() {
    auto* state = GameStateController::Instance();
    return state && state->isUsingMobilePhone;
}

// Takes its direction from the shared flag, not from the pose on screen.
void PlayerAdvanceController::MobileButtonAction() {
    if (IsUsingMobilePhone())
        PutMobileBackInPocket();
    else
        TakeMobileOutOfPocket();
}

void PlayerAdvanceController::TakeMobileOutOfPocket() {
    // The flag goes up before the interface call, so code run by that call already reads the phone
    // as in use.
    if (auto* state = GameStateController::Instance()) state->isUsingMobilePhone = true;
    if (auto* phone = MobilePhoneInterfaceController::Instance()) phone->TakeMobileOutOfPocket();
    SetPhonePose(Hub(), UnitAnimatorInstance(), true);
}

void PlayerAdvanceController::PutMobileBackInPocket() {
    if (auto* state = GameStateController::Instance()) state->isUsingMobilePhone = false;
    if (auto* phone = MobilePhoneInterfaceController::Instance()) phone->PutMobileBackInPocket();
    SetPhonePose(Hub(), UnitAnimatorInstance(), false);
}

// Changes only the talking bool; the phone flag, layer and mesh stay as they are.
void PlayerAdvanceController::CallAccepted() {
    if (UnitAnimator* unit = UnitAnimatorInstance()) unit->SetAnimatorBool("IsTalkingOnPhone", true);
}

void PlayerAdvanceController::CallRejected() {
    if (UnitAnimator* unit = UnitAnimatorInstance()) unit->SetAnimatorBool("IsTalkingOnPhone", false);
}

}  // namespace game
