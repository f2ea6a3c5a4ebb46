#pragma once
// The gameplay scene's controller: the one entry point through which buttons, triggers and components ask
// for things that concern the player as a whole.
//
// So far: taking over a newly activated character, the level start and loading, the jump-platform pool,
// the AI caps, the player-mode requests and the weapon pick-up; the mission flow joins it with the
// missions.
#include <functional>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Collider;
}

namespace game {

/// Mission calls of a run: rung, taken, turned down.
struct CallCounts {
    int offered = 0, accepted = 0, rejected = 0;
};

class GameController : public Singleton<GameController> {
public:
    /// Makes the character at `tempPlayer` the current player: the current-player record changes to it
    /// (with the state and look-at target of its CM_CameraConfig; without a config the state is kept and
    /// the camera looks at the character itself), and the camera goes back to TPSimpleCamera.
    void SetPlayerCharacterAtRunTime(Transform* tempPlayer);

    // ---- level start and level loading ----
    // At scene start (first frame): the saved post-processing entry and script quality are applied, the
    // saved level is made safe, then the story level (below GameStateController.cutSceneLevelsToAutoStart)
    // or the open-world template is loaded by name in the background, behind the fade controller's
    // loading cover when there is one; the open world also arms the incoming call and the rate-us check
    // (30 s of game time); the jump-platform pool is built when maxJumpPlateforms is not 0.
    float areaRadiusForJumpPlateform = 100.0f;        ///< metres searched around the player; default 100
    std::vector<Ref<GameObject>> jumpPlateformsList;  ///< the jump-platform pool; built at scene start
    Ref<GameObject> jumpPlateformsParent;  ///< the pool's parent; made ("Jump Plateforms Parent") when unset
    static constexpr float kRateUsDelay = 30.0f;      ///< game seconds from the open world's start to rate-us
    static constexpr int kPedestrianNodeSlots = 100;  ///< platform-spot search buffer; more are dropped
    static constexpr float kJumpPlateformMinDistance = 15.0f;  ///< metres: none this close to this object

    /// Starts a background load of the named template and instantiates it (at its stored place) when in.
    /// A missing name logs the loader's error and makes nothing.
    void LoadLevelFromResourcesAndInstantiate(std::string name);
    /// The same for a vehicle template, instantiated at `position` and `rotation`.
    void LoadVehiclesFromResourcesAndInstantiate(std::string name, Vector3 position, Quaternion rotation);
    /// Activates the post-processing entry at the saved CurrentPostProcessingSettings, deactivates the
    /// others (an index outside the list leaves all off).
    void EnablePostProcessing();
    void InitializePostProcessingVolume_WRTRam();  ///< EnablePostProcessing()
    /// CurrentLevel >= LevelUnlocked: CurrentLevel = LevelUnlocked - 1.
    void ApplyLevelSafetyCheck();
    /// Shows UIObjectsContainer.rateUsDropPanel when CurrentLevel > 0 and "IsUserRated" is not set.
    void CheckForRateUs();
    /// Builds the pool (maxJumpPlateforms + 5 inactive copies of GameObjectsContainer.jumpPlateform under
    /// jumpPlateformsParent), then RecheckJumpPlateformsToPlace().
    void InitializedJumpPlateformsList();
    /// Puts inactive pool platforms on the pedestrian nodes within areaRadiusForJumpPlateform of the
    /// player (more than 15 m from this object, in the order found; a node that already carries an active
    /// platform is skipped). Nothing without a player hub.
    void RecheckJumpPlateformsToPlace();
    /// true: the AI caps of the memory tier (2-4 GB 3/5, 6 GB 8/12, 8 GB 9/14, 12 GB 10/15 vehicles/humans);
    /// false: caps 0/0 and every spawned AI vehicle not driven by the player is switched off (incomplete
    /// entries are skipped).
    void InitializePublicValueWRTRam(bool doInstantiatePublic);
    // ---- mission flow ----
    /// The level's tasks are done (the level controller has saved the new level numbers): behind a fade
    /// with the loading background, the finished level goes and the next story level, or the open world
    /// once the auto-starting ones are done, comes in. A running level-complete flow is replaced.
    void CurrentLevelCompleted();
    /// The player starts the next story mission (hung up after the call, or the level-to-start panel's
    /// button): behind a fade with the loading background the phone is put away, the running level goes
    /// and the story level at the saved "CurrentLevel" comes in; nothing is loaded once every story level
    /// is done.
    void DisconnectCall();
    CoroutineHandle PostDisconnectCallCoroutine;
    /// Destroys the object of the registered level controller, if any.
    void DestroyIntancedLevel();
    /// Destroys the object of every active level controller in the loaded scenes.
    void DestroyAllLevelsInTheScene();
    CoroutineHandle levelCompleteCoroutineReference;

