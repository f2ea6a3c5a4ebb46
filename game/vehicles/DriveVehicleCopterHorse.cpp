// DriveVehicle's helicopter and horse routines, and the handles that find those vehicles. Both routines
// run the same four steps (Idle, GettingOn, Sit, GettingOff) on animator layer layerIndexOnAnimator; the
// helicopter reuses the two-wheeler's boarding animations, the horse has its own from three sides.
#include "engine/animation/Animator.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/GameController.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/ui/UIController.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerTypeCopter.h"
#include "game/vehicles/HandleTriggerTypeHorse.h"
#include "game/vehicles/HelicopterControls.h"
#include "game/vehicles/HelicopterGun.h"
#include "game/vehicles/HorseController.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

namespace {

// Seconds after the pilot got out before an empty helicopter falls.
constexpr float kGravityDelay = 10.0f;

CurrentPlayerStruct* Current() {
    auto* container = GameObjectsContainer::Instance();
    return container ? container->CurrentPlayer() : nullptr;
}

/// What differs between the helicopter's and the horse's routine.
struct RideKind {
    CurrentPlayerStateEnum mode;
    const char* ridingBool;
    CameraState camera;
    float exitFrom;  ///< progress of the seated animation from which the exit request is taken
    const char* rideName;
};
constexpr RideKind kCopter{CurrentPlayerStateEnum::CopterFlying, "DriveBike", CameraState::HelicopterCamera,
                           1.0f, "helicopter"};
constexpr RideKind kHorse{CurrentPlayerStateEnum::HorseRidding, "RideOnHorse", CameraState::HorseRidding,
                          0.1f, "horse"};

}  // namespace

HelicopterControls* HandleTriggerTypeCopter::HelicopterControlsInstance() {
    if (!_helicopterControls) _helicopterControls = GetComponentInParent<HelicopterControls>(true);
    return _helicopterControls.get();
}

HorseController* HandleTriggerTypeHorse::HorseControllerInstance() {
    if (!_horseController) _horseController = GetComponentInParent<HorseController>(true);
    return _horseController.get();
}

void DriveVehicle::ArmCopterHandle(HandleTriggerTypeCopter* handle, bool requested) {
    handleTriggerTypeOnTriggerCopter = handle;
    VehiclePickerButtonCheckCondition();
    if (!handle || !requested) return;
    const CurrentPlayerStateEnum state =
        Current() ? Current()->State() : CurrentPlayerStateEnum::TPCombatMode;
    if (state != CurrentPlayerStateEnum::TPCombatMode && state != CurrentPlayerStateEnum::TPShootingMode)
        return;
    HelicopterControls* copter = handle->HelicopterControlsInstance();
    if (!copter || copter->isVehicleDestroyedEventSent) return;
    // Boarded again before the empty helicopter's gravity came back: it must not sink under the new pilot.
    copter->CancelPendingGravity();
    helicopterControls = copter;
    handleTriggerCopter = handle;
    vehicleHandlerInTrigger = handle->vehicleHandleType;
    sitPoint = copter->sitPoint;
    gettingOnCopter = true;
    playerCopterStatus = PlayerCopterStatus::Idle;
    ShowDriveButton(false);
}

void DriveVehicle::ArmHorseHandle(HandleTriggerTypeHorse* handle, bool requested) {
    handleTriggerTypeOnTriggerHorse = handle;
    VehiclePickerButtonCheckCondition();
    if (!handle || !requested) return;
    const CurrentPlayerStateEnum state =
        Current() ? Current()->State() : CurrentPlayerStateEnum::TPCombatMode;
    if (state != CurrentPlayerStateEnum::TPCombatMode && state != CurrentPlayerStateEnum::TPShootingMode)
        return;
    HorseController* horse = handle->HorseControllerInstance();
    if (!horse) return;
    horseController = horse;
    handleTriggerHorse = handle;
    vehicleHandlerInTrigger = handle->vehicleHandleType;
    sitPoint = horse->sitPoint;
    gettingOnHorse = true;
    playerHorseStatus = PlayerHorseStatus::Idle;
    ShowDriveButton(false);
}

