/*
 * Takes the player into a vehicle, keeps them seated and brings them back on foot. Trigger
 * callbacks find a handle and, on request, BoardFromHandle stores the vehicle's parts and raises a
 * gettingOn flag; Update then runs the matching routine once a frame. The car routine is a state
 * machine paced by the progress of the player's current animation. PlayerStartWithVehicle skips
 * the walk and the door and begins at the seated step. ForceToFoot is the common way out when a
 * ride cannot go on, and ReleaseVehicleToAI hands the vehicle back.
 */
#include "game/vehicles/DriveVehicle.h"

#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_CharacterController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/garage/Door.h"
#include "game/missions/LevelController.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdollController.h"
#include "game/player/WallClimbingController.h"
#include "game/services/ShowAdsController.h"
#include "game/ui/UIController.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/CycleCharacterIKController.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/HandleTriggerTypeCopter.h"
#include "game/vehicles/HandleTriggerTypeHorse.h"
#include "game/vehicles/PlayerRide.h"
#include "game/vehicles/TwoWheelerHandReferences.h"

namespace game {

namespace {

CurrentPlayerStruct* CurrentPlayer() {
    auto* container = GameObjectsContainer::Instance();
    return container ? container->CurrentPlayer() : nullptr;
}

// With no current player the answer is TPCombatMode, so the checks below treat the player as being
// on foot.
CurrentPlayerStateEnum PlayerState() {
    auto* current = CurrentPlayer();
    return current ? current->State() : CurrentPlayerStateEnum::TPCombatMode;
}

void SetPlayerState(CurrentPlayerStateEnum state) {
    if (auto* current = CurrentPlayer()) current->SetState(state);
}

void SetCameraState(CameraState state) {
    if (auto* camera = CM_CameraController::Instance()) camera->SetCurrentCameraState(state);
}

bool GoingIntoWater() {
    auto* state = GameStateController::Instance();
    return state && state->isGoingIntoWater;
}

void SetBehaviourEnabled(Behaviour* behaviour, bool on) {
    if (behaviour) behaviour->SetEnabled(on);
}

}  // namespace

// The lookup starts at this object, goes up through its parents, inactive ones included, and is
// repeated until something is found; after that the cached reference is used.
PlayerCharacterScriptsContainer* DriveVehicle::PCSCInstance() {
    if (!pcsc_) pcsc_ = GetComponentInParent<PlayerCharacterScriptsContainer>(true);
    return pcsc_.get();
}

// ---------------------------------------------------------------------------------------------------
// Per-frame dispatch

void DriveVehicle::Update() {
    auto* pcsc = PCSCInstance();
    // A dead player's routine stands still. The flags and the step are kept, so whoever revives
    // the player must end or resume the ride.
    if (pcsc && pcsc->healthSystem && pcsc->healthSystem->isDead()) return;
    try {
        // One routine at most runs per frame. If several flags were up, the car would win, then
        // the bike, the copter and the horse.
        if (gettingOnCar)
            GetinCar();
        else if (gettingOnBike)
            GetinBike();
        else if (gettingOnCopter)
            GetInCopter();
        else if (gettingOnHorse)
            GetOnHorse();
    } catch (const std::exception& e) {
        // A step that fails once fails again on every retry: end the ride cleanly instead.
        AbortRide(e.what());
    }
}

void DriveVehicle::AbortRide(std::string_view reason) {
    LumenDebugExtensions::LogWarning(fmt::format("Vehicle ride aborted: {}", reason), this, true);
    ForceToFoot();
}

// Puts everything back on foot from whatever step a ride has reached, so it must not assume that
// the player was seated or that the vehicle had been handed over. It can also be called with no
// ride running; the flags, statuses and animator values are then simply written again.
void DriveVehicle::ForceToFoot() {
    // Read before the flags are cleared: the get-out event at the end is raised only if a routine
    // was really running.
    const bool wasRiding = gettingOnCar || gettingOnBike || gettingOnCopter || gettingOnHorse;
    // The ragdoll coroutine is stopped first, so that it cannot carry on with a ride that is being
    // torn down.
    if (inRagdollCoroutineInProcess) {
        StopCoroutine(RagdollOutOfCarCoroutineInstance);
        inRagdollCoroutineInProcess = false;
    }
    gettingOnCar = gettingOnBike = gettingOnCopter = gettingOnHorse = false;
    playerCarStatus = PlayerCarStatus::Idle;
    playerBikeStatus = PlayerBikeStatus::Idle;
    playerCopterStatus = PlayerCopterStatus::Idle;
    playerHorseStatus = PlayerHorseStatus::Idle;
    if (auto* pcsc = PCSCInstance()) {
        if (auto* animator = pcsc->animator.get()) {
            animator->SetFloat("CarStatus", 0.0f);
            animator->SetFloat("BikeStatus", 0.0f);
            animator->SetBool("DriveCar", false);
            animator->SetBool("DriveBike", false);
        }
        SetRiderHandTargets(nullptr, false);
    }
    RestoreOnFootComponents();
    SetCarDoor(0);
    // Needs the component references that BoardFromHandle stored, which this method leaves in
    // place.
    ReleaseVehicleToAI();
    UnparentPlayer();
    ComponentsStatus(true);
    // A player already in combat or shooting mode keeps that mode. Any other state, Driving for
    // example, is moved to the player's own transform and set to combat mode.
    if (PlayerState() != CurrentPlayerStateEnum::TPCombatMode &&
        PlayerState() != CurrentPlayerStateEnum::TPShootingMode) {
        if (auto* current = CurrentPlayer()) {
            current->ChangeCurrentPlayer(transform(), CurrentPlayerStateEnum::None, nullptr);
            current->SetState(CurrentPlayerStateEnum::TPCombatMode);
        }
        if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
    }
    if (wasRiding) onVehicleGetOutCallBackEvent.Invoke();
    PlayerRide::End();
}

// ---------------------------------------------------------------------------------------------------
// Shared operations

void DriveVehicle::SetAnimatorLayer(CurrentPlayerStateEnum modeToSet, bool doApplyRootMotion) {
    auto* pcsc = PCSCInstance();
    if (!pcsc || !pcsc->playerAdvanceController) return;
    auto* pac = pcsc->playerAdvanceController.get();
    pac->stateToSetToAnimator = modeToSet;
    pac->doApplyRootMotion = doApplyRootMotion;
    pac->layersToEnable = layersToEnable;
    pac->UpdateLayers();
}

// Active means physics moves the player: the body is not kinematic and the capsule collides. While
// seated both are reversed, so the seat's transform carries the player and the capsule does not
// push against the vehicle.
void DriveVehicle::ComponentsStatus(bool active) {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    if (pcsc->_rigidBody) pcsc->_rigidBody->SetIsKinematic(!active);
    if (pcsc->capsuleCollider) pcsc->capsuleCollider->SetEnabled(active);
}

// Restarts the state now playing at time 0. The steps compare progress with 1, so without a rewind
// a clip that had already ended could complete the next step at once. A layer index out of range
// or a missing state is ignored.
void DriveVehicle::NormalizeCurrentAnimationNormalizedTime() {
    auto* pcsc = PCSCInstance();
    if (!pcsc || !pcsc->animator) return;
    Animator* animator = pcsc->animator.get();
    if (layerIndexOnAnimator < 0 || layerIndexOnAnimator >= animator->layerCount()) return;
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layerIndexOnAnimator);
    if (info.shortNameHash == 0) return;
    animator->Play(info.shortNameHash, layerIndexOnAnimator, 0.0f);
}

