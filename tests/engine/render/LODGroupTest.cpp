// LOD groups: which level each camera shows as it moves, the quality bias, the culled case, renderers
// leaving a group, copies, and (with a GL context) that only the chosen level is drawn.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Render.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/OffscreenFixture.h"
#include "tests/support/Skip.h"

using namespace engine;
using render_test::MakeCamera;
using render_test::MakeMesh;

namespace {

// Camera looking down +Z with the default 60° field of view: a group of world size 1 at distance d covers
// 1 / (2 d tan 30°) = 0.866 / d of the view height. With levels at 0.5, 0.1 and 0.02 the switches fall at
// d = 1.73, 8.66 and 43.3.
constexpr float kHeights[] = {0.5f, 0.1f, 0.02f};

class LODGroupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cam = MakeCamera({0, 0, 0});
        root = new GameObject("Building");
        root->transform()->SetPosition({0, 0, 10});
        group = root->AddComponent<LODGroup>();
        std::vector<LOD> lods;
        for (int i = 0; i < 3; ++i) {
            MeshRenderer* m = MakeMesh("Cube", {0, 0, 10});
            m->gameObject()->name = "LOD" + std::to_string(i);
            m->transform()->SetParent(root->transform(), true);
            levels.push_back(m);
            lods.emplace_back(kHeights[i], std::vector<Ref<Renderer>>{m});
        }
        group->SetLODs(std::move(lods));
        loose = MakeMesh("Cube", {0, 0, 10});
    }
    /// Moves the camera to `distance` in front of the group, renders a frame, and says which levels
    /// are visible ("0", "12", "" ...).
    std::string ShownAt(float distance) {
        cam->transform()->SetPosition({0, 0, 10 - distance});
        Step();
        return Shown();
    }
    std::string Shown() const {
        std::string s;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->isVisible()) s += static_cast<char>('0' + i);
        return s;
    }

    Camera* cam = nullptr;
    GameObject* root = nullptr;
    LODGroup* group = nullptr;
    std::vector<MeshRenderer*> levels;
    MeshRenderer* loose = nullptr;
};

TEST_F(LODGroupTest, CameraDistancePicksOneLevelAndCullsBeyondTheLast) {
    struct Case {
        float distance;
        const char* shown;
        int level;
    };
    // Back and forth, so each switch is seen in both directions.
    const Case cases[] = {{1.0f, "0", 0},   {1.6f, "0", 0},  {1.9f, "1", 1},  {5.0f, "1", 1},
                          {8.5f, "1", 1},   {9.0f, "2", 2},  {40.0f, "2", 2}, {45.0f, "", -1},
                          {200.0f, "", -1}, {20.0f, "2", 2}, {3.0f, "1", 1},  {0.0f, "0", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShownAt(c.distance), c.shown) << "at " << c.distance << " m";
        EXPECT_EQ(group->currentLOD(), c.level) << "at " << c.distance << " m";
        EXPECT_TRUE(loose->isVisible()) << "a renderer outside the group is not affected, at " << c.distance;
    }
}

TEST_F(LODGroupTest, QualityBiasScalesTheScreenHeight) {
    // At 5 m the group covers 0.173: level 1. Doubling the bias is the same as halving the distance.
    struct Case {
        float bias;
        const char* shown;
    };
    const Case cases[] = {{1.0f, "1"}, {3.0f, "0"}, {0.7f, "1"}, {0.5f, "2"},
                          {0.2f, "2"}, {0.1f, ""},  {0.0f, ""},  {-1.0f, ""}};
    for (const Case& c : cases) {
        QualitySettings::lodBias = c.bias;
        EXPECT_EQ(ShownAt(5.0f), c.shown) << "bias " << c.bias;
    }
    QualitySettings::lodBias = 0.5f;
    EXPECT_NEAR(group->GetRelativeHeight(*cam), 0.5f * 0.866025f / 5.0f, 1e-4f);
    // Far out, a larger bias brings a culled group back.
    QualitySettings::lodBias = 2.0f;
    EXPECT_EQ(ShownAt(60.0f), "2");
}

TEST_F(LODGroupTest, BiasIsBackToOneForTheNextEngine) {
    QualitySettings::lodBias = 4.0f;
    eng.reset();
    EXPECT_FLOAT_EQ(QualitySettings::lodBias, 1.0f);
    eng = std::make_unique<Engine>(Config());
}

