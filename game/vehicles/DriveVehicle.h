#pragma once
// The player's getting into, riding and leaving vehicles: the component on the player character that
// performs every change between being on foot and riding. It walks the player to the handle the player
// chose, plays the boarding animation in steps driven by the animator's progress, seats the player,
// hands the vehicle to player control, waits for the exit request, plays the exit in steps and restores
// the on-foot mode.
//
// One instance serves every kind; each kind has its own step routine and step counter:
//   car (hub type FourWheeler)               GetinCar     playerCarStatus     DriveVehicle.cpp
//   bike, cycle, jet ski (hub TwoWheeler)    GetinBike    playerBikeStatus    DriveVehicleTwoWheeler.cpp
//   helicopter                               GetInCopter  playerCopterStatus  DriveVehicleCopterHorse.cpp
//   horse                                    GetOnHorse   playerHorseStatus   DriveVehicleCopterHorse.cpp
// The handle the player stands at when the drive request comes chooses the routine (OnTriggerStay).
//
// Each frame (Update) exactly one routine runs, in the priority car, two-wheeler, helicopter, horse, and
// none while the player is dead. A routine that throws is logged once and its ride is aborted (AbortRide:
// the player unparented, body and collider back, on-foot mode restored) rather than retried every frame.
//
// Every routine measures a step by StepProgress() (normalized time of the current state of animator
// layer layerIndexOnAnimator; 1 is one full play) and, at every step change except the return to Idle,
// calls NormalizeCurrentAnimationNormalizedTime() so that the next step starts from 0. Every routine
// calls PlayerRide::Begin when the player is seated and PlayerRide::End when the player is back on foot.
#include <vector>

#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/helpers/Prelude.h"
#include "game/vehicles/DriveVehicleEnums.h"

namespace engine {
class Collider;
}

namespace game {

class AIVehicleAdvanceController;
class BikeComponents;
class BikeControl;
class CarComponents;
class HandleTriggerType;
class HandleTriggerTypeBase;
class HandleTriggerTypeCopter;
class HandleTriggerTypeHorse;
class HelicopterControls;
class HorseController;
class PlayerCharacterScriptsContainer;
class VehicleScriptsContainer;

class DriveVehicle : public Behaviour {
public:
    // ---- moves of the routines ----
    static constexpr float kTurnSpeed = 250.0f;        ///< degrees per second toward a handle or seat
    static constexpr float kSeatMoveSpeed = 3.0f;      ///< metres per second toward a seat or handle
    static constexpr float kWalkUpExtraSpeed = 3.0f;   ///< walk-up speed = vehicle km/h + this
    static constexpr float kThrowOutSpeed = 40.0f;     ///< km/h: opening the door faster throws out
    static constexpr float kDriverSideOffset = 0.75f;  ///< metres across the seat of a far-side entry

    int layerIndexOnAnimator = 1;       ///< animator layer whose current state the routines read
    int maximumSpeedToPickVehicle = 5;  ///< km/h: a car or two-wheeler is boarded only below this
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    PlayerCopterStatus playerCopterStatus = PlayerCopterStatus::Idle;
    PlayerHorseStatus playerHorseStatus = PlayerHorseStatus::Idle;
    // Which routine runs each frame: set on the drive request, cleared when the player is back on foot.
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    bool gettingOnCopter = false;
    bool gettingOnHorse = false;
    Ref<CarComponents> carComponents;    ///< the car being used
    Ref<BikeComponents> bikeComponents;  ///< the two-wheeler being used
    Ref<HelicopterControls> helicopterControls;
    Ref<HorseController> horseController;
    Ref<AIVehicleAdvanceController> aIVehicleAdvanceController;  ///< of the car or two-wheeler
    Ref<BikeControl> m_BikeControl;                              ///< two-wheeler physics
    Ref<HandleTriggerType> handleTrigger;                        ///< handle of the car or two-wheeler
    Ref<HandleTriggerTypeCopter> handleTriggerCopter;
    Ref<HandleTriggerTypeHorse> handleTriggerHorse;
    Ref<Transform> door;      ///< the car door being opened (left copy for a Left handle, else right)
    Ref<Transform> sitPoint;  ///< the seat of the vehicle being used
    VehicleHandleType vehicleHandlerInTrigger = VehicleHandleType::Left;  ///< side of the handle used
    // The handle the player stands at now.
    Ref<HandleTriggerType> handleTriggerTypeOnTrigger;
    Ref<HandleTriggerTypeCopter> handleTriggerTypeOnTriggerCopter;
    Ref<HandleTriggerTypeHorse> handleTriggerTypeOnTriggerHorse;
    Event<> onVehicleGetInCallBackEvent;       ///< the player is seated
    Event<> onVehicleGetOutCallBackEvent;      ///< the player is out
    std::vector<int> layersToEnable;           ///< animator layers to enable while riding
    bool inRagdollCoroutineInProcess = false;  ///< the throw-out of a fast car runs
    CoroutineHandle RagdollOutOfCarCoroutineInstance;