// Gives the current state's normalized time: 0.5 is halfway through and 1 or more means it has
// played through once. Without an animator or a valid layer it is 0, so a step waiting for the end
// of its clip keeps waiting.
float DriveVehicle::StepProgress() {
    auto* pcsc = PCSCInstance();
    if (!pcsc || !pcsc->animator) return 0.0f;
    Animator* animator = pcsc->animator.get();
    if (layerIndexOnAnimator < 0 || layerIndexOnAnimator >= animator->layerCount()) return 0.0f;
    return animator->GetCurrentAnimatorStateInfo(layerIndexOnAnimator).normalizedTime;
}

// Speed is in units per second, scaled by the frame time; at 3 and a frame of 0.02 s the player
// moves at most 0.06. MoveTowards does not overshoot, so the target is really reached, and the
// tolerance of 1e-10 squared is a distance of 0.00001.
bool DriveVehicle::MoveTowardsTarget(Vector3 target, float speed) {
    Transform* t = transform();
    const Vector3 next = Vector3::MoveTowards(t->position(), target, speed * Time::deltaTime());
    t->SetPosition(next);
    return (next - target).sqrMagnitude() < 1e-10f;
}

bool DriveVehicle::TurnTowardsTarget(Quaternion target, float degreesPerSecond) {
    Transform* t = transform();
    const Quaternion next =
        Quaternion::RotateTowards(t->rotation(), target, degreesPerSecond * Time::deltaTime());
    t->SetRotation(next);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle between them, so this limit accepts a
    // remaining difference of about 0.16 degrees.
    return std::abs(Quaternion::Dot(next, target)) > 0.999999f;
}

// The same turn in the parent's space; with identity as target the player ends up aligned with the
// seat they are parented to.
bool DriveVehicle::TurnLocalTowardsTarget(Quaternion target, float degreesPerSecond) {
    Transform* t = transform();
    const Quaternion next =
        Quaternion::RotateTowards(t->localRotation(), target, degreesPerSecond * Time::deltaTime());
    t->SetLocalRotation(next);
    return std::abs(Quaternion::Dot(next, target)) > 0.999999f;
}

// The counterpart of DriveRequested. In simple mode both read the same button, so the current step
// decides what a press means; in touch mode they read opposite values of one shared flag, true
// asking to board and false asking to leave. Without an input handler the mode counts as simple.
bool DriveVehicle::ExitRequested() const {
    auto* inputs = InputsHandler::Instance();
    const ControlMode mode = inputs ? inputs->controlMode : ControlMode::simple;
    if (mode == ControlMode::simple) return Input::GetButton("EnterExit");
    if (mode == ControlMode::touch) return !InputsHandler::driving;
    return false;
}

bool DriveVehicle::DriveRequested() const {
    auto* inputs = InputsHandler::Instance();
    const ControlMode mode = inputs ? inputs->controlMode : ControlMode::simple;
    if (mode == ControlMode::simple) return Input::GetButton("EnterExit");
    if (mode == ControlMode::touch) return InputsHandler::driving;
    return false;
}