TEST_F(LODGroupTest, WorldSizeFollowsSizeAndScaleAndTheReferencePoint) {
    EXPECT_EQ(ShownAt(5.0f), "1");
    group->SetSize(3.0f);  // 0.52 at 5 m
    EXPECT_EQ(ShownAt(5.0f), "0");
    group->SetSize(1.0f);
    root->transform()->SetLocalScale({1, 4, 1});  // the largest axis counts
    EXPECT_FLOAT_EQ(group->worldSize(), 4.0f);
    EXPECT_EQ(ShownAt(5.0f), "0");
    root->transform()->SetLocalScale({1, 1, 1});
    // Measured to the reference point: 40 m further away is past the last level.
    group->SetLocalReferencePoint({0, 0, 40});
    EXPECT_EQ(ShownAt(5.0f), "");
    group->SetSize(-2.0f);
    EXPECT_FLOAT_EQ(group->size(), 0.0f);
}

TEST_F(LODGroupTest, OrthographicCamerasUseTheirViewHeight) {
    cam->orthographic = true;
    cam->orthographicSize = 4.0f;  // a view 8 m high: size 1 covers 0.125 at any distance
    EXPECT_EQ(ShownAt(30.0f), "1");
    EXPECT_EQ(ShownAt(3.0f), "1");
    cam->orthographicSize = 0.5f;
    EXPECT_EQ(ShownAt(30.0f), "0");
}

TEST_F(LODGroupTest, EachCameraSeesItsOwnLevel) {
    Camera* far = MakeCamera({0, 0, -20}, Quaternion::identity(), "Untagged");  // 30 m: level 2
    ShownAt(1.0f);                                                              // main camera: level 0
    EXPECT_EQ(Shown(), "02");
    EXPECT_EQ(group->currentLOD(), 0) << "reported for the main camera";
    // The main camera turned away still picks level 0 by distance but sees nothing; the far camera
    // sees the whole group and must still draw only its own level.
    cam->transform()->SetRotation(Quaternion::Euler({0, 180, 0}));
    Step();
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(group->currentLOD(), 0);
    cam->SetEnabled(false);
    Step();
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(group->currentLOD(), 2) << "the first camera when none is tagged main";
    far->SetEnabled(false);
    Step();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(group->currentLOD(), -1);
}

TEST_F(LODGroupTest, LeavingTheGroupOrSwitchingItOffShowsRenderersAsUsual) {
    EXPECT_EQ(ShownAt(5.0f), "1");
    group->SetEnabled(false);
    Step();
    EXPECT_EQ(Shown(), "012");
    EXPECT_EQ(group->currentLOD(), -1);
    group->SetEnabled(true);
    Step();
    EXPECT_EQ(Shown(), "1");
    // Level 0's renderer taken out of the group: back to ordinary culling.
    auto lods = group->GetLODs();
    lods[0].renderers.clear();
    group->SetLODs(lods);
    Step();
    EXPECT_EQ(Shown(), "01");
    // A destroyed renderer in a level is skipped.
    Object::DestroyImmediate(levels[1]->gameObject());
    levels.erase(levels.begin() + 1);  // now {LOD0, LOD2}
    Step();
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(group->currentLOD(), 1);
    // The whole group destroyed: its renderers are ordinary again.
    Object::DestroyImmediate(group);
    Step();
    EXPECT_EQ(Shown(), "01");
}

TEST_F(LODGroupTest, EmptyGroupAndOutOfOrderLevels) {
    group->SetLODs({});
    EXPECT_EQ(group->lodCount(), 0);
    EXPECT_EQ(ShownAt(5.0f), "012");
    EXPECT_EQ(group->currentLOD(), -1);
    EXPECT_EQ(group->LevelForRelativeHeight(10.0f), -1);
    log.clear();
    group->SetLODs({{0.1f, {levels[0]}}, {0.5f, {levels[1]}}});
    EXPECT_TRUE(Logged("should go from high to low")) << log;
    EXPECT_EQ(ShownAt(5.0f), "02") << "first match wins; LOD2 is not in the group any more";
}

TEST_F(LODGroupTest, RecalculateBoundsFitsTheLevels) {
    levels[1]->transform()->SetPosition({2, 0, 10});
    group->RecalculateBounds();
    // Cubes from x -0.5 to 2.5: 3 m wide, centred 1 m to the right of the root.
    EXPECT_NEAR(group->size(), 3.0f, 1e-4f);
    const Vector3 p = group->localReferencePoint();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Scaled up twice: the box is 6 m wide in the world, the size stays 3 in the object's space.
    root->transform()->SetLocalScale({2, 2, 2});
    group->RecalculateBounds();
    EXPECT_NEAR(group->size(), 3.0f, 1e-4f);
    EXPECT_NEAR(group->worldSize(), 6.0f, 1e-3f);
    EXPECT_NEAR(group->localReferencePoint().x, 1.0f, 1e-4f);
    // Nothing to fit: left as it was.
    group->SetLODs({});
    group->RecalculateBounds();
    EXPECT_NEAR(group->size(), 3.0f, 1e-4f);
}

