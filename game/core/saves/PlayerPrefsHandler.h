#pragma once
// The save layer of the game core, the player, weapons and levels: one accessor per saved value, with the
// key and its default in one place (PlayerPrefsHandler.cpp). Every write is saved at once. Reads never
// write, except the seeded values (the per-slot current guns, and the device values of the base).
// Keys are spelled as the saved games have them ("Gernades", "SetMesssageReadStatus").
#include <string>
#include <string_view>

#include "engine/nav/NavMeshBuildSettings.h"
#include "game/combat/guns/BulletType.h"
#include "game/core/enums/GunTypeInSelection.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"

namespace game {

class PlayerPrefsHandler : public PlayerPrefsHandlerExtensions {
public:
    // ---- audio mixer levels, dB ----
    static float MasterVolume();  ///< "MasterVolume", default 0
    static void SetMasterVolume(float v);
    static float VehiclesVolume();  ///< "VehiclesVolume", default -11
    static void SetVehiclesVolume(float v);
    static float SFXVolume();  ///< "SFXVolume", default 0
    static void SetSFXVolume(float v);
    static float EnvironmentSoundVolume();  ///< "EnvironmentSoundVolume", default -34
    static void SetEnvironmentSoundVolume(float v);
    static float MusicVolume();  ///< "MusicVolume", default -10
    static void SetMusicVolume(float v);
    static float FightingMusicVolume();  ///< "FightingMusicVolume", default -20
    static void SetFightingMusicVolume(float v);
    /// Deletes the six volume keys so they read as their defaults again.
    static void SetVolumesToDefault();
    static int CurrentSongIndex();  ///< "CurrentSongIndex", default 0: radio station
    static void SetCurrentSongIndex(int v);

    // ---- guns ----
    static bool IsGunsWithZeroPriceAlreadyPurchased();  ///< free guns granted once; default false
    static void SetIsGunsWithZeroPriceAlreadyPurchased(bool v);
    static bool IsGunUnlocked(int index);    ///< "GunUnlocked" + id, default false
    static void UnlockGunWithID(int index);  ///< stores true for that id
    /// "currentGun", default 1: the gun in hand. Writing a different value raises
    /// OnCurrentGunChangedCallBack.
    static int CurrentSelectedGun();
    static void SetCurrentSelectedGun(int gunNumber);
    /// "currentGun" + slot: the gun chosen for a slot. A missing slot 0..3 is seeded first (0, 17, 18, 30),
    /// which also makes it the current gun; other slots read 0.
    static int GetCurrentSelectedGun(GunTypeInSelection type);
    /// Writes the slot's gun, then makes it the current gun (with its event rule).
    static void SetCurrentSelectedGun(GunTypeInSelection type, int gunNumber);

    // ---- player and inventory ----
    static int CurrentSelectedPlayer();  ///< "currentSelectedPlayer", default 0
    static void SetCurrentSelectedPlayer(int v);
    static int Grenades();  ///< "Gernades", default 3
    static void SetGrenades(int v);
    static int HealthKits();  ///< "HealthKits", default 2
    static void SetHealthKits(int v);
    /// Reserve ammunition under the type's name (defaults 100, 80, 150, 60, 10, 600, 10, 10); 0 for a
    /// type outside 0..7, without touching the store.
    static int GetBackUpBullets(BulletType type);
    /// Stores the reserve (types 0..7 only), then always raises onBulletsUpdateInDataBase.
    static void SetBackUpBullets(BulletType type, int bullets);
    static void IncreaseBackUpBullets(BulletType type, int bullets);

    // ---- phone messages ----
    static bool GetMessageReadStatus(int messageId);  ///< "Message" + id, default false
    static void SetMesssageReadStatus(int messageId, bool value);

    // ---- levels (the first three cached for the run; see ResetCachedValues) ----
    static int CurrentLevel();  ///< "CurrentLevel", default 0
    static void SetCurrentLevel(int v);
    static int CurrentStuntLevel();  ///< "CurrentStuntLevel", default 1
    static void SetCurrentStuntLevel(int v);
    static int CurrentRacingLevel();  ///< "CurrentRacingLevel", default 1
    static void SetCurrentRacingLevel(int v);
    static int LevelUnlocked();  ///< "LevelUnlocked", default 1: unlocked story levels
    static void SetLevelUnlocked(int v);

