// Navigation on a 500 m x 500 m city block layout (400 buildings as boxes on a ground plane, roads
// between them as their own area):
//   - bake time of the city for the humanoid and the vehicle (goal: under 2 s), from the geometry
//     directly and, as a scene load does, from 400 box colliders for both agent types at once;
//   - one crowd step of 200 walking agents (goal: under 1 ms), and 100 path queries across the city
//     (goal: under 5 ms), each beside the same work done directly in Detour in this binary
//     (BM_Detour*): read the engine's figure against it (goal: at most 1.2x).
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/detail/NavMeshDataImpl.h"
#include "engine/nav/detail/NavModule.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

constexpr float kCity = 500.0f;  ///< metres per side
constexpr int kBlocks = 20;      ///< buildings per side
// 500 / 20 = 25 m between neighbouring building centres. Roads use the same pitch but sit half a
// step away, on the lines between buildings.
constexpr float kPitch = kCity / kBlocks;
constexpr float kBuilding = 14.0f;  ///< footprint side, metres; 1.5 m of pavement, then 8 m of road
constexpr float kRoad = 8.0f;
constexpr int kAgents = 200;
// Must not exceed kAgents: the path benchmarks take their queries from the front of the list that
// Trips() makes, which holds kAgents entries.
constexpr int kPaths = 100;

// A small generator with a fixed seed. A fresh instance repeats the same sequence, which is what
// makes the layouts and trips equal between benchmarks and between runs.
struct Lcg {
    uint32_t s = 12345;
    float Next() {  // 0..1
        s = s * 1664525u + 1013904223u;
        // Keeps the top 24 bits, which a float holds exactly, so the largest result is just below
        // 1 and 1 itself is not returned.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

// Gives 443 sources: the ground, 21 roads in each direction and 400 buildings. Height is the only
// random part.
std::vector<NavMeshBuildSource> CitySources() {
    std::vector<NavMeshBuildSource> out;
    const float half = kCity * 0.5f;
    out.push_back(NavMeshBuildSource::Quad({0, 0, 0}, {kCity, 0, kCity}));
    const int road = NavMesh::GetAreaFromName("Road");
    for (int i = 0; i <= kBlocks; ++i) {
        // Runs from -250 for i = 0 through 0 for i = 10 to 250 for i = 20, so the outermost roads
        // are centred on the edge of the ground.
        const float at = -half + i * kPitch;
        out.push_back(NavMeshBuildSource::Quad({at, 0, 0}, {kRoad, 0, kCity}, road));
        out.push_back(NavMeshBuildSource::Quad({0, 0, at}, {kCity, 0, kRoad}, road));
    }
    Lcg rng;
    for (int x = 0; x < kBlocks; ++x)
        for (int z = 0; z < kBlocks; ++z) {
            // One draw per building, from 8 m to just under 40 m. BM_NavBakeCityFromColliders
            // draws in the same order from the same seed, so its buildings have the same heights;
            // change both loops together.
            const float h = 8.0f + 32.0f * rng.Next();
            // The box is given by its centre, so half the height as y puts its base on the ground.
            // The first building stands at x = -250 + 0.5 * 25 = -237.5.
            out.push_back(
                NavMeshBuildSource::Box({-half + (x + 0.5f) * kPitch, h * 0.5f, -half + (z + 0.5f) * kPitch},
                                        {kBuilding, h, kBuilding}));
        }
    return out;
}

/// A point on the pavement beside a random building.
Vector3 PavementPoint(Lcg& rng) {
    const float half = kCity * 0.5f;
    // The remainder keeps the index within 0 to 19 whatever the rounding of the product.
    const int x = static_cast<int>(rng.Next() * kBlocks) % kBlocks,
              z = static_cast<int>(rng.Next() * kBlocks) % kBlocks;
    const Vector3 c(-half + (x + 0.5f) * kPitch, 0, -half + (z + 0.5f) * kPitch);
    const float along = (rng.Next() - 0.5f) * kBuilding;
    // 7 + 0.75 = 7.75 m from the building's centre, the middle of the 1.5 m pavement. The other
    // coordinate stays within 7 m of the centre, so the point lies beside a wall and not off a
    // corner.
    const float out = kBuilding * 0.5f + 0.75f;
    switch (static_cast<int>(rng.Next() * 4) % 4) {
        case 0:
            return c + Vector3(along, 0, out);
        case 1:
            return c + Vector3(along, 0, -out);
        case 2:
            return c + Vector3(out, 0, along);
        default:
            return c + Vector3(-out, 0, along);
    }
}

/// A headless engine with the city's humanoid mesh in use.
struct CityWorld {
    // Declared before the mesh, so the engine exists by the time the constructor body bakes, and
    // it is destroyed after the mesh.
    Engine engine;
    std::unique_ptr<NavMeshData> mesh;
    CityWorld() {
        mesh = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), CitySources());
        if (mesh) NavMesh::AddNavMeshData(mesh.get());
    }
    // Lends out the Detour mesh inside the baked data for the raw Detour benchmarks, or null if
    // the bake failed. They must free their queries and crowds, but not this.
    dtNavMesh* detour() const { return mesh ? mesh->impl().mesh : nullptr; }
};