void DriveVehicle::GetInCopter() {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    HelicopterControls* copter = helicopterControls.get();
    Transform* handle = handleTriggerCopter ? handleTriggerCopter->transform() : nullptr;
    if (!copter || !handle || !copter->sitPoint) {
        AbortRide("the helicopter, its handle or its seat is gone");
        return;
    }
    Animator* animator = pcsc->animator.get();
    Transform* seat = copter->sitPoint.get();
    Transform* self = transform();
    switch (playerCopterStatus) {
        case PlayerCopterStatus::Idle: {
            if (self->parent() != seat) {
                auto* current = Current();
                if (current && current->State() == CurrentPlayerStateEnum::TPShootingMode) {
                    if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
                    SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
                } else {
                    SetAnimatorLayer(kCopter.mode, false);
                }
                if (current) current->SetState(kCopter.mode);
                LevelCheck(copter->transform());
                SeatPlayer(seat);
            }
            const bool there = MoveTowardsTarget(handle->position(), kSeatMoveSpeed);
            const bool turned = TurnTowardsTarget(handle->rotation(), kTurnSpeed);
            if (!there || !turned) return;
            NormalizeCurrentAnimationNormalizedTime();
            if (animator) {
                animator->SetFloat("BikeStatus", 1.0f);
                animator->SetBool(kCopter.ridingBool, true);
                animator->Play(vehicleHandlerInTrigger == VehicleHandleType::Left ? "Drive Bike Left"
                                                                                  : "Drive Bike Right",
                               layerIndexOnAnimator, 0.0f);
            }
            playerCopterStatus = PlayerCopterStatus::GettingOn;
            return;
        }
        case PlayerCopterStatus::GettingOn: {
            const float progress = StepProgress();
            if (progress >= 1.0f) {
                if (animator) animator->SetFloat("BikeStatus", 2.0f);
                NormalizeCurrentAnimationNormalizedTime();
                if (auto* current = Current())
                    current->ChangeCurrentPlayer(copter->transform(), CurrentPlayerStateEnum::None,
                                                 copter->cameraLookAtTarget.get());
                if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
                onVehicleGetInCallBackEvent.Invoke();
                if (auto* camera = CM_CameraController::Instance())
                    camera->SetCurrentCameraState(kCopter.camera);
                PlayerRide::Begin(copter->gameObject(), kCopter.rideName);
                playerCopterStatus = PlayerCopterStatus::Sit;
            } else if (progress > 0.4f) {
                MoveTowardsTarget(seat->position(), kSeatMoveSpeed);
                TurnTowardsTarget(seat->rotation(), kTurnSpeed);
            }
            return;
        }
        case PlayerCopterStatus::Sit: {
            copter->vehicleStatus = VehicleStatus::Player;
            if (copter->weaponController && !copter->weaponController->isActive)
                copter->weaponController->isActive = true;
            self->SetLocalPosition(Vector3::zero());
            self->SetLocalRotation(Quaternion::identity());
            if (StepProgress() >= kCopter.exitFrom && ExitRequested()) {
                if (animator) animator->SetFloat("BikeStatus", 3.0f);
                NormalizeCurrentAnimationNormalizedTime();
                copter->vehicleStatus = VehicleStatus::EmptyOn;
                if (copter->weaponController && copter->weaponController->isActive)
                    copter->weaponController->isActive = false;
                playerCopterStatus = PlayerCopterStatus::GettingOff;
            }
            return;
        }
        case PlayerCopterStatus::GettingOff: {
            const float progress = StepProgress();
            if (progress > 0.8f) {
                gettingOnCopter = false;
                UnparentPlayer();
                onVehicleGetOutCallBackEvent.Invoke();
                ComponentsStatus(true);
                playerCopterStatus = PlayerCopterStatus::Idle;
                copter->Invoke("SetGravity", kGravityDelay);
                ReturnToFoot();
                PlayerRide::End();
            } else if (progress > 0.4f) {
                MoveTowardsTarget(handle->position(), kSeatMoveSpeed);
                TurnTowardsTarget(handle->rotation(), kTurnSpeed);
            } else {
                return;
            }
            if (animator) animator->SetBool(kCopter.ridingBool, false);
            return;
        }
    }
}

