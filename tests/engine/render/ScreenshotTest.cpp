// Real frames through OpenGL with SDL's offscreen driver (Mesa's llvmpipe when there is no GPU):
// screenshots, camera viewports, batching, effects and the UI pass. Skips when no context can be made.
#include <gtest/gtest.h>
#include <imgui/imgui.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/device/QualitySettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GuiPass.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/OffscreenFixture.h"
#include "tests/support/Skip.h"

using namespace engine;
using render_test::MakeCamera;
using render_test::MakeMesh;

namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    /// (x, y) from the top-left, as image viewers count.
    Color At(int x, int y) const {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

bool Load(const std::string& path, Image& out) {
    int n = 0;
    unsigned char* d = stbi_load(path.c_str(), &out.w, &out.h, &n, 4);
    if (!d) return false;
    out.px.assign(d, d + static_cast<size_t>(out.w) * out.h * 4);
    stbi_image_free(d);
    return true;
}

::testing::AssertionResult Near(Color a, Color b, float tol = 2.5f / 255.0f) {
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.r * 255 << ", " << a.g * 255 << ", " << a.b * 255 << ") is not (" << b.r * 255 << ", "
           << b.g * 255 << ", " << b.b * 255 << ")";
}

const Color kBackground{0.1f, 0.2f, 0.9f, 1.0f};

class ScreenshotTest : public testing_support::OffscreenEngineTest {
protected:
    ScreenshotTest() : OffscreenEngineTest("opencity-render") {}
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        Render::screenshotTaken().RemoveAllListeners();
        Render::screenshotTaken().AddListener(
            [this](const std::string& p, bool ok) { taken.emplace_back(p, ok); });
    }
    void TearDown() override {
        OffscreenEngineTest::TearDown();
        Render::screenshotTaken().RemoveAllListeners();
    }
    EngineConfig Config() override {
        EngineConfig c;
        c.headless = headless;
        c.windowWidth = 160;
        c.windowHeight = 120;
        return c;
    }
    /// A camera at the origin looking down +Z over a plain background, and a red cube in front of it.
    Camera* BasicScene() {
        Camera* cam = MakeCamera({0, 0, 0});
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = kBackground;
        MakeMesh("Cube", {0, 0, 3}, {1, 1, 1}, Color::red());
        return cam;
    }
    /// Renders a frame into a PNG and reads it back.
    Image Shoot(const std::string& name) {
        const std::string path = (dir / name).string();
        Render::RequestScreenshot(path);
        Step();
        Image img;
        EXPECT_TRUE(Load(path, img)) << path << "\n" << log;
        return img;
    }
    bool NoContext() { return !Render::hasContext(); }

    bool headless = false;
    std::vector<std::pair<std::string, bool>> taken;
};

#define SKIP_WITHOUT_GL()                                                           \
    if (NoContext())                                                                \
    OPENCITY_SKIP(                                                                  \
        "no OpenGL context could be made here (Mesa's libgl1-mesa-dri and libegl1 " \
        "give one with SDL_VIDEODRIVER=offscreen):\n"                               \
        << log)

TEST_F(ScreenshotTest, CubeColourInTheCentreBackgroundInTheCorners) {
    SKIP_WITHOUT_GL();
    EXPECT_FALSE(Render::rendererName().empty());
    EXPECT_EQ(Screen::width(), 160);
    EXPECT_EQ(Screen::height(), 120);
    BasicScene();
    Step();
    Image img = Shoot("cube.png");
    ASSERT_EQ(img.w, 160);
    ASSERT_EQ(img.h, 120);
    EXPECT_TRUE(Near(img.At(80, 60), Color::red()));
    EXPECT_TRUE(Near(img.At(0, 0), kBackground));
    EXPECT_TRUE(Near(img.At(159, 119), kBackground));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0].second);
    EXPECT_FALSE(Render::screenshotPending());
}

TEST_F(ScreenshotTest, SurfacesRightInFrontOfTheCameraTurnSeeThroughWithTheNearFade) {
    SKIP_WITHOUT_GL();
    Camera* cam = BasicScene();  // the cube's near face 2.5 m ahead
    struct Case {
        float fade;
        float minRed, maxRed;  // share of the centre's pixels still the cube's
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, 1.0f}, Case{2.0f, 1.0f, 1.0f}, Case{6.0f, 0.02f, 0.3f}, Case{8.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.fade);
        cam->nearFadeDistance = c.fade;
        Image img = Shoot("fade.png");
        int red = 0, all = 0;
        for (int y = 50; y < 70; ++y)
            for (int x = 70; x < 90; ++x, ++all) red += Near(img.At(x, y), Color::red(), 0.05f) ? 1 : 0;
        const float share = static_cast<float>(red) / static_cast<float>(all);
        EXPECT_GE(share, c.minRed);
        EXPECT_LE(share, c.maxRed);
    }
}

