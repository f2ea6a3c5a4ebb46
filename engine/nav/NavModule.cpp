/*
 * Keeps one navigation mesh in use per agent type and walks the agents over it with a Detour query
 * and crowd. A frame first syncs, letting queued surfaces supply their meshes and waiting agents
 * join the crowd of their type, and then steps the crowds if time has passed. When a mesh is
 * replaced or removed, its joined agents go back to the waiting list and join again later, which
 * also renews their paths. generation_ counts mesh changes, so a failed join is tried again only
 * when something differs. Crowd and query point into the mesh, so they must be freed before it.
 */
#include "engine/nav/detail/NavModule.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/detail/NavConvert.h"
#include "engine/nav/detail/NavMeshDataImpl.h"

namespace engine {

using detail::FromDt;
using detail::ToDt;

namespace {

NavModule* gCurrent = nullptr;

const ModuleRegistration registration("nav", 25, [] { return std::make_unique<NavModule>(); });

constexpr int kQueryNodes = 8192;         ///< A* nodes of the module's query: a path across a city
constexpr int kInitialCrowd = 32;         ///< crowd slots to start with; doubled when full
constexpr float kArriveDistance = 0.05f;  ///< metres from the end where a path counts as walked

/// Metres from the agent through its visible corners, when the last of them ends the path; else infinite.
float EndDistance(const dtCrowdAgent* ag) {
    // The crowd keeps only the next few corners of a path, so the distance is known only near the
    // end. With 3 m to the first corner and 4 m on to a last one flagged as the end, the result is
    // 7.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return FLT_MAX;
    float d = dtVdist(ag->npos, ag->cornerVerts);
    for (int i = 1; i < ag->ncorners; ++i)
        d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    return d;
}

// Compares what FillParams sets except userData, so PreStep can skip the crowd update when nothing
// changed. A parameter newly set in FillParams must be compared here too, or changes to it alone
// never reach the crowd.
bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
           a.pathOptimizationRange == b.pathOptimizationRange && a.separationWeight == b.separationWeight &&
           a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType &&
           a.queryFilterType == b.queryFilterType;
}

}  // namespace

NavModule::NavModule() {
    gCurrent = this;
    areaCost_.fill(1.0f);
    filterMasks_.fill(0);
    // Slot 0 is the filter for agents that may walk every area; FilterIndex returns it for a full
    // mask and as its fallback.
    filterMasks_[0] = NavMesh::AllAreas;
}

NavModule::~NavModule() {
    if (gCurrent == this) gCurrent = nullptr;
    for (int t = 0; t < kNavMeshAgentTypeCount; ++t) {
        TypeState& s = types_[t];
        dtFreeCrowd(s.crowd);
        dtFreeNavMeshQuery(s.query);
        s.crowd = nullptr;
        s.query = nullptr;
        // Agents can outlive the module, so their indices are reset to mean "not joined";
        // otherwise they would name slots in a freed crowd.
        for (NavMeshAgent* a : s.slots)
            if (a) a->typeJoined_ = a->crowdIndex_ = -1;
    }
    for (NavMeshAgent* a : waiting_) a->waiting_ = false;
}

NavModule* NavModule::Get() { return gCurrent; }

void NavModule::OnAnimate(float dt) {
    // Runs even when dt is 0, so meshes and agents still come into use while time stands still.
    Sync();
    if (dt > 0.0f) StepCrowds(dt);
}

