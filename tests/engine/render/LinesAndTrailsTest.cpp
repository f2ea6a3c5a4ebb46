// Line and trail renderers and meshes edited in code (skid marks), in a headless run.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs line renderers, trail renderers and a mesh built in code through headless frames, then
// reads back their points, bounds and visibility. Line points are set by index, while trail points
// are laid and aged by the frame update, so the trail test depends on how many frames have passed.
// Visibility is likewise read only after a Step with a camera in the scene.
class LinesAndTrailsTest : public testing_support::EngineTest {};

TEST_F(LinesAndTrailsTest, LinePositionsAndBoundsInWorldOrLocalSpace) {
    auto* go = new GameObject("Rope");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 4, 0});
    line->SetPosition(2, {2, 4, 0});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 4, 0));
    line->SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(Logged("index 3 is outside 0..2")) << log;
    EXPECT_EQ(line->positionCount(), 3);

    // Bounds grow by half the width, 0.1, on each side: x starts at -0.1 and y ends at 4.1.
    line->startWidth = line->endWidth = 0.2f;
    EXPECT_NEAR(line->bounds().min().x, -0.1f, 1e-5f) << "world points ignore the object's position";
    EXPECT_NEAR(line->bounds().max().y, 4.1f, 1e-5f);
    // The same points now shift by the object's x of 10: the left edge is 10 - 0.1 = 9.9 and point
    // 2 lands at 12.
    line->useWorldSpace = false;
    EXPECT_NEAR(line->bounds().min().x, 9.9f, 1e-5f) << "local points follow the object";
    EXPECT_EQ(line->WorldPosition(2), Vector3(12, 4, 0));

    std::vector<Vector3> out;
    line->SetPositions({{1, 1, 1}, {2, 2, 2}});
    EXPECT_EQ(line->GetPositions(out), 2);
    EXPECT_EQ(out[1], Vector3(2, 2, 2));
    // Growing from 2 to 4 keeps the list and fills the new places with zero.
    line->SetPositionCount(4);
    EXPECT_EQ(line->GetPosition(3), Vector3(0, 0, 0));

    // Visible like any renderer.
    render_test::MakeCamera({10, 1, -10});
    Step();
    EXPECT_TRUE(line->isVisible());
}

TEST_F(LinesAndTrailsTest, TrailGrowsWhileMovingAndShrinksWithTime) {
    auto* go = new GameObject("Car");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
    // After the first point at 0, a new one is laid at each 0.5 moved: 0.5, 1, 1.5, 2 and 2.5, six
    // in all. Ten frames take about 0.17 s, so none has expired yet.
    for (int i = 1; i <= 10; ++i) {
        go->transform()->SetPosition({i * 0.25f, 0, 0});  // a point every second frame
        Step();
    }
    EXPECT_EQ(trail->positionCount(), 6);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(5), Vector3(2.5f, 0, 0));
    Step(20);  // standing still for a third of a second: older points drop off
    EXPECT_LT(trail->positionCount(), 6);
    Step(20);
    EXPECT_EQ(trail->positionCount(), 0) << "all points older than `time`";
    trail->emitting = false;
    go->transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 0) << "no points while not emitting";
    trail->emitting = true;
    trail->autodestruct = true;
    // Turns false when the object is destroyed. The raw go and trail pointers must not be used
    // after that.
    Ref<GameObject> ref(go);
    go->transform()->SetPosition({11, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
    Step(40);
    EXPECT_FALSE(ref) << "autodestruct once the trail has faded";
}

TEST_F(LinesAndTrailsTest, MeshEditedInCodeUpdatesItsBounds) {
    render_test::MakeCamera({0, 1, -5});
    auto* go = new GameObject("Skid marks");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* r = go->AddComponent<MeshRenderer>();
    Mesh* m = filter->mesh();
    EXPECT_EQ(m->vertexCount(), 0);
    Step();
    EXPECT_TRUE(r->isVisible()) << "an empty mesh is a point at the object, here in view";
    const uint32_t v0 = m->version();
    m->SetVertices({{-0.2f, 0, 40}, {0.2f, 0, 40}, {0.2f, 0, 41}, {-0.2f, 0, 41}});
    // Index order decides which way the face points: 0, 3, 2 gives a normal along +Y, and the
    // reverse order would give -Y.
    m->SetTriangles({0, 3, 2, 0, 2, 1});
    m->RecalculateNormals();
    EXPECT_GT(m->version(), v0);
    EXPECT_NEAR(m->normals[0].y, 1.0f, 1e-5f) << "the quad faces up";
    EXPECT_NEAR(r->bounds().center.z, 40.5f, 1e-5f);
    // Moves the quad's centre to z -39.5, while the camera stands at z -5 looking along +Z.
    go->transform()->SetPosition({0, 0, -80});  // now behind the camera
    Step();
    EXPECT_FALSE(r->isVisible());
    // The filter's own mesh is independent of the shared one it was copied from.
    auto* other = new GameObject("Box");
    auto* f2 = other->AddComponent<MeshFilter>();
    f2->SetSharedMesh(Mesh::Builtin("Cube"));
    // Writes through mesh(), which must hand out the filter's own copy, or each user of the
    // built-in cube would change.
    f2->mesh()->vertices[0] = {5, 5, 5};
    EXPECT_NE(Mesh::Builtin("Cube")->vertices[0], Vector3(5, 5, 5));
}

}  // namespace