EngineConfig Quiet() {
    EngineConfig c;
    c.logLevel = LogLevel::Off;
    c.logToConsole = false;
    return c;
}

void BM_NavBakeCity(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    Engine engine(Quiet());
    // Made once outside the loop, so only the bake is timed, together with freeing its result at
    // the end of each round.
    const auto sources = CitySources();
    int polys = 0, tiles = 0;
    for (auto _ : state) {
        auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(type), sources);
        if (!data) {
            state.SkipWithError("bake failed");
            break;
        }
        polys = data->polygonCount();
        tiles = data->tileCount();
    }
    state.counters["tiles"] = tiles;
    state.counters["polygons"] = polys;
    state.SetLabel(NavMeshBuildSettings::AgentTypeName(type));
}
BENCHMARK(BM_NavBakeCity)
    ->Arg(kHumanoidAgentType)
    ->Arg(kVehicleAgentType)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// The same city as scene objects: a ground box, road slabs marked "Road", and the buildings.
void BM_NavBakeCityFromColliders(benchmark::State& state) {
    Engine engine(Quiet());
    auto box = [](Vector3 center, Vector3 size) {
        auto* go = new GameObject("Box");
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    };
    const float half = kCity * 0.5f;
    // The ground's top lies at -0.5 + 0.5 = 0, and that of a road slab at -0.05 + 0.05 = 0, so
    // roads are flush with the ground and differ from it only by their area.
    box({0, -0.5f, 0}, {kCity, 1, kCity});
    for (int i = 0; i <= kBlocks; ++i) {
        const float at = -half + i * kPitch;
        for (GameObject* road :
             {box({at, -0.05f, 0}, {kRoad, 0.1f, kCity}), box({0, -0.05f, at}, {kCity, 0.1f, kRoad})}) {
            auto* m = road->AddComponent<NavMeshModifier>();
            m->overrideArea = true;
            m->area = NavMesh::GetAreaFromName("Road");
        }
    }
    Lcg rng;
    for (int x = 0; x < kBlocks; ++x)
        for (int z = 0; z < kBlocks; ++z) {
            const float h = 8.0f + 32.0f * rng.Next();
            box({-half + (x + 0.5f) * kPitch, h * 0.5f, -half + (z + 0.5f) * kPitch},
                {kBuilding, h, kBuilding});
        }
    // One call bakes for both agent types, unlike BM_NavBakeCity, which does one type per run; the
    // two polygon counts are read afterwards.
    for (auto _ : state)
        if (!NavMesh::Bake()) state.SkipWithError("bake failed");
    state.counters["humanoidPolygons"] = NavMesh::GetNavMeshData(kHumanoidAgentType)->polygonCount();
    state.counters["vehiclePolygons"] = NavMesh::GetNavMeshData(kVehicleAgentType)->polygonCount();
}
BENCHMARK(BM_NavBakeCityFromColliders)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------------------------------------
// Crowd: 200 agents walking to far pavements; one step per iteration (a fixed count of steps so the
// engine and raw Detour simulate the same seconds).
// ---------------------------------------------------------------------------------------------
constexpr int kCrowdSteps = 600;
// 600 of these steps make ten simulated seconds; at 3.5 m/s an agent of the Detour benchmark
// covers at most 35 m in that time.
constexpr float kStep = 1.0f / 60.0f;

