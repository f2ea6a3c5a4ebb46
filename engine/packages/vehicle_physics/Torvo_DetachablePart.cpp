/*
 * Takes a part from fixed to loose to detached, with two flags holding the state. Hits wear down
 * its health until it gets a body of its own, takes its mass off the car and, if a joint is
 * listed, hangs on a hinge. The per-frame update holds a fixed part in place and drops a loose one
 * whose hinge is gone or overstretched. Repair undoes the loose state, while detaching is final
 * and ends in the object's destruction.
 */
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"

#include <algorithm>
#include <limits>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Random.h"
#include "engine/packages/vehicle_physics/Torvo_Damage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Index of the lowest set bit: a mask with bits 2 and 3 set gives 2. An empty mask gives layer 0.
int LowestLayer(LayerMask mask) {
    for (int i = 0; i < 32; ++i)
        if (mask.value & (1 << i)) return i;
    return 0;
}

}  // namespace

void Torvo_DetachablePart::Awake() {
    TR = transform();
    InitialPos = transform()->localPosition();
    LooseHealth = LooseForce;
    // The transform and starting position must be stored before this call: SetAsLoose tests TR and
    // builds the hinge's connected anchor from InitialPos.
    if (LooseForce == 0.0f) SetAsLoose();
    if (COM && RB) RB->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    if (doAddToDamageObjectList)
        if (auto* damage = GetComponentInParent<Torvo_Damage>()) damage->RefreshParts();
}

void Torvo_DetachablePart::OnCollision(float impulse) {
    // A negative LooseForce makes a part that hits cannot loosen, since only exactly 0 lets go in
    // Awake.
    if (!gameObject()->activeInHierarchy() || IsLoose || LooseForce <= 0.0f || impulse <= 0.0f) return;
    // With LooseForce 10, three hits of 4 leave 6, 2 and -2, so the third loosens the part.
    // Without summing, none of them would.
    if (UseLoseHealth) {
        LooseHealth -= impulse;
        if (LooseHealth <= 0.0f) SetAsLoose();
    } else if (impulse >= LooseForce) {
        SetAsLoose();
    }
}

void Torvo_DetachablePart::SetAsLoose() {
    if (IsLoose) return;
    IsLoose = true;
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
    RB = rb;
    rb->mass = Mass;
    rb->drag = Drag;
    rb->angularDrag = AngularDrag;
    if (COM) rb->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    rb->SetIsKinematic(false);
    // A part that only collides once it is a body of its own (a door that must not catch the driver).
    if (partCollider) partCollider->SetEnabled(true);
    // A car door that hangs loose no longer opens and closes as a door. The door behaviour is the
    // game's, so it is known here by its registered name.
    for (Behaviour* b : GetComponents<Behaviour>())
        if (b != this && b->type() && b->type()->name == "Door") b->SetEnabled(false);

    // With no car body to hang on, the part is freed here, before any mass is taken, so massTaken_
    // stays false.
    if (!ParentBody || !TR) {
        transform()->SetParent(nullptr, true);
        IsDetached = true;
        Destroy(gameObject(), 10.0f);
        return;
    }
    Rigidbody* parent = ParentBody.get();
    rb->interpolation = parent->interpolation;
    // The floor keeps the car's mass above zero even when the part is listed as heavier than the
    // car.
    parent->mass = std::max(1e-7f, parent->mass - Mass);
    massTaken_ = true;
    // The part starts with the car's speed at its own position, spin included, so it does not stop
    // dead in the air as it comes loose.
    rb->SetVelocity(parent->GetPointVelocity(transform()->position()));
    rb->SetAngularVelocity(parent->angularVelocity());

    // Hinge stays null here, so the next Update detaches the part.
    if (Joints.empty()) return;
    const PartJoint& j = Joints[static_cast<size_t>(Random::Range(0, static_cast<int>(Joints.size())))];
    HingeJoint* hinge = GetComponent<HingeJoint>();
    if (!hinge) hinge = gameObject()->AddComponent<HingeJoint>();
    Hinge = hinge;
    hinge->connectedBody = parent;
    hinge->autoConfigureConnectedAnchor = false;
    hinge->anchor = j.hingeAnchor;
    hinge->axis = j.hingeAxis;
    // Adding the local position gives the anchor in the car's space for a part placed directly
    // under the body, unrotated and unscaled.
    hinge->connectedAnchor = j.hingeAnchor + InitialPos;
    hinge->enableCollision = false;
    hinge->useLimits = j.useLimits;
    hinge->limits = {j.minLimit, j.maxLimit, j.bounciness};
    hinge->useSpring = j.useSpring;
    hinge->spring = {j.springForce, j.springDamper, j.springTargetPosition};
    hinge->breakForce = BreakForce;
    // Torque alone cannot break the hinge; only a force above BreakForce does.
    hinge->breakTorque = std::numeric_limits<float>::infinity();
    const Vector3 anchorWorld = transform()->TransformPoint(hinge->anchor);
    // Kept in the parent's space so that the car's own movement does not count as stretch in
    // Update.
    OnStartJointPos =
        transform()->parent() ? transform()->parent()->InverseTransformPoint(anchorWorld) : anchorWorld;
}