// ---------------------------------------------------------------------------------------------
// Pending work
// ---------------------------------------------------------------------------------------------
void NavModule::Sync() {
    // A nested call returns at once, so work started from Apply or Join cannot walk these lists a
    // second time.
    if (syncing_) return;
    syncing_ = true;
    if (!surfaces_.empty()) {
        std::vector<NavMeshSurface*> pending;
        // Swapping the list out first lets a surface enabled during Apply queue itself for the
        // next Sync without disturbing this loop. The pending_ test skips surfaces that were
        // disabled or baked by hand after they were queued.
        pending.swap(surfaces_);
        for (NavMeshSurface* s : pending)
            if (s->pending_) s->Apply();
    }
    // Agents waiting for a mesh try again when a mesh arrived or they were moved.
    for (size_t i = 0; i < waiting_.size();) {
        NavMeshAgent* a = waiting_[i];
        const int type = a->agentTypeID;
        const uint32_t version = a->transform()->version();
        // A join that failed is worth repeating only if the type has a mesh and either the meshes
        // changed since the last try or the agent's transform did.
        const bool retry = type >= 0 && type < kNavMeshAgentTypeCount && types_[type].dataPtr &&
                           (a->triedGeneration_ != generation_ || a->transformVersion_ != version);
        if (!retry) {
            ++i;
            continue;
        }
        // With updatePosition off the transform does not follow the crowd, so the place recorded
        // by Leave is used instead. AgentEnabled clears that record, so a newly enabled agent
        // starts from its transform.
        const Vector3 at = a->hasSimPosition_ && !a->updatePosition
                               ? a->simPosition_
                               : a->transform()->position() - Vector3(0, a->baseOffset, 0);
        if (Join(a, at)) continue;  // Join took it off the waiting list
        a->triedGeneration_ = generation_;
        a->transformVersion_ = version;
        ++i;
    }
    syncing_ = false;
}

// ---------------------------------------------------------------------------------------------
// Meshes
// ---------------------------------------------------------------------------------------------
bool NavModule::AddData(NavMeshData* data) {
    if (!Check(data != nullptr, nullptr, "NavMesh::AddNavMeshData: the mesh is null")) return false;
    const int type = data->agentTypeID();
    if (!Check(type >= 0 && type < kNavMeshAgentTypeCount && data->impl().mesh, data,
               "NavMesh::AddNavMeshData: the mesh is empty or for an unknown agent type"))
        return false;
    TypeState& t = types_[type];
    // Adding the mesh already in use changes nothing, so its agents keep their slots and paths.
    if (t.dataPtr == data) return true;
    // Sends the previous mesh's agents to the waiting list; the higher generation_ below makes the
    // next Sync try them on the new mesh.
    ResetType(type);
    t.data = data;
    t.dataPtr = data;
    ++generation_;
    return true;
}

void NavModule::AddOwnedData(std::unique_ptr<NavMeshData> data) {
    if (!data) return;
    const int type = data->agentTypeID();
    if (!AddData(data.get())) return;
    // Ownership is stored only after AddData, whose ResetType frees whatever the type owned
    // before. If AddData refuses the mesh, `data` frees it on return.
    types_[type].owned = std::move(data);
}

void NavModule::RemoveData(const NavMeshData* data) {
    for (int t = 0; t < kNavMeshAgentTypeCount; ++t)
        if (data && types_[t].dataPtr == data) ResetType(t);
}

void NavModule::DataDestroyed(const NavMeshData* data) {
    for (int t = 0; t < kNavMeshAgentTypeCount; ++t) {
        if (!data || types_[t].dataPtr != data) continue;
        if (types_[t].owned.get() == data) types_[t].owned.release();  // already being deleted
        ResetType(t);
    }
}

void NavModule::ResetType(int type) {
    TypeState& t = types_[type];
    // Agents leave while the crowd still exists, because Leave reads their last position from it.
    // Leave only nulls entries of slots and does not resize it, so the loop stays valid.
    for (NavMeshAgent* a : t.slots)
        if (a) {
            Leave(a);
            Wait(a);
        }
    dtFreeCrowd(t.crowd);
    dtFreeNavMeshQuery(t.query);
    t.crowd = nullptr;
    t.query = nullptr;
    t.slots.clear();
    t.joined = 0;
    t.data.reset();
    const bool hadData = t.dataPtr != nullptr;
    t.dataPtr = nullptr;
    // The owned mesh goes last, after the crowd and query that point into it. dataPtr is already
    // null by then, so a DataDestroyed call for this mesh finds no type to reset.
    std::unique_ptr<NavMeshData> old = std::move(t.owned);
    old.reset();
    if (hadData) ++generation_;
}