// The mode before the ride decides: combat mode turns shooting off and shooting mode turns it on
// again. For any other last state nothing is changed.
void DriveVehicle::ReturnToFoot() {
    auto* current = CurrentPlayer();
    if (!current) return;
    auto* gc = GameController::Instance();
    switch (current->LastState()) {
        case CurrentPlayerStateEnum::TPCombatMode:
            current->ChangeCurrentPlayer(transform(), CurrentPlayerStateEnum::None, nullptr);
            if (gc) gc->DisableShootingMode();
            break;
        case CurrentPlayerStateEnum::TPShootingMode:
            current->ChangeCurrentPlayer(transform(), CurrentPlayerStateEnum::None, nullptr);
            if (gc) gc->EnableShootingMode();
            break;
        default:
            break;
    }
}

// EmptyOn and the brake flag go together. The boarding steps repeat this call so that the vehicle
// is held while the player is getting in.
void DriveVehicle::BrakeVehicle() {
    if (!aIVehicleAdvanceController) return;
    aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
    aIVehicleAdvanceController->AIBrake = true;
}

// A child object is moved, disabled and destroyed along with its parent. Detaching the vehicle
// from a level or task list keeps it, and the player seated under it, independent of that; the
// world pose is preserved.
void DriveVehicle::LevelCheck(Transform* vehicle) {
    if (!vehicle) return;
    GameObject* go = vehicle->gameObject();
    // The task list comes with the missions' code; it is found by its registered name once it exists.
    const TypeInfo* tasks = TypeInfo::Find("TasksToComplete");
    if (go->GetComponentInParent<LevelController>(true) || (tasks && go->GetComponentInParent(tasks, true))) {
        vehicle->SetParent(nullptr, true);
        LumenDebugExtensions::LogDebug("Vehicle Pushed Out Of Level", this);
    }
}

// Parents the player to the seat without moving them, then switches off what would compete with
// the ride: root motion, movement, combat, shooting and physics. A null seat leaves the parent
// alone but still switches these off.
void DriveVehicle::SeatPlayer(Transform* seat) {
    auto* pcsc = PCSCInstance();
    if (seat) transform()->SetParent(seat, true);
    if (!pcsc) return;
    if (pcsc->playerAdvanceController) pcsc->playerAdvanceController->SetApplyRootMotion(false);
    if (pcsc->playerMovement) pcsc->playerMovement->PreDisable();
    SetBehaviourEnabled(pcsc->playerCombat.get(), false);
    SetBehaviourEnabled(pcsc->shootingController.get(), false);
    ComponentsStatus(false);
}

// Ends climbing, grappling, flying and swimming, since a player placed straight into a vehicle may
// come from any of them.
void DriveVehicle::StopOnFootModes() {
    auto* pcsc = PCSCInstance();
    if (pcsc && pcsc->wallClimbingController) {
        pcsc->wallClimbingController->ResetClimbingControlInBetween();
    }
    if (pcsc && pcsc->grapplingComponent) pcsc->grapplingComponent->StopGrapple();
    if (pcsc && pcsc->wallClimbingController) pcsc->wallClimbingController->StopWallClimbing();
    if (auto* gc = GameController::Instance()) {
        gc->DisableFlyingMode();
        gc->DisableSwimmingMode();
    }
}

void DriveVehicle::UnparentPlayer() {
    Transform* t = transform();
    // The world pose is kept on detaching, so the player stays beside the vehicle and does not
    // jump to the seat's local coordinates.
    t->SetParent(nullptr, true);
    t->SetRotation(MathExtentions::YawOnly(t->rotation(), Quaternion::identity()));
}

// A null vehicle, or one without hand references, clears the targets and turns the IK off even if
// ikActive is true. That makes (nullptr, false) the way to let go on leaving.
void DriveVehicle::SetRiderHandTargets(GameObject* vehicle, bool ikActive) {
    auto* pcsc = PCSCInstance();
    CycleCharacterIKController* ik = pcsc ? pcsc->cycleCharacterIKController.get() : nullptr;
    TwoWheelerHandReferences* refs = vehicle ? vehicle->GetComponent<TwoWheelerHandReferences>() : nullptr;
    if (ik) {
        ik->twoWheelerHandReferences = refs;
        ik->isIkActive = refs != nullptr && ikActive;
    }
}

// The sound comes from the vehicle when there is one, otherwise from the player.
void DriveVehicle::PlayVehicleSound(std::string_view sfxName) {
    const Vector3 at = aIVehicleAdvanceController ? aIVehicleAdvanceController->transform()->position()
                                                  : transform()->position();
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, at);
}

void DriveVehicle::ShowDriveButton(bool show) {
    auto* ui = UIObjectsContainer::Instance();
    GameObject* button = ui ? ui->getInVehicleButton.get() : nullptr;
    if (!button) return;
    if (show) {
        if (!button->activeInHierarchy()) button->SetActive(true);
    } else {
        button->SetActive(false);
    }
}

// On boarding, a vehicle marked for a video ad takes the first branch whatever the pickup setting
// says. On exit that branch is closed, so the pickup setting alone decides.
void DriveVehicle::ShowBoardingAd(AIVehicleAdvanceController* controller, bool onExit) {
    auto* ads = ShowAdsController::Instance();
    if (!ads) return;
    if (!onExit && controller && controller->doWatchVideoAdToPick) {
        // Boarding pays nothing: clear any earlier request's id so this ad can never pay it.
        Data_Container::currentRewardedAdId = 0;
        ads->ShowInterstitialAd(true, true);
    } else if (ads->doShowAdsOnVehiclePickup) {
        ads->ShowInterstitialAd(true, false);
    }
}