void Torvo_DetachablePart::Update() {
    Transform* t = transform();
    if (!IsLoose) {
        // Compares squared lengths, so offsets under 0.00001 are left alone and the transform is
        // not rewritten every frame.
        if ((t->localPosition() - InitialPos).sqrMagnitude() >= 1e-10f) t->SetLocalPosition(InitialPos);
        return;
    }
    if (IsDetached) return;
    if (!Hinge) {
        Detach();
        return;
    }
    if (Transform* parent = t->parent()) {
        const Vector3 anchor = parent->InverseTransformPoint(t->TransformPoint(Hinge->anchor));
        // The limit is 0.5 squared: an anchor that moved 0.4 gives 0.16 and holds, one that moved
        // 0.6 gives 0.36 and detaches.
        if ((anchor - OnStartJointPos).sqrMagnitude() > 0.25f) Detach();
    }
}

void Torvo_DetachablePart::OnJointBreak(float) {
    // The flag keeps a break reported after Update has already let the part go from detaching it
    // again.
    if (IsLoose && !IsDetached) Detach();
}

// Leaves massTaken_ set: the car stays lighter by the lost part, and OnRepair turns back before
// returning the mass.
void Torvo_DetachablePart::Detach() {
    SetEnabled(false);
    IsDetached = true;
    if (SetNewLayerAfterDetach) gameObject()->layer = LowestLayer(LayerAfterDetach);
    if (Hinge) Object::Destroy(Hinge.get());
    transform()->SetParent(nullptr, true);
    Destroy(gameObject(), 10.0f);
}

void Torvo_DetachablePart::OnRepair() {
    // Comes before the state check so that a part hidden by DisablePart reappears even if it was
    // never loose.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (!IsLoose || IsDetached) return;
    IsLoose = false;
    LooseHealth = LooseForce;
    if (partCollider) partCollider->SetEnabled(true);
    // The hinge needs the body, so it goes first. Both go immediately, so a part knocked loose
    // again straight away does not pick up a component about to vanish.
    if (Hinge) Object::DestroyImmediate(Hinge.get());
    if (RB) Object::DestroyImmediate(RB.get());
    Hinge = nullptr;
    RB = nullptr;
    // The part is back on the car: so is its weight.
    if (massTaken_ && ParentBody) ParentBody->mass += Mass;
    massTaken_ = false;
    transform()->SetLocalPosition(InitialPos);
    transform()->SetLocalRotation(Quaternion::identity());
}

void Torvo_DetachablePart::DisablePart(float delay) {
    // The part and the delay are passed as parameters because a coroutine copies those into its
    // frame. Captures would live in the temporary lambda, which is gone by the time the wait ends.
    StartCoroutine([](Torvo_DetachablePart* self, float wait) -> Coroutine {
        co_await WaitForSeconds(wait);
        self->gameObject()->SetActive(false);
    }(this, delay));
}

static Registrar reg([] {
    using P = Torvo_DetachablePart;
    Struct<P::PartJoint>("Torvo_DetachablePart.PartJoint")
        .Field("hingeAnchor", &P::PartJoint::hingeAnchor)
        .Field("hingeAxis", &P::PartJoint::hingeAxis)
        .Field("useLimits", &P::PartJoint::useLimits)
        .Field("minLimit", &P::PartJoint::minLimit)
        .Field("maxLimit", &P::PartJoint::maxLimit)
        .Field("bounciness", &P::PartJoint::bounciness)
        .Field("useSpring", &P::PartJoint::useSpring)
        .Field("springForce", &P::PartJoint::springForce)
        .Field("springDamper", &P::PartJoint::springDamper)
        .Field("springTargetPosition", &P::PartJoint::springTargetPosition);
    Class<P, Behaviour>("Torvo_DetachablePart")
        .Field("doAddToDamageObjectList", &P::doAddToDamageObjectList)
        .Field("Mass", &P::Mass)
        .Field("Drag", &P::Drag)
        .Field("AngularDrag", &P::AngularDrag)
        .Field("LooseForce", &P::LooseForce)
        .Field("BreakForce", &P::BreakForce)
        .Field("Joints", &P::Joints)
        .Field("UseLoseHealth", &P::UseLoseHealth)
        .Field("SetNewLayerAfterDetach", &P::SetNewLayerAfterDetach)
        .Field("LayerAfterDetach", &P::LayerAfterDetach)
        .Field("partCollider", &P::partCollider)
        .Field("ParentBody", &P::ParentBody)
        .Field("COM", &P::COM)
        .Method("OnRepair", &P::OnRepair)
        .Method("DisablePart", &P::DisablePart)
        .Method("OnJointBreak", &P::OnJointBreak);
});

}  // namespace engine