NavMeshData* NavModule::DataFor(int agentTypeID) const {
    if (agentTypeID < 0 || agentTypeID >= kNavMeshAgentTypeCount) return nullptr;
    return types_[agentTypeID].dataPtr ? types_[agentTypeID].data.get() : nullptr;
}

// Creates the query on first use and keeps it until ResetType. If setup fails the pointer is null
// again, so the next call makes a new attempt.
dtNavMeshQuery* NavModule::Query(int agentTypeID) {
    if (agentTypeID < 0 || agentTypeID >= kNavMeshAgentTypeCount) return nullptr;
    TypeState& t = types_[agentTypeID];
    if (!t.dataPtr) return nullptr;
    if (!t.query) {
        t.query = dtAllocNavMeshQuery();
        if (!t.query || dtStatusFailed(t.query->init(t.dataPtr->impl().mesh, kQueryNodes))) {
            dtFreeNavMeshQuery(t.query);
            t.query = nullptr;
            Log::Error("navigation: cannot set up queries on the {} mesh (out of memory?)",
                       NavMeshBuildSettings::AgentTypeName(agentTypeID));
        }
    }
    return t.query;
}

Vector3 NavModule::QueryExtents(int agentTypeID) const {
    const NavMeshBuildSettings s = NavMeshBuildSettings::ForAgentType(agentTypeID);
    // These are half sizes of the search box around a point. A radius of 0.5 and height of 2 give
    // 1 m sideways and 2 m up and down; a radius of 2 and height of 3 give 4 m and 3 m.
    const float across = std::max(1.0f, s.agentRadius * 2.0f);
    return {across, std::max(2.0f, s.agentHeight), across};
}

// ---------------------------------------------------------------------------------------------
// Areas and filters
// ---------------------------------------------------------------------------------------------
void NavModule::FillFilter(int areaMask, dtQueryFilter& f) const {
    // Detour lets a polygon pass when it shares at least one flag with the include mask. Only the
    // low 16 bits are kept: -1 becomes 0xffff, and 5 admits polygons with flag bit 0 or 2.
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int i = 0; i < NavMesh::kMaxAreas; ++i) f.setAreaCost(i, areaCost_[i]);
}

void NavModule::SetAreaCost(int area, float cost) {
    // `area` is used directly as an index, so callers must pass a valid area number. Existing
    // crowds hold their own copies of the costs and are refreshed below.
    areaCost_[area] = cost;
    for (TypeState& t : types_)
        if (t.crowd) ConfigureFilters(t.crowd);
}

// Gives agents with equal masks the same filter slot, shared across agent types. With filterCount_
// at 1, mask 5 is stored in slot 1 and the count becomes 2; the next agent with mask 5 gets slot 1
// again. Slots are not given back when agents leave.
int NavModule::FilterIndex(int areaMask) {
    const int mask = areaMask & 0xffff;
    if (mask == 0xffff) return 0;
    // The search starts at 1 because slot 0 holds AllAreas, stored as -1, and the full mask was
    // handled above.
    for (int i = 1; i < filterCount_; ++i)
        if (filterMasks_[i] == mask) return i;
    if (filterCount_ >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        if (!filterOverflowLogged_)
            Log::Error(
                "NavMeshAgent: more than {} different area masks are in use; agents with mask {:#x} "
                "walk every area",
                DT_CROWD_MAX_QUERY_FILTER_TYPE - 1, mask);
        filterOverflowLogged_ = true;
        return 0;
    }
    filterMasks_[filterCount_] = mask;
    // Crowds that exist already get the new filter here; later ones receive it from
    // ConfigureFilters when they are created.
    for (TypeState& t : types_)
        if (t.crowd) FillFilter(mask, *t.crowd->getEditableFilter(filterCount_));
    return filterCount_++;
}

void NavModule::ConfigureFilters(dtCrowd* crowd) const {
    for (int i = 0; i < filterCount_; ++i) FillFilter(filterMasks_[i], *crowd->getEditableFilter(i));
}

