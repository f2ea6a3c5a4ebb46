#pragma once
// An AI character's hub: who it is (its identity) and what it is doing now (its behaviour). Switching the
// behaviour turns the character's other components on and off: the waypoint walker while it wanders, the
// brain and, for gun carriers, the shooting controller while it fights or shoots. It wakes the
// character's senses when it is hit or alerted, spreads the alarm to the characters around it when it
// dies, plays bump reactions, and on death drops loot, goes limp, slows time briefly and is removed after
// ten seconds. Melee blows reach it through the damage interface; bullets and blasts through the
// gun-hit form of Hit.
#include <array>

#include "game/ai/characters/AIBehavior.h"
#include "game/ai/characters/AIIdentity.h"
#include "game/combat/damage/DamageObject.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

class AICharacterScriptsContainer;
class EnemyActions;
class EnemyAI;

class AIAdvanceController : public Behaviour, public IDamagable<DamageObject> {
public:
    /// Seconds a dead character stays before it is removed.
    static constexpr float kCorpseSeconds = 10.0f;
    static constexpr int kQuerySlots = 10;  ///< hits seen per overlap query; more are dropped

    AIIdentity defaultAIIdentity = AIIdentity::Public;  ///< the identity it is built with
    AIIdentity currentAIIdentity = AIIdentity::Public;  ///< copied from the default at Init
    AIBehavior _currentAIBehavior = AIBehavior::Wandering;
    bool applyCurrentAIBehaviorTemp = false;  ///< a behaviour set while inactive, applied next frame
    bool canPullOutPlayerOutOfVehicle = false;
    bool willPlayerBustedOnPullingOutFromVehicle = false;
    bool doDebug = false;  ///< the hub's debug lines
    bool isInitialized = false;
    bool chooseCharacterStyleRandom = false;
    int characterStyle = 0;             ///< look variant, the animator float "Style"
    int totalAICharacterStyles = 1;     ///< looks to draw from with chooseCharacterStyleRandom
    bool awakeAISensesOnStart = false;  ///< wakes against the player as soon as it starts
    std::vector<UNITSTATE> BumpedStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};
    float maxWaitTimeBetweenCollision = 3.0f;  ///< seconds between two bump checks
    float lastCollisionTime = -1e9f;
    float lastAISensesAwake = -1e9f;      ///< game time of the last awakening
    float awakeAiSensesDeltaTime = 1.0f;  ///< a hit wakes the senses again only after this many seconds
    bool canShoot = false;                ///< awakened, it shoots (true) or fights hand to hand
    bool isSelfHit = false;
    int chancesToSpawnWithGadget = 50;  ///< percent chance of riding a gadget while wandering, 0..100
    bool layerWeightSetted = false;
    bool isDead = false;
    int OnDeathKillCountToAdd = 1;
    bool isDeathByStealthAttack = false;
    AIBehavior lastAiBehaviorBeforeRagdoll = AIBehavior::Wandering;
    float distanceToAlertOthers = 20.0f;   ///< sight when awake, and the radius of the death alarm
    float policeMenSightDistance = 40.0f;  ///< a policeman's sight once awake
    float areaRadiusToGenerateHumanTrafficMax = 60.0f;  ///< where the nearest route is looked for
    float defaultSightDistance = 10.0f;                 ///< the brain's sight while calm, taken at start-up
    int totalNumberOfLayers = 1;                        ///< animator layers the layer passes cover
    int cashDropPoolIndex = 63;                         ///< pool of the cash a calm character drops
    int firstShooterDropPoolIndex = 64;                 ///< pools of a shooter's drops: first..last
    int lastShooterDropPoolIndex = 72;
    std::vector<Ref<Rigidbody>> Rigidbodys;  ///< ragdoll bodies, gathered once below the ragdoll root
    std::vector<Ref<Collider>> Colliders;    ///< ragdoll colliders, gathered with the bodies

    /// The behaviour now.
    AIBehavior currentAIBehavior() const { return _currentAIBehavior; }
    /// Stores the behaviour and applies it at once when active and enabled, else on the next active frame.
    void SetCurrentAIBehavior(AIBehavior value);
    /// Turns the character's components on and off for the behaviour now.
    void ApplyCurrentAIBehavior();
    /// One-time initialisation: identity, sight, the brain's and walker's own, the behaviour.
    void Init();

    /// Wakes the character against `target` by its identity: fighters fight or shoot, a calm passer-by
    /// runs away unless it was hit itself.
    void AwakeSenses(bool ifHitItSElf, GameObject* target);
    void AwakeSensesToShooting(GameObject* target);
    void AwakeSensesToCombat(GameObject* target);
    void AwakeSensesToRunAway();
    /// Gives up the fight: calm sight, wandering, no target, off the enemy lists.
    void SetBehaviorToWandering();
    /// Gives the character the route of the nearest pedestrian node around it.
    void Find_Assign_NearestWayPointGroup();
    /// The nearest of the first `count` colliders whose object is a pedestrian node; null without one.
    GameObject* NearestNode(const std::vector<Collider*>& colliders, int count) const;
    /// Wakes the characters within `range` on `targetLayer` while the area's enemy cap allows; past the
    /// cap calm passers-by run. Driving characters are skipped.
    void AlertNearbyEnemies(float range, int targetLayer);
    /// The alarm around `centre` (shared by a character's death and the player's shout): the characters
    /// within `range` on `layers` (at most buffer.size() seen) wake against `target` while the attackers
    /// plus waiters stay below the area's cap; past it passers-by run. Driving characters are
    /// skipped; `except` is never woken.
    static void AlertAround(Vector3 centre, float range, int layers, GameObject* target, bool isSelfHit,
                            std::vector<Collider*>& buffer, const GameObject* except);

    /// A melee blow (the damage interface).
    void Hit(DamageObject lastAttack, bool isDamageByPlayer) override;
    /// A bullet or a blast.
    void Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, Vector3 pointOfHit,
             bool doKnockBack);
    /// The tail of both: the walker's hold and the (throttled) awakening.
    void Hit(float resetTime, GameObject* target);
    /// Bump reaction, played only in a state of BumpedStates.
    void BumpedIntoCharacter(Transform* target, int hitIndexBumped);
    /// The stagger of a bump is over: back to idle.
    void ReadyAfterBump();
    /// The "HitIndex" of a bump from the signed angle to the target: 12 right ahead, 11 left ahead, 13
    /// behind (and straight ahead).
    static int BumpHitIndex(float signedAngle);
    /// The character died (once).
    void Death(bool isDeathByPlayer);
    /// The ragdoll parts on (active) or off.
    void DisableRagdoll(bool active);
    /// Full ragdoll hand-over (the web rope's pull): the body goes limp for ten seconds.
    void DisableRagdollComplete(bool active);
    void InitAfterRagdoll();
    /// Ten seconds after the death: the body is taken out of the world.
    void RemoveCorpse();
    /// Body kinematic = !active, capsule enabled = active.
    void ComponentsStatus(bool active);
    void ReInitializeAfterDeath();
    void SetRigidbodyConstraints();
    /// The layer rule of a component's layer pass: of the animator's layers 1 to `totalLayers` - 1, those in
    /// `layersToEnable` get weight 1 and any other with a weight gets 0. False when a weight had to be
    /// cleared (the pass runs again next frame).
    static bool ApplyLayerRule(Animator* animator, int totalLayers, const std::vector<int>& layersToEnable);
    /// The gadget draw of a wanderer: `draw` (0..99) hits one in 100/chance; a chance of 0 draws nothing
    /// and chances beyond 0..100 are clamped.
    static bool GadgetDrawn(int chance, int draw);
    /// A random point of the walkable area (the game state's bounds of the environment), taken to the
    /// navigation mesh within a hundredth of the area's size; a point not on the mesh is infinite.
    Vector3 GetRandomTargetPoint(int navMeshAreaMask);
    /// Moves the character to a random walkable point; a point that is not finite is not used.
    void PlaceOnNavMesh(int navMeshAreaMask);
    Vector3 minBoundsPoint, maxBoundsPoint, randomPoint, destinationPosition;
    float boundsSize = -Mathf::Infinity;
    /// Any coordinate is +infinity (-infinity).
    static bool IsPositiveInfinityFN(Vector3 p);
    static bool IsNegativeInfinityFN(Vector3 p);
    /// Turns about the vertical axis toward `direction` (a zero direction keeps the rotation).
    void TurnToTargetDirection(Vector3 direction, bool doForcefully, float turnSpeed);

    /// The run's figures (static: they outlive scenes): the mean flat speed of wandering passers-by over
    /// every frame of each (m/s; 0 before any), and the characters found below the ground.
    static float meanWalkSpeed();
    static int belowGround();
    static void ResetRun();
    /// Checks the character is not below the ground (counted once per character).
    void CheckBelowGround();
    float belowGroundCheckInterval = 0.5f;  ///< seconds between two checks

    /// The unit state on the character (IDLE without one).
    UNITSTATE enemyState() const;
    void SetEnemyState(UNITSTATE s);
    /// The fighting body: the hub's enemy brain, else the one on this object.
    EnemyActions* unit() const;
    AICharacterScriptsContainer* Hub() const;
    /// Logs `text` (gated, debug level) when doDebug is on.
    void PrintMessages(const std::string& text) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    EnemyAI* brain() const;
    void TakeUpFighting();
    void SetSightDistance(float distance, bool forcefully);
    void GatherRagdollParts();
    void DropLoot();
    void AnimationLayerSetter();
    void ListenToDeath();
    ListenerId _deathListener = 0;
    bool _partsGathered = false;
    bool _foundBelowGround = false;
    float _nextBelowGroundCheck = 0.0f;
    std::vector<Collider*> aiPedestrianNodes = std::vector<Collider*>(kQuerySlots);
    std::vector<Collider*> collidersToAlert = std::vector<Collider*>(kQuerySlots);
};

}  // namespace game
