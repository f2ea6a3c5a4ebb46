#pragma once
// A street prop that a vehicle knocks over or smashes, and that is back in place 20 s later. A vehicle
// (layer "Torvo_Vehicle", or a car's front collider "VehicleFrontCollider") hitting it at most once every
// 5 s sets it off: a `Vehicle` or `Plant` prop is set loose (a `Vehicle` prop also blown away) and shows
// its extra objects, a `WoodenBox` or `Drums` prop hides and bursts into pieces.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class EnvironmentalObjectDestroyer : public Behaviour {
public:
    enum class ObjectType : int { Vehicle = 0, WoodenBox = 1, Plant = 2, Drums = 3 };

    /// Seconds after an accepted impact during which further impacts are ignored.
    static constexpr float kImpactCooldown = 5.0f;
    /// Seconds from an impact to the prop being whole and in place again.
    static constexpr float kRestoreDelay = 20.0f;

    Quaternion startingRotation;
    Vector3 startingPosition;
    ObjectType objectType = ObjectType::WoodenBox;
    std::vector<Ref<GameObject>> objectToEnable;  ///< shown on impact, hidden again on restore
    Ref<GameObject> woodenPieceToInstantiate;     ///< template of the broken pieces
    Ref<Rigidbody> rb;
    bool isCollided = false;
    std::vector<Ref<Collider>> colliders;  ///< every collider below the prop, found at start
    Ref<GameObject> woodenPiecesInstantiated;
    float lastCollisionTime = -1e9f;  ///< game time of the last accepted impact

    /// The mesh renderers below the prop, found on first use.
    const std::vector<Ref<MeshRenderer>>& meshRenderer();
    void TriggerDestroyer();

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// An impact by `other` that breaks the prop: the cooldown is over and it is a vehicle.
    bool Accepts(const Collider* other) const;
    void Impact(const Collider* other);
    Coroutine RestoreAfter(float seconds);
    Coroutine RebuildAfter(float seconds);
    std::vector<Ref<MeshRenderer>> meshRenderers_;
    bool meshRenderersFound_ = false;
};

/// The member's name ("WoodenBox"); "" for a value outside the enumeration.
const char* ToString(EnvironmentalObjectDestroyer::ObjectType value);

}  // namespace game
