#pragma once
// The gameplay scene's controller: the one entry point through which buttons, triggers and components ask
// for things that concern the player as a whole.
//
// So far: taking over a newly activated character, the level start and loading, the jump-platform pool,
// the AI caps, the player-mode requests and the weapon pick-up; the mission flow joins it with the
// missions.
#include "game/core/helpers/Singleton.h"

namespace engine {
class Collider;
}

namespace game {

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
    Coroutine LoadAndInstantiate(std::string name, bool atGivenPlace, Vector3 position, Quaternion rotation);
    Coroutine CheckForRateUsAfter(float seconds);
    void StartLevelLoad(std::string name, bool atGivenPlace, Vector3 position, Quaternion rotation);
    void ArmIncomingCall(float minTime, float maxTime);
    static int PedestrianNodeMask();

public:
    // ---- weapon pick-up ----
    int weaponToPick = 0;  ///< the gun (index into the weapon selector's list) to give on the next pick-up
    /// A WeaponPickup or ShootingWeaponPickup waiting for its rewarded ad (reward id 401); completed by
    /// WeaponPickUpCallBack. Working state.
    Ref<Behaviour> weaponPickUpWaitingForAd;
    /// A gun pick-up offered for a rewarded ad: without internet shows the turn-on-internet panel and
    /// records nothing; else weaponToPick = weaponToPickIndex, reward id 401, and the ad is asked for.
    void PickWeapon(int weaponToPickIndex);
    /// The weapon pick-up is paid (the ad completed, or no ad was needed): a pick-up waiting for its ad
    /// is completed for the current player; otherwise the gun weaponToPick is for the weapon selection
    /// of the current mode, which is not in the game yet (logged; the hand weapon stays in hand).
    void WeaponPickUpCallBack();
};

}  // namespace game