// The handle's hub comes first and the AI controller's is the fallback; callers have to accept
// null.
VehicleScriptsContainer* DriveVehicle::CurrentVehicleHub() {
    if (handleTrigger) {
        if (auto* hub = handleTrigger->VehicleScriptsContainerInstance()) return hub;
    }
    if (aIVehicleAdvanceController) return aIVehicleAdvanceController->VehicleScriptsContainerInstance();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The drive button and the handle search

void DriveVehicle::VehiclePickerButtonCheckCondition(AIVehicleAdvanceController* controller) {
    const CurrentPlayerStateEnum s = PlayerState();
    if (s == CurrentPlayerStateEnum::Swimming && controller && controller->isVehicleIsJetSki) {
        auto* hub = controller->VehicleScriptsContainerInstance();
        const bool upright = hub && hub->vehicleType == VehicleType::TwoWheeler &&
                             (!hub->twoWheeler.bikeControl || !hub->twoWheeler.bikeControl->crash);
        ShowDriveButton(upright);
        return;
    }
    auto* pcsc = PCSCInstance();
    const bool ragdoll = pcsc && pcsc->unitState && pcsc->unitState->currentState == UNITSTATE::Ragdoll;
    const bool onFoot =
        s == CurrentPlayerStateEnum::TPCombatMode || s == CurrentPlayerStateEnum::TPShootingMode;
    ShowDriveButton(onFoot && !ragdoll && !GoingIntoWater());
}

// Used when no controller is known, so there is no jet ski case; the water test is not applied
// here either.
void DriveVehicle::VehiclePickerButtonCheckCondition() {
    const CurrentPlayerStateEnum s = PlayerState();
    auto* pcsc = PCSCInstance();
    const bool ragdoll = pcsc && pcsc->unitState && pcsc->unitState->currentState == UNITSTATE::Ragdoll;
    const bool onFoot =
        s == CurrentPlayerStateEnum::TPCombatMode || s == CurrentPlayerStateEnum::TPShootingMode;
    ShowDriveButton(onFoot && !ragdoll);
}

// Copies what the routine needs from the hub and raises the flag last, so Update does not meet a
// half-prepared ride. A vehicle at or above the speed limit is refused when requireSlowVehicle is
// set: with a limit of 10, a speed of 9.9 boards and 10 does not. Types other than four- and
// two-wheelers are ignored.
void DriveVehicle::BoardFromHandle(HandleTriggerType* handle, bool requireSlowVehicle) {
    VehicleScriptsContainer* hub = handle ? handle->VehicleScriptsContainerInstance() : nullptr;
    if (!hub) return;
    if (hub->vehicleType == VehicleType::FourWheeler) {
        carComponents = hub->fourWheeler.carComponents;
        aIVehicleAdvanceController = hub->aIVehicleAdvanceController;
        if (requireSlowVehicle && aIVehicleAdvanceController &&
            aIVehicleAdvanceController->speed() >= static_cast<float>(maximumSpeedToPickVehicle))
            return;
        if (!carComponents) return;
        handleTrigger = handle;
        vehicleHandlerInTrigger = handle->vehicleHandleType;
        // A left handle uses the left door. Every other side, Back included, gets the right one.
        door = vehicleHandlerInTrigger == VehicleHandleType::Left ? carComponents->leftDoorInstanced
                                                                  : carComponents->rightDoorInstanced;
        sitPoint = carComponents->sitPoint;
        gettingOnCar = true;
        gettingOnBike = false;
        ShowDriveButton(false);
        return;
    }
    if (hub->vehicleType != VehicleType::TwoWheeler) return;
    bikeComponents = hub->twoWheeler.bikeComponents;
    aIVehicleAdvanceController = hub->aIVehicleAdvanceController;
    m_BikeControl = hub->twoWheeler.bikeControl;
    handleTrigger = handle;
    if (requireSlowVehicle && m_BikeControl &&
        m_BikeControl->speed >= static_cast<float>(maximumSpeedToPickVehicle))
        return;
    if (!bikeComponents) return;
    vehicleHandlerInTrigger = handle->vehicleHandleType;
    sitPoint = bikeComponents->sitPoint;
    gettingOnCar = false;
    gettingOnBike = true;
    ShowDriveButton(false);
}

// Also refreshes the drive button as a side effect, with the jet ski rule when the hub is known.
// Null means that the object carries the tag but not the component.
HandleTriggerType* DriveVehicle::RememberCarHandle(GameObject* go) {
    auto* handle = go->GetComponent<HandleTriggerType>();
    if (!handle) {
        LumenDebugExtensions::LogDebug("Handle Trigger Type Script Is Missing", this);
        return nullptr;
    }
    handleTriggerTypeOnTrigger = handle;
    VehicleScriptsContainer* hub = handle->VehicleScriptsContainerInstance();
    if (hub)
        VehiclePickerButtonCheckCondition(hub->aIVehicleAdvanceController.get());
    else
        VehiclePickerButtonCheckCondition();
    return handle;
}

void DriveVehicle::OnTriggerStay(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    // A child collider stands in for its handle: the tag tests and component lookups below are
    // made on its parent.
    if (go->CompareTag("HandleTriggerChidCollider")) {
        Transform* parent = go->transform()->parent();
        if (!parent) return;
        go = parent->gameObject();
    }
    // A routine already runs: a new request must wait until the player is back on foot.
    const bool busy = gettingOnCar || gettingOnBike || gettingOnCopter || gettingOnHorse;
    if (go->CompareTag("HandleTrigger")) {
        HandleTriggerType* handle = RememberCarHandle(go);
        if (!handle || busy || !DriveRequested()) return;
        // Swimming is let through as well, in line with the jet ski case of the button check.
        if (PlayerState() != CurrentPlayerStateEnum::TPCombatMode &&
            PlayerState() != CurrentPlayerStateEnum::TPShootingMode &&
            PlayerState() != CurrentPlayerStateEnum::Swimming)
            return;
        BoardFromHandle(handle, true);
    } else if (go->CompareTag("HandleTriggerCopter")) {
        // The handle is passed on even while a routine is running, but the boarding request is
        // then held back as false.
        ArmCopterHandle(go->GetComponent<HandleTriggerTypeCopter>(), !busy && DriveRequested());
    } else if (go->CompareTag("HandleTriggerHorse")) {
        ArmHorseHandle(go->GetComponent<HandleTriggerTypeHorse>(), !busy && DriveRequested());
    } else {
        // Touching a collider with none of the handle tags forgets the remembered handles.
        handleTriggerTypeOnTrigger.reset();
        handleTriggerTypeOnTriggerCopter.reset();
        handleTriggerTypeOnTriggerHorse.reset();
    }
}

void DriveVehicle::OnTriggerExit(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("HandleTrigger") || go->CompareTag("HandleTriggerCopter") ||
        go->CompareTag("HandleTriggerHorse"))
        ShowDriveButton(false);
}

