// Physics queries: rays, swept spheres and capsules, overlaps. Each builds what changed since the
// last step first (new colliders are found at once), then asks Bullet with a filter that applies the
// layer mask per collider and the trigger rule.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/QueryCallbacks.h"

namespace engine {

namespace detail {

namespace {

// Unknown is not a miss: it tells the caller that no closed formula applies to the shape and that
// another test has to decide.
enum class Exact { Hit, Miss, Unknown };

// Slabs: the ray enters the box (half extents h, pose x) at the latest of the three entry times.
Exact BoxRay(const btVector3& h, const btTransform& x, const btVector3& from, const btVector3& to,
             btScalar& fraction, btVector3& normal) {
    // In the box's own space its faces lie at plus and minus h on each axis. The direction is not
    // normalized, so every time below is a fraction of the way from `from` to `to`, and it holds
    // unchanged in world space.
    const btVector3 f = x.invXform(from), d = x.invXform(to) - f;
    // The ray is inside the box between the latest entry and the earliest exit over the three
    // axes. Both start wide open, so the first axis that is not parallel sets them.
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by d[i] would blow
        // up. It either runs between them all the way, so the axis sets no limit, or misses the
        // box.
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (f[i] < -h[i] || f[i] > h[i]) return Exact::Miss;
            continue;
        }
        const btScalar inv = 1 / d[i];
        // The face met first depends on the direction of travel. With h = 1, f = -3 and d = 4 the
        // near face is -1, giving (-1 + 3) / 4 = 0.5, and the far one gives (1 + 3) / 4 = 1.
        const btScalar tNear = ((d[i] > 0 ? -h[i] : h[i]) - f[i]) * inv;
        const btScalar tFar = ((d[i] > 0 ? h[i] : -h[i]) - f[i]) * inv;
        if (tNear > enter) {
            enter = tNear;
            axis = i;
            // The face that was entered last is the one hit, and its normal points against the
            // travel: -1 on the axis when moving in the positive direction.
            side = d[i] > 0 ? -1 : 1;
        }
        leave = std::min(leave, tFar);
        // Once the ray has left one pair of faces before entering another, no later axis can bring
        // it back into the box.
        if (enter > leave) return Exact::Miss;
    }
    // Starting inside is no hit, as for every ray query.
    if (axis < 0 || enter < 0 || enter > 1) return Exact::Miss;
    btVector3 n(0, 0, 0);
    n[axis] = side;
    fraction = enter;
    // The normal was found in box space, and only the rotation part is applied, as a direction has
    // no position.
    normal = x.getBasis() * n;
    return Exact::Hit;
}

// Exact ray tests for the shapes that have one; Unknown leaves the shape to Bullet.
Exact ExactShapeRay(const btCollisionShape* shape, const btTransform& x, const btVector3& from,
                    const btVector3& to, btScalar& fraction, btVector3& normal) {
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // The extents with margin give the full outer size of the box. Those without it would
            // put the surface too deep by the margin.
            return BoxRay(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), x, from, to,
                          fraction, normal);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            // Putting the point m + d * t on the sphere gives a*t*t + 2*b*t + k = 0. As b is half
            // the usual linear term, the factors 2 and 4 drop out of the root formula below.
            const btVector3 d = to - from, m = from - x.getOrigin();
            const btScalar a = d.length2(), b = m.dot(d), k = m.length2() - r * r;
            // A negative k means the start lies inside the sphere, which is no hit. A ray of no
            // length is turned away here too, before the division by a.
            if (k < 0 || a <= 0) return Exact::Miss;
            // For a ray of length 10 aimed at the centre of a sphere of radius 1 from 5 away, a =
            // 100, b = -50 and k = 24. Then disc = 100 and t = (50 - 10) / 100 = 0.4, a hit after
            // 4 units.
            const btScalar disc = b * b - a * k;
            if (disc < 0) return Exact::Miss;
            // The smaller root is where the ray goes in; the larger one is where it comes out.
            const btScalar t = (-b - btSqrt(disc)) / a;
            if (t < 0 || t > 1) return Exact::Miss;
            fraction = t;
            // m + d * t is the hit point seen from the centre, so its direction is the outward
            // normal.
            normal = (m + d * t).normalized();
            return Exact::Hit;
        }
        default:
            return Exact::Unknown;
    }
}