// ---------------------------------------------------------------------------------------------
// Surfaces
// ---------------------------------------------------------------------------------------------
void NavModule::SurfaceEnabled(NavMeshSurface* s) {
    // Enabling a surface twice before a Sync must not queue it twice.
    if (std::find(surfaces_.begin(), surfaces_.end(), s) == surfaces_.end()) surfaces_.push_back(s);
}

void NavModule::SurfaceDisabled(NavMeshSurface* s) {
    std::erase(surfaces_, s);
    // RemoveData compares pointers, so if another surface has since put its own mesh in use for
    // the type, that mesh stays.
    if (NavMeshData* d = s->activeData()) RemoveData(d);
}

// ---------------------------------------------------------------------------------------------
// Crowds
// ---------------------------------------------------------------------------------------------
bool NavModule::EnsureCrowd(int type) {
    TypeState& t = types_[type];
    if (t.crowd) return true;
    if (!t.dataPtr) return false;
    // The capacity survives ResetType, so a crowd that had grown to 64 starts at 64 on the next
    // mesh.
    t.capacity = std::max(t.capacity, kInitialCrowd);
    const NavMeshBuildSettings& s = t.dataPtr->buildSettings();
    t.crowd = dtAllocCrowd();
    // The second argument is the largest agent radius the crowd plans for: a build radius of 0.3
    // gives 0.5, a radius of 1 gives 1.5.
    if (!t.crowd ||
        !t.crowd->init(t.capacity, std::max(0.5f, s.agentRadius * 1.5f), t.dataPtr->impl().mesh)) {
        Log::Error("navigation: cannot set up the {} crowd of {} agents (out of memory?)",
                   NavMeshBuildSettings::AgentTypeName(type), t.capacity);
        dtFreeCrowd(t.crowd);
        t.crowd = nullptr;
        return false;
    }
    // Obstacle avoidance levels, coarse to fine: how many velocities are sampled around the agent.
    dtObstacleAvoidanceParams p = *t.crowd->getObstacleAvoidanceParams(0);
    const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    // `p` starts as a copy of the crowd's level 0, so the settings not written here keep the
    // library's defaults. FillParams picks among these four levels by index.
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = levels[i][0];
        p.adaptiveRings = levels[i][1];
        p.adaptiveDepth = levels[i][2];
        t.crowd->setObstacleAvoidanceParams(i, &p);
    }
    ConfigureFilters(t.crowd);
    t.slots.assign(static_cast<size_t>(t.capacity), nullptr);
    t.joined = 0;
    return true;
}

// A Detour crowd has a fixed size, so a full one is replaced by one of twice the capacity, for
// example 32 by 64. Positions and velocities are copied out first because the old crowd is freed
// before the agents rejoin.
void NavModule::Regrow(int type) {
    TypeState& t = types_[type];
    struct Kept {
        NavMeshAgent* agent;
        Vector3 pos, vel;
    };
    std::vector<Kept> kept;
    for (NavMeshAgent* a : t.slots)
        if (a) {
            const dtCrowdAgent* ag = t.crowd->getAgent(a->crowdIndex_);
            kept.push_back({a, FromDt(ag->npos), FromDt(ag->vel)});
        }
    for (const Kept& k : kept) Leave(k.agent);
    dtFreeCrowd(t.crowd);
    t.crowd = nullptr;
    t.capacity *= 2;
    for (const Kept& k : kept) {
        // The first Join creates the larger crowd through EnsureCrowd. An agent that cannot rejoin
        // goes to the waiting list, so it is not lost.
        if (!Join(k.agent, k.pos)) {
            Wait(k.agent);
            continue;
        }
        // A newly added agent has zero velocity; restoring the old one keeps walkers from halting
        // when the crowd grows.
        ToDt(k.vel, t.crowd->getEditableAgent(k.agent->crowdIndex_)->vel);
    }
}