// ---------------------------------------------------------------------------------------------------
// Starting a level inside a vehicle

void DriveVehicle::PlayerStartWithVehicle(GameObject* vehicleToStartWith) {
    if (!vehicleToStartWith) return;
    auto* handleBase = vehicleToStartWith->GetComponentInChildren<HandleTriggerTypeBase>(false);
    if (!handleBase) return;
    auto* pcsc = PCSCInstance();
    if (pcsc && pcsc->animator) {
        pcsc->animator->SetBool("DriveBike", false);
        pcsc->animator->SetBool("DriveCar", false);
        pcsc->animator->SetBool("DriveCycle", false);
    }
    SetRiderHandTargets(nullptr, false);
    if (aIVehicleAdvanceController) {
        aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
        if (carComponents) {
            carComponents->driving = true;
            carComponents->isCharacterOutFromPlayer = false;
        }
        if (bikeComponents) bikeComponents->driving = true;
    }
    // In touch mode a false flag reads as a request to leave, so without this the seated step
    // could send the player straight out again.
    InputsHandler::driving = true;
    GameObject* go = handleBase->gameObject();
    if (go->CompareTag("HandleTrigger")) {
        HandleTriggerType* handle = RememberCarHandle(go);
        if (!handle) return;
        VehicleScriptsContainer* hub = handle->VehicleScriptsContainerInstance();
        if (!hub) return;
        // Cleared so that only the component of the newly boarded vehicle is set;
        // ReleaseVehicleToAI tells a bike from a car by bikeComponents.
        carComponents.reset();
        bikeComponents.reset();
        BoardFromHandle(handle, false);
        // The seating methods do not raise the get-in event themselves, so it is raised here after
        // each of them.
        if (gettingOnCar) {
            GetInCar_PlayerInVehicle();
            onVehicleGetInCallBackEvent.Invoke();
        } else if (gettingOnBike) {
            GetinBike_PlayerInVehicle();
            onVehicleGetInCallBackEvent.Invoke();
        }
    } else if (go->CompareTag("HandleTriggerCopter")) {
        VehiclePickerButtonCheckCondition();
        ArmCopterHandle(go->GetComponent<HandleTriggerTypeCopter>(), true);
    } else if (go->CompareTag("HandleTriggerHorse")) {
        VehiclePickerButtonCheckCondition();
        ArmHorseHandle(go->GetComponent<HandleTriggerTypeHorse>(), true);
    } else {
        handleTriggerTypeOnTrigger.reset();
        handleTriggerTypeOnTriggerCopter.reset();
        handleTriggerTypeOnTriggerHorse.reset();
        return;
    }
    ShowDriveButton(false);
}

// ---------------------------------------------------------------------------------------------------
// The car routine

void DriveVehicle::SetCarStatus(PlayerCarStatus status, bool normalize) {
    playerCarStatus = status;
    auto* pcsc = PCSCInstance();
    if (pcsc && pcsc->animator) pcsc->animator->SetFloat("CarStatus", static_cast<float>(status));
    if (normalize) NormalizeCurrentAnimationNormalizedTime();
}

void DriveVehicle::SetMirrorDrive(bool mirror) {
    auto* pcsc = PCSCInstance();
    if (pcsc && pcsc->unitAnimator) pcsc->unitAnimator->SetAnimatorBool("MirrorDriveAnimations", mirror);
}

// The routine uses 1 to open the door and 0 to shut it. A missing door, or one without a Door
// component, is skipped, so cars without moving doors can still be boarded.
void DriveVehicle::SetCarDoor(int doorStatus) {
    if (!door) return;
    if (auto* swing = door->GetComponent<Door>()) swing->doorStatus = doorStatus;
}