    /// The HUD's cancel button. Ignored within 10 s of game time of the last accepted cancel (the first
    /// counts from launch). A stunt or racing level also puts the player back where it started, 1 s
    /// later. Behind a fade (1, 5) the running level goes and the open world comes in with the call
    /// re-armed (60 to 120 s); then an interstitial is asked for.
    void CancelMission();
    static constexpr float kCancelDebounce = 10.0f;  ///< game seconds between two accepted cancels
    float lastTimeCancelMission = -kCancelDebounce;  ///< game time of the last accepted cancel
    CoroutineHandle PostCancelMissionCoroutine;
    /// The stunt-level button: the player's place is kept, and "StuntLevel" + n comes in (n the saved
    /// CurrentStuntLevel, or a random one from 1 to maxStuntLevelsInGame past the last; the save keeps n).
    void StartStuntLevel();
    /// Restarts the gameplay scene "GamePlay" (after the player's death) / goes back to "MainMenu" (the
    /// pause menu). Once per scene: the touch controls hide, the HUD markers go off, the screen fades
    /// (1, 20), and the scene loader loads the scene as soon as its object is active (the restart
    /// activates it). A loader that does not come within kSceneLoadTimeout logs an error and gives the
    /// controls back.
    void RestartScene();
    void GoToMainMenu();
    static constexpr float kSceneLoadTimeout = 10.0f;  ///< real seconds waited for the scene loader
    bool isSceneLoadingCalled = false;                 ///< a restart or menu load runs in this scene
    int radioPauses = 0;  ///< restart and menu requests so far; the game has no in-game radio yet to pause
    /// The confirmation button: quits the game.
    void ExitGameConfirmed();
    /// The unstuck button: the player 2 m up with its roll taken out (yaw kept), then an interstitial.
    void ResetCurrentPlayerPosition();

    /// Template loads started by the two loaders that have not instantiated yet (0: everything is in).
    int pendingLoads() const;
    /// The objects the level loader made, oldest first (destroyed ones read null).
    const std::vector<Ref<GameObject>>& instancedLevels() const { return instancedLevels_; }

    // ---- player-mode requests (forwarded to the player's PlayerAdvanceController) ----
    // Without a player hub the engine's error log gets "Player Transform is Null", without its
    // PlayerAdvanceController "PlayerAdvanceController Transform is Null" (ungated).
    void EnableShootingMode();
    void DisableShootingMode();
    void EnableFlyingMode();
    void DisableFlyingMode();
    void EnableSwimmingMode();   ///< also GameStateController.isGoingIntoWater = true
    void DisableSwimmingMode();  ///< also GameStateController.isGoingIntoWater = false

    /// The web button: at the player's web target ("Wall" steep enough to climb: the hit is copied into
    /// WallClimbingController and, while climbing, the rope is re-thrown at once, otherwise the throwing
    /// animation "ThrowWeb" plays; "Vehicle", "Enemy", "Drageable": the hit is copied into the pull and the
    /// animation plays), the player turning toward the camera's aim point. Any other target: nothing.
    void ThrowWeb();
    /// The player shouted: the characters within distanceToAlertOthersSenses of the player on
    /// EnemyManagerController's layerMaskToAlertNearbyEnemies react (as AIAdvanceController's alarm).
    /// Nothing without a player or an enemy-manager controller.
    void AlertNearbyEnemies();
    float distanceToAlertOthersSenses = 20.0f;  ///< metres the player's shout carries; default 20
    static constexpr int kAlertSlots = 10;      ///< characters seen by one shout; more are dropped