struct Trip {
    Vector3 from, to;
};
// Starts from a fresh generator, so every call returns the same list. The engine and Detour
// benchmarks rely on this to do the same work. Braced initialisers are evaluated left to right, so
// `from` is drawn before `to`.
std::vector<Trip> Trips() {
    Lcg rng;
    std::vector<Trip> trips;
    for (int i = 0; i < kAgents; ++i) trips.push_back({PavementPoint(rng), PavementPoint(rng)});
    return trips;
}

void BM_NavCrowdStep200(benchmark::State& state) {
    Engine engine(Quiet());
    auto mesh = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), CitySources());
    NavMesh::AddNavMeshData(mesh.get());
    NavModule* module = NavModule::Get();
    std::vector<NavMeshAgent*> agents;
    for (const Trip& t : Trips()) {
        auto* go = new GameObject("Walker");
        go->transform()->SetPosition(t.from);
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    // Runs after the agents are added and before they get destinations; the count below then
    // checks that all 200 accepted theirs.
    module->Sync();
    // The second call yields the same trips again, so trips[i] belongs to agents[i].
    const auto trips = Trips();
    int placed = 0;
    for (int i = 0; i < kAgents; ++i) placed += agents[i]->SetDestination(trips[i].to) ? 1 : 0;
    if (placed != kAgents) state.SkipWithError("agents not placed");
    for (auto _ : state) module->StepCrowds(kStep);
    // A check on the result, not part of the timing: how many agents are still faster than 0.5 m/s
    // after the last step.
    int moving = 0;
    for (NavMeshAgent* a : agents) moving += a->velocity().magnitude() > 0.5f ? 1 : 0;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_NavCrowdStep200)->Unit(benchmark::kMicrosecond)->Iterations(kCrowdSteps);

/// The engine's crowd set-up, written out against Detour directly.
void BM_DetourCrowdStep200(benchmark::State& state) {
    CityWorld world;
    dtCrowd* crowd = dtAllocCrowd();
    // Room for 256 agents, enough for the 200 used, with a largest agent radius of 0.6 m.
    crowd->init(256, 0.6f, world.detour());
    dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
    const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    // Starts from a copy of the crowd's own first set and overwrites four fields, so the other
    // fields keep that set's values in all four slots.
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = levels[i][0];
        p.adaptiveRings = levels[i][1];
        p.adaptiveDepth = levels[i][2];
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    q->init(world.detour(), 8192);
    dtQueryFilter filter;
    // Half extents: the nearest polygon is looked for up to 1 m sideways and 2 m up or down from
    // the point.
    const float ext[3] = {1, 2, 1};
    int placed = 0;
    for (const Trip& t : Trips()) {
        dtCrowdAgentParams ap{};
        ap.radius = 0.4f;
        ap.height = 1.8f;
        ap.maxAcceleration = 8.0f;
        ap.maxSpeed = 3.5f;
        // 0.4 * 12 = 4.8 m for neighbours, and 0.4 * 30 = 12 m for the path shortcuts below.
        ap.collisionQueryRange = ap.radius * 12.0f;
        ap.pathOptimizationRange = ap.radius * 30.0f;
        ap.separationWeight = 2.0f;
        ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE;
        // Selects the last of the four avoidance sets written above.
        ap.obstacleAvoidanceType = 3;
        float from[3] = {t.from.x, t.from.y, t.from.z}, to[3] = {t.to.x, t.to.y, t.to.z}, a[3], b[3];
        dtPolyRef ra = 0, rb = 0;
        q->findNearestPoly(from, ext, &filter, &ra, a);
        q->findNearestPoly(to, ext, &filter, &rb, b);
        const int idx = crowd->addAgent(a, &ap);
        // addAgent gives a negative index when it cannot add the agent, and rb stays 0 when no
        // polygon was near the target; neither counts as placed, and the benchmark is then skipped
        // with an error.
        if (idx >= 0 && rb && crowd->requestMoveTarget(idx, rb, b)) ++placed;
    }
    if (placed != kAgents) state.SkipWithError("agents not placed");
    for (auto _ : state) crowd->update(kStep, nullptr);
    // Both use the mesh that `world` owns, so they are freed before it goes out of scope.
    dtFreeNavMeshQuery(q);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_DetourCrowdStep200)->Unit(benchmark::kMicrosecond)->Iterations(kCrowdSteps);

