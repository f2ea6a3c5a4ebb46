// Meshes (built-in, JSON, OBJ), materials and effects from data, and a scene that uses them.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Gives the tests below an engine whose assets come from the render fixtures; they load meshes,
// materials and scenes by name and check both the values read and the messages logged.
class AssetsTest : public testing_support::EngineTest {
protected:
    // Asset names used in the tests, such as Meshes/Tri or Materials/Glass, are resolved under
    // this folder, so a renamed fixture there breaks them.
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/render";
        return c;
    }
};

/// Every triangle of a closed mesh around the origin faces away from it (front faces wind clockwise).
void ExpectOutwardFacing(const Mesh& m, const std::string& what) {
    // Guards the reads of i + 1 and i + 2 below. A failed ASSERT leaves only this helper, and the
    // calling test carries on.
    ASSERT_EQ(m.triangles.size() % 3, 0u);
    int inward = 0;
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
        Vector3 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]],
                c = m.vertices[m.triangles[i + 2]];
        // With clockwise front faces in this left-handed space, the cross product of the two edges
        // taken in index order points out of the front.
        Vector3 n = Vector3::Cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so this skips areas under about
        // 5e-7, where the direction means nothing.
        if (n.sqrMagnitude() < 1e-12f) continue;  // degenerate pole triangles
        // The triangle's centre serves as the outward direction, which works only because the mesh
        // surrounds the origin. A face seen edge-on from the origin gives 0 and counts as inward.
        if (Vector3::Dot(n, (a + b + c) / 3.0f) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << what;
}

