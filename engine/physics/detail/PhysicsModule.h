#pragma once
// Engine-private: the Bullet world behind Rigidbody, the colliders, joints and wheels. Game code never
// includes this. One module (and one btDiscreteDynamicsWorld) exists per running engine; every
// physics component keeps an impl record here that the module drives.
//
// Index of the implementation:
//   PhysicsModule.cpp          world set-up, the step (sync in, step, write back), filtering
//   PhysicsModule_Build.cpp    turning components into Bullet objects (statics, triggers, compounds)
//   PhysicsModule_Contacts.cpp pair tracking and delivery of collision and trigger callbacks
//   PhysicsModule_Joints.cpp   constraints for the joints
//   Physics.cpp, Physics_Queries.cpp   the Physics facade: settings, filtering; rays, sweeps, overlaps
//   PhysicsModule_Wheels.cpp   the raycast wheel model
//   PhysicsModule_Rays.cpp     the ray trees over static solids, static triggers and bodies
//   RayTree.cpp                building and refitting one ray tree
//   DynamicsWorld.cpp          the Bullet world, its per-step walks narrowed to the movers
//   ColliderShapes.cpp         shapes, bounds and triangles of each collider type
//   <Component>.cpp            each component: registration and its own API
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/RayTree.h"

namespace engine::detail {

enum class ShapeKind : int { Box, Sphere, Capsule, Mesh, Wheel };
enum class JointKind : int { Fixed, Hinge, Character, Configurable };

/// What a Bullet collision object stands for (its user index). User index 2 holds the layer bits
/// queries test it with.
enum ObjectRole : int { kRoleNone = 0, kRoleStatic = 1, kRoleTrigger = 2, kRoleBody = 3 };

struct RigidbodyImpl;

/// The field values a collider's shape was built from. Scale is kept apart: reading it walks parents.
struct ShapeFields {
    Vector3 center, size;
    float radius = 0.0f, height = 0.0f;
    int direction = 0;
    uint64_t meshGeneration = 0;
    const void* meshData = nullptr;
    size_t meshCount = 0;
    bool convex = false;
    bool operator==(const ShapeFields&) const = default;
};

struct WheelState {
    bool grounded = false;
    float travel = 0.0f;     ///< suspension extension below the centre, metres
    float omega = 0.0f;      ///< spin, rad/s
    float spinAngle = 0.0f;  ///< degrees
    float sprungMass = 0.0f;
    WheelHit hit;
    ObjectHandle hitCollider;
};

struct ColliderImpl {
    Collider* owner = nullptr;
    ShapeKind kind = ShapeKind::Box;
    uint32_t serial = 0;            ///< stable id for pair keys
    bool registered = false;        ///< enabled on an active object
    bool pending = false;           ///< waiting in the module's build list
    RigidbodyImpl* body = nullptr;  ///< the body it is part of (solid) or rides (trigger, wheel)
    bool member = false;            ///< a child of body's compound
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  ///< own object: a static solid or a trigger
    int objectIndex = -1;                       ///< in the module's objects_
    bool triggerAwake = false;                  ///< in the module's wokenTriggers_ for this step
    Transform* watched = nullptr;               ///< the transform that tells the module it moved
    ShapeFields fields;
    Vector3 scale = Vector3::one();
    uint32_t version = 0;  ///< transform version last pushed to Bullet
    int layer = 0;
    bool trigger = false;
    btTransform local = btTransform::getIdentity();  ///< member: pose in the body's object frame
    float volume = 0.0f;
    std::unique_ptr<WheelState> wheel;
    int wheelIndex = -1;
};

struct RigidbodyImpl {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    btDefaultMotionState motion;
    bool registered = false;
    bool pending = false;
    bool inWorld = false;
    bool compoundDirty = true;
    bool direct = false;  ///< the body uses its one member's shape itself (it sits at the centre of mass)
    int index = -1;       ///< in the module's bodies_
    std::vector<ColliderImpl*> members;   ///< in compound child order
    std::vector<ColliderImpl*> triggers;  ///< trigger colliders riding this body
    std::vector<ColliderImpl*> wheels;
    Vector3 com;  ///< centre of mass in the object frame (rotated, unscaled)
    bool comFixed = false;
    Vector3 inertiaPerKg = Vector3::one();  ///< diagonal inertia of the shape per kg of mass
    uint32_t frameVersion = 0;              ///< bumps when the Bullet body frame moves relative to the object
    uint32_t version = 0;                   ///< transform version last pushed or written
    int depth = 0;
    bool nested = false;  ///< another body is above it in the hierarchy
    // Settings as applied to Bullet.
    float mass = -1.0f;
    bool kinematic = false;
    int layer = -1;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool gravity = true;
    bool detect = true;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    float sleepThreshold = -1.0f;
    uint32_t queryLayers = 0;
    // Kinematic moves asked for by MovePosition/MoveRotation.
    bool movePosition = false, moveRotation = false;
    Vector3 targetPosition;
    Quaternion targetRotation;
    Vector3 velocityBeforeStep;
};

struct JointImpl {
    Joint* owner = nullptr;
    JointKind kind = JointKind::Fixed;
    bool registered = false;
    bool dirty = true;
    bool broken = false;
    bool reportedNoBody = false;
    int index = -1;
    std::unique_ptr<btTypedConstraint> constraint;
    RigidbodyImpl* a = nullptr;
    RigidbodyImpl* b = nullptr;
    uint32_t frameA = 0, frameB = 0;
    ObjectHandle connected;
    float breakForce = -1.0f;
};

/// One collider a ray met.
struct RayHit {
    ColliderImpl* collider = nullptr;
    const btCollisionObject* object = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    int part = -1;  ///< compound child or mesh triangle
};

/// The physics components' private parts, for the module and the components' own .cpp files.
struct PhysicsAccess {
    static ColliderImpl& Impl(const Collider& c) { return *c.impl_; }
    static RigidbodyImpl& Impl(const Rigidbody& r) { return *r.impl_; }
    static JointImpl& Impl(const Joint& j) { return *j.impl_; }
    static uint64_t MeshGeneration(const MeshCollider& m) { return m.meshGeneration_; }
    // Private members registered as data fields.
    static constexpr bool Collider::*kIsTrigger = &Collider::isTrigger_;
    static constexpr bool Rigidbody::*kIsKinematic = &Rigidbody::isKinematic_;
};

// ---- shapes (ColliderShapes.cpp) ----
ShapeFields ReadShapeFields(const ColliderImpl& c);
/// Makes c.shape (and c.volume, m³) for a world scale; false (logged) when the data give no shape.
/// `asHull`: meshes become convex hulls (bodies cannot carry triangle meshes).
bool BuildShape(ColliderImpl& c, Vector3 scale, bool asHull);
/// The shape's centre in world space (its rotation is the collider transform's).
Vector3 ShapeWorldCenter(const ColliderImpl& c);

class PhysicsModule final : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    const char* name() const override { return "physics"; }
    void OnFixedStep(float dt) override;

