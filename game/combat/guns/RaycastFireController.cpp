/*
 * Turns a shot into ray casts and each hit into a push, damage, a tracer, an impact effect and a
 * mark, and keeps the crosshair up to date late in the frame. The shot path runs from fire()
 * through one firebullet() per ray to ApplyDamage(), which picks a receiver by the tag of the
 * struck collider's object; WeaponEffects then draws the result. LateUpdate() does not depend on
 * shots: it casts its own ray without spread and with its own layer mask, sharing only the
 * transform and the range with the shot path.
 */
#include "game/combat/guns/RaycastFireController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/packages/camera_rig/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/combat/damage/DamageObject.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

RaycastFireController* RaycastFireController::Current() {
    // The hub's reference is tried first because it needs no scene search. An existing hub with an
    // unset reference still falls through to the search.
    if (auto* objects = GameObjectsContainer::Instance())
        if (objects->raycastFireController) return objects->raycastFireController.get();
    return FindObjectOfType<RaycastFireController>();
}

void RaycastFireController::fire() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return;
    // Counts trigger pulls, not rays: a shot with projectilecount 8 adds 1 here and casts eight
    // rays. The counter is static, so it is shared by every instance and outlives each of them.
    ++shotsFired;
    if (hub->animator) hub->animator->SetTrigger("Shoot");
    CameraRig::ShakeActiveCamera(0.05f, 0.1f);
    // Each ray draws its own spread and deals the full damage value, so eight rays of damage 50
    // that all hit the same target hand it 400 in total. A count of zero or less still triggers
    // the animation and the shake but casts nothing.
    for (int i = 0; i < projectilecount; ++i) firebullet();
}

void RaycastFireController::firebullet() {
    Transform* t = transform();
    const Vector3 f = t->forward(), u = t->up(), r = t->right();
    const float a = Random::Range(-inaccuracy, inaccuracy);
    const float b = Random::Range(-inaccuracy, inaccuracy);
    // The offsets are added to the unit forward axis without normalising, so they act as slopes:
    // with inaccuracy 0.1 and range 100 a ray can end up to 10 metres off along up and 10 along
    // right.
    const Vector3 direction = f + u * a + r * b;
    auto* fx = WeaponEffects::Instance();
    // The ray leaves from this object while the tracer leaves from the gun's muzzle, so the
    // visible line and the tested line start at different points and meet at the hit.
    const Vector3 muzzle = currentmuzzle ? currentmuzzle->position() : t->position();
    RaycastHit hit;
    if (!Physics::Raycast(t->position(), direction, hit, range, mask, QueryTriggerInteraction::Ignore)) {
        auto* cameras = CM_CameraController::Instance();
        // On a miss the tracer runs to the camera's shooting point when there is one, whatever
        // this ray's spread was; otherwise it runs to the far end of this ray.
        const Vector3 end = cameras && cameras->cameraShootingPoint ? cameras->cameraShootingPoint->position()
                                                                    : t->position() + direction * range;
        if (fx) fx->BulletTracersWithLineRenderer(muzzle, end);
        return;
    }
    // The push follows the aiming axis f, not the spread direction, and is applied at the hit
    // point, so an off-centre hit also turns the body.
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(f * force, hit.point);
    ApplyDamage(hit);
    if (fx) {
        fx->BulletTracersWithLineRenderer(muzzle, hit.point);
        fx->ImpactEffects(hit.collider, hit.point, false, false, hit.normal);
        // The body's tag decides about marks, while ApplyDamage reads the tag of the collider's
        // own object. A hit without a body, such as a static wall, goes on to BulletMarks, which
        // has exclusions of its own.
        const Rigidbody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
        if (!body || (!body->CompareTag(PlayerPrefsHandler::enemyTagString) &&
                      !body->CompareTag(PlayerPrefsHandler::vehicleTagString)))
            fx->BulletMarks(hit, false);
    }
}

