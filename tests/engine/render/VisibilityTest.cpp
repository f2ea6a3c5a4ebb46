// Frustum tests and Renderer::isVisible in a headless run, with the visibility callbacks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/render/GeometryUtility.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using render_test::MakeCamera;
using render_test::MakeMesh;

namespace {

std::vector<std::string>* gEvents = nullptr;

class VisibilityProbe : public Behaviour {
public:
    void OnBecameVisible() override {
        if (gEvents) gEvents->push_back(gameObject()->name + " visible");
    }
    void OnBecameInvisible() override {
        if (gEvents) gEvents->push_back(gameObject()->name + " invisible");
    }
};

std::vector<MeshRenderer*>* gSwitchOff = nullptr;

/// Switches every other listed renderer off when its own object becomes visible.
class VisibilitySwitcher : public Behaviour {
public:
    void OnBecameVisible() override {
        if (!gSwitchOff) return;
        for (MeshRenderer* m : *gSwitchOff)
            if (m->gameObject() != gameObject()) m->SetEnabled(false);
    }
};

static Registrar reg([] {
    Class<VisibilityProbe, Behaviour>("VisibilityProbe");
    Class<VisibilitySwitcher, Behaviour>("VisibilitySwitcher");
});

class VisibilityTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents = &events;
    }
    void TearDown() override {
        gEvents = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> events;
};

// A camera at the origin looking down +Z: 60° vertical, 16:9, near 0.3, far 100.
struct BoxCase {
    const char* name;
    Vector3 center;
    Vector3 size;
    bool visible;
};
const BoxCase kBoxes[] = {
    {"in front", {0, 0, 10}, {1, 1, 1}, true},
    {"behind", {0, 0, -10}, {1, 1, 1}, false},
    {"outside left", {-30, 0, 10}, {1, 1, 1}, false},
    {"outside right", {30, 0, 10}, {1, 1, 1}, false},
    {"outside below", {0, -20, 10}, {1, 1, 1}, false},
    {"outside above", {0, 20, 10}, {1, 1, 1}, false},
    {"nearer than the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
    {"beyond the far plane", {0, 0, 120}, {1, 1, 1}, false},
    {"straddling the left plane", {-10.5f, 0, 10}, {2, 1, 1}, true},
    {"just past the left plane", {-12.0f, 0, 10}, {2, 1, 1}, false},
    {"straddling the top plane", {0, 5.8f, 10}, {1, 1, 1}, true},
    {"straddling the far plane", {0, 0, 100}, {2, 2, 2}, true},
    {"straddling the near plane", {0, 0, 0.3f}, {0.2f, 0.2f, 0.2f}, true},
    {"around the camera", {0, 0, 0}, {50, 50, 50}, true},
};

TEST_F(VisibilityTest, FrustumPlanesTable) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->farClipPlane = 100.0f;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(cam);
    for (const Plane& p : planes) EXPECT_NEAR(p.normal.magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(planes[4].GetDistanceToPoint({0, 0, 1}), 0.0f) << "normals point inside (near)";
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 0.3f}), 0.0f, 1e-3f);
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 100}), 0.0f, 1e-2f);
    for (const BoxCase& b : kBoxes)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(b.center, b.size)), b.visible) << b.name;
}

TEST_F(VisibilityTest, APreparedFrustumAnswersAsThePlaneTestDoes) {
    // The render module tests every renderer with the prepared planes: the answer must be the plane
    // test's, also for boxes a hair's breadth from a plane.
    Camera* cam = MakeCamera({3, 1, -2});
    cam->transform()->SetRotation(Quaternion::Euler(10, 35, 0));
    cam->farClipPlane = 100.0f;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(cam);
    const FrustumTest frustum(planes);
    for (const BoxCase& b : kBoxes)
        EXPECT_EQ(frustum.Overlaps(Bounds(b.center, b.size)),
                  GeometryUtility::TestPlanesAABB(planes, Bounds(b.center, b.size)))
            << b.name;
    Random::InitState(11);
    for (int i = 0; i < 20000; ++i) {
        const Vector3 c(Random::Range(-120.0f, 120.0f), Random::Range(-60.0f, 60.0f),
                        Random::Range(-20.0f, 130.0f));
        const Vector3 size(Random::Range(0.0f, 6.0f), Random::Range(0.0f, 6.0f), Random::Range(0.0f, 6.0f));
        Bounds box(c, size);
        // Half of them pushed onto a plane: the box's far corner exactly at it, up to rounding.
        if (i % 2 == 0) {
            const Plane& p = planes[static_cast<size_t>(i / 2 % 6)];
            const float r = std::fabs(p.normal.x) * box.extents.x + std::fabs(p.normal.y) * box.extents.y +
                            std::fabs(p.normal.z) * box.extents.z;
            box.center = box.center - p.normal * (Vector3::Dot(p.normal, box.center) + p.distance + r);
        }
        ASSERT_EQ(frustum.Overlaps(box), GeometryUtility::TestPlanesAABB(planes, box)) << "box " << i;
    }
}