    void Start() override;

private:
    // Level start working state.
    std::vector<Collider*> aiPedestrianNodes_ = std::vector<Collider*>(kPedestrianNodeSlots);
    std::vector<Collider*> collidersToAlert_ = std::vector<Collider*>(kAlertSlots);
    std::vector<CoroutineHandle> loads_;
    std::vector<Ref<GameObject>> instancedLevels_;
    CoroutineHandle rateUsRoutine_;
    Coroutine LoadAndInstantiate(std::string name, bool atGivenPlace, Vector3 position, Quaternion rotation,
                                 std::function<void(GameObject*)> onMade);
    Coroutine CheckForRateUsAfter(float seconds);
    Coroutine LevelCompleteRoutine();
    Coroutine AfterDisconnectCall();
    Coroutine AfterCancelMission(bool specialLevel);
    Coroutine SceneLoadRoutine(std::string sceneName);
    void LoadSceneThroughLoader(const std::string& sceneName);
    void StartLevelLoad(std::string name, bool atGivenPlace, Vector3 position, Quaternion rotation,
                        std::function<void(GameObject*)> onMade = {});
    void ArmIncomingCall(float minTime, float maxTime);
    /// Loads the open-world template and arms the incoming call (minTime to maxTime s) once it is in.
    void LoadOpenWorldAndArmCall(float minTime, float maxTime);
    static int PedestrianNodeMask();

public:
    // ---- the incoming call and the cheat keypad (GameController_Calls.cpp) ----
    static constexpr float kCheatSpawnDelay = 4.0f;  ///< game seconds from a valid cheat code to its spawn
    /// The call countdown is due: the player takes the phone out and it rings (incoming-call screen).
    void StartPhoneCalling();
    /// The call was taken: the talking pose, and the mission's voice-over (levelsVocalSoundList entry
    /// LevelUnlocked - 4) when there is one.
    void CallIsAccepted_StartLevel();
    /// The call was turned down: the next call comes 60 to 120 s later.
    void RejectCall();
    /// A valid cheat code: 4 s later one template of CheatsCodePrefabsContainer (by digit count; entry
    /// (sum of all digits but the last two, minus 1) modulo the list's length) appears 4 m ahead of the
    /// player and 2 m up, turned like the player (8 digits: 14 m ahead, 14 m up).
    void InstantiateOnCheatCode(int64_t code);

private:
    Coroutine SpawnOnCheatCode(int64_t code);

public:
    // ---- requests: combat movement, drift mode, cash, the shout (GameController_Requests.cpp) ----
    /// GameStateController.combatControllerType = the combat-movement drop-down's index.
    void SetCombatMovementType();
    bool currentDriftModeValue = false;  ///< drift is the vehicles' behaviour in force
    /// currentDriftModeValue from Torvo_Settings; the drift button's image and text ("Enable " or
    /// "Disable " followed by " Drift Mode") follow it.
    void UpdateDriftModeValue();
    /// Every car drives with the drift (true) or normal (false) behaviour; the car the player drives
    /// re-applies it at once, and drift off hides the drift score panel.
    void EnableDriftMode(bool value);
    void ToggleDriftMode();  ///< the drift button
    /// Pays `cashToPick` coins: the floating "+ $n" in green over this object, the "CashStackPickUp"
    /// sound and the notice "Reward $n".
    void CashPickUp(int cashToPick);
    /// -1 plus the digits of the first noOfDigitsToCheck characters of valueToCalculate's decimal text.
    static int GetKeyAfterFormula(int64_t valueToCalculate, int noOfDigitsToCheck);
    static inline int spawnedByCheat = 0;  ///< cheat-code vehicles placed this run (the report)
    static inline CallCounts callCounts;   ///< calls this run (the report's "phone.calls")

    // ---- weapon pick-up ----
    int weaponToPick = 0;  ///< the gun (index into the weapon selector's list) to give on the next pick-up
    /// A WeaponPickup or ShootingWeaponPickup waiting for its rewarded ad (reward id 401); completed by
    /// WeaponPickUpCallBack. Working state.
    Ref<Behaviour> weaponPickUpWaitingForAd;
    /// A gun pick-up offered for a rewarded ad: without internet shows the turn-on-internet panel and
    /// records nothing; else weaponToPick = weaponToPickIndex, reward id 401, and the ad is asked for.
    void PickWeapon(int weaponToPickIndex);
    /// The weapon pick-up is paid (the ad completed, or no ad was needed): a pick-up waiting for its ad
    /// is completed for the current player; otherwise the hand weapon is put away and the gun weaponToPick
    /// is owned and drawn: on foot in shooting mode, in the air with the weapons shown again and the
    /// flying ammunition label.
    void WeaponPickUpCallBack();
    /// The second ammunition label (the flying mode's) shown or hidden, when the HUD has it.
    void EnableAmmoText(bool flag);
};

}  // namespace game