TEST_F(ScreenshotTest, SetResolutionResizesTheFrame) {
    SKIP_WITHOUT_GL();
    BasicScene();
    Step();
    Screen::SetResolution(200, 100, false);
    EXPECT_EQ(Screen::width(), 200);
    Image img = Shoot("resized.png");
    ASSERT_EQ(img.w, 200);
    ASSERT_EQ(img.h, 100);
    EXPECT_TRUE(Near(img.At(100, 50), Color::red()));
    EXPECT_TRUE(Near(img.At(199, 0), kBackground));
    EXPECT_TRUE(Near(img.At(0, 99), kBackground));
}

TEST_F(ScreenshotTest, LitFacesAreShadedBySunAndAmbient) {
    SKIP_WITHOUT_GL();
    Camera* cam = MakeCamera({0, 0, 0});
    cam->clearFlags = CameraClearFlags::SolidColor;
    MakeMesh("Cube", {0, 0, 3}, {1, 1, 1}, Color::white(), false);
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    auto* sun = new GameObject("Sun");
    sun->transform()->SetForward({0, 0, 1});  // shining straight at the face the camera sees
    sun->AddComponent<Light>()->intensity = 0.5f;
    Image bright = Shoot("lit.png");
    EXPECT_TRUE(Near(bright.At(80, 60), {0.7f, 0.7f, 0.7f, 1}, 0.02f));
    sun->transform()->SetForward({0, 0, -1});  // from behind: ambient only
    Image dark = Shoot("unlit.png");
    EXPECT_TRUE(Near(dark.At(80, 60), {0.2f, 0.2f, 0.2f, 1}, 0.02f));
}

TEST_F(ScreenshotTest, MultisamplingByQualityLevelKeepsThePicture) {
    SKIP_WITHOUT_GL();
    BasicScene();
    QualitySettings::SetQualityLevel(4);  // "Very High": 4x
    ASSERT_EQ(QualitySettings::antiAliasing(), 4);
    Image img = Shoot("msaa.png");
    EXPECT_TRUE(Near(img.At(80, 60), Color::red()));
    EXPECT_TRUE(Near(img.At(0, 0), kBackground));
    // Along the cube's edge some pixels are a mix of the two colours.
    int mixed = 0;
    for (int x = 40; x < 120; ++x) {
        Color c = img.At(x, 60);
        if (c.r > 0.05f && c.r < 0.95f) ++mixed;
    }
    EXPECT_GE(mixed, 1) << "edges are smoothed";
}

TEST_F(ScreenshotTest, HeadlessRunOpensAnOffscreenContextForAScreenshot) {
    // (Built in the fixture as a windowed run; this one starts headless.)
    TearDown();
    headless = true;
    SetUp();
    EXPECT_FALSE(Render::hasContext()) << "headless runs have no GL until a screenshot is asked for";
    BasicScene();
    Step();
    const std::string path = (dir / "headless.png").string();
    Render::RequestScreenshot(path);
    Step();
    SKIP_WITHOUT_GL();
    Image img;
    ASSERT_TRUE(Load(path, img)) << log;
    EXPECT_TRUE(Near(img.At(80, 60), Color::red()));
    EXPECT_TRUE(Near(img.At(2, 2), kBackground));
}

TEST_F(ScreenshotTest, ScreenshotAtWaitsForItsTime) {
    SKIP_WITHOUT_GL();
    BasicScene();
    const std::string path = (dir / "later.png").string();
    Render::RequestScreenshot(path, 0.5f);
    Step(10);
    EXPECT_TRUE(Render::screenshotPending());
    EXPECT_FALSE(std::filesystem::exists(path));
    Step(25);
    EXPECT_FALSE(Render::screenshotPending());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ScreenshotTest, CameraRectsAndDepthOrderSplitTheScreen) {
    SKIP_WITHOUT_GL();
    BasicScene();
    Camera* right = MakeCamera({0, 0, 0}, Quaternion::Euler(0, 180, 0), "Untagged");
    right->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right->depth = 1;
    right->clearFlags = CameraClearFlags::SolidColor;
    right->backgroundColor = Color::green();
    Image img = Shoot("split.png");
    EXPECT_TRUE(Near(img.At(10, 60), kBackground));
    EXPECT_TRUE(Near(img.At(150, 60), Color::green())) << "the right half belongs to the second camera";
    EXPECT_TRUE(Near(img.At(79, 60), Color::red())) << "the main camera's cube shows left of the split";
}

TEST_F(ScreenshotTest, ManyCopiesOfOneMeshAreOneDraw) {
    SKIP_WITHOUT_GL();
    Camera* cam = BasicScene();
    cam->transform()->SetPosition({0, 0, -20});
    for (int i = 0; i < 200; ++i)
        MakeMesh("Cube", {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 10},
                 {0.5f, 0.5f, 0.5f}, Color::white());
    Step();
    const RenderStats& s = Render::lastFrameStats();
    EXPECT_EQ(s.instances, 201);
    EXPECT_LE(s.drawCalls, 3)
        << "one instanced call for the cubes (plus the red one's colour is per instance)";
    EXPECT_EQ(s.visibleRenderers, 201);
}

