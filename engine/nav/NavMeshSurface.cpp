/*
 * Decides which navigation mesh a surface puts in use: the assigned asset when it holds a mesh,
 * else one baked before, else a new bake. Enabling only marks the surface pending and queues it
 * with the module, whose Sync later calls Apply. BuildNavMesh bakes at once and replaces baked_
 * without waiting for Sync. The surface owns baked_ and hands the module a plain pointer to it.
 */
#include "engine/nav/NavMeshSurface.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavModule.h"

namespace engine {

namespace {

const Registrar registration([] {
    Enum<CollectObjects>("CollectObjects",
                         {{"All", CollectObjects::All}, {"Children", CollectObjects::Children}});
    Class<NavMeshSurface, Behaviour>("NavMeshSurface")
        .Field("agentTypeID", &NavMeshSurface::agentTypeID)
        .Field("collectObjects", &NavMeshSurface::collectObjects)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("defaultArea", &NavMeshSurface::defaultArea)
        .Field("navMeshData", &NavMeshSurface::navMeshData)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            const auto* s = static_cast<const NavMeshSurface*>(o);
            if (s->agentTypeID < 0 || s->agentTypeID >= kNavMeshAgentTypeCount)
                problems.push_back("agentTypeID " + std::to_string(s->agentTypeID) +
                                   " is not an agent type (0 Humanoid, 1 Vehicle)");
            if (s->defaultArea < 0 || s->defaultArea >= NavMesh::kMaxAreas)
                problems.push_back("defaultArea " + std::to_string(s->defaultArea) +
                                   " is not an area number");
        });
});

}  // namespace

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    // Members outlive the destructor body, so baked_ still exists while SurfaceDisabled looks it
    // up through activeData. The module may already be gone, hence the null check.
    if (NavModule* m = NavModule::Get()) m->SurfaceDisabled(this);
}

void NavMeshSurface::OnEnable() {
    pending_ = true;
    if (NavModule* m = NavModule::Get()) m->SurfaceEnabled(this);
}

void NavMeshSurface::OnDisable() {
    pending_ = false;
    if (NavModule* m = NavModule::Get()) m->SurfaceDisabled(this);
}

NavMeshData* NavMeshSurface::activeData() const {
    if (NavMeshData* d = navMeshData.get(); d && d->hasMesh()) return d;
    return baked_.get();
}

void NavMeshSurface::Apply() {
    pending_ = false;
    NavModule* m = NavModule::Get();
    if (!m) return;
    NavMeshData* d = navMeshData.get();
    if (d && d->hasMesh()) {
        if (d->agentTypeID() != agentTypeID)
            Log::Warning(this,
                         "navMeshData \"{}\" was baked for agent type {}, not {}; it is used for type {}",
                         d->name, d->agentTypeID(), agentTypeID, d->agentTypeID());
        m->AddData(d);
        return;
    }
    if (d && !baked_)
        Log::Warning(this, "navMeshData \"{}\" could not be read (see above); baking the mesh now", d->name);
    // A surface that is enabled again reuses its earlier bake, so changes in the scene since then
    // show only after a call to BuildNavMesh.
    if (baked_) {
        m->AddData(baked_.get());
        return;
    }
    BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
    // Cleared before anything can fail: a surface still queued is then skipped by Sync, and a
    // failed bake is not repeated until the surface is enabled again.
    pending_ = false;
    if (!Check(agentTypeID >= 0 && agentTypeID < kNavMeshAgentTypeCount, this,
               "BuildNavMesh: agentTypeID is not an agent type (0 Humanoid, 1 Vehicle)"))
        return false;
    std::vector<NavMeshBuildSource> sources;
    NavMeshBuilder::CollectSources(sources, layerMask, defaultArea,
                                   collectObjects == CollectObjects::Children ? transform() : nullptr);
    std::unique_ptr<NavMeshData> data =
        NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(agentTypeID), sources);
    if (!data) {
        Log::Error(this, "BuildNavMesh: no {} navigation mesh from {} colliders (see the bake's message)",
                   NavMeshBuildSettings::AgentTypeName(agentTypeID), sources.size());
        return false;
    }
    data->name = gameObject()->name + " " + data->name;
    // The previous mesh stays alive in `old` until the function returns, so AddData can first tear
    // down the crowd and query that were built on it.
    std::unique_ptr<NavMeshData> old = std::move(baked_);
    baked_ = std::move(data);
    // On a disabled surface the bake is only stored; the next enable puts it in use through Apply.
    if (NavModule* m = NavModule::Get(); m && isActiveAndEnabled()) m->AddData(baked_.get());
    return true;
}

}  // namespace engine