// Bullet's own test of one shape (triangle meshes, hulls, capsules).
struct ShapeRayResult : btCollisionWorld::RayResultCallback {
    // The rotation of the shape under test. It has to be set before the cast, since
    // addSingleResult turns local normals with it.
    btMatrix3x3 basis;
    btVector3 normal{0, 1, 0};
    // Stays at -1 until a hit is taken.
    int part = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // One shape may report several hits, such as many triangles of a mesh, in no order of
        // distance. Only a strictly nearer one is taken, so of two equal hits the first stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() looks at this pointer, so without it a found hit would count as none.
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
        part = PartOf(r.m_localShapeInfo);
        // Bullet cuts the ray at the returned fraction, which spares it the triangles farther
        // away.
        return r.m_hitFraction;
    }
};

// One ray's walk: the exact tests, the nearest hit so far (or every hit) and how far the ray still
// reaches, which shrinks as nearer hits are found.
struct RayWalker {
    btVector3 from, to;
    // Full length of the ray in world units; fractions times this give distances.
    btScalar length;
    // A world distance, not a fraction. It shrinks only in a search for the nearest hit; when
    // every hit is wanted it stays at the full length.
    btScalar reachLeft;
    // Held by reference, like `out`, so both must outlive the walker.
    const QueryFilter& filter;
    bool all;
    // Filled by Record only when `all` is set. Otherwise the result gathers in `best` and the
    // caller copies it over.
    std::vector<RayHit>& out;
    // A null collider means nothing has been hit yet. It is not used when `all` is set.
    RayHit best;

    btVector3 segment, inverse;  ///< to - from, and its per-axis inverse (0 where it has no extent)
    // True for an axis along which the ray has practically no extent.
    bool flat[3];

    RayWalker(const btVector3& f, const btVector3& t, const QueryFilter& q, bool everyHit,
              std::vector<RayHit>& hits)
        : from(f), to(t), filter(q), all(everyHit), out(hits) {
        length = (to - from).length();
        reachLeft = length;
        segment = to - from;
        for (int i = 0; i < 3; ++i) {
            // The same threshold as in BoxRay, so that both box tests treat a nearly parallel ray
            // alike. The zero stored as inverse is a filler, and AlignedBoxRay checks `flat`
            // before it would use it.
            flat[i] = btFabs(segment[i]) < btScalar(1e-12);
            inverse[i] = flat[i] ? 0 : 1 / segment[i];
        }
    }