    /// The running engine's module; null when none exists.
    static PhysicsModule* Get();

    btDiscreteDynamicsWorld& world() { return *world_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    float bounceThreshold() const;
    void SetBounceThreshold(float v);

    // ---- components come and go ----
    void AddCollider(ColliderImpl& c);
    /// `announce`: send the exits of its pairs (not while the collider is being destroyed).
    void RemoveCollider(ColliderImpl& c, bool announce = true);
    /// Rebuilds at the next flush (trigger switched, mesh replaced).
    void MarkPending(ColliderImpl& c);
    void AddBody(RigidbodyImpl& b);
    void RemoveBody(RigidbodyImpl& b);
    /// Applies isKinematic now, keeping the pose.
    void ApplyKinematic(RigidbodyImpl& b);
    void AddJoint(JointImpl& j);
    void RemoveJoint(JointImpl& j);

    /// Builds whatever was added or changed since the last flush; cheap when nothing was.
    void Flush();
    /// Pushes moved transforms of every collider and body into Bullet.
    void SyncTransforms();
    /// Makes a body current for an API call: built, settings applied.
    void PrepareBody(RigidbodyImpl& b);
    /// Sets a body's pose now (Bullet and transform).
    void Teleport(RigidbodyImpl& b, Vector3 position, Quaternion rotation);
    /// Rebuilds a body's compound (and centre of mass) now.
    void RebuildCompoundNow(RigidbodyImpl& b) { RebuildCompound(b); }
    /// Re-adds every object on the given layers so new filter masks apply.
    void RefreshLayers(uint32_t layerBits);
    void IgnoreCollision(ColliderImpl& a, ColliderImpl& b, bool ignore);
    /// Drops ignore entries naming an object that is going away.
    void ForgetIgnores(const btCollisionObject* o);

    /// The Bullet object a built collider lives in (its own or its body's); null if not built.
    btCollisionObject* ObjectOf(const ColliderImpl& c) const;
    /// The collider behind a Bullet object and compound child index; null when not ours.
    static ColliderImpl* ColliderAt(const btCollisionObject* o, int childIndex);
    static RigidbodyImpl* BodyOf(const btCollisionObject* o);
    /// World transform of a built collider's shape.
    btTransform ShapeTransform(const ColliderImpl& c) const;

    /// Bullet pose of a body from its transform (centre of mass applied).
    static btTransform BodyPoseFromTransform(const RigidbodyImpl& b);

    // ---- ray trees (PhysicsModule_Rays.cpp) ----
    /// A static box as a ray tests it, kept beside the tree so the test reads one record instead of
    /// the Bullet object, its shape and its collider.
    struct RayBox {
        btTransform x;
        btVector3 half;                    ///< with Bullet's margin, as the shape reports it
        ColliderImpl* collider = nullptr;  ///< null: not a box, the ray tests the Bullet object
        uint32_t layerBits = 0;
        bool aligned = false;  ///< unrotated: the ray's world slabs are the box's (most of a city)
    };
    /// Bullet objects under one ray tree, in the tree's item order.
    struct RaySet {
        RayTree tree;
        std::vector<const btCollisionObject*> objects;
        std::vector<ItemBox> boxes;
        std::vector<RayBox> exact;  ///< static sets only
        bool changed = true;        ///< members came or went: rebuild
        bool moved = false;         ///< members moved: refit
        int refits = 0;             ///< since the last build
        bool asBuilt = false;       ///< the tree is just what a build over `boxes` gives (no refit since)
    };
    enum class RaySetKind { StaticSolids, StaticTriggers, Bodies };
    /// A ray tree brought up to date with the world: rebuilt when its members change, refitted when
    /// they moved (static solids and triggers moved by code; bodies, with the triggers riding them,
    /// after every step, and rebuilt every few refits).
    const RaySet& RaySetOf(RaySetKind kind);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    // ---- contacts (PhysicsModule_Contacts.cpp) ----
    struct RawContact {
        Vector3 point;
        Vector3 normal;  ///< toward the pair's first collider
        float separation = 0.0f;
    };
    struct Pair {
        ColliderImpl* a = nullptr;  ///< lower serial
        ColliderImpl* b = nullptr;
        ObjectHandle ha, hb;
        bool trigger = false;
        bool announced = false;  ///< its Enter was delivered
        uint32_t seen = 0;       ///< last step that found it touching
        uint32_t generation = 0;
        bool fresh = false;   ///< found this step for the first time
        bool awake = false;   ///< one side was awake this step
        bool listens = true;  ///< a component of either side has a collision callback (triggers: always)
        std::vector<RawContact> contacts;
        Vector3 impulseOnA;
    };
    enum class EventKind : uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind = EventKind::Enter;
        bool trigger = false;
        uint64_t key = 0;
        uint32_t generation = 0;
        ObjectHandle a, b;          ///< the two colliders
        ObjectHandle bodyA, bodyB;  ///< their bodies' objects when those differ from the colliders'
        uint32_t contactBegin = 0, contactCount = 0;  ///< range in the contact buffer delivered with it
        Vector3 impulseOnA, velocityA, velocityB;
    };
    static uint64_t PairKey(const ColliderImpl& a, const ColliderImpl& b);
    void CollectContacts();
    void Deliver(const std::vector<Event>& events, const std::vector<RawContact>& contacts);
    void DeliverSide(const Event& e, const std::vector<RawContact>& contacts, Collider* self, Collider* other,
                     ObjectHandle selfBody, bool flip);
    Event EventOf(const Pair& p, EventKind kind) const;