void NavModule::FillParams(const NavMeshAgent* a, float maxSpeed, dtCrowdAgentParams& p) {
    p = {};
    // The lower limits keep a zero or negative radius or height from reaching the crowd. Both
    // ranges below scale with the limited radius: 0.5 m gives 6 m for neighbours and 15 m for path
    // shortening.
    p.radius = std::max(0.05f, a->radius);
    p.height = std::max(0.1f, a->height);
    p.maxAcceleration = std::max(0.0f, a->acceleration);
    p.maxSpeed = std::max(0.0f, maxSpeed);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const int avoidance = static_cast<int>(a->obstacleAvoidanceType);
    if (avoidance > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Setting 0 turns avoidance off; 1 to 4 map to levels 0 to 3 set up in EnsureCrowd. Setting 3,
    // for instance, uses level 2, the row {7, 2, 3}.
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(avoidance - 1, 0, 3));
    p.queryFilterType = static_cast<unsigned char>(FilterIndex(a->areaMask));
    p.userData = const_cast<NavMeshAgent*>(a);
}

// Puts the agent on the nearest allowed point of its type's mesh and gives it a crowd slot.
// `position` is at ground level, without baseOffset. On false the agent has no slot, and it is up
// to the caller to call Wait or leave it on the waiting list.
bool NavModule::Join(NavMeshAgent* a, Vector3 position) {
    const int type = a->agentTypeID;
    if (type < 0 || type >= kNavMeshAgentTypeCount) {
        if (a->triedGeneration_ != generation_)
            Log::Error(a, "NavMeshAgent: agentTypeID {} is not an agent type (0 Humanoid, 1 Vehicle)", type);
        return false;
    }
    TypeState& t = types_[type];
    dtNavMeshQuery* q = Query(type);
    if (!q || !EnsureCrowd(type)) return false;
    // The crowd is full, so it is rebuilt larger before adding. The rebuild can fail and leave no
    // crowd, hence the second test; the query `q` is not touched by it.
    if (t.joined >= t.capacity) {
        Regrow(type);
        if (!t.crowd) return false;
    }
    dtQueryFilter filter;
    FillFilter(a->areaMask, filter);
    float pos[3], ext[3], nearest[3];
    ToDt(position, pos);
    ToDt(QueryExtents(type), ext);
    dtPolyRef ref = 0;
    q->findNearestPoly(pos, ext, &filter, &ref, nearest);
    // A zero reference means that no polygon the agent may cross lies within the search box.
    if (!ref) return false;
    dtCrowdAgentParams p;
    FillParams(a, a->speed, p);
    const int idx = t.crowd->addAgent(nearest, &p);
    if (idx < 0) return false;
    t.slots[idx] = a;
    ++t.joined;
    a->typeJoined_ = type;
    a->crowdIndex_ = idx;
    // Sync relies on this removal: after a successful Join it does not advance its index, since
    // the next agent has moved into that place.
    if (a->waiting_) {
        std::erase(waiting_, a);
        a->waiting_ = false;
    }
    a->holding_ = false;
    // A new slot has no target, so an agent that was under way before a rebuild, mesh change or
    // teleport asks for its destination again. If that fails, the path is dropped and marked
    // invalid.
    if (a->hasPath_ && !RequestTarget(a, a->destination_)) {
        a->hasPath_ = false;
        a->status_ = NavMeshPathStatus::PathInvalid;
    }
    Transform* tr = a->transform();
    if (a->updatePosition) tr->SetPosition(FromDt(nearest) + Vector3(0, a->baseOffset, 0));
    // Recorded after the write above; otherwise PreStep would take the module's own move for one
    // made from outside and rejoin the agent.
    a->transformVersion_ = tr->version();
    return true;
}

void NavModule::Leave(NavMeshAgent* a) {
    if (a->typeJoined_ < 0) return;
    TypeState& t = types_[a->typeJoined_];
    if (t.crowd && a->crowdIndex_ >= 0) {
        // The position must be read before removeAgent gives up the slot.
        a->simPosition_ = FromDt(t.crowd->getAgent(a->crowdIndex_)->npos) + Vector3(0, a->baseOffset, 0);
        a->hasSimPosition_ = true;
        t.crowd->removeAgent(a->crowdIndex_);
        t.slots[a->crowdIndex_] = nullptr;
        --t.joined;
    }
    a->typeJoined_ = -1;
    a->crowdIndex_ = -1;
}

