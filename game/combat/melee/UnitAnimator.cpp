/*
 * Receives calls from animation clips and state behaviours and passes them to the gameplay
 * component that acts on them. The isplayer flag picks the route: the player's components are
 * reached through the PlayerCharacterScriptsContainer singleton, an enemy's through the EnemyAI on
 * or above this object. A missing hub, component or EnemyAI on these routes is logged and the call
 * dropped, so a clip can play on an incomplete character. Sounds, particle effects, pushes, thrown
 * projectiles and the flicker are carried out here, the pushes and the flicker as coroutines
 * spread over several frames.
 */
#include "game/combat/melee/UnitAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/ai/audio/CamShake.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/Projectile.h"
#include "game/combat/melee/ProjectileSpawnPos.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/WallClimbingController.h"

namespace game {

namespace {
// Progress per physics second: a fixed step of 0.02 s advances the push by 0.16.
constexpr float kPushSpeed = 8.0f;        // 1 / (push duration in physics seconds)
constexpr float kSoundHeight = 1.0f;      // metres above the unit's position
constexpr float kFlickerDuration = 2.0f;  // seconds
}  // namespace

void UnitAnimator::Awake() {
    // An animator assigned in the data wins; the lookup only fills an empty field.
    if (!animator) animator = GetComponent<Animator>();
}

// Searches this object first, then its parents, inactive ones included, because the model may sit
// below the object that carries the AI. A hit is cached; a miss is searched again on each call.
EnemyAI* UnitAnimator::enemyAI() {
    if (!_enemyAI) {
        _enemyAI = GetComponent<EnemyAI>();
        if (!_enemyAI) _enemyAI = GetComponentInParent<EnemyAI>(true);
    }
    return _enemyAI.get();
}

// The same own-object-then-parents search as enemyAI, cached in the same way.
Rigidbody* UnitAnimator::rb() {
    if (!_rb) {
        _rb = GetComponent<Rigidbody>();
        if (!_rb) _rb = GetComponentInParent<Rigidbody>(true);
    }
    return _rb.get();
}

// The event name serves only the log text. Callers must test the result, as null means the event
// is to be dropped.
PlayerCharacterScriptsContainer* UnitAnimator::PlayerHub(const char* event) {
    PlayerCharacterScriptsContainer* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub)
        LumenDebugExtensions::LogWarning(fmt::format("{}: no player hub to hand it to; skipped", event),
                                         this);
    return hub;
}

// Meant for the branch where isplayer is false, as its warning text says; null again means that
// the event is dropped.
EnemyAI* UnitAnimator::Enemy(const char* event) {
    EnemyAI* enemy = enemyAI();
    if (!enemy)
        LumenDebugExtensions::LogWarning(
            fmt::format("{}: not the player and no EnemyAI on this character or above it; skipped", event),
            this);
    return enemy;
}

// Calls `f` on the component a player hub field holds, or logs that the hub has none.
template <class T, class F>
static void OnHubComponent(const UnitAnimator* self, const char* event, const char* field, T* component,
                           F f) {
    // The callback runs only with a component present, so the lambdas passed in can use their
    // pointer without a test of their own.
    if (component)
        f(component);
    else
        LumenDebugExtensions::LogWarning(fmt::format("{}: the player hub has no {}; skipped", event, field),
                                         self);
}

// ---- parameters ----------------------------------------------------------------------------------