// The offset is applied in the seat's own space, so it turns with the car. A car without a
// controller counts as left-handed: its left handle leads to the seat itself, its right handle to
// a point offset along the seat's positive x axis. The Back side gets the plain seat position.
Vector3 DriveVehicle::CarSeatTarget() const {
    Transform* seat = sitPoint.get();
    if (!seat) return transform()->position();
    const bool rightHanded = aIVehicleAdvanceController && aIVehicleAdvanceController->vehicleDriveType ==
                                                               VehicleDriveType::RightHandedVehicle;
    // Entering from the side away from the driver's seat, the player slides in next to it first.
    if (vehicleHandlerInTrigger == VehicleHandleType::Left && rightHanded)
        return seat->TransformPoint(Vector3(-kDriverSideOffset, 0.0f, 0.0f));
    if (vehicleHandlerInTrigger == VehicleHandleType::Right && !rightHanded)
        return seat->TransformPoint(Vector3(kDriverSideOffset, 0.0f, 0.0f));
    return seat->position();
}

// Connects the seated player to the car: hand targets if the car has them, the player's animator
// for the car's animation controller, and the start of the ride. Leaving from the Sit step undoes
// the first two.
void DriveVehicle::CarSeated() {
    VehicleScriptsContainer* hub = CurrentVehicleHub();
    GameObject* car = carComponents ? carComponents->gameObject() : nullptr;
    auto* pcsc = PCSCInstance();
    if (car && car->GetComponent<TwoWheelerHandReferences>()) SetRiderHandTargets(car, true);
    if (hub && hub->fourWheeler.torvoAnimatorController && pcsc)
        hub->fourWheeler.torvoAnimatorController->animator = pcsc->animator;
    if (car) PlayerRide::Begin(car, "car");
}

