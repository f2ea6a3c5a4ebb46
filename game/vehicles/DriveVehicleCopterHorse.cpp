// DriveVehicle's helicopter and horse routines, and the handles that find those vehicles. Both routines
// run the same four steps (Idle, GettingOn, Sit, GettingOff) on animator layer layerIndexOnAnimator; the
// helicopter reuses the two-wheeler's boarding animations, the horse has its own from three sides.
#include <functional>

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

/// Only a player on foot (fighting or shooting stance) climbs on.
bool OnFoot() {
    const CurrentPlayerStateEnum state =
        Current() ? Current()->State() : CurrentPlayerStateEnum::TPCombatMode;
    return state == CurrentPlayerStateEnum::TPCombatMode || state == CurrentPlayerStateEnum::TPShootingMode;
}

/// What differs between the helicopter's and the horse's routine.
struct RideKind {
    CurrentPlayerStateEnum mode;
    const char* ridingBool;
    CameraState camera;
    float exitFrom;  ///< progress of the seated animation from which the exit request is taken
    const char* rideName;
    bool resetBoolAtEnd;  ///< the riding bool also goes off at the end of the climb down
};
constexpr RideKind kCopter{CurrentPlayerStateEnum::CopterFlying,
                           "DriveBike",
                           CameraState::HelicopterCamera,
                           1.0f,
                           "helicopter",
                           true};
constexpr RideKind kHorse{
    CurrentPlayerStateEnum::HorseRidding, "RideOnHorse", CameraState::HorseRidding, 0.1f, "horse", false};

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
    if (!handle || !requested || !OnFoot()) return;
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
    if (!handle || !requested || !OnFoot()) return;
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

namespace {

/// One ride's part in the shared four steps: what it is, and what it adds at each step.
struct Ride {
    const RideKind& kind;
    Transform* vehicle;
    Transform* seat;
    Transform* handle;
    Transform* lookAt;
    VehicleStatus& vehicleStatus;
    std::function<void(Animator*)> playBoarding;  ///< the boarding animation (and its parameters)
    std::function<void()> seated;                 ///< once, when seated
    std::function<void(bool)> gun;                ///< the helicopter's gun: on while seated, off at the exit
    std::function<void()> off;                    ///< once, back on foot
    std::function<void()> leaving;                ///< each frame of the climb down before its end
};

/// Idle, GettingOn, Sit, GettingOff: one frame of the helicopter's or the horse's routine.
template <class Status>
void RideStep(DriveVehicle& d, Ride& r, Status& status, bool& gettingOn, Animator* animator) {
    Transform* self = d.transform();
    switch (status) {
        case Status::Idle: {
            if (self->parent() != r.seat) {
                auto* current = Current();
                if (current && current->State() == CurrentPlayerStateEnum::TPShootingMode) {
                    if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
                    d.SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
                } else {
                    d.SetAnimatorLayer(r.kind.mode, false);
                }
                if (current) current->SetState(r.kind.mode);
                d.LevelCheck(r.vehicle);
                d.SeatPlayer(r.seat);
            }
            const bool there = d.MoveTowardsTarget(r.handle->position(), DriveVehicle::kSeatMoveSpeed);
            const bool turned = d.TurnTowardsTarget(r.handle->rotation(), DriveVehicle::kTurnSpeed);
            if (!there || !turned) return;
            d.NormalizeCurrentAnimationNormalizedTime();
            if (animator) {
                animator->SetFloat("BikeStatus", 1.0f);
                animator->SetBool(r.kind.ridingBool, true);
                r.playBoarding(animator);
            }
            status = Status::GettingOn;
            return;
        }
        case Status::GettingOn: {
            const float progress = d.StepProgress();
            if (progress >= 1.0f) {
                if (animator) animator->SetFloat("BikeStatus", 2.0f);
                d.NormalizeCurrentAnimationNormalizedTime();
                if (auto* current = Current())
                    current->ChangeCurrentPlayer(r.vehicle, CurrentPlayerStateEnum::None, r.lookAt);
                if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
                d.onVehicleGetInCallBackEvent.Invoke();
                if (auto* camera = CM_CameraController::Instance())
                    camera->SetCurrentCameraState(r.kind.camera);
                if (r.seated) r.seated();
                PlayerRide::Begin(r.vehicle->gameObject(), r.kind.rideName);
                status = Status::Sit;
            } else if (progress > 0.4f) {
                d.MoveTowardsTarget(r.seat->position(), DriveVehicle::kSeatMoveSpeed);
                d.TurnTowardsTarget(r.seat->rotation(), DriveVehicle::kTurnSpeed);
            }
            return;
        }
        case Status::Sit: {
            r.vehicleStatus = VehicleStatus::Player;
            if (r.gun) r.gun(true);
            self->SetLocalPosition(Vector3::zero());
            self->SetLocalRotation(Quaternion::identity());
            if (d.StepProgress() >= r.kind.exitFrom && d.ExitRequested()) {
                if (animator) animator->SetFloat("BikeStatus", 3.0f);
                d.NormalizeCurrentAnimationNormalizedTime();
                r.vehicleStatus = VehicleStatus::EmptyOn;
                if (r.gun) r.gun(false);
                status = Status::GettingOff;
            }
            return;
        }
        case Status::GettingOff: {
            const float progress = d.StepProgress();
            if (progress > 0.8f) {
                gettingOn = false;
                d.UnparentPlayer();
                d.onVehicleGetOutCallBackEvent.Invoke();
                d.ComponentsStatus(true);
                status = Status::Idle;
                if (r.off) r.off();
                d.ReturnToFoot();
                PlayerRide::End();
                // The helicopter's riding flag goes off with the last step too; the horse's only before.
                if (animator && r.kind.resetBoolAtEnd) animator->SetBool(r.kind.ridingBool, false);
            } else if (progress > 0.4f) {
                d.MoveTowardsTarget(r.handle->position(), DriveVehicle::kSeatMoveSpeed);
                d.TurnTowardsTarget(r.handle->rotation(), DriveVehicle::kTurnSpeed);
                if (animator) animator->SetBool(r.kind.ridingBool, false);
                if (r.leaving) r.leaving();
            }
            return;
        }
    }
}

}  // namespace

