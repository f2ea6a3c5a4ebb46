/*
 * Runs a prop through a cycle of impact, broken state and timed return. Trigger and collision
 * callbacks both lead to Impact, which filters through Accepts and then calls TriggerDestroyer.
 * That starts one of two coroutines: RestoreAfter puts a loosened prop back in its starting pose,
 * and RebuildAfter shows a smashed one again. `lastCollisionTime` and `isCollided` carry the state
 * between impacts, and the pose and colliders recorded in Start are what the return relies on.
 */
#include "game/world/EnvironmentalObjectDestroyer.h"

#include "engine/core/EnumNames.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

using ObjectType = EnvironmentalObjectDestroyer::ObjectType;

// Both ToString and the enum registration read this table, so a new member needs a row here.
constexpr engine::EnumName<ObjectType> kNames[] = {{"Vehicle", ObjectType::Vehicle},
                                                   {"WoodenBox", ObjectType::WoodenBox},
                                                   {"Plant", ObjectType::Plant},
                                                   {"Drums", ObjectType::Drums}};

// Applied to the whole prop; the pieces of a smashed one get the smaller force below.
constexpr float kLooseExplosionForce = 500.0f;
constexpr float kPiecesExplosionForce = 50.0f;
constexpr float kExplosionRadius = 10.0f;

int VehicleLayer() {
    // Looked up by name on the first call and kept for the rest of the run.
    static const int layer = LayerMask::NameToLayer("Torvo_Vehicle");
    return layer;
}

int VehicleFrontLayer() {
    static const int layer = LayerMask::NameToLayer("VehicleFrontCollider");
    return layer;
}

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const Ref<GameObject>& go : objects)
        if (go) go->SetActive(on);
}

}  // namespace

const char* ToString(ObjectType value) { return engine::NameIn(kNames, value); }

const std::vector<Ref<MeshRenderer>>& EnvironmentalObjectDestroyer::meshRenderer() {
    // A separate flag, rather than a test for an empty list, keeps a prop without renderers from
    // being searched again on each call.
    if (!meshRenderersFound_) {
        meshRenderersFound_ = true;
        for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true)) meshRenderers_.emplace_back(r);
    }
    return meshRenderers_;
}

void EnvironmentalObjectDestroyer::Start() {
    // This is the pose RestoreAfter returns to, so it has to be taken before anything moves the
    // prop.
    startingPosition = transform()->position();
    startingRotation = transform()->rotation();
    rb = GetComponent<Rigidbody>();
    colliders.clear();
    for (Collider* c : GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
}

bool EnvironmentalObjectDestroyer::Accepts(const Collider* other) const {
    // After an impact at 100 s, one at 104 s is ignored and one at 106 s may pass. The far
    // negative starting time lets the first impact through.
    if (!other || Time::time() - lastCollisionTime < kImpactCooldown) return false;
    const int layer = other->gameObject()->layer;
    // The test for a non-negative layer keeps a failed name lookup that yields a negative number
    // from matching.
    if (layer >= 0 && layer == VehicleLayer()) return true;
    // A front collider counts only while the prop is whole, whereas the vehicle layer above is
    // accepted again as soon as the cooldown is over.
    return layer >= 0 && layer == VehicleFrontLayer() && !isCollided;
}

void EnvironmentalObjectDestroyer::Impact(const Collider* other) {
    if (!Accepts(other)) return;
    isCollided = true;
    TriggerDestroyer();
}

void EnvironmentalObjectDestroyer::OnTriggerEnter(Collider* other) { Impact(other); }
void EnvironmentalObjectDestroyer::OnCollisionEnter(const Collision& collision) {
    Impact(collision.collider);
}

void EnvironmentalObjectDestroyer::TriggerDestroyer() {
    // Stamped here and not in Impact, so a direct call of this registered method starts the
    // cooldown as well.
    lastCollisionTime = Time::time();
    const Vector3 at = transform()->position();
    switch (objectType) {
        case ObjectType::Vehicle:
        case ObjectType::Plant: {
            if (!rb) rb = GetComponent<Rigidbody>();
            // A prop may come without a body; it is given one at the first impact and keeps it
            // afterwards.
            if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
            // Must come before the explosion force, since a kinematic body does not respond to
            // forces.
            rb->SetIsKinematic(false);
            rb->WakeUp();
            ShowAll(objectToEnable, true);
            // A plant gets no push of its own and is moved just by gravity and whatever touches
            // it.
            if (objectType == ObjectType::Vehicle)
                rb->AddExplosionForce(kLooseExplosionForce, at, kExplosionRadius);
            StartCoroutine(RestoreAfter(kRestoreDelay));
            break;
        }
        case ObjectType::WoodenBox:
        case ObjectType::Drums: {
            for (const Ref<MeshRenderer>& r : meshRenderer())
                if (r) r->SetEnabled(false);
            // Pieces left from an earlier burst go first, so that one set at most is tracked and
            // later removed.
            if (woodenPiecesInstantiated) Destroy(woodenPiecesInstantiated.get());
            woodenPiecesInstantiated = nullptr;
            if (woodenPieceToInstantiate) {
                GameObject* pieces =
                    Object::Instantiate(woodenPieceToInstantiate.get(), at, Quaternion::identity());
                woodenPiecesInstantiated = pieces;
                // The blast is centred on the prop's position, where the pieces were just spawned,
                // so it drives them apart.
                for (Rigidbody* piece : pieces->GetComponentsInChildren<Rigidbody>())
                    piece->AddExplosionForce(kPiecesExplosionForce, at, kExplosionRadius);
            }
            // With its colliders off, the hidden prop no longer blocks the road while the pieces
            // lie there.
            for (const Ref<Collider>& c : colliders)
                if (c) c->SetEnabled(false);
            StartCoroutine(RebuildAfter(kRestoreDelay));
            break;
        }
    }
}

Coroutine EnvironmentalObjectDestroyer::RestoreAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    transform()->SetPositionAndRotation(startingPosition, startingRotation);
    // The body gets the pose as well as the transform, and its motion is cleared while it can
    // still move freely. Kinematic again, it then stands still until the next impact releases it.
    if (rb) {
        rb->SetPosition(startingPosition);
        rb->SetRotation(startingRotation);
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
        rb->SetIsKinematic(true);
        rb->Sleep();
    }
    ShowAll(objectToEnable, false);
    isCollided = false;
}

Coroutine EnvironmentalObjectDestroyer::RebuildAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    for (const Ref<MeshRenderer>& r : meshRenderer())
        if (r) r->SetEnabled(true);
    for (const Ref<Collider>& c : colliders)
        if (c) c->SetEnabled(true);
    // From here a front collider can set the prop off again.
    isCollided = false;
    if (woodenPiecesInstantiated) Destroy(woodenPiecesInstantiated.get());
    woodenPiecesInstantiated = nullptr;
}

static Registrar reg([] {
    engine::RegisterEnum("EnvironmentalObjectDestroyer.ObjectType", kNames);
    using C = EnvironmentalObjectDestroyer;
    Class<C, Behaviour>("EnvironmentalObjectDestroyer")
        .Field("objectType", &C::objectType)
        .Field("objectToEnable", &C::objectToEnable)
        .Field("woodenPieceToInstantiate", &C::woodenPieceToInstantiate)
        .Field("rb", &C::rb)
        .Field("isCollided", &C::isCollided)
        .Field("lastCollisionTime", &C::lastCollisionTime)
        .Method("TriggerDestroyer", &C::TriggerDestroyer);
});

}  // namespace game