void NavModule::Wait(NavMeshAgent* a) {
    if (a->waiting_) return;
    a->waiting_ = true;
    // Zero differs from generation_ once a mesh has been added, so the next Sync tries this agent
    // without waiting for it to move.
    a->triedGeneration_ = 0;
    waiting_.push_back(a);
}

void NavModule::AgentEnabled(NavMeshAgent* a) {
    a->hasSimPosition_ = false;
    Wait(a);
}

void NavModule::AgentDisabled(NavMeshAgent* a) {
    Leave(a);
    if (a->waiting_) {
        std::erase(waiting_, a);
        a->waiting_ = false;
    }
    std::erase(moved_, a);
}

const dtCrowdAgent* NavModule::CrowdAgent(const NavMeshAgent* a) const {
    if (a->typeJoined_ < 0 || a->crowdIndex_ < 0) return nullptr;
    dtCrowd* c = types_[a->typeJoined_].crowd;
    return c ? c->getAgent(a->crowdIndex_) : nullptr;
}

dtCrowdAgent* NavModule::EditableCrowdAgent(const NavMeshAgent* a) {
    if (a->typeJoined_ < 0 || a->crowdIndex_ < 0) return nullptr;
    dtCrowd* c = types_[a->typeJoined_].crowd;
    return c ? c->getEditableAgent(a->crowdIndex_) : nullptr;
}

bool NavModule::RequestTarget(NavMeshAgent* a, Vector3 target) {
    if (a->typeJoined_ < 0) return false;
    TypeState& t = types_[a->typeJoined_];
    dtNavMeshQuery* q = Query(a->typeJoined_);
    if (!q || !t.crowd) return false;
    dtQueryFilter filter;
    FillFilter(a->areaMask, filter);
    float pos[3], ext[3], nearest[3];
    ToDt(target, pos);
    ToDt(QueryExtents(a->typeJoined_), ext);
    dtPolyRef ref = 0;
    // The target is snapped to the nearest polygon the agent may cross. True means only that the
    // crowd took the request; the path is worked out during later updates, and PostStep reads the
    // outcome.
    q->findNearestPoly(pos, ext, &filter, &ref, nearest);
    if (!ref || !t.crowd->requestMoveTarget(a->crowdIndex_, ref, nearest)) return false;
    // An agent holding near its old destination must be free to set off for the new one.
    a->holding_ = false;
    return true;
}

void NavModule::StopMoving(NavMeshAgent* a) {
    if (a->typeJoined_ < 0) return;
    const float zero[3] = {0, 0, 0};
    // A velocity request replaces the target, so the agent slows down within its acceleration
    // instead of freezing on the spot. The target state is then neither valid nor failed, and
    // PostStep leaves it alone.
    types_[a->typeJoined_].crowd->requestMoveVelocity(a->crowdIndex_, zero);
}

bool NavModule::Teleport(NavMeshAgent* a, Vector3 position) {
    const int type = a->agentTypeID;
    dtNavMeshQuery* q = Query(type);
    if (!q) return false;
    dtQueryFilter filter;
    FillFilter(a->areaMask, filter);
    float pos[3], ext[3], nearest[3];
    ToDt(position, pos);
    ToDt(QueryExtents(type), ext);
    dtPolyRef ref = 0;
    q->findNearestPoly(pos, ext, &filter, &ref, nearest);
    // Checked before Leave, so a position away from the mesh leaves the agent where it was, still
    // walking.
    if (!ref) return false;
    Leave(a);
    if (Join(a, FromDt(nearest))) return true;
    Wait(a);
    return false;
}

