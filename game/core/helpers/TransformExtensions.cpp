/*
 * Edits transforms in place: single coordinates, parent links and heading. The coordinate setters
 * read the whole vector, change one part and write it back, and do nothing on a null transform.
 * The two find-or-make overloads share one template, and the target form of turning reduces to the
 * direction form, which does the rotation itself. Nothing is remembered between calls, so a
 * gradual turn needs a call every frame.
 */
#include "game/core/helpers/TransformExtensions.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace game {

void TransformExtensions::SetGlobalX(Transform* t, float x) {
    if (!t) return;
    Vector3 p = t->position();
    p.x = x;
    t->SetPosition(p);
}
void TransformExtensions::SetGlobalY(Transform* t, float y) {
    if (!t) return;
    Vector3 p = t->position();
    p.y = y;
    t->SetPosition(p);
}
void TransformExtensions::SetGlobalZ(Transform* t, float z) {
    if (!t) return;
    Vector3 p = t->position();
    p.z = z;
    t->SetPosition(p);
}
void TransformExtensions::SetLocalX(Transform* t, float x) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetLocalY(Transform* t, float y) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetLocalZ(Transform* t, float z) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.z = z;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetAnchoredX(RectTransform* t, float x) {
    if (t) t->anchoredPosition.x = x;
}
void TransformExtensions::SetAnchoredY(RectTransform* t, float y) {
    if (t) t->anchoredPosition.y = y;
}
void TransformExtensions::SetAnchoredZ(RectTransform* t, float z) {
    if (t) SetLocalZ(t->transform(), z);
}

bool TransformExtensions::CheckParent(const Transform* tr, const Transform* parent) {
    if (!tr || !parent) return false;
    for (const Transform* p = tr->parent(); p; p = p->parent())
        if (p == parent) return true;
    return false;
}

// `pick` turns a transform into whatever the reference holds, which lets both overloads share this
// body. A reference already set is left alone; with a null parent the search is skipped and the
// new object stays without a parent.
template <class R>
static void FindOrMake(R& reference, Transform* parent, const std::string& name, bool worldPositionStays,
                       auto pick) {
    if (!reference && parent)
        if (Transform* found = parent->Find(name)) reference = pick(found);
    if (reference) return;
    auto* made = new GameObject(name);
    reference = pick(made->transform());
    if (parent) made->transform()->SetParent(parent, worldPositionStays);
}

void TransformExtensions::FindObjectInChildAndAssign(Ref<Transform>& reference, Transform* parent,
                                                     const std::string& name, bool worldPositionStays) {
    FindOrMake(reference, parent, name, worldPositionStays, [](Transform* t) { return t; });
}

void TransformExtensions::FindObjectInChildAndAssign(Ref<GameObject>& reference, Transform* parent,
                                                     const std::string& name, bool worldPositionStays) {
    FindOrMake(reference, parent, name, worldPositionStays, [](Transform* t) { return t->gameObject(); });
}

void TransformExtensions::TurnToTargetDirection(Transform* current, const Transform* target,
                                                bool doForcefully, float time) {
    if (!current || !target) return;
    Vector3 d = target->position() - current->position();
    const float length = d.magnitude();
    // Targets closer than 0.00001 give a zero direction instead of a division by almost nothing.
    d = length > 0.00001f ? d / length : Vector3::zero();
    TurnToTargetDirection(current, d, doForcefully, time);
}

void TransformExtensions::TurnToTargetDirection(Transform* current, Vector3 direction, bool doForcefully,
                                                float time) {
    if (!current) return;
    const Quaternion goal = Quaternion::LookRotation(direction, Vector3::up());
    Quaternion q = goal;
    if (!doForcefully && time > 0.0f) {
        const Quaternion now = current->rotation();
        // q and -q are the same rotation, so the sign is dropped to measure the shorter way round.
        const float dot = std::fabs(Quaternion::Dot(now, goal));
        // The dot product is the cosine of half the angle: 0.7071 gives 2 * 45 = 90 degrees.
        // Nearly aligned rotations count as 0, which skips the division by angle below.
        const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::Rad2Deg;
        // Slerp takes a fraction, so this frame's allowed degrees are divided by the angle left.
        // With time 2 and a 0.02 s frame that is 180 * 0.02 = 3.6 degrees, or 0.04 of a 90 degree
        // turn. The cap at 1 prevents overshooting the goal.
        if (angle > 0.0f)
            q = Quaternion::Slerp(now, goal, std::min(1.0f, (360.0f / time) * Time::deltaTime() / angle));
    }
    // Only the turn about the vertical stays.
    q.x = 0.0f;
    q.z = 0.0f;
    // Dropping x and z leaves a quaternion shorter than 1, so it is scaled back to unit length. If
    // y and w are both 0, as after a half turn about a horizontal axis, no heading is left and
    // identity is used.
    const float n = std::sqrt(q.y * q.y + q.w * q.w);
    if (n > 0.0f) {
        q.y /= n;
        q.w /= n;
    } else {
        q = Quaternion::identity();
    }
    current->SetRotation(q);
}

}  // namespace game