    // ---- building (PhysicsModule_Build.cpp) ----
    void BuildCollider(ColliderImpl& c);
    void DetachCollider(ColliderImpl& c);
    void AddObject(ColliderImpl& c, ObjectRole role);
    void RemoveObject(ColliderImpl& c);
    void RebuildCompound(RigidbodyImpl& b);
    void AddBodyToWorld(RigidbodyImpl& b);
    void RemoveBodyFromWorld(RigidbodyImpl& b);
    void ReaddBody(RigidbodyImpl& b);
    void ReaddObject(ColliderImpl& c);
    void ConfigureKinematic(RigidbodyImpl& b, const btTransform& pose);
    void MarkCompoundDirty(RigidbodyImpl& b);
    void ResolveSubtree(RigidbodyImpl& b);
    void ApplyBodySettings(RigidbodyImpl& b, float dt, bool force);
    void FilterOf(int layer, bool detect, int& group, int& mask) const;
    void WakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax);
    RigidbodyImpl* FindBody(const Collider& c) const;
    void UpdateSprungMasses(RigidbodyImpl& b);

    // ---- step phases ----
    void SyncBodies(float dt);
    /// Static solids and triggers whose transforms moved; a slice of the others for field changes;
    /// `all`: every one of them.
    void SyncObjects(bool all);
    void SyncObject(ColliderImpl& c, bool force);
    static void OnTransformChanged(Transform& t);
    bool MembersChanged(RigidbodyImpl& b, bool moved);
    void WriteBack();
    void SortBodies();
    /// One grounded wheel's contact for this step's tyre solve.
    struct WheelContact {
        ColliderImpl* wheel = nullptr;
        RigidbodyImpl* ground = nullptr;
        Vector3 point, at, forward, sideways, normal;
        btVector3 arm;             ///< from the body's centre of mass to where forces act
        float load = 0.0f;         ///< N along the normal
        float drive = 0.0f;        ///< N along forward, already limited by grip
        float resistLimit = 0.0f;  ///< N available to brakes and rolling resistance
        float sideLimit = 0.0f;    ///< N of sideways grip
        float gripX = 0.0f, gripY = 0.0f;
        float vLong = 0.0f, vLat = 0.0f;
        float forwardSlip = 0.0f, sidewaysSlip = 0.0f;
        bool spinning = false;             ///< drive or brakes beyond grip: the slip is set, not solved
        float resist = 0.0f, side = 0.0f;  ///< solved impulses, N·s
    };
    void UpdateWheels(float dt);
    /// Casts a wheel's suspension ray; fills `contact` and returns true when it touches ground.
    bool ProbeWheel(ColliderImpl& c, float dt, WheelContact& contact);
    void SolveTyres(RigidbodyImpl& b, std::vector<WheelContact>& contacts, float dt);

    // ---- joints (PhysicsModule_Joints.cpp) ----
    void SyncJoints(float dt);
    void BuildJoint(JointImpl& j);
    void DropConstraint(JointImpl& j);
    void CheckBrokenJoints();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    PairFilter filter_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};

    std::vector<RigidbodyImpl*> bodies_;
    std::vector<ColliderImpl*> objects_;  ///< colliders with their own collision object
    std::vector<ColliderImpl*> wheels_;
    std::vector<JointImpl*> joints_;
    std::vector<ColliderImpl*> pendingColliders_;
    std::vector<RigidbodyImpl*> pendingBodies_;
    std::vector<RigidbodyImpl*> dirtyCompounds_;
    std::vector<RigidbodyImpl*> writtenScratch_;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> ignores_;
    RaySet staticSolids_, staticTriggers_, bodySet_;
    /// Bodies' tree: refits between two builds. A build over a few hundred bodies costs far more than the
    /// looser boxes of a tree refitted for half a second of steps.
    static constexpr int kBodyRefitsPerBuild = 32;
    /// An object of its own (static solid or trigger) came, went or moved.
    void NoteObjectChange(const ColliderImpl& c, bool membersChanged);
    void UpdateRaySet(RaySet& set, RaySetKind kind);
    /// Transforms of static solids and triggers that moved since the last sync.
    std::vector<ObjectHandle> movedTransforms_;
    /// Where the step's look for shape and layer changes (fields nobody reports) goes on from.
    size_t fieldCursor_ = 0;
    static constexpr size_t kFieldChecksPerStep = 64;
    /// Triggers are awake only for the step after they appear or move.
    std::vector<ColliderImpl*> wokenTriggers_;
    void WakeTrigger(ColliderImpl& c);
    void SettleTriggers();
    bool bodyOrderDirty_ = false;
    bool flushing_ = false;
    uint32_t nextSerial_ = 1;
    float lastDt_ = 0.02f;

    std::unordered_map<uint64_t, Pair> pairs_;
    uint32_t stamp_ = 0;
    uint32_t nextGeneration_ = 1;
    std::vector<Pair*> touched_;
    std::vector<WheelContact> wheelContacts_;
    std::vector<RayHit> rayScratch_;
    std::vector<Event> stepEvents_;
    std::vector<RawContact> stepContacts_;
};

/// How many parents a transform has, and whether one of them carries a body (compound children).
int BodyDepthOf(const Transform* t);
bool HasBodyAbove(const Transform* t);

}  // namespace engine::detail