// ---------------------------------------------------------------------------------------------
// Paths: 100 queries between random pavements across the city per iteration.
// ---------------------------------------------------------------------------------------------
void BM_NavCalculatePath100(benchmark::State& state) {
    CityWorld world;
    const auto trips = Trips();
    NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        // Reset every round, so the counter reports complete paths out of 100 and not a sum over
        // the iterations.
        complete = 0;
        for (int i = 0; i < kPaths; ++i) {
            NavMesh::CalculatePath(trips[i].from, trips[i].to, NavMesh::AllAreas, path);
            complete += path.status == NavMeshPathStatus::PathComplete ? 1 : 0;
        }
    }
    // Lengths come from a second, untimed pass over the same queries; the counter is their average
    // per path.
    float metres = 0;
    for (int i = 0; i < kPaths; ++i) {
        NavMesh::CalculatePath(trips[i].from, trips[i].to, NavMesh::AllAreas, path);
        metres += path.Length();
    }
    state.counters["complete"] = complete;
    state.counters["metres"] = metres / kPaths;
}
BENCHMARK(BM_NavCalculatePath100)->Unit(benchmark::kMillisecond);

void BM_DetourFindPath100(benchmark::State& state) {
    CityWorld world;
    const auto trips = Trips();
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    q->init(world.detour(), 8192);
    dtQueryFilter filter;
    const float ext[3] = {1, 2, 1};
    // Allocated once and reused by all queries. The sizes must match the limits given to findPath
    // (4096) and findStraightPath (1024), with three floats per corner in `verts`.
    std::vector<dtPolyRef> polys(4096), refs(1024);
    std::vector<float> verts(1024 * 3);
    std::vector<unsigned char> flags(1024);
    std::vector<Vector3> corners;
    std::vector<float> metres;  ///< length of each path, from the first round
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (int i = 0; i < kPaths; ++i) {
            float from[3] = {trips[i].from.x, trips[i].from.y, trips[i].from.z};
            float to[3] = {trips[i].to.x, trips[i].to.y, trips[i].to.z}, s[3], e[3];
            dtPolyRef rs = 0, re = 0;
            q->findNearestPoly(from, ext, &filter, &rs, s);
            q->findNearestPoly(to, ext, &filter, &re, e);
            int n = 0, nc = 0;
            q->findPath(rs, re, s, e, &filter, polys.data(), &n, 4096);
            // Without a polygon there is no last one to look at below; the query counts as not
            // complete and adds no length.
            if (n == 0) continue;
            // A path that stops short ends in another polygon than the target's, so the end point
            // is moved to the closest place on the last polygon reached before the corners are
            // worked out.
            if (polys[n - 1] != re) q->closestPointOnPoly(polys[n - 1], e, e, nullptr);
            q->findStraightPath(s, e, polys.data(), n, verts.data(), flags.data(), refs.data(), &nc, 1024);
            corners.resize(static_cast<size_t>(nc));
            for (int k = 0; k < nc; ++k)
                corners[k] = Vector3(verts[k * 3], verts[k * 3 + 1], verts[k * 3 + 2]);
            complete += polys[n - 1] == re ? 1 : 0;
            // When every query finds a path, the first round fills the list and later rounds skip
            // the summing. A path with a single corner has length 0.
            if (metres.size() < static_cast<size_t>(kPaths)) {
                float m = 0;
                for (int k = 1; k < nc; ++k) m += Vector3::Distance(corners[k - 1], corners[k]);
                metres.push_back(m);
            }
        }
    }
    float total = 0;
    for (float m : metres) total += m;
    state.counters["complete"] = complete;
    state.counters["metres"] = total / kPaths;
    dtFreeNavMeshQuery(q);
}
BENCHMARK(BM_DetourFindPath100)->Unit(benchmark::kMillisecond);

}  // namespace
