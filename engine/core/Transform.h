#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ObjectBuilder;
struct SceneLoaderAccess;

enum class Space { World, Self };

/// Position, rotation and scale in a parent/child hierarchy. Hot data is inline; world values are
/// computed from the parents on demand and kept until this transform or a parent changes (the version
/// moves), so a city object that never moves walks its parents once.
class Transform : public Component {
public:
    Transform() = default;

    // ---- local ----
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // ---- world ----
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns so +Z points along `f`.
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 d, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    Transform* root() const;
    void SetParent(Transform* p, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// "Child/Grandchild" below this transform, including inactive ones; null if absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* p) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    /// Moves on every change here or above; lets caches know the world pose moved. A change to a
    /// transform whose version nobody has read since it last moved moves it no further: no reader can
    /// tell, and the change need not walk that transform's subtree again.
    uint32_t version() const {
        Seen();
        return version_;
    }

    // ---- watching, for the engine module that mirrors poses elsewhere (physics) ----
    /// Told of a watched transform's first change (here or above) since it was last re-armed.
    using ChangeWatch = void (*)(Transform& changed);
    static void SetChangeWatch(ChangeWatch watch);
    /// Watchers are counted; a transform without any reports nothing.
    void Watch(bool on);
    /// After the watcher has handled a report: the next change reports again.
    void RearmWatch() {
        watchReported_ = false;
        Seen();
    }

private:
    friend class GameObject;
    friend class World;
    friend class ObjectBuilder;
    friend struct SceneLoaderAccess;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
    uint16_t watchers_ = 0;
    bool watchReported_ = false;
    /// Changed since its version was last read (or its world values computed). Whenever a transform
    /// is unseen, its whole subtree is too: a change stops at an unseen child, and a read clears the
    /// reader and every unseen parent above it.
    mutable bool unseen_ = false;
    void MarkChanged();
    /// The local values that put this transform at world position `p` / rotation `q`.
    Vector3 LocalPositionOf(Vector3 p) const;
    Quaternion LocalRotationOf(Quaternion q) const;
    void Seen() const {
        if (unseen_) MarkSeen();
    }
    void MarkSeen() const;

    // World values computed at version cachedVersion_; each bit of cached_ says one of them is kept.
    enum : uint8_t { kCachedPosition = 1, kCachedRotation = 2, kCachedScale = 4, kCachedMatrix = 8 };
    mutable uint32_t cachedVersion_ = 0;
    mutable uint8_t cached_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable Matrix4x4 worldMatrix_;
    /// True when `bit` is kept for the current version; drops every kept value of an older version.
    bool Cached(uint8_t bit) const {
        Seen();
        if (cachedVersion_ != version_) {
            cachedVersion_ = version_;
            cached_ = 0;
        }
        return (cached_ & bit) != 0;
    }
};

}  // namespace engine
