// Meshes from scene colliders: the collection rule (triggers, bodies, layers, modifiers), a surface
// baking when its scene starts whatever the file order, a surface using a mesh baked earlier, and
// NavMesh::Bake() for both agent types.
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavTestWorld.h"

namespace nav_test {
namespace {

BoxCollider* MakeBox(const char* name, Vector3 center, Vector3 size) {
    auto* go = new GameObject(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

class Collecting : public NavTest {};

TEST_F(Collecting, TheCollectionRule) {
    // In a row, setUp changes a fresh static box before collection; the remaining fields give the
    // mask to collect with and what should come out.
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> setUp;
        int layerMask;
        bool collected;
        int area;
    };
    const int road = NavMesh::GetAreaFromName("Road");
    const Case cases[] = {
        {"a plain static box", [](BoxCollider*) {}, -1, true, 0},
        {"a trigger", [](BoxCollider* b) { b->SetIsTrigger(true); }, -1, false, 0},
        {"a box on a body", [](BoxCollider* b) { b->gameObject()->AddComponent<Rigidbody>(); }, -1, false, 0},
        {"a disabled collider", [](BoxCollider* b) { b->SetEnabled(false); }, -1, false, 0},
        {"an inactive object", [](BoxCollider* b) { b->gameObject()->SetActive(false); }, -1, false, 0},
        {"a layer left out", [](BoxCollider* b) { b->gameObject()->layer = 8; }, ~(1 << 8), false, 0},
        {"a layer left out, but marked",
         [&](BoxCollider* b) {
             // Layer 8 is cleared in this row's mask, so the modifier's presence alone brings the
             // box back in.
             b->gameObject()->layer = 8;
             b->gameObject()->AddComponent<NavMeshModifier>();
         },
         ~(1 << 8), true, 0},
        {"marked as road",
         [&](BoxCollider* b) {
             auto* m = b->gameObject()->AddComponent<NavMeshModifier>();
             m->overrideArea = true;
             m->area = road;
         },
         -1, true, road},
        {"under a parent marked as road",
         [&](BoxCollider* b) {
             auto* parent = new GameObject("Parent");
             auto* m = parent->AddComponent<NavMeshModifier>();
             m->overrideArea = true;
             m->area = road;
             // The modifier sits on the parent and the collider on the child, so the collector has
             // to look up the hierarchy to find the area.
             b->transform()->SetParent(parent->transform());
         },
         -1, true, road},
        {"ignored by a modifier",
         [](BoxCollider* b) { b->gameObject()->AddComponent<NavMeshModifier>()->ignoreFromBuild = true; }, -1,
         false, 0},
        {"a disabled modifier does nothing",
         [](BoxCollider* b) {
             auto* m = b->gameObject()->AddComponent<NavMeshModifier>();
             m->ignoreFromBuild = true;
             // ignoreFromBuild stays set, so the box is collected just because a disabled modifier
             // is passed over.
             m->SetEnabled(false);
         },
         -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* box = MakeBox("Box", {1, 2, 3}, {2, 4, 6});
        c.setUp(box);
        std::vector<NavMeshBuildSource> sources;
        NavMeshBuilder::CollectSources(sources, c.layerMask);
        // Exactly one source is expected because the row before removed its objects. It is an
        // ASSERT since sources[0] is read next.
        ASSERT_EQ(sources.size(), c.collected ? 1u : 0u);
        if (c.collected) {
            EXPECT_EQ(sources[0].area, c.area);
            EXPECT_TRUE(sources[0].solid);
            // Six faces of two triangles with three indices each make 36.
            EXPECT_EQ(sources[0].indices.size(), 36u);
        }
        // Destroying from the root also removes the parent that one row adds. It has to be
        // immediate: no frame runs between rows, and a leftover box would be counted in the next
        // one.
        Object::DestroyImmediate(box->transform()->root()->gameObject());
    }
}

TEST_F(Collecting, MeshCollidersAreSurfacesUnlessConvexAndChildrenOnlyLimitsTheSearch) {
    auto* floor = new GameObject("Floor");
    auto* mesh = floor->AddComponent<MeshCollider>();
    // Two triangles form a 10 m square. Their indices are ordered so that the edge 0-2 crossed
    // with the edge 0-1 points up, and the same holds for 0-3 and 0-2.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    BoxCollider* box = MakeBox("Box", {0, 1, 0}, {1, 1, 1});
    std::vector<NavMeshBuildSource> all, under;
    NavMeshBuilder::CollectSources(all, -1);
    ASSERT_EQ(all.size(), 2u);
    // The order of the sources is not assumed. The index count tells them apart, 36 for the box
    // and 6 for the floor, and the box alone must be solid.
    for (const NavMeshBuildSource& s : all) EXPECT_EQ(s.solid, s.indices.size() == 36u);
    // The search includes the given transform's own object, since the box's collider sits on that
    // very object and not on a child.
    NavMeshBuilder::CollectSources(under, -1, 0, box->transform());
    ASSERT_EQ(under.size(), 1u);
    EXPECT_TRUE(under[0].solid);
}

TEST_F(Collecting, BakeMakesAMeshForEachAgentType) {
    // The top of this box is at y = 0, the height the path queries below use.
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    MakeBox("Left", {-10.5f, 1, 0}, {19, 2, 1});  // a 2 m gap at x = 0: people fit, cars do not
    MakeBox("Right", {10.5f, 1, 0}, {19, 2, 1});
    // No frame is stepped between creating the colliders and baking, so the bake has to see them
    // as soon as they exist.
    ASSERT_TRUE(NavMesh::Bake());
    ASSERT_NE(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
    ASSERT_NE(NavMesh::GetNavMeshData(kVehicleAgentType), nullptr);
    NavMeshPath walk, drive;
    NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMeshQueryFilter{kHumanoidAgentType, -1}, walk);
    NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMeshQueryFilter{kVehicleAgentType, -1}, drive);
    EXPECT_EQ(walk.status, NavMeshPathStatus::PathComplete);
    // The vehicle's 1.2 m radius needs a gap of at least 2.4 m, so its path stops in front of the
    // 2 m opening.
    EXPECT_EQ(drive.status, NavMeshPathStatus::PathPartial);

    // Nothing to stand on: the bake says so and the meshes in use stay.
    Object::DestroyImmediate(GameObject::Find("Ground"));
    Object::DestroyImmediate(GameObject::Find("Left"));
    Object::DestroyImmediate(GameObject::Find("Right"));
    // The three objects were destroyed immediately, so this bake finds 0 colliders in the same
    // frame.
    EXPECT_FALSE(NavMesh::Bake());
    EXPECT_TRUE(Logged("NavMesh::Bake: no navigation mesh from 0 colliders"));
    // A failed bake must not take away the mesh from the earlier one, or agents already walking
    // would lose their ground.
    EXPECT_NE(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Surfaces in scenes
// ---------------------------------------------------------------------------------------------
class Surfaces : public NavTest {
protected:
    // Points the engine at the navigation fixtures, from which LoadScene takes scenes by name.
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/nav";
        return c;
    }
};

TEST_F(Surfaces, ASurfaceBakesItsSceneWhenTheSceneStarts) {
    ASSERT_TRUE(SceneManager::LoadScene("Plaza"));
    Step();  // the scene becomes active at the end of this frame
    NavMeshAgent* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    // An agent can take a destination just when it stands on a mesh, so this also checks that
    // loading order does not matter: the walker comes before the surface in the scene.
    ASSERT_TRUE(walker->SetDestination({0, 0, 6})) << "the agent placed before the surface found its mesh";
    ASSERT_NE(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
    EXPECT_EQ(Log::errorCount(), 0) << log;

    struct Probe {
        const char* what;
        Vector3 at;
        bool walkable;
        int mask;
    };
    // Both values are mask bits rather than area indices, because they are compared with hit.mask.
    const int road = 1 << NavMesh::GetAreaFromName("Road"), walk = 1 << NavMesh::kWalkableArea;
    const Probe probes[] = {
        {"open ground", {8, 0, -8}, true, walk},
        {"inside the wall", {0, 0, 0}, false, 0},
        {"under the ignored kiosk", {8, 0, 8}, true, walk},
        {"on the pond, which is not walkable", {-10, 0.1f, -10}, false, 0},
        {"on the street", {0, 0, 14}, true, road},
        {"under the trigger", {10, 0, -10}, true, walk},
        {"under the crate on a body", {-10, 0, 8}, true, walk},
        {"under the banner on a layer left out", {-14, 0, -2}, true, walk},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        NavMeshHit hit;
        // The short 0.3 m reach keeps a probe inside an obstacle from finding the ground beside
        // it.
        EXPECT_EQ(NavMesh::SamplePosition(p.at, hit, 0.3f, NavMesh::AllAreas), p.walkable);
        // A miss leaves the mask at 0, which is why the rows that are not walkable expect 0.
        EXPECT_EQ(hit.mask, p.mask);
    }

    bool clear = true;
    // 480 frames are 8 seconds at 60 frames a second.
    for (int i = 0; i < 60 * 8; ++i) {
        Step();
        const Vector3 pos = walker->transform()->position();
        // The position is checked after each frame, since a walker that cut through the wall would
        // still arrive at the right place and pass the final distance check.
        clear = clear && !(std::fabs(pos.x) < 5 && std::fabs(pos.z) < 1);
    }
    EXPECT_TRUE(clear) << "walked through the wall";
    EXPECT_LT(Vector3::Distance(walker->transform()->position(), {0, 0, 6}), 0.15f)
        << walker->transform()->position().x << ", " << walker->transform()->position().y << ", "
        << walker->transform()->position().z;

    // Disabling the surface takes its mesh out of use at once, without a frame in between, and the
    // agent standing on it then reports that it is off the mesh.
    GameObject::Find("Navigation")->GetComponent<NavMeshSurface>()->SetEnabled(false);
    EXPECT_EQ(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
    EXPECT_FALSE(walker->isOnNavMesh());
}

// A fresh assets directory per test, removed with the object, so scenes and meshes written by one
// test cannot be seen by another.
struct TempAssets {
    std::filesystem::path path;
    TempAssets() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "opencity-navscene-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given and creates the directory, so it
        // needs a writable string and not a literal.
        path = mkdtemp(tmpl.data());
        std::filesystem::create_directories(path / "scenes");
        std::filesystem::create_directories(path / "resources" / "nav");
    }
    ~TempAssets() {
        std::error_code ec;
        // The overload with an error_code reports failure through ec instead of throwing, which
        // matters because an exception leaving a destructor ends the program.
        std::filesystem::remove_all(path, ec);
    }
};

class BakedSurfaces : public NavTest {
protected:
    // As a member it exists before SetUp runs and outlives TearDown, so the directory is there for
    // as long as the engine uses it.
    TempAssets assets;
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = assets.path.string();
        return c;
    }
};

TEST_F(BakedSurfaces, ASurfaceWithBakedDataUsesItAndBakesNothing) {
    // What a tool would have baked: open ground 30 m wide; the scene itself has no colliders at all.
    auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType),
                                                 {NavMeshBuildSource::Quad({0, 0, 0}, {30, 0, 30})});
    // The file goes under resources/nav with its extension, while the scene below names it as
    // "nav/Yard", without either.
    ASSERT_TRUE(data && data->Save((assets.path / "resources" / "nav" / "Yard.navmesh").string()));
    // Drops what the build above logged, so that the check for "navigation bake" covers the scene
    // load alone.
    log.clear();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before LoadScene reads it.
    std::ofstream(assets.path / "scenes" / "Yard.json")
        << R"({"objects": [ {"name": "Navigation", "components": [ {"type": "NavMeshSurface", "navMeshData": "nav/Yard"} ]},
                            {"name": "Walker", "position": [-10, 0, 0], "components": [ {"type": "NavMeshAgent"} ]} ]})";
    ASSERT_TRUE(SceneManager::LoadScene("Yard"));
    Step();
    NavMeshAgent* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(walker->SetDestination({10, 0, 0}));
    auto* surface = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>();
    EXPECT_EQ(NavMesh::GetNavMeshData(kHumanoidAgentType), surface->activeData());
    // Comparing pointers shows that the surface uses the loaded asset itself and not a mesh of its
    // own.
    EXPECT_EQ(surface->activeData(), surface->navMeshData.get());
    EXPECT_FALSE(Logged("navigation bake")) << "nothing was baked";
    // 420 frames are 7 seconds for the 20 m from x = -10 to x = 10.
    Step(60 * 7);
    EXPECT_LT(Vector3::Distance(walker->transform()->position(), {10, 0, 0}), 0.15f);
}

