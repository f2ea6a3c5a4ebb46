#pragma once
// The gameplay scene's record of game flags and level limits, read and written by many components. One
// per gameplay scene; every flag starts at its default in each gameplay scene.
#include "game/core/enums/CombatControllerType.h"
#include "game/core/enums/CurrentMapTypeEnum.h"
#include "game/core/enums/EnvironmentType.h"
#include "game/core/enums/GameModeType.h"
#include "game/core/helpers/BoundPoints.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class GameStateController : public Singleton<GameStateController> {
public:
    int cutSceneLevelsToAutoStart = 1;  ///< story levels below this index start by themselves; default 1
    int maxStuntLevelsInGame = 20;
    int maxRacingLevelsInGame = 20;
    EnvironmentType currentEnvironmentType = EnvironmentType::City;
    PersistentEvent<> onCurrentMapTypedChanged;  ///< raised by every SetCurrentMapType
    PersistentEvent<> onTargetLockedEvent;
    CurrentMapTypeEnum _currentMapType = CurrentMapTypeEnum::MiniMap;
    bool canShootWeb = true;            ///< the web rope may be thrown
    float lastClimbingStopTime = 0.0f;  ///< game-time seconds: climbing last stopped or a web hit a wall
    bool IsInSlowMotionEffect = false;  ///< slow motion is running
    bool IsTimeScalePaused = false;     ///< a loading background or restart holds the game paused
    CombatControllerType combatControllerType = CombatControllerType::SemiAutoFighting;
    std::vector<BoundPoints> boundPoints = std::vector<BoundPoints>(1);  ///< per environment; one entry
    BoundPoints _boundPoint;                                             ///< the last result of GetBoundPoint
    bool isAiming = true;  ///< aiming state shared by input and shooting; default true
    bool isTargetSetted = false;
    Vector2 _lookInput;
    bool doShadowEnabled = false;      ///< cache of DoShadowEnabled
    bool shadowStatusUpdated = false;  ///< doShadowEnabled holds the answer
    bool isUsingMobilePhone = false;
    bool isCurrentlyInPub = false;
    bool isGoingIntoWater = false;
    GameModeType CurrentSelectedMode = GameModeType::OpenWorld;
    Vector3 playerPositionBeforeStartingStuntMode;  ///< where the player stood when a stunt level started
    int maxJumpPlateforms = 12;                     ///< jump platforms kept around the player; 0: none

    CurrentMapTypeEnum CurrentMapType() const { return _currentMapType; }
    /// Stores the map type, then raises onCurrentMapTypedChanged (also when the value did not change).
    void SetCurrentMapType(CurrentMapTypeEnum value);
    /// The last boundPoints entry of the current environment type, kept in _boundPoint; the previous
    /// result when none matches (all zeros before the first match).
    BoundPoints GetBoundPoint();
    /// Whether the current quality level draws shadows; asked once, then the cached answer.
    bool DoShadowEnabled();
    /// The fade controller's loading panel is shown (false without a fade controller).
    bool IsLoadingImageEnabled() const;
};

}  // namespace game