void UnitAnimator::SetAnimatorTrigger(const std::string& triggerName) {
    if (animator) animator->SetTrigger(triggerName);
}
void UnitAnimator::SetAnimatorBool(const std::string& parameter, bool state) {
    if (animator) animator->SetBool(parameter, state);
}
void UnitAnimator::SetAnimatorInt(const std::string& parameter, int value) {
    if (animator) animator->SetInteger(parameter, value);
}
void UnitAnimator::SetAnimatorFloat(const std::string& parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

// ---- notifications -------------------------------------------------------------------------------

void UnitAnimator::Ready() {
    // The enemy lookup happens only when isplayer is false, so a player without a hub gets one
    // warning and no search for an EnemyAI.
    if (isplayer) {
        if (auto* hub = PlayerHub("Ready"))
            OnHubComponent(this, "Ready", "playerCombat", hub->playerCombat.get(),
                           [](PlayerCombat* c) { c->Ready(); });
    } else if (EnemyAI* enemy = Enemy("Ready")) {
        enemy->Ready();
    }
}

void UnitAnimator::StartRootMotion() {
    if (isplayer) {
        if (auto* hub = PlayerHub("StartRootMotion"))
            OnHubComponent(this, "StartRootMotion", "playerAdvanceController",
                           hub->playerAdvanceController.get(),
                           [](PlayerAdvanceController* c) { c->SetApplyRootMotion(true); });
    } else if (animator) {
        // An enemy's flag is set directly on the animator, while the player's goes through
        // PlayerAdvanceController. The start and stop methods must keep to the same route, or the
        // flag set by one is not cleared by the other.
        animator->applyRootMotion = true;
    }
}

void UnitAnimator::StopRootMotion() {
    if (isplayer) {
        if (auto* hub = PlayerHub("StopRootMotion"))
            OnHubComponent(this, "StopRootMotion", "playerAdvanceController",
                           hub->playerAdvanceController.get(),
                           [](PlayerAdvanceController* c) { c->SetApplyRootMotion(false); });
    } else if (animator) {
        animator->applyRootMotion = false;
    }
}

void UnitAnimator::EnemyRagdollAfterStealthAttack() {
    // Does not look at isplayer: a character without an EnemyAI gets the warning and nothing else.
    if (EnemyAI* enemy = Enemy("EnemyRagdollAfterStealthAttack")) enemy->StealthDeathCallBack();
}

// ---- animation events ----------------------------------------------------------------------------

void UnitAnimator::Check4Hit() {
    if (isplayer) {
        if (auto* hub = PlayerHub("Check4Hit"))
            OnHubComponent(this, "Check4Hit", "playerCombat", hub->playerCombat.get(),
                           [](PlayerCombat* c) { c->CheckForHit(); });
    } else if (EnemyAI* enemy = Enemy("Check4Hit")) {
        enemy->CheckForHit();
    }
}

void UnitAnimator::SpawnWeb() {
    // Other characters playing a clip with this event are passed over without a log line.
    if (!isplayer) return;
    if (auto* hub = PlayerHub("SpawnWeb"))
        OnHubComponent(this, "SpawnWeb", "grapplingComponent", hub->grapplingComponent.get(),
                       [](Grappling* g) { g->ThrowWeb(); });
}

void UnitAnimator::StopWallClimbing() {
    if (!isplayer) return;
    if (auto* hub = PlayerHub("StopWallClimbing"))
        OnHubComponent(this, "StopWallClimbing", "wallClimbingController", hub->wallClimbingController.get(),
                       [](WallClimbingController* w) { w->StopWallClimbing(); });
}

void UnitAnimator::ClimbToTop() {
    if (!isplayer) return;
    // Movement input is stopped before the hub is looked up, so it stops even when the hub or its
    // climbing controller is missing.
    InputsHandler::StopMovementInput();
    if (auto* hub = PlayerHub("ClimbToTop"))
        OnHubComponent(this, "ClimbToTop", "wallClimbingController", hub->wallClimbingController.get(),
                       [](WallClimbingController* w) { w->ClimbToTopEnd(); });
}

void UnitAnimator::PlaySFX(const std::string& sfxName) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform()->position() + Vector3::up() * kSoundHeight);
}

// Uses the fixed sound name "FootStep" and so plays at the same raised position as other effects
// sent through PlaySFX.
void UnitAnimator::PlayStepVoice() { PlaySFX("FootStep"); }

// The push sets the velocity outright instead of adding an impulse, so mass plays no part and the
// body's previous velocity is replaced.
void UnitAnimator::AddForce(float force) { StartCoroutine(AddForceCoroutine(force)); }

void UnitAnimator::AddForceClimbing(float force) {
    // Only the player climbs; an enemy's clip calling this must not push the player's climb.
    if (!isplayer) {
        LumenDebugExtensions::LogWarning("AddForceClimbing: not the player's character; skipped", this);
        return;
    }
    StartCoroutine(AddForceClimbingCoroutine(force));
}

void UnitAnimator::CamShake(float intensity) {
    Camera* main = Camera::main();
    if (!main) return;
    // The game:: qualifier is needed because inside this class the plain name CamShake means this
    // method, not the component type.
    if (auto* shake = main->GetComponent<game::CamShake>()) shake->Shake(intensity);
}