// Measures the whole remaining path by pulling a straight line through the corridor, where
// EndDistance sees only the next corners. Returns 0 for an agent without a crowd slot.
float NavModule::CorridorLength(const NavMeshAgent* a) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    dtNavMeshQuery* q = ag ? Query(a->typeJoined_) : nullptr;
    if (!q) return 0.0f;
    constexpr int kMaxCorners = 256;
    // The static buffers keep these arrays off the stack but are shared between calls, so two
    // threads must not run this at once.
    static float verts[kMaxCorners * 3];
    static unsigned char flags[kMaxCorners];
    static dtPolyRef refs[kMaxCorners];
    int n = 0;
    const dtPathCorridor& c = ag->corridor;
    q->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), verts, flags, refs, &n,
                        kMaxCorners);
    if (n == 0) return dtVdist(ag->npos, c.getTarget());
    float d = dtVdist(ag->npos, verts);
    for (int i = 1; i < n; ++i) d += dtVdist(&verts[(i - 1) * 3], &verts[i * 3]);
    // When the corners run out before the end, the rest is added as one straight line, so the
    // result can be shorter than the real walk.
    if (!(flags[n - 1] & DT_STRAIGHTPATH_END)) d += dtVdist(&verts[(n - 1) * 3], c.getTarget());
    return d;
}

// ---------------------------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------------------------
void NavModule::StepCrowds(float dt) {
    for (int type = 0; type < kNavMeshAgentTypeCount; ++type) {
        TypeState& t = types_[type];
        if (!t.crowd || t.joined == 0) continue;
        // PreStep only collects agents that must rejoin. Leaving and joining right there could
        // rebuild the crowd, and with it slots, in the middle of the loop.
        moved_.clear();
        for (size_t i = 0; i < t.slots.size(); ++i)
            if (NavMeshAgent* a = t.slots[i]) PreStep(a, t.crowd->getEditableAgent(static_cast<int>(i)));
        // Agents moved from outside or switched to another agent type rejoin where they now stand.
        for (NavMeshAgent* a : std::vector<NavMeshAgent*>(moved_)) {
            Leave(a);
            const Vector3 at = a->transform()->position() - Vector3(0, a->baseOffset, 0);
            if (!Join(a, at)) Wait(a);
        }
        moved_.clear();
        // Rejoining can empty this crowd, for example when its only agent switched to another
        // type.
        if (!t.crowd || t.joined == 0) continue;
        t.crowd->update(dt, nullptr);
        for (size_t i = 0; i < t.slots.size(); ++i)
            if (NavMeshAgent* a = t.slots[i]) PostStep(a, t.crowd->getEditableAgent(static_cast<int>(i)), dt);
    }
}

void NavModule::PreStep(NavMeshAgent* a, dtCrowdAgent* ag) {
    Transform* tr = a->transform();
    if (a->agentTypeID != a->typeJoined_) {
        moved_.push_back(a);
        return;
    }
    if (a->updatePosition && tr->version() != a->transformVersion_) {
        const Vector3 p = tr->position() - Vector3(0, a->baseOffset, 0);
        // The version also changes when only the rotation does, so the distance decides. The limit
        // is 1 mm, squared: a shift of 0.5 mm is accepted, one of 1 cm makes the agent rejoin.
        if ((p - FromDt(ag->npos)).sqrMagnitude() > 1e-6f) {
            moved_.push_back(a);
            return;
        }
        a->transformVersion_ = tr->version();
    }

    // The speed the crowd may use this step: zero while stopped or holding short of the destination;
    // with auto-braking no faster than the agent can still stop from at its acceleration before the
    // stopping distance; without it, undoing the crowd's own slow-down over the last two radii (it
    // scales speed by distance / (2 * radius) there).
    float maxSpeed = std::max(0.0f, a->speed);
    if (a->stopped_) {
        maxSpeed = 0.0f;
    } else if (a->hasPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float end = EndDistance(ag);
        const float r = std::max(0.05f, a->radius);
        if (a->holding_) {
            // Holding ends farther out than it begins, so small pushes do not make the agent start
            // and stop. With a stopping distance of 2 and a radius of 0.5, PostStep starts the
            // hold at 2.05 m and it ends beyond 2.5 m.
            if (end > a->stoppingDistance + std::max(0.2f, r))
                a->holding_ = false;
            else
                maxSpeed = 0.0f;
        }
        if (!a->holding_ && end < FLT_MAX) {
            const float slowDown = 2.0f * r;
            if (a->autoBraking) {
                const float room = std::max(0.0f, end - a->stoppingDistance);
                // Braking from speed v at acceleration a takes v * v / (2a) metres, solved here
                // for v. With an acceleration of 8, 1 m of room allows 4 m/s and 0.25 m allows 2
                // m/s.
                maxSpeed = std::min(maxSpeed, std::sqrt(2.0f * std::max(0.1f, a->acceleration) * room));
            } else {
                // A finite `end` guarantees at least one corner, so this index is valid. With a
                // radius of 0.5 and 0.25 m to go, the crowd would scale speed by 0.25 and the
                // factor of 4 cancels that; close to the end the factor is capped at 20.
                const float straight = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
                if (straight < slowDown) maxSpeed *= std::min(slowDown / std::max(straight, 1e-3f), 20.0f);
            }
        }
    }
    dtCrowdAgentParams p;
    FillParams(a, maxSpeed, p);
    if (!SameParams(p, ag->params)) types_[a->typeJoined_].crowd->updateAgentParameters(a->crowdIndex_, &p);
}