// Runs one step per call. The path is Idle, OpenDoor, KickAndInCar if a driver is kicked out,
// inCar, RollDoor, Sit, OutCar, CloseDoor and back to Idle. Progress is read once before the
// switch, so a step that changes the status is followed by the next one in a later frame at the
// earliest.
void DriveVehicle::GetinCar() {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    // Both references are used without further checks below, so a car or handle that disappears in
    // the middle of a ride ends it here.
    if (!carComponents || !handleTrigger) {
        AbortRide("the car or its handle is gone");
        return;
    }
    const VehicleHandleType side = handleTrigger->vehicleHandleType;
    SetMirrorDrive(side != VehicleHandleType::Left);
    VehicleScriptsContainer* hub = CurrentVehicleHub();
    Transform* handle = handleTrigger->transform();
    Animator* animator = pcsc->animator.get();
    const float progress = StepProgress();

    switch (playerCarStatus) {
        case PlayerCarStatus::Idle: {
            if (aIVehicleAdvanceController) {
                if (auto* kelp = aIVehicleAdvanceController->GetComponent<Kelp_CarController>())
                    kelp->PlayerReadyToPickVehicle();
                BrakeVehicle();
            }
            // Makes the preparation run once: SeatPlayer parents the player to the seat, so the
            // test fails from the next frame on while the walk to the handle continues.
            if (transform()->parent() !=
                (carComponents->sitPoint ? carComponents->sitPoint.get() : nullptr)) {
                if (PlayerState() == CurrentPlayerStateEnum::TPShootingMode) {
                    if (auto* gc = GameController::Instance()) gc->DisableShootingMode();
                    SetAnimatorLayer(CurrentPlayerStateEnum::TPCombatMode, true);
                } else {
                    SetAnimatorLayer(CurrentPlayerStateEnum::Driving, false);
                }
                if (auto* ui = UIController::Instance()) ui->TurnControlPanelsCompletelyOff();
                SetPlayerState(CurrentPlayerStateEnum::Driving);
                LevelCheck(carComponents->transform());
                SeatPlayer(carComponents->sitPoint.get());
            }
            const float vehicleSpeed =
                aIVehicleAdvanceController ? aIVehicleAdvanceController->speed() : 0.0f;
            // The extra speed on top of the car's lets the player gain on the handle, and it still
            // moves them when the car stands still.
            const bool there = MoveTowardsTarget(handle->position(), vehicleSpeed + kWalkUpExtraSpeed);
            const bool turned = TurnTowardsTarget(handle->rotation(), kTurnSpeed);
            // Position and rotation must both have arrived, because the door clip starts from
            // exactly this pose.
            if (there && turned) {
                NormalizeCurrentAnimationNormalizedTime();
                SetCarStatus(PlayerCarStatus::OpenDoor, false);
                if (animator) {
                    animator->SetBool("DriveCar", true);
                    animator->Play(side == VehicleHandleType::Left ? "Drive Car Left" : "Drive Car Right",
                                   layerIndexOnAnimator, 0.0f);
                }
                PlayVehicleSound("OpenDoor");
                if (hub) ShowBoardingAd(aIVehicleAdvanceController.get(), false);
            }
            break;
        }
        case PlayerCarStatus::OpenDoor:
            BrakeVehicle();
            if (progress >= 1.0f) {
                // The kick needs an AI driver in the seat and entry from the left. Otherwise the
                // step goes straight to inCar, whose flags have the driver thrown out as a
                // ragdoll.
                const bool kick = carComponents->driving && carComponents->driverInstance &&
                                  side == VehicleHandleType::Left;
                // The kick moves the player by root motion, so they are lined up with the car
                // before it starts.
                if (kick && hub) transform()->SetRotation(hub->transform()->rotation());
                SetCarStatus(kick ? PlayerCarStatus::KickAndInCar : PlayerCarStatus::inCar, true);
            } else if (progress > 0.6f) {
                SetCarDoor(1);
            }
            break;
        case PlayerCarStatus::KickAndInCar:
            // On for this step only. It is switched off again before inCar, where the code moves
            // the player and root motion would add to that.
            if (pcsc->playerAdvanceController) pcsc->playerAdvanceController->SetApplyRootMotion(true);
            // These two values together let the driver climb out by its own animation; inCar
            // clears the second one.
            carComponents->driving = false;
            carComponents->isCharacterOutFromPlayer = true;
            if (progress >= 1.0f) {
                if (pcsc->playerAdvanceController) pcsc->playerAdvanceController->SetApplyRootMotion(false);
                SetCarStatus(PlayerCarStatus::inCar, true);
            }
            break;
        case PlayerCarStatus::inCar:
            BrakeVehicle();
            carComponents->driving = false;
            carComponents->isCharacterOutFromPlayer = false;
            if (progress >= 1.0f) {
                SetCarStatus(PlayerCarStatus::RollDoor, true);
            } else if (progress > 0.3f) {
                // The clip is split at 0.3: at 0.2 the player only turns in line with the seat, at
                // 0.5 they slide and turn towards it. From a Back handle there is no slide, and
                // the Sit step places the player.
                if (side != VehicleHandleType::Back && sitPoint) {
                    MoveTowardsTarget(CarSeatTarget(), kSeatMoveSpeed);
                    TurnTowardsTarget(sitPoint->rotation(), kTurnSpeed);
                }
            } else {
                TurnLocalTowardsTarget(Quaternion::identity(), 2.0f * kTurnSpeed);
            }
            break;
        case PlayerCarStatus::RollDoor:
            BrakeVehicle();
            if (progress >= 1.0f) {
                SetCarStatus(PlayerCarStatus::Sit, true);
                // The handover comes at the end of the door clip: seat connections first, then the
                // current player moves to the hub's transform, then panels, event and camera.
                // Before this the controls still belong to the player on foot.
                CarSeated();
                PlayVehicleSound("CloseDoor");
                if (auto* current = CurrentPlayer(); current && hub)
                    current->ChangeCurrentPlayer(hub->transform(), CurrentPlayerStateEnum::None,
                                                 hub->transform());
                if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
                onVehicleGetInCallBackEvent.Invoke();
                SetCameraState(CameraState::TPVehicleCamera);
            } else if (progress > 0.5f) {
                SetCarDoor(0);
            }
            break;
        case PlayerCarStatus::Sit:
            if (aIVehicleAdvanceController) {
                aIVehicleAdvanceController->vehicleStatus = VehicleStatus::Player;
                // The status is written every frame, but the handover is repeated only until the
                // vehicle reports itself as the active one.
                if (!aIVehicleAdvanceController->isThisVehicleIsActiveVehicle)
                    aIVehicleAdvanceController->SetThisVehicleAsPlayerVehicle();
            }
            // Pinning to the seat's origin each frame removes the sideways offset left by
            // CarSeatTarget and any drift while driving.
            transform()->SetLocalPosition(Vector3::zero());
            transform()->SetLocalRotation(Quaternion::identity());
            // GetButton stays true while the button is held, so waiting for the sit clip to end
            // keeps the press that boarded from also counting as the exit.
            if (progress >= 1.0f && ExitRequested()) {
                SetCarStatus(PlayerCarStatus::OutCar, false);
                // Takes back what CarSeated handed out, so the car no longer holds the player's
                // animator once they leave.
                SetRiderHandTargets(nullptr, false);
                if (hub && hub->fourWheeler.torvoAnimatorController)
                    hub->fourWheeler.torvoAnimatorController->animator.reset();
                NormalizeCurrentAnimationNormalizedTime();
                if (aIVehicleAdvanceController) {
                    aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
                    aIVehicleAdvanceController->PlayerLeftTheVehicleIdle();
                }
                PlayVehicleSound("OpenDoor");
                ShowBoardingAd(nullptr, true);
            }
            break;
        case PlayerCarStatus::OutCar: {
            const float vehicleSpeed =
                aIVehicleAdvanceController ? aIVehicleAdvanceController->speed() : 0.0f;
            const bool ragdoll =
                pcsc->playerRagdollController && pcsc->playerRagdollController->ragdollInProgress;
            // Above the limit the player is thrown out and does not step out. Going into water, a
            // ragdoll already under way or a running coroutine each prevent a second start.
            if (vehicleSpeed > kThrowOutSpeed && !GoingIntoWater() && !ragdoll &&
                !inRagdollCoroutineInProcess)
                RagdollOutOfCar();
            // Tested after the call above, so a coroutine that it has just started also holds back
            // the ordinary exit steps in the same frame.
            if (inRagdollCoroutineInProcess) break;
            if (progress >= 1.0f) {
                if (auto* ui = UIController::Instance()) ui->DisableDriftPanel();
                SetCarStatus(PlayerCarStatus::CloseDoor, true);
                // Turns the car back to its AI state, in which a driver is kept on the seat.
                carComponents->driving = true;
                carComponents->isCharacterOutFromPlayer = false;
            } else if (progress > 0.3f) {
                MoveTowardsTarget(handle->position(), kSeatMoveSpeed);
                TurnTowardsTarget(handle->rotation(), kTurnSpeed);
            } else if (progress > 0.1f) {
                SetCarDoor(1);
            }
            break;
        }
        case PlayerCarStatus::CloseDoor:
            if (progress > 0.5f) {
                // The ride ends halfway through the clip. The flag drops first so Update stops
                // calling this routine, and the player is detached before physics comes back, so
                // the body is not simulated as a child of the car.
                gettingOnCar = false;
                UnparentPlayer();
                ComponentsStatus(true);
                PlayVehicleSound("CloseDoor");
                playerCarStatus = PlayerCarStatus::Idle;
                if (animator) animator->SetFloat("CarStatus", 0.0f);
                onVehicleGetOutCallBackEvent.Invoke();
                PlayerRide::End();
                // Comes after the event and the end of the ride, and restores combat or shooting
                // mode from the state before driving.
                ReturnToFoot();
            } else if (progress > 0.2f) {
                SetCarDoor(0);
                if (animator) animator->SetBool("DriveCar", false);
            }
            break;
    }
}