void UnitAnimator::SpawnProjectile(const std::string& templateName) {
    if (!isplayer) return;
    PlayerCharacterScriptsContainer* hub = PlayerHub("SpawnProjectile");
    if (!hub) return;
    Transform* bone = hub->lightWeaponBone.get();
    if (!bone) {
        LumenDebugExtensions::LogWarning("SpawnProjectile: the player hub has no lightWeaponBone; skipped",
                                         this);
        return;
    }
    // The bone's own position is the fallback; a ProjectileSpawnPos below it, if present, decides
    // the exact point.
    Vector3 spawnPoint = bone->position();
    if (auto* marker = bone->gameObject()->GetComponentInChildren<ProjectileSpawnPos>())
        spawnPoint = marker->transform()->position();
    auto* original = Resources::Load<GameObject>(templateName);
    if (!original) {
        LumenDebugExtensions::LogWarning(
            fmt::format("SpawnProjectile: no template \"{}\" in resources", templateName), this);
        return;
    }
    GameObject* thrown = Object::Instantiate(original, spawnPoint, Quaternion::identity());
    if (!thrown) return;
    // The player's combat object gives the direction, so the throw follows the character's facing
    // and not the bone's. Without that component this object's own forward is used.
    const Vector3 forward =
        hub->playerCombat ? hub->playerCombat->transform()->forward() : transform()->forward();
    // The facing has to be in place before Projectile::Start runs, because Start derives the
    // flight velocity from it.
    thrown->transform()->SetForward(forward);
    // A template without a Projectile component still appears, turned the right way, but receives
    // no owner flag and no damage.
    if (auto* projectile = thrown->GetComponent<Projectile>()) {
        projectile->isSpawnByPlayer = isplayer;
        thrown->transform()->SetForward(forward);
        // The current weapon's record replaces the template's damage. With no weapon in hand, the
        // damage set in the template stays.
        if (PlayerCombat* combat = hub->playerCombat.get(); combat && combat->currentWeapon)
            projectile->SetDamage(combat->currentWeapon->damageObject);
    }
}

// ---- effects -------------------------------------------------------------------------------------

void UnitAnimator::SpawnEffect(const std::vector<int>* ids, float height, const char* what) {
    // A null list stands for a scene without WeaponEffects and an empty one for an effect with no
    // ids; both show nothing and log nothing.
    if (!ids || ids->empty()) return;
    // The indexing relies on an exclusive upper bound: a list of three ids must yield 0, 1 or 2.
    const int id = (*ids)[static_cast<size_t>(Random::Range(0, static_cast<int>(ids->size())))];
    const Vector3 at = transform()->position() + Vector3::up() * height;
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool) {
        LumenDebugExtensions::LogWarning(
            fmt::format("{}: no ObjectPool in the scene for effect {}", what, id), this);
        return;
    }
    pool->Spawn(id, at, Quaternion::identity());
}

void UnitAnimator::ShowHitEffect() {
    auto* fx = WeaponEffects::Instance();
    // The height is added to this object's position, so 1.6 puts the effect well above the origin,
    // while the dust effects below use 0.13 to stay near it.
    SpawnEffect(fx ? &fx->hitEffectParticleID : nullptr, 1.6f, "ShowHitEffect");
}
void UnitAnimator::ShowDefendEffect() {
    auto* fx = WeaponEffects::Instance();
    SpawnEffect(fx ? &fx->defendEffectParticleID : nullptr, 1.3f, "ShowDefendEffect");
}
void UnitAnimator::ShowDustEffectLand() {
    auto* fx = WeaponEffects::Instance();
    SpawnEffect(fx ? &fx->dustEffectLandParticleID : nullptr, 0.13f, "ShowDustEffectLand");
}
void UnitAnimator::ShowDustEffectJump() {
    auto* fx = WeaponEffects::Instance();
    SpawnEffect(fx ? &fx->dustEffectJumpParticleID : nullptr, 0.13f, "ShowDustEffectJump");
}

// ---- routines ------------------------------------------------------------------------------------

Coroutine UnitAnimator::AddForceCoroutine(float force) { return Push(force, false); }

// Differs from the plain push only in where the velocity goes: to the climbing controller, not to
// the body.
Coroutine UnitAnimator::AddForceClimbingCoroutine(float force) { return Push(force, true); }

