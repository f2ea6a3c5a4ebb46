#pragma once
// Base of every collider. A collider on an object (or below one) with a Rigidbody becomes part of that
// body; without one it is static and follows its transform when moved. Triggers never push anything:
// they report OnTriggerEnter/Stay/Exit instead of contacts. Object scale applies to every shape.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

namespace engine {

class Rigidbody;
class PhysicMaterial;
struct RaycastHit;

namespace detail {
enum class ShapeKind : int;
struct ColliderImpl;
struct PhysicsAccess;
}  // namespace detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    /// Null: friction 0.6, bounciness 0 (combined Average). Read for every contact at every step.
    Ref<PhysicMaterial> material;

    bool isTrigger() const { return isTrigger_; }
    /// Switches between solid and trigger at run time; the change applies at the next step or query.
    void SetIsTrigger(bool on);

    /// World-space box around the shape (works before the first step too).
    virtual Bounds bounds() const = 0;
    /// The body this collider belongs to: the nearest Rigidbody on this object or above; null if static.
    Rigidbody* attachedRigidbody() const;
    /// The surface as world-space triangles, appended. Each (b - a) x (c - a) points out of the shape.
    virtual void GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;
    /// The point of the shape nearest to `position` (the position itself when inside). Meshes use bounds.
    virtual Vector3 ClosestPoint(Vector3 position) const;
    Vector3 ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }
    /// Casts a ray against this collider only (triggers included). False when missed or not simulated.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(detail::ShapeKind kind);

private:
    friend struct detail::PhysicsAccess;
    bool isTrigger_ = false;
    std::unique_ptr<detail::ColliderImpl> impl_;
};

}  // namespace engine