TEST_F(ScreenshotTest, EffectsChangeThePicture) {
    SKIP_WITHOUT_GL();
    BasicScene();
    Image plain = Shoot("plain.png");
    auto profile = std::make_unique<PostProcessProfile>();
    profile->AddEffect("ColorAdjustments").Set("saturation", -100.0f);
    auto* volume = (new GameObject("Volume"))->AddComponent<PostProcessVolume>();
    volume->profile = profile.get();
    Image grey = Shoot("grey.png");
    const Color c = grey.At(80, 60);
    EXPECT_NEAR(c.r, c.g, 0.02f);
    EXPECT_NEAR(c.g, c.b, 0.02f);
    EXPECT_NEAR(c.r, 0.2126f, 0.02f) << "red's luminance";
    profile->GetEffect("ColorAdjustments")->active = false;
    profile->AddEffect("Vignette").Set("intensity", 1.0f);
    Image vignette = Shoot("vignette.png");
    EXPECT_TRUE(Near(vignette.At(80, 60), plain.At(80, 60))) << "the centre is untouched";
    EXPECT_LT(vignette.At(0, 0).b, plain.At(0, 0).b - 0.2f) << "the corners darken";
    profile->GetEffect("Vignette")->active = false;
    Image off = Shoot("off.png");
    EXPECT_TRUE(Near(off.At(0, 0), plain.At(0, 0))) << "inactive effects draw nothing";
    volume->profile = nullptr;
}

TEST_F(ScreenshotTest, BlobShadowDarkensTheGroundBelowWhenShadowsAreOn) {
    SKIP_WITHOUT_GL();
    // Looking straight down at white ground with a small flier 3 m above it, out of the picture's centre.
    Camera* cam = MakeCamera({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    cam->clearFlags = CameraClearFlags::SolidColor;
    MeshRenderer* ground = MakeMesh("Cube", {0, -0.5f, 0}, {20, 1, 20}, Color::white());
    ground->gameObject()->AddComponent<BoxCollider>();
    auto* flier = new GameObject("Flier");
    flier->transform()->SetPosition({0, 3, 0});
    auto* blob = flier->AddComponent<BlobShadow>();
    blob->radius = 1.0f;
    blob->opacity = 0.8f;
    Step(2);
    QualitySettings::SetQualityLevel(0);  // "Very Low": no shadows
    Image off = Shoot("noshadow.png");
    EXPECT_TRUE(Near(off.At(80, 60), Color::white()));
    QualitySettings::SetQualityLevel(2);
    Image on = Shoot("shadow.png");
    EXPECT_TRUE(blob->grounded()) << "found the ground collider below";
    EXPECT_NEAR(blob->groundPoint().y, 0.0f, 1e-3f);
    // Opacity 0.8, faded by the height over maxDistance (3 m of 6 m): 40% black in the middle.
    EXPECT_NEAR(on.At(80, 60).r, 1.0f - 0.8f * 0.5f, 0.03f) << "dark in the middle of the disc";
    EXPECT_TRUE(Near(on.At(5, 5), Color::white())) << "and nowhere else";
}

TEST_F(ScreenshotTest, GuiPassDrawsIntoTheFrame) {
    SKIP_WITHOUT_GL();
    BasicScene();
    int passes = 0;
    GuiPass().AddListener([&] {
        ++passes;
        EXPECT_TRUE(GuiFrameOpen());
        ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, {20, 20}, IM_COL32(255, 255, 0, 255));
        ImGui::GetBackgroundDrawList()->AddText(GuiFont(24, true), 24, {40, 0}, IM_COL32(255, 255, 255, 255),
                                                "Hi");
    });
    Image img = Shoot("gui.png");
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(Near(img.At(5, 5), {1, 1, 0, 1})) << "UI drawn over the scene, top-left origin";
    EXPECT_TRUE(Near(img.At(80, 60), Color::red()));
    Step(3);
    EXPECT_EQ(passes, 4) << "once per rendered frame";
    EXPECT_FALSE(ImGui::GetIO().WantCaptureMouse) << "the UI's background drawing does not take the mouse";
}

TEST_F(ScreenshotTest, FontsAtTheNearestBakedSize) {
    // Headless too: the atlas is built on the CPU.
    TearDown();
    headless = true;
    SetUp();
    ImFont* f15 = GuiFont(15.0f);
    ASSERT_NE(f15, nullptr);
    EXPECT_FLOAT_EQ(f15->FontSize, 14.0f);
    EXPECT_FLOAT_EQ(GuiFont(17.5f)->FontSize, 18.0f);
    EXPECT_FLOAT_EQ(GuiFont(100.0f)->FontSize, 64.0f);
    EXPECT_FLOAT_EQ(GuiFont(1.0f)->FontSize, 12.0f);
    EXPECT_NE(GuiFont(24.0f, true), GuiFont(24.0f, false));
    EXPECT_GT(GuiFont(32.0f)->CalcTextSizeA(32.0f, 1e9f, 0.0f, "Open City").x, 100.0f);
    EXPECT_FALSE(Render::hasContext());
}

}  // namespace