    /// The slab test of an unrotated box, with the ray's inverse computed once per ray.
    bool AlignedBoxRay(const PhysicsModule::RayBox& box, btScalar& fraction, btVector3& normal) const {
        const btVector3& h = box.half;
        // With no rotation, taking away the centre is all it needs to reach box space, so the
        // matrix work of BoxRay falls away.
        const btVector3& c = box.x.getOrigin();
        btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar f = from[i] - c[i];
            if (flat[i]) {
                if (f < -h[i] || f > h[i]) return false;
                continue;
            }
            // The same choice of near and far face as in BoxRay, but multiplied by the stored
            // inverse instead of dividing for each box.
            const bool ahead = segment[i] > 0;
            const btScalar tNear = ((ahead ? -h[i] : h[i]) - f) * inverse[i];
            const btScalar tFar = ((ahead ? h[i] : -h[i]) - f) * inverse[i];
            if (tNear > enter) {
                enter = tNear;
                axis = i;
                side = ahead ? -1 : 1;
            }
            leave = std::min(leave, tFar);
            if (enter > leave) return false;
        }
        // Starting inside is no hit, as for every ray query.
        if (axis < 0 || enter < 0 || enter > 1) return false;
        // The box axes are the world axes here, so the normal needs no rotation.
        normal.setValue(0, 0, 0);
        normal[axis] = side;
        fraction = enter;
        return true;
    }

    float reach() const { return reachLeft; }

    void Visit(const btCollisionObject* o) {
        // The filter is asked about the whole object first, which may spare all the shape tests.
        // Test asks again for the single part, since the children of a compound can belong to
        // different colliders.
        if (!filter.Accepts(o)) return;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            // Each child is tested at its own world placement, the object's transform times the
            // child's. Its index goes along as the part, by which the filter finds the collider it
            // stands for.
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(o, compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i),
                     i);
        } else {
            // A part of -1 says that the shape is the whole object and not a child.
            Test(o, shape, o->getWorldTransform(), -1);
        }
    }

    /// A static box from its ray record: the filter's layer test and the exact test, nothing else read.
    void Visit(const btCollisionObject* o, const PhysicsModule::RayBox& box) {
        // A record without a collider holds no box to test, so the object takes the general path
        // with its full filter.
        if (!box.collider) {
            Visit(o);
            return;
        }
        // One shared bit is enough. A record with bits 8 passes a mask of 12, but against a mask
        // of 7 the result is 0 and the box is skipped.
        if (!(box.layerBits & filter.layerMask)) return;
        btScalar fraction = 1;
        btVector3 normal;
        // An unrotated box takes the cheaper test. A rotated one goes through BoxRay with its
        // stored transform; both fill the same fraction and world normal.
        if (box.aligned ? AlignedBoxRay(box, fraction, normal)
                        : BoxRay(box.half, box.x, from, to, fraction, normal) == Exact::Hit)
            Record(box.collider, o, fraction, normal, -1);
    }

    void Test(const btCollisionObject* o, const btCollisionShape* shape, const btTransform& x, int part) {
        // Asked before any geometry, so a part that the filter turns down costs no ray test.
        ColliderImpl* c = filter.Resolve(o, part);
        if (!c) return;
        btScalar fraction = 1;
        btVector3 normal;
        switch (ExactShapeRay(shape, x, from, to, fraction, normal)) {
            case Exact::Miss:
                return;
            case Exact::Hit:
                break;
            case Exact::Unknown: {
                // A fresh result for each shape, so the normal and part of an earlier shape cannot
                // leak into this one.
                ShapeRayResult r;
                r.basis = x.getBasis();
                // Triangles seen from behind are ignored, so a ray that starts inside a mesh does
                // not hit its inner side.
                r.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
                // In a search for the nearest hit Bullet starts from the best fraction so far and
                // can drop anything beyond it. When every hit is wanted the full ray must be
                // tested, as a farther collider counts too.
                if (!all && best.collider) r.m_closestHitFraction = best.fraction;
                // A ray has no orientation, so both ends carry the identity rotation and only
                // their origins matter.
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to),
                                                const_cast<btCollisionObject*>(o), shape, x, r);
                if (!r.hasHit()) return;
                fraction = r.m_closestHitFraction;
                normal = r.normal;
                // For a lone shape the part becomes the one Bullet reported, for a mesh the
                // triangle. For a child of a compound the child index stays.
                if (part < 0) part = r.part;
                break;
            }
        }
        Record(c, o, fraction, normal, part);
    }

    void Record(ColliderImpl* c, const btCollisionObject* o, btScalar fraction, const btVector3& normal,
                int part) {
        // A list holds one entry per collider, its nearest hit. If a collider is met at 0.6 and
        // then at 0.4, the entry is replaced; met again at 0.8, it stays.
        if (all) {
            for (RayHit& h : out)
                if (h.collider == c) {
                    if (fraction < h.fraction) h = {c, o, fraction, normal, part};
                    return;
                }
            out.push_back({c, o, fraction, normal, part});
        } else if (!best.collider || fraction < best.fraction) {
            best = {c, o, fraction, normal, part};
            // Later tree nodes beyond this distance can be left out. A hit at fraction 0.2 of a 50
            // unit ray leaves a reach of 10.
            reachLeft = fraction * length;
        }
    }
};

}  // namespace

// False only where the exact test proves a miss. A shape without an exact test gives true and
// leaves `fraction` and `normal` untouched, so the caller should pass in the values it wants kept.
bool ExactRayHit(const btCollisionObject* o, int part, const btVector3& from, const btVector3& to,
                 btScalar& fraction, btVector3& normal) {
    const btCollisionShape* shape = o->getCollisionShape();
    btTransform x = o->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        // A part that names no child cannot be tested, so the hit stands as it was. The check also
        // keeps getChildShape within its range.
        if (part < 0 || part >= compound->getNumChildShapes()) return true;
        x = x * compound->getChildTransform(part);
        shape = compound->getChildShape(part);
    }
    return ExactShapeRay(shape, x, from, to, fraction, normal) != Exact::Miss;
}

namespace {

// Links the tree's item numbers to the walker. It holds references only and lives for one walk
// over one set.
struct TreeVisitor {
    RayWalker& walker;
    const PhysicsModule::RaySet& set;
    // Read from the walker each time and not copied, so a hit found in this walk shortens the rest
    // of it.
    float reach() const { return walker.reach(); }
    void Visit(uint32_t item) {
        // `exact` is either empty or runs parallel to `objects`, with the same index for both. A
        // set that fills it only in part would be read past its end here.
        if (set.exact.empty())
            walker.Visit(set.objects[item]);
        else
            walker.Visit(set.objects[item], set.exact[item]);
    }
};

}  // namespace