TEST_F(AssetsTest, BuiltinMeshesHaveUnitySizesAndFaceOutward) {
    struct Case {
        const char* name;
        Vector3 size;
        // A flat mesh has no inside to measure from, so the plane and the quad skip the outward
        // check and have their first triangle tested after the loop.
        bool closed;
    };
    const Case cases[] = {{"Cube", {1, 1, 1}, true},     {"Sphere", {1, 1, 1}, true},
                          {"Capsule", {1, 2, 1}, true},  {"Cylinder", {1, 2, 1}, true},
                          {"Plane", {10, 0, 10}, false}, {"Quad", {1, 1, 0}, false}};
    for (const Case& c : cases) {
        Mesh* m = Mesh::Builtin(c.name);
        ASSERT_NE(m, nullptr) << c.name;
        // An empty message means the mesh is sound.
        EXPECT_EQ(m->Validate(), "") << c.name;
        const Vector3 s = m->bounds().size();
        EXPECT_NEAR(s.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(s.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(s.z, c.size.z, 1e-3f) << c.name;
        EXPECT_EQ(m->normals.size(), m->vertices.size()) << c.name;
        if (c.closed) ExpectOutwardFacing(*m, c.name);
        EXPECT_EQ(Mesh::Builtin(c.name), m) << "one shared copy";
    }
    // The plane faces up and the quad faces back toward a camera looking along +Z.
    const Mesh* plane = Mesh::Builtin("Plane");
    Vector3 pn = Vector3::Cross(plane->vertices[plane->triangles[1]] - plane->vertices[plane->triangles[0]],
                                plane->vertices[plane->triangles[2]] - plane->vertices[plane->triangles[0]]);
    EXPECT_GT(pn.y, 0.0f);
    const Mesh* quad = Mesh::Builtin("Quad");
    Vector3 qn = Vector3::Cross(quad->vertices[quad->triangles[1]] - quad->vertices[quad->triangles[0]],
                                quad->vertices[quad->triangles[2]] - quad->vertices[quad->triangles[0]]);
    EXPECT_LT(qn.z, 0.0f);
    // An unknown built-in name gives null.
    EXPECT_EQ(Mesh::Builtin("Teapot"), nullptr);
}

TEST_F(AssetsTest, MeshAssetsLoadFromJsonAndObj) {
    Mesh* tri = Mesh::Find("Meshes/Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->triangles.size(), 3u);
    EXPECT_EQ(tri->normals.size(), 3u) << "normals are computed when the file has none";
    // The computed normal points toward -Z, the side seen by a camera looking along +Z.
    EXPECT_NEAR(tri->normals[0].z, -1.0f, 1e-5f);

    Mesh* box = Mesh::Find("Meshes/Box");
    ASSERT_NE(box, nullptr);
    // Six faces of two triangles, three indices each: 6 x 2 x 3 = 36.
    EXPECT_EQ(box->triangles.size(), 36u);
    EXPECT_EQ(box->uv.size(), box->vertices.size());
    EXPECT_NEAR(box->bounds().size().x, 1.0f, 1e-5f);
    // Mirroring an axis reverses the winding, so an import that flipped positions without also
    // reordering the indices would fail here.
    ExpectOutwardFacing(*box, "OBJ box, mirrored into our space");

    // A mesh asset with bad data still comes back as an object, only empty, and the reason goes to
    // the log.
    EXPECT_EQ(Mesh::Find("Meshes/Bad")->triangles.size(), 0u);
    EXPECT_TRUE(Logged("mesh \"Meshes/Bad\"")) << log;
    EXPECT_TRUE(Logged("outside 0..2")) << log;
}

TEST_F(AssetsTest, ObjErrorsNameTheLine) {
    Mesh m;
    std::string error;
    // The face asks for a third vertex when only two exist. The error must begin with the line
    // number, as rfind from position 0 matches only at the start.
    EXPECT_FALSE(Mesh::ParseObj("v 0 0 0\nv 1 0 0\nf 1 2 3\n", m, error));
    EXPECT_EQ(error.rfind("line 3", 0), 0u) << error;
    // A vertex with two coordinates is refused.
    EXPECT_FALSE(Mesh::ParseObj("v 0 0\n", m, error));
    // Negative indices count back from the newest vertex: with four read, -4 -3 -1 -2 means
    // vertices 1, 2, 4, 3, which walks round the square's edge.
    EXPECT_TRUE(Mesh::ParseObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf -4 -3 -1 -2\n", m, error)) << error;
    // The mesh was also passed to the failed parses, so exactly six indices shows that they left
    // no triangles in it.
    EXPECT_EQ(m.triangles.size(), 6u) << "a quad becomes two triangles";
}

TEST_F(AssetsTest, MaterialsAndTexturesFromData) {
    auto* glass = Resources::Load<Material>("Materials/Glass");
    ASSERT_NE(glass, nullptr) << log;
    EXPECT_EQ(glass->color, Color(0.2f, 0.4f, 0.8f, 0.5f));
    // The named property and the color field must read the same value.
    EXPECT_EQ(glass->GetColor("_Color"), glass->color);
    EXPECT_TRUE(glass->isTransparent());
    EXPECT_FLOAT_EQ(glass->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(glass->mainTextureScale, Vector2(2, 2));
    Texture2D* tex = glass->mainTexture.get();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    // Stored bottom row first: the file's top-left red pixel is at (0, 1).
    EXPECT_EQ(tex->GetPixel(0, 1), Color::red());
    // Blue at (0, 0) is the file's bottom-left pixel, so a missing vertical flip would swap it
    // with the red one.
    EXPECT_EQ(tex->GetPixel(0, 0), Color::blue());

    auto copy = glass->Clone();
    copy->SetFloat("_Smoothness", 0.9f);
    // Writes the colour under another property name. Had the copy shared state with the asset,
    // green in glass would now read 1 instead of 0.4.
    copy->SetColor("_BaseColor", Color::green());
    EXPECT_FLOAT_EQ(glass->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(glass->color.g, 0.4f);
}

TEST_F(AssetsTest, SceneFileWiresEveryComponent) {
    ASSERT_TRUE(SceneManager::LoadScene("RenderScene")) << log;
    Step(2);
    // Checked after two steps, so errors raised while the components first run count as well as
    // those from loading.
    EXPECT_EQ(Log::errorCount(), 0) << log;
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);

    auto* crate = GameObject::Find("Crate")->GetComponent<MeshRenderer>();
    ASSERT_NE(crate->drawnMaterial(), nullptr);
    EXPECT_EQ(crate->drawnMaterial()->color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(crate->drawnMaterial()->GetFloat("_Metallic"), 0.5f);
    EXPECT_TRUE(crate->isVisible());
    EXPECT_NEAR(crate->bounds().size().x, 1.0f, 1e-5f);

    auto* window = GameObject::Find("Window")->GetComponent<MeshRenderer>();
    // Compares pointers: the window draws with the asset itself. This has to come before the
    // material() call, which gives the renderer its own copy.
    EXPECT_EQ(window->sharedMaterial(), Resources::Load<Material>("Materials/Glass"));
    // Asking for the renderer's own material copies the shared one; the asset is untouched.
    window->material()->color = Color::red();
    EXPECT_NE(Resources::Load<Material>("Materials/Glass")->color, Color::red());

    auto* sparks = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(sparks->main.startLifetime.constantMin, 1.0f);
    EXPECT_FLOAT_EQ(sparks->main.startLifetime.constantMax, 2.0f);
    EXPECT_FLOAT_EQ(sparks->main.startSize.constantMax, 0.3f);
    EXPECT_EQ(sparks->main.simulationSpace, ParticleSystemSimulationSpace::World);
    // A lower bound, so particles emitted during the two steps do not upset it.
    EXPECT_GE(sparks->particleCount(), 10) << "played on awake with its burst";

    EXPECT_EQ(GameObject::Find("Rope")->GetComponent<LineRenderer>()->positionCount(), 3);
    EXPECT_EQ(GameObject::Find("Sun")->GetComponent<Light>()->type, LightType::Directional);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 120.0f);

    PostProcessVolume* v = PostProcessVolume::Current();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->profile->IsActive("Vignette"));
    EXPECT_FALSE(v->profile->IsActive("Bloom"));
    // An inactive effect keeps its settings readable.
    EXPECT_FLOAT_EQ(v->profile->GetEffect("Bloom")->Get("intensity"), 2.0f);

    // Instantiate copies the inline material as the clone's own.
    GameObject* copy = Object::Instantiate(crate->gameObject());
    auto* cr = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(cr->drawnMaterial(), nullptr);
    // Different pointers but equal colours: the clone got its own material with the same values,
    // so recolouring one crate leaves the other alone.
    EXPECT_NE(cr->drawnMaterial(), crate->drawnMaterial());
    EXPECT_EQ(cr->drawnMaterial()->color, crate->drawnMaterial()->color);
    // The mesh, unlike the material, stays shared between the clones.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), Mesh::Builtin("Cube"));
}

TEST_F(AssetsTest, BadRenderDataNamesTheFieldAndWhatWasExpected) {
    EXPECT_FALSE(SceneManager::LoadScene("BadRender"));
    Step();
    EXPECT_TRUE(Logged("BadRender.json")) << log;
    // The path leads through the JSON by zero-based index: first object, first component, its mesh
    // field.
    EXPECT_TRUE(Logged("/objects/0/components/0/mesh")) << log;
    EXPECT_TRUE(Logged("expected a mesh name")) << log;
    EXPECT_TRUE(Logged("unknown field \"colour\" of Material")) << log;
    // A second component is reported too, so loading does not stop at the first bad field.
    EXPECT_TRUE(Logged("/objects/0/components/2/main/startLifetime")) << log;
    EXPECT_EQ(Resources::Load<Material>("Materials/Missing"), nullptr);
}

}  // namespace
