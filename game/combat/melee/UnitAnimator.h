#pragma once
// The bridge between a fighting character's animator and the game logic, for the player and the brawler
// enemies alike. Code sets animator parameters through it by name; the character's clips call its
// animation events by name at authored frames; the state behaviours report through it when an action's
// animation is over.
//
// Routing: with `isplayer` an event goes to the player hub's components (PlayerCharacterScriptsContainer::
// Instance()), otherwise to the enemy's EnemyAI (on this object or a parent). When the player hub, the
// enemy or the component an event is for is missing, the event is logged (gated logger) and skipped.
//
// Routines run on this component (stopping its routines or deactivating its object cancels them):
// the forward push, the climbing push (player units only) and the flicker after a revival.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class EnemyAI;
class PlayerCharacterScriptsContainer;

class UnitAnimator : public Behaviour {
public:
    Ref<Animator> animator;  ///< the character's animator; taken from this object when empty at wake-up
    bool isplayer = false;   ///< this is the player's character: decides every routing
    Ref<EnemyAI> _enemyAI;   ///< cache of enemyAI()
    Ref<Rigidbody> _rb;      ///< cache of rb()
    /// Renderers the flicker switches; filled with the children's renderers on first use when empty.
    std::vector<Ref<Renderer>> CharRenderers;

    /// The EnemyAI on this object, else in its parents (inactive ones included); found once and kept.
    EnemyAI* enemyAI();
    /// The body on this object, else in its parents (inactive ones included); found once and kept.
    Rigidbody* rb();

    // ---- animator parameters, forwarded unchanged ----
    void SetAnimatorTrigger(const std::string& triggerName);
    void SetAnimatorBool(const std::string& name, bool state);
    void SetAnimatorInt(const std::string& name, int value);
    void SetAnimatorFloat(const std::string& name, float value);

    // ---- notifications (code and state behaviours) ----
    /// The current action is over: PlayerCombat::Ready, or the enemy's EnemyActions::Ready.
    void Ready();
    /// Root motion on: the player's PlayerAdvanceController, or the enemy's animator directly.
    void StartRootMotion();
    void StopRootMotion();
    /// The enemy's stealth-kill animation ended: EnemyActions::StealthDeathCallBack (enemies only).
    void EnemyRagdollAfterStealthAttack();

    // ---- animation events ----
    /// The hit frame: PlayerCombat::CheckForHit, or EnemyActions::CheckForHit.
    void Check4Hit();
    /// Player: Grappling::ThrowWeb. Enemy: nothing.
    void SpawnWeb();
    /// Player: WallClimbingController::StopWallClimbing. Enemy: nothing.
    void StopWallClimbing();
    /// Player: a movement lock-out (InputsHandler::StopMovementInput), then ClimbToTopEnd. Enemy: nothing.
    void ClimbToTop();
    /// Plays the named sound one metre above the unit.
    void PlaySFX(const std::string& sfxName);
    /// Plays "FootStep" one metre above the unit.
    void PlayStepVoice();
    /// Starts the forward push (AddForceCoroutine); a negative force pushes backwards.
    void AddForce(float force);
    /// Player: starts the climbing push (AddForceClimbingCoroutine). Enemy: logged and skipped.
    void AddForceClimbing(float force);
    /// Shakes the main camera through its CamShake, when it has one.
    void CamShake(float intensity);
    /// Player: throws the projectile template `name` from the light-weapon bone. Enemy: nothing.
    void SpawnProjectile(const std::string& name);

    // ---- effects from the object pool, at the unit's position raised along world up ----
    void ShowHitEffect();       ///< 1.6 m up
    void ShowDefendEffect();    ///< 1.3 m up
    void ShowDustEffectLand();  ///< 0.13 m up
    void ShowDustEffectJump();  ///< 0.13 m up

    // ---- routines ----
    /// Seven physics steps (at 0.02 s) of velocity = forward * v, v easing from `force` toward the body's
    /// current vertical speed; leaves the velocity as last set.
    Coroutine AddForceCoroutine(float force);
    /// The same push, handed to the player's WallClimbingController::SetVelocityFromAnimator.
    Coroutine AddForceClimbingCoroutine(float force);
    /// After `delayBeforeStart` seconds, two seconds of faster and faster blinking of CharRenderers, then
    /// every renderer shown. Ends at once without renderers.
    Coroutine FlickerCoroutine(float delayBeforeStart);

    void Awake() override;

private:
    PlayerCharacterScriptsContainer* PlayerHub(const char* event);
    EnemyAI* Enemy(const char* event);
    void SpawnEffect(const std::vector<int>* ids, float height, const char* what);
    Coroutine Push(float force, bool climbing);
};

}  // namespace game