void CastRay(PhysicsModule& module, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             bool all, std::vector<RayHit>& out) {
    // Cleared before any return, so a caller may reuse its vector and never sees hits of an
    // earlier ray.
    out.clear();
    // A ray of no length has no direction, and the division by its length below would fail.
    if ((to - from).length2() <= 0) return;
    RayWalker walker(from, to, filter, all, out);
    // The trace gets a unit direction, so the distances along it are world units, the same as the
    // walker's reach.
    const btVector3 dir = (to - from) / walker.length;
    const float origin[3] = {from.x(), from.y(), from.z()}, unit[3] = {dir.x(), dir.y(), dir.z()};
    auto walk = [&](PhysicsModule::RaySetKind kind) {
        TreeVisitor visitor{walker, module.RaySetOf(kind)};
        visitor.set.tree.Trace(origin, unit, visitor);
    };
    // The three walks share one walker. A hit among the static solids shortens the reach for the
    // sets that follow, while the order does not change which hit is nearest.
    walk(PhysicsModule::RaySetKind::StaticSolids);
    // Static triggers have a set of their own, so a query that does not want them skips the whole
    // walk.
    if (filter.hitTriggers) walk(PhysicsModule::RaySetKind::StaticTriggers);
    walk(PhysicsModule::RaySetKind::Bodies);
    // With `all` set the walker has written into `out` already, and `best` is empty.
    if (!all && walker.best.collider) out.push_back(walker.best);
}

}  // namespace detail

using namespace detail;

namespace {

// Every query below starts here. Flush must run before the world is read, or colliders changed
// since the last step would be missed. Null means there is no module, and callers answer with no
// hit.
PhysicsModule* ReadyModule() {
    PhysicsModule* m = PhysicsModule::Get();
    if (m) m->Flush();
    return m;
}

QueryFilter FilterFor(int layerMask, QueryTriggerInteraction q) {
    QueryFilter f;
    // The cast keeps the bit pattern, so a mask of -1 becomes all 32 bits set and takes every
    // layer.
    f.layerMask = static_cast<uint32_t>(layerMask);
    // The global setting counts only for UseGlobal; Collide overrides it, and any other value
    // leaves triggers out.
    f.hitTriggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return f;
}

// An endless ray ends where the world's contents do.
float ReachOf(PhysicsModule& m, Vector3 origin, float maxDistance) {
    // A finite distance below 100000 is used as it is. Anything longer is cut, since an infinite
    // length would give an end point that is no number, and a huge one would cost precision in the
    // fractions.
    if (std::isfinite(maxDistance) && maxDistance < 1e5f) return maxDistance;
    btVector3 mn, mx;
    m.world().getBroadphase()->getBroadphaseAabb(mn, mx);
    float far = 0.0f;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the low or high side on x, y and z, so i = 5 gives the
        // corner with high x, low y and high z. The farthest corner bounds the distance to
        // anything in the box.
        Vector3 corner(i & 1 ? mx.x() : mn.x(), i & 2 ? mx.y() : mn.y(), i & 4 ? mx.z() : mn.z());
        far = std::max(far, Vector3::Distance(origin, corner));
    }
    // The extra unit carries the ray past the last surface. From the middle of a box reaching 100
    // each way the farthest corner is about 173.2 away, so an endless ray becomes about 174.2
    // long.
    return std::min(maxDistance, far + 1.0f);
}

void Fill(RaycastHit& h, const ColliderImpl& c, Vector3 point, btVector3 normal, float distance, int part) {
    // Reset first, so a hit struct that the caller reuses keeps nothing from an earlier query.
    h = RaycastHit{};
    h.point = point;
    h.normal = FromBt(normal).normalized();
    h.distance = distance;
    h.collider = c.owner;
    // A collider without a body leaves this null, and the transform then comes from the collider
    // itself.
    h.rigidbody = c.body ? c.body->owner : nullptr;
    h.transform = h.rigidbody ? h.rigidbody->transform() : c.owner->transform();
    // `part` can also be a child index, so it is passed on only for a collider with a mesh, where
    // it names a triangle.
    h.triangleIndex = c.meshInterface ? part : -1;
}