void DriveVehicle::GetOnHorse() {
    auto* pcsc = PCSCInstance();
    HorseController* horse = horseController.get();
    Transform* handle = handleTriggerHorse ? handleTriggerHorse->transform() : nullptr;
    if (!horse || !handle || !horse->sitPoint) {
        AbortRide("the horse, its handle or its saddle is gone");
        return;
    }
    Animator* animator = pcsc ? pcsc->animator.get() : nullptr;
    Transform* seat = horse->sitPoint.get();
    Transform* self = transform();
    switch (playerHorseStatus) {
        case PlayerHorseStatus::Idle: {
            if (self->parent() != seat) {
                auto* current = Current();
                if (current && current->State() == CurrentPlayerStateEnum::TPShootingMode) {
                    if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
                    SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
                } else {
                    SetAnimatorLayer(kHorse.mode, false);
                }
                if (current) current->SetState(kHorse.mode);
                LevelCheck(horse->transform());
                SeatPlayer(seat);
            }
            const bool there = MoveTowardsTarget(handle->position(), kSeatMoveSpeed);
            const bool turned = TurnTowardsTarget(handle->rotation(), kTurnSpeed);
            if (!there || !turned) return;
            NormalizeCurrentAnimationNormalizedTime();
            if (animator) {
                animator->SetFloat("BikeStatus", 1.0f);
                animator->SetBool(kHorse.ridingBool, true);
                // The side's number goes to the animator before its state plays.
                switch (vehicleHandlerInTrigger) {
                    case VehicleHandleType::Right:
                        animator->SetInteger("HorseEnterancePosition", 1);
                        animator->Play("Mount Horse From Right", layerIndexOnAnimator, 0.0f);
                        break;
                    case VehicleHandleType::Back:
                        animator->SetInteger("HorseEnterancePosition", 2);
                        animator->Play("Mount Horse From Back", layerIndexOnAnimator, 0.0f);
                        break;
                    case VehicleHandleType::Left:
                        animator->SetInteger("HorseEnterancePosition", 0);
                        animator->Play("Mount Horse From Left", layerIndexOnAnimator, 0.0f);
                        break;
                }
            }
            playerHorseStatus = PlayerHorseStatus::GettingOn;
            return;
        }
        case PlayerHorseStatus::GettingOn: {
            const float progress = StepProgress();
            if (progress >= 1.0f) {
                if (animator) animator->SetFloat("BikeStatus", 2.0f);
                NormalizeCurrentAnimationNormalizedTime();
                if (auto* current = Current())
                    current->ChangeCurrentPlayer(horse->transform(), CurrentPlayerStateEnum::None,
                                                 horse->cameraLookAtTarget.get());
                if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
                onVehicleGetInCallBackEvent.Invoke();
                if (auto* camera = CM_CameraController::Instance())
                    camera->SetCurrentCameraState(kHorse.camera);
                // The reins: the rider's hands go to the horse's targets (the IK switch stays as it is).
                if (auto* reins = horse->GetComponent<TwoWheelerHandReferences>())
                    if (CycleCharacterIKController* ik =
                            pcsc ? pcsc->cycleCharacterIKController.get() : nullptr) {
                        ik->twoWheelerHandReferences = reins;
                        ik->UpdateTwoWheelerType();
                    }
                PlayerRide::Begin(horse->gameObject(), kHorse.rideName);
                playerHorseStatus = PlayerHorseStatus::Sit;
            } else if (progress > 0.4f) {
                MoveTowardsTarget(seat->position(), kSeatMoveSpeed);
                TurnTowardsTarget(seat->rotation(), kTurnSpeed);
            }
            return;
        }
        case PlayerHorseStatus::Sit: {
            horse->vehicleStatus = VehicleStatus::Player;
            self->SetLocalPosition(Vector3::zero());
            self->SetLocalRotation(Quaternion::identity());
            if (StepProgress() >= kHorse.exitFrom && ExitRequested()) {
                if (animator) animator->SetFloat("BikeStatus", 3.0f);
                NormalizeCurrentAnimationNormalizedTime();
                horse->vehicleStatus = VehicleStatus::EmptyOn;
                playerHorseStatus = PlayerHorseStatus::GettingOff;
            }
            return;
        }
        case PlayerHorseStatus::GettingOff: {
            const float progress = StepProgress();
            if (progress > 0.8f) {
                gettingOnHorse = false;
                UnparentPlayer();
                onVehicleGetOutCallBackEvent.Invoke();
                ComponentsStatus(true);
                playerHorseStatus = PlayerHorseStatus::Idle;
                ReturnToFoot();
                PlayerRide::End();
            } else if (progress > 0.4f) {
                MoveTowardsTarget(handle->position(), kSeatMoveSpeed);
                TurnTowardsTarget(handle->rotation(), kTurnSpeed);
                if (animator) animator->SetBool(kHorse.ridingBool, false);
                if (CycleCharacterIKController* ik = pcsc ? pcsc->cycleCharacterIKController.get() : nullptr)
                    ik->twoWheelerHandReferences = nullptr;
            }
            return;
        }
    }
}

}  // namespace game