    // ---- features unlocked by progress; default false ----
    static bool IsOpenInventoryFeatureUnLocked();
    static void SetIsOpenInventoryFeatureUnLocked(bool v);
    static bool IsMobileFeatureUnLocked();
    static void SetIsMobileFeatureUnLocked(bool v);
    static bool IsMapFeatureUnLocked();
    static void SetIsMapFeatureUnLocked(bool v);
    static bool IsFlyingFeatureUnLocked();
    static void SetIsFlyingFeatureUnLocked(bool v);
    static bool IsRopeThrowFeatureUnLocked();
    static void SetIsRopeThrowFeatureUnLocked(bool v);

    // ---- vehicles and names ----
    static std::string CurrentSelectedVehicle();  ///< "CurrentSelectedVehicle", default ""
    static void SetCurrentSelectedVehicle(std::string_view v);
    static std::string PlayerUserName();  ///< "PlayerUserName", default ""
    static void SetPlayerUserName(std::string_view v);
    static std::string CurrentSelectedPurchasedVehicle();  ///< default "Fortuner"
    static void SetCurrentSelectedPurchasedVehicle(std::string_view v);
    static bool IsVehicleUnlocked(std::string_view vehicleName);  ///< "IsVehicleUnlocked" + name
    static void UnlockVehicle(std::string_view vehicleName);      ///< stores true
    static float MaxDriftValue();  ///< "MaxDriftValue", default 0: best drift score (cached)
    static void SetMaxDriftValue(float v);

    /// Forgets the cached level and drift values, so the next read takes them from the store (a new run;
    /// tests). Within a run, values written straight into the store are not seen.
    static void ResetCachedValues();

    // ---- events ----
    static inline Event<> OnCurrentGunChangedCallBack;  ///< after "currentGun" changes value
    static inline Event<> onBulletsUpdateInDataBase;    ///< after every SetBackUpBullets

    // ---- shared names ----
    static constexpr std::string_view isInCombatModeString = "IsInCombatMode";
    static constexpr std::string_view isInShootingModeString = "IsInShootingMode";
    static constexpr std::string_view aiBehaviourTypeString = "AIBehaviour";
    static constexpr std::string_view shootString = "Shoot";
    static constexpr std::string_view forwardString = "Forward";
    static constexpr std::string_view turnString = "Turn";
    static constexpr std::string_view crouchString = "Crouch";
    static constexpr std::string_view onGroundString = "OnGround";
    static constexpr std::string_view jumpString = "Jump";
    static constexpr std::string_view playerTagString = "Player";
    static constexpr std::string_view playerDetectionBigColliderTagString = "PlayerDetectionBigColliderTag";
    static constexpr std::string_view playerLayerString = "Player";
    static constexpr std::string_view enemyTagString = "Enemy";
    static constexpr std::string_view companionTagString = "Companion";
    static constexpr std::string_view wallTagString = "Wall";
    static constexpr std::string_view wallLayerString = "Walls";
    static constexpr std::string_view enemyLayerString = "Enemy";
    static constexpr std::string_view vehicleTagString = "Vehicle";
    static constexpr std::string_view drageableTagString = "Drageable";
    static constexpr std::string_view vehicleLayerString = "Torvo_Vehicle";
    static constexpr std::string_view vehicleFrontColliderLayerString = "VehicleFrontCollider";
    static constexpr std::string_view groundLayerString = "Environment";
    static constexpr std::string_view groundLayerString1 = "Environment";
    static constexpr std::string_view footStepPublicSoundString = "FootStepPublic";
    static constexpr std::string_view deathPublicSoundString = "DeathPublic";
    static constexpr std::string_view deathPlayerSoundString = "PlayerDeath";
    static constexpr std::string_view currentGunString = "currentGun";
    static constexpr std::string_view currentSelectedPlayerString = "currentSelectedPlayer";
    static constexpr std::string_view gernadesString = "Gernades";
    static constexpr std::string_view healthKitsString = "HealthKits";
    static constexpr std::string_view checkPointTriggerString = "CheckPoint";
    static constexpr std::string_view currentSelectedVehicleString = "CurrentSelectedVehicle";
    static constexpr std::string_view gamePlaySceneName = "GamePlay";
    static constexpr std::string_view playerUserNameString = "PlayerUserName";
    /// Navigation agent types of the engine's navigation settings.
    static constexpr int navMeshAgentID_Vehicle = engine::kVehicleAgentType;
    static constexpr int navMeshAgentID_Humanoid = engine::kHumanoidAgentType;

    /// The key of a bullet type's reserve ("_5p56mm" ...); empty outside 0..7.
    static std::string_view BulletKey(BulletType type);

private:
    static inline int _currentLevel = -1;
    static inline int _currentStuntLevel = -1;
    static inline int _currentRacingLevel = -1;
    static inline float _maxDriftValue = -1.0f;
};

}  // namespace game