bool RayClosest(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                QueryTriggerInteraction q) {
    PhysicsModule* m = ReadyModule();
    const Vector3 dir = direction.normalized();
    // A normalized direction has a squared length near 1, so 0.5 tells it from a zero one. The
    // distance test is written as a negation so that NaN is turned away along with zero and
    // negative values.
    if (!m || dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return false;
    const float length = ReachOf(*m, origin, maxDistance);
    // Kept per thread so that repeated rays reuse its storage; CastRay empties it at the start.
    thread_local std::vector<RayHit> hits;
    CastRay(*m, ToBt(origin), ToBt(origin + dir * length), FilterFor(layerMask, q), false, hits);
    if (hits.empty()) return false;
    const RayHit& h = hits[0];
    // The callers that want only a yes or no pass null, and the filling is skipped.
    if (hit)
        Fill(*hit, *h.collider, origin + dir * (h.fraction * length), h.normal, h.fraction * length, h.part);
    return true;
}

std::vector<RaycastHit> RayAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                               QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    PhysicsModule* m = ReadyModule();
    const Vector3 dir = direction.normalized();
    if (!m || dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return out;
    const float length = ReachOf(*m, origin, maxDistance);
    // With `all` set CastRay fills this with at most one hit per collider.
    std::vector<RayHit> hits;
    CastRay(*m, ToBt(origin), ToBt(origin + dir * length), FilterFor(layerMask, q), true, hits);
    // The trees hand over hits in the order of their nodes, so nearest first has to be made here.
    // RaycastNonAlloc relies on it when it cuts the list.
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
    out.resize(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto& h = hits[i];
        Fill(out[i], *h.collider, origin + dir * (h.fraction * length), h.normal, h.fraction * length,
             h.part);
    }
    return out;
}

// ---- swept shapes ----
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        // Points into the physics module's data and is not owned here.
        ColliderImpl* collider;
        float fraction;
        btVector3 point, normal;
        int part;
    };
    QueryFilter filter;
    // False keeps the nearest hit only; true keeps the nearest hit of each collider.
    bool all = false;
    std::vector<Hit> hits;

    // The early test of a whole object. addSingleResult asks the filter again once the part that
    // was hit is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int part = PartOf(r.m_localShapeInfo);
        ColliderImpl* c = filter.Resolve(r.m_hitCollisionObject, part);
        // Overlapping at the start is not a hit of the sweep.
        if (!c || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // Bullet says with the flag whether the normal is in world space already; if not, the
        // object's rotation brings it there.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The point is stored without a transform, whatever its field name says, as
        // convexSweepTest reports it in world space.
        Hit h{c, r.m_hitFraction, r.m_hitPointLocal, n, part};
        if (all) {
            // As with rays, a collider touched in several places keeps only its nearest hit.
            // m_closestHitFraction is returned unchanged, so the sweep is not cut short and
            // farther colliders are still reported.
            for (Hit& e : hits)
                if (e.collider == c) {
                    if (h.fraction < e.fraction) e = h;
                    return m_closestHitFraction;
                }
            hits.push_back(h);
            return m_closestHitFraction;
        }
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // Replaces whatever was there, so a search for the nearest hit never holds more than one
        // entry.
        hits.assign(1, h);
        return r.m_hitFraction;
    }
};

std::vector<SweepCallback::Hit> Sweep(PhysicsModule& m, const btConvexShape& shape, Vector3 origin,
                                      Quaternion rotation, Vector3 dir, float length, int layerMask,
                                      QueryTriggerInteraction q, bool all,
                                      const RigidbodyImpl* lookThrough = nullptr) {
    SweepCallback cb;
    cb.filter = FilterFor(layerMask, q);
    // Null when no body is to be left out of the sweep.
    cb.filter.skipBody = lookThrough;
    cb.all = all;
    // Both ends have the same rotation, so the shape slides along `dir` without turning. `dir`
    // must be a unit vector for `length` to be the distance travelled.
    const btTransform from = ToBt(origin, rotation), to = ToBt(origin + dir * length, rotation);
    m.world().convexSweepTest(&shape, from, to, cb, 0.0f);
    // Hits come in the order of the broadphase. With `all` false there is at most one, and the
    // sort does nothing.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const SweepCallback::Hit& a, const SweepCallback::Hit& b) {
        return a.fraction < b.fraction;
    });
    return cb.hits;
}

