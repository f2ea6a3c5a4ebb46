/*
 * Answers navigation queries and manages the meshes in use, through the running engine's
 * NavModule. A query fetches the module, picks the Detour query object for the agent type, builds
 * a filter from the area mask and snaps or searches for points on the mesh. Paths are found in two
 * stages: NavGraph yields a corridor of polygons, then Detour pulls it straight into corners. Path
 * and ray queries reuse static buffers, so they must not run at the same time on several threads.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <cfloat>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavConvert.h"
#include "engine/nav/detail/NavMeshDataImpl.h"
#include "engine/nav/detail/NavModule.h"

namespace engine {

using detail::FromDt;
using detail::ToDt;

namespace {

constexpr int kMaxPathPolys = 4096;
// Upper limit on the corners of one path; the static buffers in CalculatePath are sized by it.
constexpr int kMaxCorners = 1024;

/// The module, brought up to date; null (logged) when no engine runs.
NavModule* Module(const char* what) {
    NavModule* m = NavModule::Get();
    if (!m) {
        Log::Error("NavMesh::{}: no engine is running", what);
        return nullptr;
    }
    m->Sync();
    return m;
}

/// The query object for the filter's agent type; null when that type has no mesh (or is unknown: logged).
dtNavMeshQuery* QueryFor(NavModule* m, const NavMeshQueryFilter& filter, const char* what) {
    if (filter.agentTypeID < 0 || filter.agentTypeID >= kNavMeshAgentTypeCount) {
        Log::Error("NavMesh::{}: agent type {} is not 0 (Humanoid) or 1 (Vehicle)", what, filter.agentTypeID);
        return nullptr;
    }
    // May be null without a log entry, so callers have to test the result.
    return m->Query(filter.agentTypeID);
}

// Turns the polygon's area number into a one-bit mask: area 2 gives 1 << 2 = 4. A reference the
// mesh does not accept gives 0.
int AreaMaskOf(const dtNavMeshQuery* q, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(q->getAttachedNavMesh()->getPolyArea(ref, &area))) return 0;
    return 1 << area;
}

/// Snaps a point to the mesh within the agent type's reach.
dtPolyRef Snap(NavModule* m, dtNavMeshQuery* q, int agentTypeID, const dtQueryFilter& f, Vector3 p,
               float* out) {
    // The search covers a box around the point, with the agent type's extents as half sizes. Zero
    // is returned when no polygon passes the filter there, and out must not be used in that case.
    float pos[3], ext[3];
    ToDt(p, pos);
    ToDt(m->QueryExtents(agentTypeID), ext);
    dtPolyRef ref = 0;
    q->findNearestPoly(pos, ext, &f, &ref, out);
    return ref;
}

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(sourcePosition, hit, maxDistance, NavMeshQueryFilter{kHumanoidAgentType, areaMask});
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    // Reset first, so a failed call leaves no data from an earlier hit.
    hit = NavMeshHit{};
    NavModule* m = Module("SamplePosition");
    dtNavMeshQuery* q = m ? QueryFor(m, filter, "SamplePosition") : nullptr;
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (!q || !(maxDistance > 0.0f)) return false;
    dtQueryFilter f;
    m->FillFilter(filter.areaMask, f);
    float pos[3], nearest[3];
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    ToDt(sourcePosition, pos);
    dtPolyRef ref = 0;
    q->findNearestPoly(pos, ext, &f, &ref, nearest);
    if (!ref) return false;
    const Vector3 p = FromDt(nearest);
    const float d = Vector3::Distance(sourcePosition, p);
    // The search box reaches farther at its corners than the allowed distance. With a maximum of
    // 1, a point 0.9 away in both x and z is about 1.27 away and is refused here.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    // The normal is always straight up, even where the mesh slopes.
    hit.normal = Vector3::up();
    hit.mask = AreaMaskOf(q, ref);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    return CalculatePath(sourcePosition, targetPosition, NavMeshQueryFilter{kHumanoidAgentType, areaMask},
                         path);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    path.ClearCorners();
    NavModule* m = Module("CalculatePath");
    dtNavMeshQuery* q = m ? QueryFor(m, filter, "CalculatePath") : nullptr;
    if (!q) return false;
    dtQueryFilter f;
    m->FillFilter(filter.areaMask, f);
    float spos[3], epos[3];
    const dtPolyRef startRef = Snap(m, q, filter.agentTypeID, f, sourcePosition, spos);
    const dtPolyRef endRef = Snap(m, q, filter.agentTypeID, f, targetPosition, epos);
    // Both ends must lie near the mesh. An end that is on the mesh but cannot be reached is a
    // different case, and yields a partial path.
    if (!startRef || !endRef) return false;

    // Kept between calls so that repeated path requests reuse their memory. The contents are only
    // meaningful within one call.
    static std::vector<dtPolyRef> polys;
    static std::vector<float> verts(kMaxCorners * 3);
    static std::vector<unsigned char> flags(kMaxCorners);
    static std::vector<dtPolyRef> refs(kMaxCorners);
    bool partial = false;
    // Polygon references only mean something to the mesh they came from, so the graph must belong
    // to the same agent type as the query that snapped the ends.
    NavMeshData* data = m->DataFor(filter.agentTypeID);
    if (!data ||
        !data->impl().Graph().FindPath(startRef, endRef, spos, epos, f.getIncludeFlags(), m->areaCosts(),
                                       polys, partial) ||
        polys.empty())
        return false;
    const int npolys = static_cast<int>(polys.size());
    // A partial corridor stops short of the target, so the end point is moved to the nearest point
    // of its last polygon. The corners then finish where the route does.
    if (partial) q->closestPointOnPoly(polys[npolys - 1], epos, epos, nullptr);
    int ncorners = 0;
    // Turns the corridor into the corners of the shortest line within it. Each corner takes three
    // floats in verts, so corner 2 starts at index 6. Flags and refs are filled but not used
    // afterwards.
    q->findStraightPath(spos, epos, polys.data(), npolys, verts.data(), flags.data(), refs.data(), &ncorners,
                        kMaxCorners);
    path.corners.resize(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) path.corners[i] = FromDt(&verts[i * 3]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    return Raycast(sourcePosition, targetPosition, hit, NavMeshQueryFilter{kHumanoidAgentType, areaMask});
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit,
                      const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    NavModule* m = Module("Raycast");
    dtNavMeshQuery* q = m ? QueryFor(m, filter, "Raycast") : nullptr;
    if (!q) return false;
    dtQueryFilter f;
    m->FillFilter(filter.areaMask, f);
    float spos[3], epos[3];
    const dtPolyRef startRef = Snap(m, q, filter.agentTypeID, f, sourcePosition, spos);
    // Without a starting polygon there is nothing to trace, so the hit is placed at the source
    // itself with distance 0.
    if (!startRef) {
        hit.position = sourcePosition;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    // The target is only converted, not snapped: the trace heads for the given point even if that
    // lies off the mesh.
    ToDt(targetPosition, epos);
    static std::vector<dtPolyRef> visited(kMaxPathPolys);
    dtRaycastHit rh{};
    rh.path = visited.data();
    rh.maxPath = kMaxPathPolys;
    q->raycast(startRef, spos, epos, &f, 0, &rh);
    const dtPolyRef last = rh.pathCount > 0 ? rh.path[rh.pathCount - 1] : startRef;
    // Detour reports t as the fraction of the way to the first wall, and a huge value when there
    // is none. On a 10 m trace, t = 0.4 puts the hit 4 m along.
    const bool blocked = rh.t < 1.0f;
    float at[3];
    if (blocked)
        dtVlerp(at, spos, epos, rh.t);
    else
        dtVcopy(at, epos);
    // The trace ignores height, so the interpolated y can float above or sink below the ground. It
    // is replaced by the height of the last polygon visited, and kept if that lookup fails.
    float h = at[1];
    if (dtStatusSucceed(q->getPolyHeight(last, at, &h))) at[1] = h;
    hit.position = FromDt(at);
    // Measured from the snapped start, not from the source position the caller passed.
    hit.distance = Vector3::Distance(FromDt(spos), hit.position);
    hit.normal = blocked ? FromDt(rh.hitNormal) : Vector3();
    hit.mask = AreaMaskOf(q, last);
    hit.hit = blocked;
    return blocked;
}

// Names must match exactly, including case and the space in "Not Walkable".
int NavMesh::GetAreaFromName(std::string_view areaName) {
    if (areaName == "Walkable") return kWalkableArea;
    if (areaName == "Not Walkable") return kNotWalkableArea;
    if (areaName == "Road") return kRoadArea;
    return -1;
}

float NavMesh::GetAreaCost(int areaIndex) {
    NavModule* m = NavModule::Get();
    // No engine or a bad index gives the neutral cost 1, without logging.
    if (!m || areaIndex < 0 || areaIndex >= kMaxAreas) return 1.0f;
    return m->AreaCost(areaIndex);
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    NavModule* m = NavModule::Get();
    if (!Check(m != nullptr, nullptr, "NavMesh::SetAreaCost: no engine is running")) return;
    if (!Check(areaIndex >= 0 && areaIndex < kMaxAreas, nullptr, "NavMesh::SetAreaCost: area is not 0..15"))
        return;
    // The negated test also catches NaN. A cost of 0.5 is stored as 1.
    if (!(cost >= 1.0f)) {
        Log::Warning("NavMesh::SetAreaCost: cost {} of area {} raised to 1 (paths need costs of at least 1)",
                     cost, areaIndex);
        cost = 1.0f;
    }
    m->SetAreaCost(areaIndex, cost);
}

bool NavMesh::Bake(int layerMask) {
    NavModule* m = Module("Bake");
    if (!m) return false;
    std::vector<NavMeshBuildSource> sources;
    // The geometry is collected once and shared by the bakes of all agent types.
    NavMeshBuilder::CollectSources(sources, layerMask);
    bool any = false;
    for (int type = 0; type < kNavMeshAgentTypeCount; ++type) {
        std::unique_ptr<NavMeshData> data = NavMeshBuilder::BuildNavMeshData(GetSettingsByID(type), sources);
        // A type that yields no mesh is skipped, so the bake succeeds if at least one type gets
        // one.
        if (!data) continue;
        // Ownership passes to the module here, unlike AddNavMeshData, where the caller keeps it.
        m->AddOwnedData(std::move(data));
        any = true;
    }
    if (!any) Log::Error("NavMesh::Bake: no navigation mesh from {} colliders", sources.size());
    return any;
}

bool NavMesh::AddNavMeshData(NavMeshData* data) {
    NavModule* m = Module("AddNavMeshData");
    return m && m->AddData(data);
}

void NavMesh::RemoveNavMeshData(NavMeshData* data) {
    // Does nothing, and logs nothing, when no engine is running.
    if (NavModule* m = NavModule::Get()) m->RemoveData(data);
}

NavMeshData* NavMesh::GetNavMeshData(int agentTypeID) {
    NavModule* m = NavModule::Get();
    // Having no engine is a normal answer here, so this avoids Module(), which would log an error.
    if (!m) return nullptr;
    m->Sync();
    return m->DataFor(agentTypeID);
}

}  // namespace engine