void NavModule::PostStep(NavMeshAgent* a, dtCrowdAgent* ag, float dt) {
    if (a->hasPath_) {
        switch (ag->targetState) {
            case DT_CROWDAGENT_TARGET_FAILED:
            case DT_CROWDAGENT_TARGET_NONE:
                a->hasPath_ = false;
                a->holding_ = false;
                a->status_ = NavMeshPathStatus::PathInvalid;
                StopMoving(a);
                break;
            case DT_CROWDAGENT_TARGET_VALID: {
                // If the corridor ends on another polygon than the requested one, the target
                // cannot be reached. Such a path stays partial, and the arrival tests below are
                // skipped.
                const bool complete = ag->corridor.getLastPoly() == ag->targetRef;
                a->status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
                if (a->stopped_ || !complete) break;
                const float end = EndDistance(ag);
                // Without braking an agent could step over the 5 cm mark, so the limit grows to
                // one step's travel: 5 m/s with a dt of 0.02 gives 0.1 m.
                const float arrive =
                    a->autoBraking ? kArriveDistance : std::max(kArriveDistance, a->speed * dt);
                // Within the stopping distance the path is kept and the agent only holds, so it
                // can resume if pushed away. Reaching the end itself drops the path.
                if (a->stoppingDistance > arrive && end <= a->stoppingDistance + kArriveDistance) {
                    a->holding_ = true;
                } else if (end <= arrive) {
                    a->hasPath_ = false;
                    a->holding_ = false;
                    StopMoving(a);
                }
                break;
            }
            // The request is still being worked on, so status and path stay as they are.
            default:
                break;
        }
    }
    a->remainingFrame_ = ~0ull;  // moved: what was measured this frame is out of date
    Transform* tr = a->transform();
    if (a->updatePosition || a->updateRotation) {
        Vector3 pos = tr->position();
        Quaternion rot = tr->rotation();
        if (a->updatePosition) pos = FromDt(ag->npos) + Vector3(0, a->baseOffset, 0);
        if (a->updateRotation) {
            // Height is left out so the agent stays upright on slopes. Below about 1 cm/s the
            // direction means little, and the rotation is kept.
            const Vector3 flat(ag->vel[0], 0.0f, ag->vel[2]);
            const float len2 = flat.sqrMagnitude();
            // Walking straight on, the agent already faces its way: skip the turn (most steps).
            if (len2 > 1e-4f && Vector3::Dot(rot * Vector3::forward(), flat) < 0.99999f * std::sqrt(len2))
                rot = Quaternion::RotateTowards(rot, Quaternion::LookRotation(flat), a->angularSpeed * dt);
        }
        tr->SetPositionAndRotation(pos, rot);
    }
    // Marks the write above as the module's own, so the next PreStep reacts only to changes made
    // from outside.
    a->transformVersion_ = tr->version();
}

}  // namespace engine