    /// The player hub on this character (looked up once); null without one.
    PlayerCharacterScriptsContainer* PCSCInstance();

    // ---- starting a level inside a vehicle ----
    /// Puts the player into `vehicleToStartWith` at once (cars and two-wheelers seated directly; the
    /// helicopter and the horse board by their animated routine). A vehicle without a handle: nothing.
    void PlayerStartWithVehicle(GameObject* vehicleToStartWith);
    /// Seats the player in carComponents at once (no walking, no door).
    void GetInCar_PlayerInVehicle();
    /// Seats the player on bikeComponents at once.
    void GetinBike_PlayerInVehicle();

    // ---- the step routines: one frame each ----
    void GetinCar();
    void GetinBike();
    void GetInCopter();
    void GetOnHorse();

    // ---- shared operations ----
    /// The player's PlayerAdvanceController gets the mode, the root-motion switch and layersToEnable,
    /// applied after this frame's updates.
    void SetAnimatorLayer(CurrentPlayerStateEnum modeToSet, bool doApplyRootMotion);
    /// active: the player's body dynamic and its capsule collider on; else kinematic and collider off.
    void ComponentsStatus(bool active);
    /// Plays layer layerIndexOnAnimator's current state again from 0.
    void NormalizeCurrentAnimationNormalizedTime();
    /// Has no effect.
    void ResetRootMotion() {}

    // ---- the drive button and the handle search ----
    /// The button rule at a car or two-wheeler handle.
    void VehiclePickerButtonCheckCondition(AIVehicleAdvanceController* controller);
    /// The plain button rule (helicopter and horse handles).
    void VehiclePickerButtonCheckCondition();
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // ---- ending a ride early ----
    /// Throws the player out of a fast car: the door swings, the player is put at the handle and falls
    /// as a ragdoll (a timed task; a second start stops the first).
    void RagdollOutOfCar();
    /// An enemy grabs the driver: the kick-out animation starts, the car goes back to its AI driver.
    void PrePlayerPulledOutOfVehicle();
    /// The pull is over: the player stands at the handle, on foot.
    void PlayerPulledOutOfVehicle();
    /// An enemy knocks the rider off a two-wheeler: the player falls as a ragdoll.
    void PrePlayerPulledOutOfBike();

    // ---- the hub's vehicle operations ----
    /// The player died while seated and fell out: the vehicle goes back to its AI and the ride ends.
    void PlayerDeathInCar();

    /// Ends the current ride at once, whatever step it is in: the player unparented, body and collider
    /// back, routines and step counters at Idle, the vehicle braked and left to its AI, the on-foot mode
    /// restored. `reason` is logged once. Used when a step cannot go on.
    void AbortRide(std::string_view reason);
    /// The same without the log line (the pull-outs, death).
    void ForceToFoot();
    /// The car or two-wheeler back to its AI driver, its controller EmptyOn and no longer the player's.
    void ReleaseVehicleToAI();

    void Update() override;

