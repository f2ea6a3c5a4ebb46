/*
 * Stores local position, rotation and scale in a tree and derives world values on demand, keeping
 * them until something at or above the transform changes. Setters funnel into MarkChanged, which
 * raises versions down the subtree and reports to watchers. It stops at transforms already marked
 * unseen, so repeated writes with no read between them stay cheap. That rests on one rule: nothing
 * below an unseen transform may be seen. World-space setters convert into the parent's space
 * first, and SetParent keeps the tree, the scene roots and these marks in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {
Transform::ChangeWatch gChangeWatch = nullptr;

// Bit for bit: a write of the very values held is no change (a -0 for a 0 still is one).
bool Same(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void Transform::SetChangeWatch(ChangeWatch watch) { gChangeWatch = watch; }

// Calls are counted, so with two watchers one Watch(false) leaves the transform watched. Only the
// first watcher re-arms the report, and a surplus Watch(false) is ignored.
void Transform::Watch(bool on) {
    if (on) {
        if (watchers_++ == 0) watchReported_ = false;
        Seen();  // so the next change here or above reaches this transform and is reported
    } else if (watchers_ > 0) {
        --watchers_;
    }
}

void Transform::MarkChanged() {
    // Unseen: this version already differs from any a reader holds, no world value is kept for it,
    // and the subtree below is unseen too. A watched transform was reported when it became unseen,
    // or was seen again when it was watched or re-armed.
    if (unseen_) return;
    // Set before the callback runs, so a write to this transform from inside it returns early
    // instead of recursing.
    unseen_ = true;
    ++version_;
    if (watchers_ && !watchReported_ && gChangeWatch) {
        watchReported_ = true;
        gChangeWatch(*this);
    }
    // Children's world values depend on this transform, so their versions must move too.
    for (Transform* c : children_) c->MarkChanged();
}

// Clears the mark on the ancestors as well. If one stayed unseen, its next change would return
// early in MarkChanged and this transform would keep stale world values.
void Transform::MarkSeen() const {
    // A seen parent has seen parents all the way up (an unseen one would have made it unseen).
    for (const Transform* t = this; t && t->unseen_; t = t->parent_) t->unseen_ = false;
}

// Writing the values already held changes nothing: no version moves, no watcher hears of it, and the
// subtree keeps its world values.
void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Normalized before the comparison, so it is compared in the form in which it would be stored.
    q = q.normalized();
    if (Same(q, localRotation_)) return;
    localRotation_ = q;
    MarkChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    MarkChanged();
}

// The world values below are kept for the version they were computed at and computed exactly as
// before on a miss, so a kept value is the very value a fresh walk gives.
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (!Cached(kCachedPosition)) {
        // With a parent at (10,0,0) of scale 2 and no rotation, local (1,0,0) gives (12,0,0).
        worldPosition_ = parent_->TransformPoint(localPosition_);
        cached_ |= kCachedPosition;
    }
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (!Cached(kCachedRotation)) {
        Quaternion r = localRotation_;
        // Each ancestor multiplies from the left, nearest first, so the child's own rotation
        // applies first and the root's last.
        for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
        worldRotation_ = r;
        cached_ |= kCachedRotation;
    }
    return worldRotation_;
}

// A plain product per axis: scale 3 under a parent of scale 2 gives 6. Rotations between levels
// are ignored, so skew from uneven scales does not show up here.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (!Cached(kCachedScale)) {
        Vector3 s = localScale_;
        for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
        worldScale_ = s;
        cached_ |= kCachedScale;
    }
    return worldScale_;
}

Vector3 Transform::LocalPositionOf(Vector3 p) const {
    return parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::LocalRotationOf(Quaternion q) const {
    return (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(LocalPositionOf(p)); }

void Transform::SetRotation(Quaternion q) {
    const Quaternion lq = LocalRotationOf(q);
    // LocalRotationOf has already normalized the value, so it is stored directly rather than
    // normalized again through SetLocalRotation.
    if (Same(lq, localRotation_)) return;
    localRotation_ = lq;
    MarkChanged();
}

// Both values are converted before either is written, and a single MarkChanged covers the pair, so
// a watcher never sees one without the other.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    const Vector3 lp = LocalPositionOf(p);
    const Quaternion lq = LocalRotationOf(q);
    if (Same(lp, localPosition_) && Same(lq, localRotation_)) return;
    localPosition_ = lp;
    localRotation_ = lq;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!Cached(kCachedMatrix)) {
        const Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's matrix goes on the left, and the recursion fills the kept matrices of the
        // ancestors on the way.
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
        cached_ |= kCachedMatrix;
    }
    return worldMatrix_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Walk up without building matrices: scale, rotate, translate at each level.
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(r) : r;
}

// Undoes TransformPoint in reverse: the recursion first brings the point from the root down into
// the parent's space, then this level removes translation, rotation and scale. With position
// (10,0,0) and scale 2, (12,0,0) becomes (1,0,0).
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 d = Quaternion::Inverse(localRotation_) * (local - localPosition_);
    // An axis of scale 0 has no inverse; it yields 0 instead of infinity.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    return {d.x * inv(localScale_.x), d.y * inv(localScale_.y), d.z * inv(localScale_.z)};
}

void Transform::Translate(Vector3 d, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(Vector3 e, Space space) {
    Quaternion q = Quaternion::Euler(e);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

// The same rotation turns the offset from the pivot and the orientation: half a turn about the y
// axis through the origin takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    Vector3 p = position();
    SetPositionAndRotation(point + q * (p - point), q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::LookAt(const Transform* target, Vector3 up) {
    if (target) LookAt(target->position(), up);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(this)) {
        Log::Error(gameObject(), "SetParent: \"{}\" is below this object; that would make a loop",
                   p->gameObject()->name);
        return;
    }
    GameObject* go = gameObject();
    // Detaching compares the object with itself and so passes this check.
    if (go->isTemplate() != (p ? p->gameObject()->isTemplate() : go->isTemplate())) {
        Log::Error(go, "SetParent: templates and scene objects do not mix");
        return;
    }
    // Read before relinking, because these values are derived through the old parent chain.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    World& w = World::Get();
    // A scene object is listed either among its parent's children or among its scene's roots, so
    // leaving one list goes with joining the other.
    if (parent_)
        std::erase(parent_->children_, this);
    else
        w.RemoveFromRoots(go);
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        w.SetRootScene(go, p->gameObject()->scene());
    } else {
        // A detached object stays in its own scene. One without a scene goes to the default scene,
        // except a template, which keeps none.
        SceneData* s = go->scene() ? go->scene() : (go->isTemplate() ? nullptr : w.DefaultScene());
        w.SetRootScene(go, s);
    }
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
        localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * wr : wr).normalized();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's scale is 0,
        // the world value is kept as the local one.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Needed even when the local values are untouched, since the world values now come from
    // another parent. It also leaves the moved subtree unseen, which keeps the marking rule true
    // under an unseen parent.
    MarkChanged();
    w.RefreshActive(go);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) {
        Log::Error(gameObject(), "GetChild({}): out of range (it has {} children)", i, children_.size());
        return nullptr;
    }
    return children_[i];
}

// Follows names such as "Body/Arm" one level at a time. Among children of equal name the first is
// taken, with no return to later ones if the rest of the path fails. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // Without this break, npos + 1 would wrap to 0, the path would never shrink and the loop
        // would not advance properly.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        if (auto* s = gameObject()->scene()) {
            auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
            return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
        }
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // Clamped after this transform is taken out: with three siblings, index 9 becomes 2, the last
    // place. SetAsLastSibling relies on this when it passes the full count.
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // Works on a copy because each SetParent call erases the child from children_.
    for (Transform* c : std::vector<Transform*>(children_)) c->SetParent(nullptr, true);
}

}  // namespace engine