TEST_F(LODGroupTest, CopiesPointAtTheirOwnRenderers) {
    GameObject* copy = Object::Instantiate(root);
    copy->transform()->SetPosition({0, 0, 10});
    auto* g = copy->GetComponent<LODGroup>();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->lodCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const LOD& l = g->GetLODs()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(l.screenRelativeTransitionHeight, kHeights[i]);
        ASSERT_EQ(l.renderers.size(), 1u);
        EXPECT_EQ(l.renderers[0]->transform()->parent(), copy->transform()) << "level " << i;
    }
    ShownAt(5.0f);
    EXPECT_TRUE(g->GetLODs()[1].renderers[0]->isVisible());
    EXPECT_FALSE(g->GetLODs()[0].renderers[0]->isVisible());
}

class LODGroupSceneTest : public testing_support::EngineTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/render";
        return c;
    }
};

TEST_F(LODGroupSceneTest, LevelsLoadFromSceneFilesWithTheirRenderers) {
    ASSERT_TRUE(SceneManager::LoadScene("LODScene")) << log;
    Step();
    auto* g = GameObject::Find("Tower")->GetComponent<LODGroup>();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->lodCount(), 2);
    EXPECT_FLOAT_EQ(g->size(), 4.0f);
    EXPECT_FLOAT_EQ(g->worldReferencePoint().y, 0.5f);
    auto* high = GameObject::Find("Tower/High")->GetComponent<MeshRenderer>();
    auto* low = GameObject::Find("Tower/Low")->GetComponent<MeshRenderer>();
    EXPECT_EQ(g->GetLODs()[0].renderers.at(0).get(), high);
    EXPECT_EQ(g->GetLODs()[1].renderers.at(0).get(), low);
    EXPECT_FLOAT_EQ(g->GetLODs()[1].screenRelativeTransitionHeight, 0.05f);
    // Size 4 at about 5 m covers 0.69 of the view.
    EXPECT_TRUE(high->isVisible());
    EXPECT_FALSE(low->isVisible());
}

// ---- drawn frames (skipped where no GL context can be made) ----

class LODGroupDrawTest : public testing_support::OffscreenEngineTest {
protected:
    LODGroupDrawTest() : OffscreenEngineTest("opencity-lod") {}
    EngineConfig Config() override {
        EngineConfig c;
        c.headless = false;
        c.windowWidth = 160;
        c.windowHeight = 120;
        return c;
    }
    /// The centre pixel of a rendered frame.
    Color CentreOfFrame(const std::string& name) {
        const std::string path = (dir / name).string();
        Render::RequestScreenshot(path);
        Step();
        int w = 0, h = 0, n = 0;
        unsigned char* d = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!d) {
            ADD_FAILURE() << "no screenshot at " << path << "\n" << log;
            return Color::clear();
        }
        const unsigned char* p = d + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
        Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        stbi_image_free(d);
        return c;
    }
};

TEST_F(LODGroupDrawTest, OnlyTheChosenLevelIsDrawn) {
    if (!Render::hasContext()) OPENCITY_SKIP("no OpenGL context here:\n" << log);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    // Two unlit cubes in the same place: red is the near level, green the far one. At 3 m a group of
    // size 1 covers 0.29 of the view.
    MeshRenderer* red = MakeMesh("Cube", {0, 0, 3}, {1, 1, 1}, Color::red());
    MeshRenderer* green = MakeMesh("Cube", {0, 0, 3}, {1, 1, 1}, Color::green());
    auto* group = (new GameObject("Group"))->AddComponent<LODGroup>();
    group->transform()->SetPosition({0, 0, 3});
    group->SetLODs({{0.5f, {red}}, {0.1f, {green}}});
    Step();
    Color c = CentreOfFrame("far.png");
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.1f);
    QualitySettings::lodBias = 2.0f;  // 0.58: the near level
    c = CentreOfFrame("near.png");
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    QualitySettings::lodBias = 0.2f;  // 0.058: culled, only the background
    c = CentreOfFrame("culled.png");
    EXPECT_LT(c.r + c.g + c.b, 0.1f);
}

}  // namespace