    // ---- the shared steps of every routine ----
    /// Progress of the current step: normalized time of layer layerIndexOnAnimator's current state.
    float StepProgress();
    /// This frame, moves the player toward `target` by at most speed x frame time (landing on it when
    /// closer); true when it stands on it (squared distance below 1e-10).
    bool MoveTowardsTarget(Vector3 target, float speed);
    /// This frame, turns the player toward `target` by at most degreesPerSecond x frame time; true when
    /// reached (dot product above 0.999999).
    bool TurnTowardsTarget(Quaternion target, float degreesPerSecond);
    /// The player's local rotation toward `target` likewise.
    bool TurnLocalTowardsTarget(Quaternion target, float degreesPerSecond);
    /// The exit request: the simple input mode and the drive key held, or the touch mode and the touch
    /// drive flag cleared.
    bool ExitRequested() const;
    /// The drive request: the simple input mode and the drive key held, or the touch mode and the touch
    /// drive flag set.
    bool DriveRequested() const;
    /// The previous on-foot mode back, by the last player state (combat or shooting mode).
    void ReturnToFoot();
    /// The vehicle controller (when there is one) set to EmptyOn with its brake on.
    void BrakeVehicle();
    /// A vehicle under a level or task object is detached from it (with "Vehicle Pushed Out Of Level").
    void LevelCheck(Transform* vehicle);
    /// The player parented to `seat` (keeping its world pose), root motion off, the on-foot movement,
    /// combat and shooting off, ComponentsStatus(false).
    void SeatPlayer(Transform* seat);
    /// Wall climbing, the web, flying and swimming ended (a level starting inside a vehicle).
    void StopOnFootModes();
    /// The player unparented, keeping only the yaw of its rotation.
    void UnparentPlayer();
    /// Ground movement and combat back on (their switches are off while riding).
    void RestoreOnFootComponents();
    /// The rider's hand targets handed over (null clears them and switches the IK off).
    void SetRiderHandTargets(GameObject* vehicle, bool ikActive);
    /// Plays a named sound effect at the vehicle controller (or the player when there is none).
    void PlayVehicleSound(std::string_view sfxName);
    /// The drive button shown (when not already) or hidden.
    void ShowDriveButton(bool show);
    /// The boarding ad of a vehicle: rewarded when it asks for one, else the pick-up interstitial when
    /// the game shows those. `onExit` asks for the exit interstitial only.
    void ShowBoardingAd(AIVehicleAdvanceController* controller, bool onExit);
    /// The vehicle hub of the current car or two-wheeler; null without one.
    VehicleScriptsContainer* CurrentVehicleHub();

    // ---- car steps shared with the early ends of a car ride ----
    /// playerCarStatus and "CarStatus" = status; normalize: the current state restarted from 0 too.
    void SetCarStatus(PlayerCarStatus status, bool normalize);
    /// "MirrorDriveAnimations" through the unit animator.
    void SetMirrorDrive(bool mirror);
    /// The door's swing (when it carries a Door): 1 open, 0 closed.
    void SetCarDoor(int doorStatus);

    /// The handle search at a helicopter or horse handle: remembers it, applies the plain button rule
    /// and, when `requested`, arms the routine.
    void ArmCopterHandle(HandleTriggerTypeCopter* handle, bool requested);
    void ArmHorseHandle(HandleTriggerTypeHorse* handle, bool requested);
    /// The throw-out task of RagdollOutOfCar.
    Coroutine RagdollOutOfCarRoutine();

private:
    Ref<PlayerCharacterScriptsContainer> pcsc_;
    Vector3 CarSeatTarget() const;
    void CarSeated();
    /// The handle component of a car or two-wheeler handle object, remembered as the one the player
    /// stands at, with the drive button's rule applied; null (and "Handle Trigger Type Script Is
    /// Missing") without one.
    HandleTriggerType* RememberCarHandle(GameObject* go);
    /// Arms the car or two-wheeler routine from a handle (requireSlowVehicle: only below
    /// maximumSpeedToPickVehicle).
    void BoardFromHandle(HandleTriggerType* handle, bool requireSlowVehicle);
};

}  // namespace game