void DriveVehicle::GetInCopter() {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    HelicopterControls* copter = helicopterControls.get();
    Transform* handle = handleTriggerCopter ? handleTriggerCopter->transform() : nullptr;
    if (!copter || !handle || !copter->sitPoint) {
        AbortRide("the helicopter, its handle or its seat is gone");
        return;
    }
    const bool left = vehicleHandlerInTrigger == VehicleHandleType::Left;
    const int layer = layerIndexOnAnimator;
    Ride ride{
        kCopter,
        copter->transform(),
        copter->sitPoint.get(),
        handle,
        copter->cameraLookAtTarget.get(),
        copter->vehicleStatus,
        [left, layer](Animator* a) { a->Play(left ? "Drive Bike Left" : "Drive Bike Right", layer, 0.0f); },
        nullptr,
        [copter](bool on) {
            if (copter->weaponController && copter->weaponController->isActive != on)
                copter->weaponController->isActive = on;
        },
        [copter] { copter->Invoke("SetGravity", kGravityDelay); },
        nullptr};
    RideStep(*this, ride, playerCopterStatus, gettingOnCopter, pcsc->animator.get());
}

void DriveVehicle::GetOnHorse() {
    auto* pcsc = PCSCInstance();
    HorseController* horse = horseController.get();
    Transform* handle = handleTriggerHorse ? handleTriggerHorse->transform() : nullptr;
    if (!horse || !handle || !horse->sitPoint) {
        AbortRide("the horse, its handle or its saddle is gone");
        return;
    }
    CycleCharacterIKController* ik = pcsc ? pcsc->cycleCharacterIKController.get() : nullptr;
    const VehicleHandleType side = vehicleHandlerInTrigger;
    const int layer = layerIndexOnAnimator;
    Ride ride{kHorse,
              horse->transform(),
              horse->sitPoint.get(),
              handle,
              horse->cameraLookAtTarget.get(),
              horse->vehicleStatus,
              [side, layer](Animator* a) {
                  // The side's number goes to the animator before its state plays.
                  const int entrance = side == VehicleHandleType::Right  ? 1
                                       : side == VehicleHandleType::Back ? 2
                                                                         : 0;
                  a->SetInteger("HorseEnterancePosition", entrance);
                  a->Play(entrance == 1   ? "Mount Horse From Right"
                          : entrance == 2 ? "Mount Horse From Back"
                                          : "Mount Horse From Left",
                          layer, 0.0f);
              },
              [horse, ik] {
                  // The reins: the rider's hands go to the horse's targets (the IK switch stays as it is).
                  if (auto* reins = horse->GetComponent<TwoWheelerHandReferences>(); reins && ik) {
                      ik->twoWheelerHandReferences = reins;
                      ik->UpdateTwoWheelerType();
                  }
              },
              nullptr,
              nullptr,
              [ik] {
                  if (ik) ik->twoWheelerHandReferences = nullptr;
              }};
    RideStep(*this, ride, playerHorseStatus, gettingOnHorse, pcsc ? pcsc->animator.get() : nullptr);
}

}  // namespace game