bool SweepClosest(const btConvexShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                  RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = ReadyModule();
    // The same checks as in RayClosest: no module, no direction or no positive distance means no
    // hit.
    const Vector3 dir = direction.normalized();
    if (!m || dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return false;
    const float length = ReachOf(*m, origin, maxDistance);
    auto hits = Sweep(*m, shape, origin, rotation, dir, length, layerMask, q, false);
    if (hits.empty()) return false;
    // The distance is how far the shape travelled, not how far the touched point lies from the
    // origin. A sphere of radius 0.5 moving straight at a wall 3 away reports 2.5.
    if (hit)
        Fill(*hit, *hits[0].collider, FromBt(hits[0].point), hits[0].normal, hits[0].fraction * length,
             hits[0].part);
    return true;
}

// A capsule between two sphere centres: its shape (along Y) and the rotation that lays Y along p0 -> p1.
btCapsuleShape CapsuleBetween(Vector3 p0, Vector3 p1, float radius, Vector3& center, Quaternion& rotation) {
    const Vector3 axis = p1 - p0;
    // The capsule shape is centred on its own origin, so it is placed at the middle of the two
    // points.
    center = (p0 + p1) * 0.5f;
    // Points that practically coincide give no direction to turn to. The capsule is then close to
    // a sphere, and the identity rotation does.
    rotation = axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up(), axis)
                                            : Quaternion::identity();
    // Bullet takes the height between the two sphere centres, without the caps. Points 2 apart
    // with radius 0.5 give a height of 2 and a capsule 3 long. The lower bound keeps a zero or
    // negative radius from making an empty shape.
    return btCapsuleShape(std::max(1e-4f, radius), axis.magnitude());
}

// ---- overlaps ----
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    // The probe object. It must be set before the test, since both methods use it to tell the
    // probe from what it meets.
    const btCollisionObject* self = nullptr;
    std::vector<ColliderImpl*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && filter.Accepts(o);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The probe may come as either of the two objects, so the other one and its part index are
        // picked by comparing with `self`.
        const bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderImpl* c = filter.Resolve(other, selfFirst ? index1 : index0);
        // A pair can report several contact points, and a compound several children of one
        // collider. The search keeps each collider in the list once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

/// True only where the contact test is sure to find a contact: a capsule whose core (its segment) comes
/// nearer a box's core than their two margins by a centimetre, which no rounding of Bullet's walk can
/// undo. A walker's feet on a road or a floor hundreds of metres wide are the common case, and Bullet's
/// GJK takes long walks over such boxes. Any other pair goes to the contact test.
bool SurelyTouches(const btCollisionObject& probe, const btCollisionObject& other) {
    // False here means only that this shortcut cannot tell, and the full contact test decides.
    if (probe.getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE ||
        other.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
        return false;
    const auto& capsule = *static_cast<const btCapsuleShape*>(probe.getCollisionShape());
    const auto& box = *static_cast<const btBoxShape*>(other.getCollisionShape());
    // Bullet's box is this smaller core grown by its margin, and its capsule is a segment grown by
    // its radius.
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    btVector3 axis(0, 0, 0);
    // One end of the segment, along the capsule's own axis. The negated vector gives the other
    // end.
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btTransform& at = probe.getWorldTransform();
    const btTransform& boxAt = other.getWorldTransform();
    // In the box's space the core is aligned to the axes, so distances can be taken axis by axis.
    const btVector3 a = boxAt.invXform(at(axis)), b = boxAt.invXform(at(-axis));
    // Bullet keeps a capsule's radius as its margin. A radius of 0.5 and a box margin of 0.04 give
    // a reach of 0.53 after the centimetre is taken off.
    const float reach = capsule.getMarginNonVirtual() + box.getMarginNonVirtual() - 0.01f;
    // Very small shapes have nothing left after the deduction. A negative reach would also turn
    // positive when squared below.
    if (reach <= 0.0f) return false;
    // Any point of the segment bounds the nearest distance from above: the two ends and the middle.
    for (const btVector3& p : {a, b, (a + b) * 0.5f}) {
        // How far the point lies outside the core on each axis, zero where it is within. A point
        // inside the core gives length 0 and surely touches.
        const btVector3 out(std::max(0.0f, std::fabs(p.x()) - core.x()),
                            std::max(0.0f, std::fabs(p.y()) - core.y()),
                            std::max(0.0f, std::fabs(p.z()) - core.z()));
        if (out.length2() < reach * reach) return true;
    }
    return false;
}

/// Bullet's contact test for a check, which may stop at the first collider found: the same walk of
/// the broadphase's two trees (what moved lately, what has rested) over the probe's box, and the same
/// contact test of each object met that the filter takes (a sure one, `SurelyTouches`, needs none).
/// Which one comes first does not matter to a yes or no, so the tree of things at rest (the ground,
/// mostly) goes first, and the walk ends at the first contact with a collider the mask takes.
void FirstContact(btCollisionWorld& world, btCollisionObject& probe, OverlapCallback& cb) {
    btVector3 mn, mx;
    // The box around the probe where it stands, used to cut off whole branches of the trees.
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), mn, mx);
    ATTRIBUTE_ALIGNED16(btDbvtVolume) bounds = btDbvtVolume::FromMM(mn, mx);
    auto* broadphase = static_cast<btDbvtBroadphase*>(world.getBroadphase());
    // Kept per thread to save an allocation for each check.
    thread_local std::vector<const btDbvtNode*> stack;
    for (const btDbvt* tree : {&broadphase->m_sets[1], &broadphase->m_sets[0]}) {
        if (!tree->m_root) continue;
        // Starts the walk at the root and also drops nodes left over when an earlier check
        // returned before its stack was empty.
        stack.assign(1, tree->m_root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            // A node's volume encloses everything below it, so a miss here rules out the whole
            // branch.
            if (!Intersect(n->volume, bounds)) continue;
            if (n->isinternal()) {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
                continue;
            }
            auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // The same filter as in the full test. Skipping it would let objects of unwanted
            // layers reach the shortcut, which does not look at layers itself.
            if (other == &probe || !cb.needsCollision(proxy)) continue;
            if (SurelyTouches(probe, *other)) {
                // What the contact test's report would add: the collider of a shape that is no compound.
                if (ColliderImpl* c = cb.filter.Resolve(other, -1)) cb.found.push_back(c);
            } else {
                // Reports through cb.addSingleResult, which puts the collider into `found`. If no
                // contact is found the list stays empty and the walk goes on.
                world.contactPairTest(&probe, other, cb);
            }
            if (!cb.found.empty()) return;
        }
    }
}