// The tag is read from the collider's own object, but the damage interfaces are looked up on the
// object of its attached body. A child collider therefore needs the tag itself, while the
// receiving script belongs on the body.
void RaycastFireController::ApplyDamage(const RaycastHit& hit) {
    if (!hit.collider) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    GameObject* player = hub ? hub->gameObject() : nullptr;
    const GameObject* hitObject = hit.collider->gameObject();
    Rigidbody* body = hit.collider->attachedRigidbody();
    // The record carries whole points, so the cast drops the fraction: damage 12.7 becomes 12.
    // AIAdvanceController and HealthSystem below get the float value unchanged.
    const DamageObject record(static_cast<int>(damage), true, player);
    if (hitObject->CompareTag(PlayerPrefsHandler::enemyTagString)) {
        // The lookups run from the most specific receiver to the plainest, and each return keeps
        // one ray from being counted twice on an enemy that has several of them. Once a receiver
        // is found the search ends, even if the missing hub means that no hit is passed on.
        if (auto* character = body ? body->GetComponent<AIAdvanceController>() : nullptr) {
            if (hub) character->Hit(damage, true, player, hit.point, false);
            return;
        }
        if (IDamagable<DamageObject>* receiver = body ? DamageReceiverOn(body->gameObject()) : nullptr) {
            if (hub) receiver->Hit(record, true);
            return;
        }
        // Looked up on the collider's object rather than the body, so this also reaches enemies
        // that have no rigidbody. The field is overwritten on each visit, with null when there is
        // no store.
        tempHealthSystem = hitObject->GetComponent<HealthSystem>();
        if (tempHealthSystem) tempHealthSystem->SubstractHealth(damage, true);
    } else if (hitObject->CompareTag(PlayerPrefsHandler::vehicleTagString)) {
        if (IDamagable<DamageObject>* receiver = body ? DamageReceiverOn(body->gameObject()) : nullptr)
            if (hub) receiver->Hit(record, true);
    } else if (hitObject->CompareTag(PlayerPrefsHandler::drageableTagString)) {
        if (auto* prop = hitObject->GetComponent<BreakableObject>()) prop->Hit(player);
    }
}

void RaycastFireController::LateUpdate() {
    if (!PlayerCharacterScriptsContainer::Instance()) return;
    auto* ui = UIObjectsContainer::Instance();
    Image* aim = ui ? ui->aimImage.get() : nullptr;
    // Without a GameObjectsContainer the player state is unknown and the crosshair stays visible.
    bool show = true;
    if (auto* objects = GameObjectsContainer::Instance()) {
        const CurrentPlayerStateEnum s = objects->CurrentPlayer()->State();
        show = s != CurrentPlayerStateEnum::Driving && s != CurrentPlayerStateEnum::HorseRidding &&
               s != CurrentPlayerStateEnum::Swimming;
        // On foot, flying and climbing the web rope's aim mark stands at the same screen point; two
        // marks there would read as one blurred one.
        show = show && s != CurrentPlayerStateEnum::TPCombatMode && s != CurrentPlayerStateEnum::Flying &&
               s != CurrentPlayerStateEnum::WallClimbing;
    }
    // Compares with the current state first, so SetActive is called only when the visibility
    // changes and not every frame.
    if (aim && aim->gameObject()->activeSelf() != show) aim->gameObject()->SetActive(show);
    // The aim ray only colours the aim image (and feeds the aim assist): no ray while neither is in use.
    if (!(show && aim) && !autoAimAssist) return;
    RaycastHit hit;
    const bool hitSomething = Physics::Raycast(transform()->position(), transform()->forward(), hit, range,
                                               layerMaskForUIAim, QueryTriggerInteraction::Ignore);
    // Starts from white every frame, so the red or green of the last target does not linger once
    // the ray leaves it.
    Color colour = Color::white();
    if (hitSomething && hit.collider) {
        if (hit.collider->CompareTag(PlayerPrefsHandler::enemyTagString))
            colour = Color(1, 0, 0, 1);
        else if (hit.collider->CompareTag(PlayerPrefsHandler::companionTagString))
            colour = Color(0, 1, 0, 1);
    }
    if (aim) aim->color = colour;
    if (autoAimAssist && hitSomething && hit.collider &&
        hit.collider->CompareTag(PlayerPrefsHandler::enemyTagString) &&
        PlayerCharacterScriptsContainer::Instance() &&
        Vector3::Distance(hit.point, PlayerCharacterScriptsContainer::Instance()->transform()->position()) <
            autoAssistRange &&
        Input::GetAxis("Mouse X") == 0.0f)
        Log::Error(this, "Auto Aim Is Missing");
}

// Registers the fields and methods under string names, so a renamed member must keep its string
// for whatever looks it up by name. The cast on RefreshAssistControls picks the int overload;
// without it the address of the overloaded name would be ambiguous.
static Registrar reg([] {
    using R = RaycastFireController;
    Class<R, Behaviour>("RaycastFireController")
        .Field("currentWeaponBulletTypes", &R::currentWeaponBulletTypes)
        .Field("force", &R::force)
        .Field("damage", &R::damage)
        .Field("range", &R::range)
        .Field("mask", &R::mask)
        .Field("layerMaskForUIAim", &R::layerMaskForUIAim)
        .Field("projectilecount", &R::projectilecount)
        .Field("inaccuracy", &R::inaccuracy)
        .Field("currentmuzzle", &R::currentmuzzle)
        .Field("autoAimAssist", &R::autoAimAssist)
        .Field("autoAssistRange", &R::autoAssistRange)
        .Method("fire", &R::fire)
        .Method("RefreshAssistControls", static_cast<void (R::*)(int)>(&R::RefreshAssistControls));
});

}  // namespace game
