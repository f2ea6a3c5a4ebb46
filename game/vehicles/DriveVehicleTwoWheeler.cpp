// DriveVehicle's two-wheeler routine (bikes, cycles, jet skis) and the early ends of a ride: pulled out
// of a car or off a two-wheeler by an enemy, thrown out of a fast car.
//
// The two-wheeler routine runs the car routine's frame in four steps: walk up to the handle (first
// lifting a fallen two-wheeler), climb on, ride, climb off. Getting off faster than kFallOffSpeed or
// from a crashed two-wheeler throws the player off as a ragdoll instead of landing on foot; in water it
// never does.
#include <nlohmann/json.hpp>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/GameController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/garage/Door.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerRagdollController.h"
#include "game/ui/UIController.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

namespace {

constexpr float kFallOffSpeed = 30.0f;    // two-wheeler speed above which getting off throws the rider
constexpr float kLiftMoveSpeed = 10.0f;   // metres per second toward the handle of a fallen two-wheeler
constexpr float kDoorSwingTime = 0.2f;    // seconds a fast car's door shows open before the throw
constexpr float kThrowCatchUp = 1000.0f;  // metres per second to the handle during the throw-out

CurrentPlayerStruct* Rider() {
    auto* container = GameObjectsContainer::Instance();
    return container ? container->CurrentPlayer() : nullptr;
}

Animator* AnimatorOf(PlayerCharacterScriptsContainer* pcsc) { return pcsc ? pcsc->animator.get() : nullptr; }

void SetFloat(PlayerCharacterScriptsContainer* pcsc, const char* name, float value) {
    if (Animator* a = AnimatorOf(pcsc)) a->SetFloat(name, value);
}

void SetBool(PlayerCharacterScriptsContainer* pcsc, const char* name, bool value) {
    if (Animator* a = AnimatorOf(pcsc)) a->SetBool(name, value);
}

CycleCharacterIKController* RiderIK(PlayerCharacterScriptsContainer* pcsc) {
    return pcsc ? pcsc->cycleCharacterIKController.get() : nullptr;
}

// The report's kind of a two-wheeler: the jet ski by its controller, the cycle by its hand targets.
std::string_view TwoWheelerKind(VehicleScriptsContainer* hub) {
    if (!hub) return "bike";
    if (hub->aIVehicleAdvanceController && hub->aIVehicleAdvanceController->isVehicleIsJetSki)
        return "jetski";
    auto* refs = hub->GetComponentInChildren<TwoWheelerHandReferences>(true);
    if (refs && refs->handReferencesType == HandReferencesType::Cycle) return "cycle";
    return "bike";
}

int thrownOffCount = 0;  // rides ended by a throw: the report's "player.thrownOff"

BikeControl* CurrentBikeControl(DriveVehicle& d) {
    if (d.m_BikeControl) return d.m_BikeControl.get();
    VehicleScriptsContainer* hub = d.CurrentVehicleHub();
    if (hub && hub->twoWheeler.bikeControl) return hub->twoWheeler.bikeControl.get();
    return d.bikeComponents ? d.bikeComponents->GetComponentInParent<BikeControl>() : nullptr;
}

// The two-wheeler being boarded: its hub's object, else the object of its seat component.
GameObject* TwoWheelerObject(DriveVehicle& d) {
    if (VehicleScriptsContainer* hub = d.CurrentVehicleHub()) return hub->gameObject();
    return d.bikeComponents ? d.bikeComponents->gameObject() : nullptr;
}

// The rider's hands and feet go to the two-wheeler's grips and pegs (when it has them); `ikActive` says
// whether they hold them already.
void GiveRiderGrips(PlayerCharacterScriptsContainer* pcsc, GameObject* vehicle, bool ikActive) {
    CycleCharacterIKController* ik = RiderIK(pcsc);
    auto* refs = vehicle ? vehicle->GetComponentInChildren<TwoWheelerHandReferences>(true) : nullptr;
    if (!ik || !refs) return;
    ik->twoWheelerHandReferences = refs;
    ik->isIkActive = ikActive;
    ik->SetControlsToTwoWheeler();
    ik->UpdateTwoWheelerType();
}

void ThrowRiderOff(DriveVehicle& d, Rigidbody* vehicleBody);

void BikeWalkUp(DriveVehicle& d) {
    auto* pcsc = d.PCSCInstance();
    Transform* seat = d.sitPoint.get();
    BikeControl* bike = CurrentBikeControl(d);
    const bool crashed = bike && bike->crash;
    d.BrakeVehicle();
    if (d.transform()->parent() != seat && pcsc->capsuleCollider && pcsc->capsuleCollider->enabled()) {
        auto* gc = GameController::Instance();
        CurrentPlayerStruct* rider = Rider();
        const CurrentPlayerStateEnum state = rider ? rider->State() : CurrentPlayerStateEnum::TPCombatMode;
        if (state == CurrentPlayerStateEnum::TPShootingMode) {
            if (gc) gc->DisableShootingMode();
            d.SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
        } else if (state == CurrentPlayerStateEnum::Swimming) {
            // Boarding a jet ski from the water ends swimming first.
            if (gc) gc->DisableSwimmingMode();
            d.SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
        } else {
            d.SetAnimatorLayer(CurrentPlayerStateEnum::Driving, false);
        }
        if (auto* ui = UIController::Instance()) ui->TurnControlPanelsCompletelyOff();
        if (rider) rider->SetState(CurrentPlayerStateEnum::Driving);
        if (d.bikeComponents) d.LevelCheck(d.bikeComponents->transform());
        // A fallen two-wheeler is lifted first; the player climbs on once it stands.
        d.SeatPlayer(crashed ? nullptr : seat);
    }
    PlayerAdvanceController* pac = pcsc->playerAdvanceController.get();
    Transform* handle = d.handleTrigger->transform();
    if (crashed) {
        if (pac) pac->SetApplyRootMotion(true);
        if (d.aIVehicleAdvanceController && d.aIVehicleAdvanceController->canPickVehicle) {
            if (pcsc->unitAnimator) pcsc->unitAnimator->SetAnimatorBool("LiftingBike", true);
            d.aIVehicleAdvanceController->LiftCrashedVehicle();
        }
        if (VehicleScriptsContainer* hub = d.CurrentVehicleHub(); hub && pac)
            pac->TurnToTargetDirection(hub->transform(), false, Time::deltaTime() * DriveVehicle::kTurnSpeed);
        d.MoveTowardsTarget(handle->position(), kLiftMoveSpeed);
        return;
    }
    if (d.transform()->parent() != seat) {
        if (seat) d.transform()->SetParent(seat, true);
        if (pac) pac->SetApplyRootMotion(false);
        if (pcsc->unitAnimator) pcsc->unitAnimator->SetAnimatorBool("LiftingBike", false);
    }
    const float vehicleSpeed = d.aIVehicleAdvanceController ? d.aIVehicleAdvanceController->speed() : 0.0f;
    const bool there =
        d.MoveTowardsTarget(handle->position(), vehicleSpeed + DriveVehicle::kWalkUpExtraSpeed);
    const bool turned = d.TurnTowardsTarget(handle->rotation(), DriveVehicle::kTurnSpeed);
    if (!there || !turned) return;

    d.NormalizeCurrentAnimationNormalizedTime();
    SetFloat(pcsc, "BikeStatus", 1.0f);
    SetBool(pcsc, "DriveBike", true);
    // The hands take the grips only once the rider sits (end of the climb).
    GiveRiderGrips(pcsc, TwoWheelerObject(d), false);
    if (Animator* a = AnimatorOf(pcsc)) {
        const bool left = d.handleTrigger->vehicleHandleType == VehicleHandleType::Left;
        a->Play(left ? "Drive Bike Left" : "Drive Bike Right", d.layerIndexOnAnimator, 0.0f);
    }
    d.playerBikeStatus = PlayerBikeStatus::GettingOn;
    if (d.CurrentVehicleHub()) d.ShowBoardingAd(d.aIVehicleAdvanceController.get(), false);
}

void BikeClimbOn(DriveVehicle& d) {
    auto* pcsc = d.PCSCInstance();
    if (d.bikeComponents) d.bikeComponents->driving = false;  // an AI rider falls off
    const float progress = d.StepProgress();
    if (progress >= 1.0f) {
        SetFloat(pcsc, "BikeStatus", 2.0f);
        d.NormalizeCurrentAnimationNormalizedTime();
        VehicleScriptsContainer* hub = d.CurrentVehicleHub();
        GameObject* bike = TwoWheelerObject(d);
        Transform* vehicle = bike ? bike->transform() : nullptr;
        if (CurrentPlayerStruct* rider = Rider(); rider && vehicle)
            rider->ChangeCurrentPlayer(vehicle, CurrentPlayerStateEnum::None, vehicle);
        if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
        d.onVehicleGetInCallBackEvent.Invoke();
        if (auto* camera = CM_CameraController::Instance())
            camera->SetCurrentCameraState(CameraState::TPBikeCamera);
        if (CycleCharacterIKController* ik = RiderIK(pcsc); ik && ik->twoWheelerHandReferences)
            ik->isIkActive = true;
        d.playerBikeStatus = PlayerBikeStatus::Sit;
        if (vehicle) PlayerRide::Begin(vehicle->gameObject(), TwoWheelerKind(hub));
    } else if (progress > 0.4f && d.sitPoint) {
        d.MoveTowardsTarget(d.sitPoint->position(), DriveVehicle::kSeatMoveSpeed);
        d.TurnTowardsTarget(d.sitPoint->rotation(), DriveVehicle::kTurnSpeed);
    }
}

void BikeRide(DriveVehicle& d) {
    AIVehicleAdvanceController* controller = d.aIVehicleAdvanceController.get();
    if (controller) controller->vehicleStatus = VehicleStatus::Player;
    d.transform()->SetLocalPosition(Vector3::zero());
    d.transform()->SetLocalRotation(Quaternion::identity());
    if (controller && !controller->isThisVehicleIsActiveVehicle) controller->SetThisBikeAsPlayerBike();
    if (d.StepProgress() < 1.0f || !d.ExitRequested()) return;
    SetFloat(d.PCSCInstance(), "BikeStatus", 3.0f);
    d.NormalizeCurrentAnimationNormalizedTime();
    if (controller) {
        controller->vehicleStatus = VehicleStatus::EmptyOn;
        controller->PlayerLeftTheBikeIdle();
    }
    d.playerBikeStatus = PlayerBikeStatus::GettingOff;
    d.ShowBoardingAd(controller, true);
}

void BikeClimbOff(DriveVehicle& d) {
    auto* pcsc = d.PCSCInstance();
    CycleCharacterIKController* ik = RiderIK(pcsc);
    const float progress = d.StepProgress();
    if (progress > 0.8f) {
        d.ComponentsStatus(true);
        d.UnparentPlayer();
        d.onVehicleGetOutCallBackEvent.Invoke();
        d.playerBikeStatus = PlayerBikeStatus::Idle;
        if (ik) ik->ResetTwoWheelerControls();
        if (d.bikeComponents) {
            BikeControl* bike = CurrentBikeControl(d);
            auto* state = GameStateController::Instance();
            const bool inWater = state && state->isGoingIntoWater;
            if (bike && (bike->speed > kFallOffSpeed || bike->crash) && !inWater) {
                ThrowRiderOff(d, bike->GetComponent<Rigidbody>());
            } else {
                CurrentPlayerStruct* rider = Rider();
                if (rider && rider->LastState() == CurrentPlayerStateEnum::Swimming) {
                    // Off a jet ski in the water: combat mode, the swim starts again from the water.
                    rider->ChangeCurrentPlayer(d.transform(), CurrentPlayerStateEnum::None, nullptr);
                    if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
                } else {
                    d.ReturnToFoot();
                }
            }
        }
        d.gettingOnBike = false;
        PlayerRide::End();
    } else if (progress > 0.4f) {
        d.MoveTowardsTarget(d.handleTrigger->transform()->position(), DriveVehicle::kSeatMoveSpeed);
        d.TurnTowardsTarget(d.handleTrigger->transform()->rotation(), DriveVehicle::kTurnSpeed);
        SetBool(pcsc, "DriveBike", false);
    }
    if (ik) ik->twoWheelerHandReferences = nullptr;
}

void ThrowRiderOff(DriveVehicle& d, Rigidbody* vehicleBody) {
    auto* pcsc = d.PCSCInstance();
    if (!pcsc || !pcsc->playerRagdollController) return;
    pcsc->playerRagdollController->EnableRagdoll(VehicleType::TwoWheeler, vehicleBody, true);
    ++thrownOffCount;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The two-wheeler routine

void DriveVehicle::GetinBike() {
    auto* pcsc = PCSCInstance();
    if (!pcsc || !handleTrigger) return;
    SetMirrorDrive(handleTrigger->vehicleHandleType != VehicleHandleType::Left);
    switch (playerBikeStatus) {
        case PlayerBikeStatus::Idle:
            BikeWalkUp(*this);
            break;
        case PlayerBikeStatus::GettingOn:
            BikeClimbOn(*this);
            break;
        case PlayerBikeStatus::Sit:
            BikeRide(*this);
            break;
        case PlayerBikeStatus::GettingOff:
            BikeClimbOff(*this);
            break;
    }
}

void DriveVehicle::GetinBike_PlayerInVehicle() {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    BrakeVehicle();
    StopOnFootModes();
    SetAnimatorLayer(CurrentPlayerStateEnum::Driving, false);
    CurrentPlayerStruct* rider = Rider();
    if (rider) rider->SetState(CurrentPlayerStateEnum::Driving);
    if (bikeComponents) LevelCheck(bikeComponents->transform());
    BikeControl* bike = CurrentBikeControl(*this);
    if (bike && bike->crash && aIVehicleAdvanceController) aIVehicleAdvanceController->LiftCrashedVehicle();
    SeatPlayer(sitPoint.get());
    VehicleScriptsContainer* hub = CurrentVehicleHub();
    GameObject* vehicle = TwoWheelerObject(*this);
    GiveRiderGrips(pcsc, vehicle, true);
    playerBikeStatus = PlayerBikeStatus::Sit;
    SetFloat(pcsc, "BikeStatus", 2.0f);
    SetBool(pcsc, "DriveBike", true);
    if (Animator* a = AnimatorOf(pcsc)) {
        const bool left = !handleTrigger || handleTrigger->vehicleHandleType == VehicleHandleType::Left;
        a->Play(left ? "Drive Bike Left" : "Drive Bike Right", layerIndexOnAnimator, 0.0f);
    }
    if (bikeComponents) bikeComponents->driving = false;
    Transform* vehicleTransform = vehicle ? vehicle->transform() : nullptr;
    if (rider && vehicleTransform)
        rider->ChangeCurrentPlayer(vehicleTransform, CurrentPlayerStateEnum::None, vehicleTransform);
    if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
    if (auto* camera = CM_CameraController::Instance())
        camera->SetCurrentCameraState(CameraState::TPBikeCamera);
    if (aIVehicleAdvanceController) aIVehicleAdvanceController->vehicleStatus = VehicleStatus::Player;
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalRotation(Quaternion::identity());
    if (vehicle) PlayerRide::Begin(vehicle, TwoWheelerKind(hub));
}

// ---------------------------------------------------------------------------------------------------
// Pulled out of a car, pulled off a two-wheeler

void DriveVehicle::PrePlayerPulledOutOfVehicle() {
    auto* pcsc = PCSCInstance();
    InputsHandler::driving = false;  // a new boarding needs a new press
    gettingOnCar = false;
    playerCarStatus = PlayerCarStatus::Idle;
    SetRiderHandTargets(nullptr, false);
    VehicleScriptsContainer* hub = CurrentVehicleHub();
    if (hub && hub->fourWheeler.torvoAnimatorController)
        hub->fourWheeler.torvoAnimatorController->animator = nullptr;
    NormalizeCurrentAnimationNormalizedTime();
    if (aIVehicleAdvanceController) {
        aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
        aIVehicleAdvanceController->PlayerLeftTheVehicleIdle();
    }
    if (carComponents) {
        carComponents->driving = true;
        carComponents->isCharacterOutFromPlayer = false;
    }
    SetBool(pcsc, "DriveCar", false);
    if (Animator* a = AnimatorOf(pcsc)) {
        const bool rightHanded = aIVehicleAdvanceController && aIVehicleAdvanceController->vehicleDriveType ==
                                                                   VehicleDriveType::RightHandedVehicle;
        a->Play(rightHanded ? "KickOutOfCarRight" : "KickOutOfCarLeft", 1, 0.0f);
    }
}

void DriveVehicle::PlayerPulledOutOfVehicle() {
    if (handleTrigger) {
        MoveTowardsTarget(handleTrigger->transform()->position(), kSeatMoveSpeed);
        TurnTowardsTarget(handleTrigger->transform()->rotation(), kTurnSpeed);
    }
    UnparentPlayer();
    ComponentsStatus(true);
    PlayVehicleSound("CloseDoor");
    playerCarStatus = PlayerCarStatus::Idle;
    onVehicleGetOutCallBackEvent.Invoke();
    ReturnToFoot();
    PlayerRide::End();
}

void DriveVehicle::PrePlayerPulledOutOfBike() {
    auto* pcsc = PCSCInstance();
    InputsHandler::driving = false;
    playerBikeStatus = PlayerBikeStatus::Idle;
    gettingOnBike = false;
    SetRiderHandTargets(nullptr, false);
    SetFloat(pcsc, "BikeStatus", 0.0f);
    NormalizeCurrentAnimationNormalizedTime();
    if (aIVehicleAdvanceController) {
        aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
        aIVehicleAdvanceController->PlayerLeftTheBikeIdle();
    }
    ComponentsStatus(true);
    UnparentPlayer();
    onVehicleGetOutCallBackEvent.Invoke();
    if (CycleCharacterIKController* ik = RiderIK(pcsc)) ik->ResetTwoWheelerControls();
    SetBool(pcsc, "DriveBike", false);
    BikeControl* bike = CurrentBikeControl(*this);
    if (pcsc && pcsc->playerRagdollController)
        pcsc->playerRagdollController->EnableRagdoll(VehicleType::TwoWheeler,
                                                     bike ? bike->GetComponent<Rigidbody>() : nullptr, false);
    PlayerRide::End();
}

// ---------------------------------------------------------------------------------------------------
// Thrown out of a fast car

void DriveVehicle::RagdollOutOfCar() {
    if (auto* ui = UIController::Instance()) ui->DisableDriftPanel();
    inRagdollCoroutineInProcess = true;
    if (RagdollOutOfCarCoroutineInstance) StopCoroutine(RagdollOutOfCarCoroutineInstance);
    RagdollOutOfCarCoroutineInstance = StartCoroutine(RagdollOutOfCarRoutine());
}

Coroutine DriveVehicle::RagdollOutOfCarRoutine() {
    float doorRotationalTime = 0.0f;
    auto handleThere = [this] { return handleTrigger && handleTrigger->transform(); };
    while (door && handleThere() && doorRotationalTime < kDoorSwingTime) {
        if (auto* swing = door->GetComponent<Door>()) swing->doorStatus = 1;
        MoveTowardsTarget(handleTrigger->transform()->position(), kThrowCatchUp);
        doorRotationalTime += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    if (handleThere()) transform()->SetPosition(handleTrigger->transform()->position());
    while (handleThere() && transform()->position() != handleTrigger->transform()->position()) {
        MoveTowardsTarget(handleTrigger->transform()->position(), kThrowCatchUp);
        co_await WaitForEndOfFrame();
    }
    auto* pcsc = PCSCInstance();
    PlayerRagdollController* ragdoll = pcsc ? pcsc->playerRagdollController.get() : nullptr;
    // A player already falling as a ragdoll is not thrown again, but the exit is still finished:
    // otherwise the player would stay parented to the seat with the car routine stopped mid-step.
    UnparentPlayer();
    if (!ragdoll) {
        // No ragdoll to fall as: the player lands on foot at the handle.
        ComponentsStatus(true);
        ReturnToFoot();
    } else if (!ragdoll->ragdollInProgress) {
        if (handleThere()) transform()->SetPosition(handleTrigger->transform()->position());
        VehicleScriptsContainer* hub = CurrentVehicleHub();
        ragdoll->EnableRagdoll(VehicleType::FourWheeler, hub ? hub->_rigidBody.get() : nullptr, true);
        ++thrownOffCount;
    }
    SetFloat(pcsc, "CarStatus", static_cast<float>(PlayerCarStatus::OutCar));
    NormalizeCurrentAnimationNormalizedTime();
    if (carComponents) {
        carComponents->driving = true;
        carComponents->isCharacterOutFromPlayer = false;
    }
    SetBool(pcsc, "DriveCar", false);
    gettingOnCar = false;
    onVehicleGetOutCallBackEvent.Invoke();
    playerCarStatus = PlayerCarStatus::Idle;
    PlayerRide::End();
    inRagdollCoroutineInProcess = false;
}

static Registrar reg([] {
    app::ReportHooks::Set("player.thrownOff", [] { return nlohmann::json(thrownOffCount); });
});

}  // namespace game