/// `anyWillDo`: stop at the first collider found (the answer of a check, never a list).
std::vector<ColliderImpl*> Overlap(btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                   int layerMask, QueryTriggerInteraction q, bool anyWillDo = false,
                                   const RigidbodyImpl* lookThrough = nullptr) {
    // Brings the world up to date before the probe is tested against it.
    PhysicsModule* m = ReadyModule();
    if (!m) return {};
    // Lives on the stack and is never added to the world, so other queries and the simulation do
    // not see it. It only points to the caller's shape, which has to last until the test is done.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // Normalized because a quaternion of another length does not describe a plain rotation.
    probe.setWorldTransform(ToBt(center, rotation.normalized()));
    OverlapCallback cb;
    cb.filter = FilterFor(layerMask, q);
    cb.filter.skipBody = lookThrough;
    cb.self = &probe;
    if (anyWillDo)
        FirstContact(m->world(), probe, cb);
    else
        m->world().contactTest(&probe, cb);
    // `found` is a member, so a plain return would copy it; the move hands its storage over.
    return std::move(cb.found);
}

// The box OverlapBox and CheckBox test: no side thinner than 0.1 mm, its margin within its thinnest side.
btBoxShape OverlapBoxShape(Vector3 halfExtents) {
    // A sign in the extents has no meaning for a box, so -2 counts as 2, and a side of 0 becomes
    // 0.0001.
    Vector3 h(std::max(1e-4f, std::fabs(halfExtents.x)), std::max(1e-4f, std::fabs(halfExtents.y)),
              std::max(1e-4f, std::fabs(halfExtents.z)));
    btBoxShape box(ToBt(h));
    // A flat box needs a smaller margin than 0.04, or the margin would be thicker than the box.
    // Half extents of 1, 1 and 0.1 give 0.2 * 0.1 = 0.02, while a cube of half extent 1 keeps
    // 0.04.
    box.setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
    return box;
}

// Turns the internal colliders into the public ones, in the same order.
std::vector<Collider*> Owners(const std::vector<ColliderImpl*>& found) {
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderImpl* c : found) out.push_back(c->owner);
    return out;
}

}  // namespace

// ---- rays ----
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // The null hit asks for the answer alone. All the overloads for a single ray end in
    // RayClosest, so they share its checks and its rules.
    return RayClosest(origin, direction, nullptr, maxDistance, layerMask, q);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    return RayClosest(origin, direction, &hitInfo, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return RayClosest(ray.origin, ray.direction, nullptr, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return RayClosest(ray.origin, ray.direction, &hitInfo, maxDistance, layerMask, q);
}
bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction q) {
    // The difference need not be a unit vector, as RayClosest normalizes it; the length of the
    // line goes in as the distance. If start and end are equal the distance is 0 and the answer is
    // false.
    return RayClosest(start, end - start, nullptr, Vector3::Distance(start, end), layerMask, q);
}
bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction q) {
    return RayClosest(start, end - start, &hitInfo, Vector3::Distance(start, end), layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return RayAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    return RayAll(origin, direction, maxDistance, layerMask, q);
}
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction q) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, q);
}
int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // With no room for a result the query is not run at all.
    if (results.empty()) return 0;
    std::vector<RaycastHit> all = RayAll(origin, direction, maxDistance, layerMask, q);
    // RayAll sorts by distance, so when the span is too small the nearest hits are the ones kept.
    // Entries beyond the returned count are left as they were.
    const size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