// Applies a forward speed that starts at the given force and eases along a quarter sine towards
// the body's vertical speed. With a fixed step of 0.02 s, progress runs 0, 0.16, 0.32 and so on to
// 0.96, which makes seven steps before the total of 1.12 ends the loop.
Coroutine UnitAnimator::Push(float force, bool climbing) {
    float t = 0.0f;
    while (true) {
        co_await WaitForFixedUpdate();
        // Fetched anew at each step, since the body can disappear while the routine is waiting.
        Rigidbody* body = rb();
        if (!body) {
            LumenDebugExtensions::LogWarning("AddForce: no rigid body on this character or above it", this);
            co_return;
        }
        const float k = Mathf::Clamp01(Mathf::Sin(t * Mathf::PI / 2.0f));
        // With force 6 and a vertical speed of 0, this gives 6 at t = 0, where k is 0, and about
        // 1.76 at t = 0.5, where k is about 0.707.
        const float v = force + (body->velocity().y - force) * k;
        const Vector3 velocity = body->transform()->forward() * v;
        if (!climbing) {
            body->SetVelocity(velocity);
        } else if (auto* hub = PlayerCharacterScriptsContainer::Instance()) {
            if (WallClimbingController* climb = hub->wallClimbingController.get())
                climb->SetVelocityFromAnimator(velocity);
        }
        t += Time::fixedDeltaTime() * kPushSpeed;
        // Waiting for the next frame as well allows at most one push step per rendered frame, even
        // when several physics steps fall into that frame.
        co_await NextFrame();
        if (t >= 1.0f) co_return;
    }
}

// Blinks the character's renderers for kFlickerDuration seconds after the delay, then leaves them
// shown.
Coroutine UnitAnimator::FlickerCoroutine(float delayBeforeStart) {
    co_await WaitForSeconds(delayBeforeStart);
    // Renderers assigned in the data limit the flicker to those parts. Otherwise the ones found
    // now are stored and reused by later flickers, so renderers added afterwards are not included.
    if (CharRenderers.empty())
        for (Renderer* r : GetComponentsInChildren<Renderer>()) CharRenderers.emplace_back(r);
    if (CharRenderers.empty()) co_return;
    float t = 0.0f;
    while (t < 1.0f) {
        // Eases in from 0 to 1, slowly at first: at t = 0.5 it is about 0.29, which makes the
        // factor in the sine below about 20.9, on its way from 15 to 35.
        const float a = Mathf::Clamp01(1.0f - Mathf::Cos(t * Mathf::PI / 2.0f));
        // The phase comes from the game clock and not from the start of the flicker, so the first
        // frame may be either shown or hidden.
        const bool shown = Mathf::Sin((15.0f + 20.0f * a) * Time::time()) > 0.0f;
        for (auto& r : CharRenderers)
            if (r) r->SetEnabled(shown);
        // A frame of 0.02 s adds 0.01, so the two seconds take about a hundred such frames.
        t += Time::deltaTime() / kFlickerDuration;
        co_await NextFrame();
    }
    // The last blink may have left the renderers hidden, so those still present are switched on,
    // whatever their state was before the flicker.
    for (auto& r : CharRenderers)
        if (r) r->SetEnabled(true);
}

static Registrar reg([] {
    using U = UnitAnimator;
    // Clips find a method by the string given here, so changing a string cuts off the clips that
    // use it, even if the C++ name stays. SetAnimatorBool, SetAnimatorInt, SetAnimatorFloat and
    // FlickerCoroutine are not registered here and so cannot be called by name through this table.
    Class<U, Behaviour>("UnitAnimator")
        .Field("animator", &U::animator)
        .Field("isplayer", &U::isplayer)
        .Field("CharRenderers", &U::CharRenderers)
        .Method("SetAnimatorTrigger", &U::SetAnimatorTrigger)
        .Method("Ready", &U::Ready)
        .Method("StartRootMotion", &U::StartRootMotion)
        .Method("StopRootMotion", &U::StopRootMotion)
        .Method("EnemyRagdollAfterStealthAttack", &U::EnemyRagdollAfterStealthAttack)
        // The animation events clips call by name.
        .Method("Check4Hit", &U::Check4Hit)
        .Method("SpawnWeb", &U::SpawnWeb)
        .Method("StopWallClimbing", &U::StopWallClimbing)
        .Method("ClimbToTop", &U::ClimbToTop)
        .Method("PlaySFX", &U::PlaySFX)
        .Method("PlayStepVoice", &U::PlayStepVoice)
        .Method("AddForce", &U::AddForce)
        .Method("AddForceClimbing", &U::AddForceClimbing)
        .Method("CamShake", &U::CamShake)
        .Method("SpawnProjectile", &U::SpawnProjectile)
        .Method("ShowHitEffect", &U::ShowHitEffect)
        .Method("ShowDefendEffect", &U::ShowDefendEffect)
        .Method("ShowDustEffectLand", &U::ShowDustEffectLand)
        .Method("ShowDustEffectJump", &U::ShowDustEffectJump);
});

}  // namespace game
