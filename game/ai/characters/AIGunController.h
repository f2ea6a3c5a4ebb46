#pragma once
// An AI character's gun. Each frame it gates firing on the character's state (a moving character fires
// only on request), counts the shots left in the clip, reloads with a timed sequence, flashes its muzzle,
// ejects pooled shells and sends a tracer from the muzzle. It casts no ray: the tracer particle carries the
// gun's damage record and deals it to what it hits.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AICharacterScriptsContainer;

class AIGunController : public Behaviour {
public:
    Ref<Animator> animator;     ///< the gun's own animator; looked up at Init when not set
    DamageObject curentWeapon;  ///< the damage record of this gun's bullets
    Ref<AICharacterScriptsContainer> AICharacterScriptsContainerInstance;  ///< found among the parents
    std::string emptySound, fireSound, readySound, reloadSound;
    float reloadAnimLength = 2.0f;      ///< seconds of the reload animation; times the reload sequence
    float extraLoadTimeToAddIn = 3.0f;  ///< extra seconds at the start of each reload
    int pollShellIndex = -1;            ///< pool of the ejected shell; -1: none
    Ref<Transform> shellPos;
    float shellejectdelay = 0.0f;
    int ammo = 60;               ///< the reserve; a reload needs some, and it is never reduced
    int currentammo = 20;        ///< shots left in the clip
    int clipSize = 20;           ///< set from currentammo at Init
    Ref<Transform> muzzle;       ///< the flash, also where the tracer starts
    Ref<Transform> muzzlesmoke;  ///< carries a particle system
    Ref<Transform> clipShell;    ///< optional magazine, hidden during a reload
    bool canfire = true, canreload = true, isreloading = false;
    bool retract = false;  ///< the gun never fires while set
    bool fireInput = false;
    int shotsFired = 0;  ///< tracers sent; runtime

    void Init();
    /// Requests one shot; it happens in the gun's next frame if allowed.
    void Fire();
    void onstart();
    void doNormal() { onstart(); }
    void doRetract() {}
    void reload();
    void fire();

    void Update() override;

private:
    Coroutine setreload(float waitTime);
    Coroutine deactivateShell(float waitTime);
    Coroutine flashthemuzzle();
    Coroutine ejectshell(float waitTime);
    void PlayAtGun(const std::string& sound) const;
    void GunTrigger(const std::string& trigger);
};

/// Turns a gun (or the bone it sits on) toward the shooting target while the brain is in attack range,
/// and back to its rest pose otherwise.
class AIGunDirectionController : public Behaviour {
public:
    float rotationSpeed = 15.0f;
    Quaternion defaultRotation;  ///< the rest pose: the local rotation at start
    Ref<AICharacterScriptsContainer> _aiCharacterScriptsContainer;

    /// The shooting controller's target while that controller is active and enabled; else null.
    Transform* transformToLookAt() const;
    void TurnToTargetDirection(Vector3 direction, float deltaTime, bool doForcefully);
    void TurnToTargetDirection(Transform* target, float deltaTime, bool doForcefully);
    void TurnToTargetDirectionLocal(Quaternion rotation, float deltaTime);
    void TurnToTargetDirectionLocal(Vector3 direction, float deltaTime);

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