// ---- sweeps ----
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The lower bound on the radius turns a zero or negative value into a tiny sphere instead of
    // an invalid shape.
    btSphereShape sphere(std::max(1e-4f, radius));
    // A sphere looks the same from every side, so it needs no rotation.
    return SweepClosest(sphere, origin, Quaternion::identity(), direction, &hitInfo, maxDistance, layerMask,
                        q);
}
bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    btSphereShape sphere(std::max(1e-4f, radius));
    return SweepClosest(sphere, ray.origin, Quaternion::identity(), ray.direction, nullptr, maxDistance,
                        layerMask, q);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction q, const Rigidbody* lookThrough) {
    std::vector<RaycastHit> out;
    PhysicsModule* m = ReadyModule();
    const Vector3 dir = ray.direction.normalized();
    // The checks of SweepClosest again, since this method calls Sweep directly to get the whole
    // list.
    if (!m || dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return out;
    const float length = ReachOf(*m, ray.origin, maxDistance);
    btSphereShape sphere(std::max(1e-4f, radius));
    // Hits come back sorted, one per collider, with colliders that overlap the sphere at its start
    // left out. Colliders of the `lookThrough` body are passed over by the filter.
    auto hits = Sweep(*m, sphere, ray.origin, Quaternion::identity(), dir, length, layerMask, q, true,
                      lookThrough ? &PhysicsAccess::Impl(*lookThrough) : nullptr);
    out.resize(hits.size());
    for (size_t i = 0; i < hits.size(); ++i)
        Fill(out[i], *hits[i].collider, FromBt(hits[i].point), hits[i].normal, hits[i].fraction * length,
             hits[i].part);
    return out;
}
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                          int layerMask, QueryTriggerInteraction q) {
    Vector3 c;
    Quaternion r;
    // CapsuleBetween writes the centre and the rotation through its references, so it has to run
    // before they are used.
    btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, c, r);
    return SweepClosest(capsule, c, r, direction, nullptr, maxDistance, layerMask, q);
}
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hitInfo, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    Vector3 c;
    Quaternion r;
    btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, c, r);
    return SweepClosest(capsule, c, r, direction, &hitInfo, maxDistance, layerMask, q);
}

// ---- overlaps ----
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    btSphereShape sphere(std::max(1e-4f, radius));
    // A full search, not the early stop of the checks, as the caller wants every collider.
    return Owners(Overlap(sphere, position, Quaternion::identity(), layerMask, q));
}
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction q) {
    if (results.empty()) return 0;
    btSphereShape sphere(std::max(1e-4f, radius));
    auto found = Overlap(sphere, position, Quaternion::identity(), layerMask, q);
    // Overlaps carry no distance and are not sorted, so which colliders are kept when the span is
    // too small depends on the order the test found them in.
    const size_t n = std::min(found.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = found[i]->owner;
    return static_cast<int>(n);
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
    btBoxShape box = OverlapBoxShape(halfExtents);
    return Owners(Overlap(box, center, orientation, layerMask, q));
}
std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                               QueryTriggerInteraction q) {
    Vector3 c;
    Quaternion r;
    // The capsule is swept nowhere here: its centre and rotation simply place the probe.
    btCapsuleShape capsule = CapsuleBetween(point0, point1, radius, c, r);
    return Owners(Overlap(capsule, c, r, layerMask, q));
}
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    btSphereShape sphere(std::max(1e-4f, radius));
    // The last argument lets the search stop at its first collider, which is enough for a yes or
    // no.
    return !Overlap(sphere, position, Quaternion::identity(), layerMask, q, true).empty();
}
bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction q,
                           const Rigidbody* lookThrough) {
    Vector3 c;
    Quaternion r;
    btCapsuleShape capsule = CapsuleBetween(start, end, radius, c, r);
    // The early stop as in CheckSphere, with the option to pass over one body, such as that of the
    // character who asks.
    return !Overlap(capsule, c, r, layerMask, q, true,
                    lookThrough ? &PhysicsAccess::Impl(*lookThrough) : nullptr)
                .empty();
}
bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction q) {
    // The same shape as OverlapBox uses, so both apply the same smallest side and margin.
    btBoxShape box = OverlapBoxShape(halfExtents);
    return !Overlap(box, center, orientation, layerMask, q, true).empty();
}

}  // namespace engine
