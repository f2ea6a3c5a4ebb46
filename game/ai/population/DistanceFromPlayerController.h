#pragma once
// Takes a character, vehicle or jump platform out of the world when it is far from the player and out of
// view, and is the one way out of the world for deaths, wrecks and the switch-off of public AI: pooled
// objects go back to their pool, police leave the chase's count, the rest are destroyed.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Renderer;
}

namespace game {

class VehicleScriptsContainer;

/// What a watched object is, which picks its despawn radius and its way out.
enum class DistanceFromPlayerObjectType : int { Human = 0, Vehicle = 1, JumpPlateform = 2 };
const char* ToString(DistanceFromPlayerObjectType value);

class DistanceFromPlayerController : public Behaviour {
public:
    bool isAIGeneratedByCreateAI = false;  ///< belongs to a reusable pool (spawner's pedestrians, traffic)
    bool isPolice = false;                 ///< a police man or police car of the chase
    float distanceFromPlayerValue = 0.0f;  ///< metres from the player, as last measured
    Ref<Renderer> myBody;                  ///< while it is seen, the object stays
    DistanceFromPlayerObjectType distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Human;
    float waitTime = 0.0f;                      ///< seconds to the next measurement
    bool dontDisableWhenOutOfDistance = false;  ///< measure but never despawn (the player's vehicle)
    bool doDebug = false;

    /// Takes the watched object (this component's object) out of the world. `isDueToFarAway`: the
    /// distance check did it (false: a death, a wreck, or public AI switched off).
    void DisableAICharacter(bool isDueToFarAway);

    /// The quality profile's interval between two measurements (1 s without a profile).
    static float DestroyGameObjectDeltaTime();
    /// The distance beyond which this object may go, by its type and whether it is police.
    float DespawnRadius() const;
    /// Takes a police man or car out of the chase's count once (a death or wreck also counts it as
    /// taken out of the wave); nothing for anything else. Clears `isPolice`.
    void CountOutOfChase(bool isDueToFarAway);

    /// The run's figures (static: they outlive scenes): characters and vehicles retired by distance.
    static int despawnedHumans();
    static int despawnedVehicles();
    static void ResetRun();

    void OnEnable() override;
    void Update() override;

private:
    /// True for a pooled pedestrian or traffic car while its pool stands below its cap.
    bool AwaitsRoomInPool() const;
    void DisableVehicle(bool isDueToFarAway);
    void DisableHuman(bool isDueToFarAway);
    /// What no pool takes back is destroyed; police also leave the chase's count and list.
    void DestroyUnpooled(bool isDueToFarAway, bool isVehicle);
    void DisableJumpPlateform();
    VehicleScriptsContainer* VehicleHub();

    Ref<VehicleScriptsContainer> _vehicleHub;
    /// False until the body has been through a frame's drawing since the watch was switched on: before
    /// that its visibility is not known yet and nothing is taken out.
    bool _bodyViewKnown = false;
};

}  // namespace game