// Does in one call what the steps up to RollDoor do over time, and leaves the status at Sit so
// that GetinCar takes over there in the next frame. BoardFromHandle must have run first, since
// carComponents and the handle side come from it. The AI's handover is not made here but in the
// Sit step.
void DriveVehicle::GetInCar_PlayerInVehicle() {
    auto* pcsc = PCSCInstance();
    if (!pcsc || !carComponents) return;
    BrakeVehicle();
    StopOnFootModes();
    SetAnimatorLayer(CurrentPlayerStateEnum::Driving, false);
    SetPlayerState(CurrentPlayerStateEnum::Driving);
    LevelCheck(carComponents->transform());
    SeatPlayer(carComponents->sitPoint.get());
    CarSeated();
    SetCarStatus(PlayerCarStatus::Sit, false);
    if (pcsc->animator) {
        pcsc->animator->SetBool("DriveCar", true);
        pcsc->animator->Play(vehicleHandlerInTrigger == VehicleHandleType::Left ? "Drive Car Left"
                                                                                : "Drive Car Right");
    }
    // With both flags false an AI driver still in the car is thrown out, leaving the seat to the
    // player.
    carComponents->driving = false;
    carComponents->isCharacterOutFromPlayer = false;
    VehicleScriptsContainer* hub = CurrentVehicleHub();
    if (auto* current = CurrentPlayer(); current && hub)
        current->ChangeCurrentPlayer(hub->transform(), CurrentPlayerStateEnum::None, hub->transform());
    if (auto* ui = UIController::Instance()) ui->TurnControlsPanelOnOff();
    SetCameraState(CameraState::TPVehicleCamera);
    if (aIVehicleAdvanceController) aIVehicleAdvanceController->vehicleStatus = VehicleStatus::Player;
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalRotation(Quaternion::identity());
}

// Brings back the movement and combat that SeatPlayer switched off; physics is restored separately
// through ComponentsStatus.
void DriveVehicle::RestoreOnFootComponents() {
    auto* pcsc = PCSCInstance();
    if (!pcsc) return;
    // Ground movement and combat come back with the on-foot mode; the shooting controller stays off
    // until shooting mode is asked for.
    if (pcsc->playerMovement) pcsc->playerMovement->SetEnabled(true);
    SetBehaviourEnabled(pcsc->playerCombat.get(), true);
}

// Works for a ride broken off at any point. A car's driving flag makes it AI-driven again, and the
// left-idle call is made only if the vehicle had already become the player's; one abandoned on the
// way to its door just gets its status back.
void DriveVehicle::ReleaseVehicleToAI() {
    if (carComponents) {
        carComponents->driving = true;
        carComponents->isCharacterOutFromPlayer = false;
    }
    if (aIVehicleAdvanceController) {
        aIVehicleAdvanceController->vehicleStatus = VehicleStatus::EmptyOn;
        if (aIVehicleAdvanceController->isThisVehicleIsActiveVehicle) {
            if (bikeComponents)
                aIVehicleAdvanceController->PlayerLeftTheBikeIdle();
            else
                aIVehicleAdvanceController->PlayerLeftTheVehicleIdle();
        }
    }
}

// Unlike ForceToFoot, this leaves the player's parent, components and animator alone and raises no
// get-out event.
void DriveVehicle::PlayerDeathInCar() {
    // The player is out (dead, as a ragdoll): the vehicle goes back to its AI and the ride is over. The
    // routine's steps keep their values while the player is dead.
    ReleaseVehicleToAI();
    PlayerRide::End();
}

static Registrar reg([] {
    using C = DriveVehicle;
    // The strings are the names by which fields and methods are found through reflection, so
    // renaming a C++ member does not change them, while changing a string breaks lookups by the
    // old name.
    Class<C, Behaviour>("DriveVehicle")
        .Field("layerIndexOnAnimator", &C::layerIndexOnAnimator)
        .Field("maximumSpeedToPickVehicle", &C::maximumSpeedToPickVehicle)
        .Field("layersToEnable", &C::layersToEnable)
        .Method("GetInCar_PlayerInVehicle", &C::GetInCar_PlayerInVehicle)
        .Method("GetinBike_PlayerInVehicle", &C::GetinBike_PlayerInVehicle)
        .Method("RagdollOutOfCar", &C::RagdollOutOfCar)
        .Method("PrePlayerPulledOutOfVehicle", &C::PrePlayerPulledOutOfVehicle)
        .Method("PlayerPulledOutOfVehicle", &C::PlayerPulledOutOfVehicle)
        .Method("PrePlayerPulledOutOfBike", &C::PrePlayerPulledOutOfBike);
});

}  // namespace game