TEST_F(BakedSurfaces, ASurfaceWhoseDataFileIsDamagedBakesItsMeshInstead) {
    auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType),
                                                 {NavMeshBuildSource::Quad({0, 0, 0}, {30, 0, 30})});
    const auto file = assets.path / "resources" / "nav" / "Yard.navmesh";
    ASSERT_TRUE(data && data->Save(file.string()));
    {
        // Opening for both reading and writing keeps the existing content; writing alone would
        // empty the file. The enclosing block closes the stream, so the change is on disk before
        // the scene loads.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(200);
        f.put('\x5a');  // a damaged byte in the first tile
    }
    log.clear();
    // Unlike the scene of the test before, this one has a collider: a box whose top is at y = 0,
    // which gives the surface something to bake when its file is refused.
    std::ofstream(assets.path / "scenes" / "Yard.json")
        << R"({"objects": [ {"name": "Navigation", "components": [ {"type": "NavMeshSurface", "navMeshData": "nav/Yard"} ]},
                            {"name": "Ground", "position": [0, -0.5, 0], "components": [ {"type": "BoxCollider", "size": [30, 1, 30]} ]} ]})";
    ASSERT_TRUE(SceneManager::LoadScene("Yard")) << log;
    Step();
    EXPECT_TRUE(Logged(file.string() + ": the navigation mesh file is damaged")) << log;
    EXPECT_TRUE(Logged("baking the mesh now")) << log;
    auto* surface = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>();
    // Checked first, because a null mesh could also pass the inequality below.
    ASSERT_NE(surface->activeData(), nullptr);
    // The mesh in use is the one the surface baked, not what its navMeshData field refers to.
    EXPECT_NE(surface->activeData(), surface->navMeshData.get());
    EXPECT_EQ(NavMesh::GetNavMeshData(kHumanoidAgentType), surface->activeData());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1, NavMesh::AllAreas));
}

}  // namespace
}  // namespace nav_test