TEST_F(VisibilityTest, RendererVisibilityMatchesTheTableWithoutAWindow) {
    ASSERT_TRUE(eng->config().headless);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->farClipPlane = 100.0f;
    std::vector<MeshRenderer*> rs;
    for (const BoxCase& b : kBoxes) rs.push_back(MakeMesh("Cube", b.center, b.size));
    for (MeshRenderer* r : rs) EXPECT_FALSE(r->isVisible()) << "nothing is decided before the first frame";
    Step();
    for (size_t i = 0; i < rs.size(); ++i) EXPECT_EQ(rs[i]->isVisible(), kBoxes[i].visible) << kBoxes[i].name;

    // Turning the camera around swaps front and back.
    cam->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    EXPECT_FALSE(rs[0]->isVisible());
    EXPECT_TRUE(rs[1]->isVisible());
}

TEST_F(VisibilityTest, AnyEnabledCameraCountsAndCullingMasksAreRespected) {
    MeshRenderer* r = MakeMesh("Sphere", {0, 0, -10});
    Camera* front = MakeCamera({0, 0, 0});
    Step();
    EXPECT_FALSE(r->isVisible());
    Camera* back = MakeCamera({0, 0, 0}, Quaternion::Euler(0, 180, 0), "Untagged");
    Step();
    EXPECT_TRUE(r->isVisible()) << "a second camera looking back sees it";
    r->gameObject()->layer = 4;
    back->cullingMask = ~(1 << 4);
    Step();
    EXPECT_FALSE(r->isVisible()) << "a camera that does not draw the layer does not see it";
    back->cullingMask = -1;
    back->SetEnabled(false);
    Step();
    EXPECT_FALSE(r->isVisible()) << "disabled cameras see nothing";
    (void)front;
}

TEST_F(VisibilityTest, MovedAndScaledObjectsUpdateTheirBounds) {
    MakeCamera({0, 0, 0});
    MeshRenderer* r = MakeMesh("Cube", {0, 0, -3});
    Step();
    EXPECT_FALSE(r->isVisible());
    r->transform()->SetLocalScale({1, 1, 8});  // now reaches z = +1
    Step();
    EXPECT_TRUE(r->isVisible());
    EXPECT_NEAR(r->bounds().max().z, 1.0f, 1e-4f);
    // Through a parent: bounds follow the hierarchy.
    auto* parent = new GameObject("Parent");
    r->transform()->SetParent(parent->transform(), false);  // keeps its local (0, 0, -3)
    parent->transform()->SetPosition({0, 0, -50});
    Step();
    EXPECT_FALSE(r->isVisible());
    EXPECT_NEAR(r->bounds().center.z, -53.0f, 1e-3f);
}

TEST_F(VisibilityTest, CallbacksFireOnChangesOnly) {
    MakeCamera({0, 0, 0});
    MeshRenderer* r = MakeMesh("Cube", {0, 0, 5});
    r->gameObject()->name = "Box";
    r->gameObject()->AddComponent<VisibilityProbe>();
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Box visible"}));
    r->transform()->SetPosition({0, 0, -5});
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Box visible", "Box invisible"}));
    r->transform()->SetPosition({0, 0, 5});
    Step();
    events.clear();
    r->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"Box invisible"})) << "a disabled renderer is seen by no one";
    EXPECT_FALSE(r->isVisible());
    Step();
    EXPECT_EQ(events.size(), 1u);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Box invisible", "Box visible"}));
}

TEST_F(VisibilityTest, CallbackThatSwitchesOtherRenderersOffIsSafe) {
    MakeCamera({0, 0, 0});
    std::vector<MeshRenderer*> rs;
    for (int i = 0; i < 20; ++i) {
        rs.push_back(MakeMesh("Cube", {static_cast<float>(i % 5) - 2, 0, 10.0f + i}));
        rs.back()->gameObject()->name = "Box" + std::to_string(i);
        rs.back()->gameObject()->AddComponent<VisibilityProbe>();
    }
    gSwitchOff = &rs;
    rs[0]->gameObject()->AddComponent<VisibilitySwitcher>();
    Step();
    gSwitchOff = nullptr;
    EXPECT_TRUE(rs[0]->isVisible());
    for (size_t i = 1; i < rs.size(); ++i) {
        EXPECT_FALSE(rs[i]->isVisible()) << i;
        // Whatever order the callbacks ran in, each object's last word is the truth.
        std::string last;
        for (auto& e : events)
            if (e.rfind(rs[i]->gameObject()->name + " ", 0) == 0) last = e;
        EXPECT_TRUE(last.empty() || last == rs[i]->gameObject()->name + " invisible") << last;
    }
}

}  // namespace
