#pragma once
// A headless engine with navigation meshes baked from boxes and quads (no physics needed), and
// agents placed on them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "tests/support/EngineFixture.h"

namespace nav_test {

using namespace engine;

class NavTest : public testing_support::EngineTest {
protected:
    /// Bakes the sources for an agent type and puts the mesh in use.
    NavMeshData* UseMesh(const std::vector<NavMeshBuildSource>& sources, int agentType = kHumanoidAgentType) {
        auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(agentType), sources);
        if (!data) return nullptr;
        NavMesh::AddNavMeshData(data.get());
        meshes.push_back(std::move(data));
        return meshes.back().get();
    }
    NavMeshAgent* MakeAgent(const char* name, Vector3 position) {
        auto* go = new GameObject(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<NavMeshAgent>();
    }
    /// A 40 m square of ground at y = 0 with a wall 10 m long, 2 m high and 2 m thick across its middle
    /// (x in -5..5, z in -1..1).
    static std::vector<NavMeshBuildSource> GroundWithWall() {
        return {NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 40}),
                NavMeshBuildSource::Box({0, 1, 0}, {10, 2, 2})};
    }

    std::vector<std::unique_ptr<NavMeshData>> meshes;
};

}  // namespace nav_test
