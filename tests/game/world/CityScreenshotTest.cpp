// The city rendered from a street-level camera in the middle of the avenue north of the centre, through
// SDL's offscreen driver (Mesa's llvmpipe without a GPU): sky above the street, asphalt below, sidewalks
// either side, facades with windows along it. Skips when no OpenGL context can be made.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Render.h"
#include "tests/support/OffscreenFixture.h"
#include "tests/support/Skip.h"

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 270;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    /// Mean colour and luminance spread over a box given in fractions of the picture (from the top-left).
    struct Patch {
        float r = 0, g = 0, b = 0, lumaSpread = 0;
        float luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    };
    Patch Mean(float fx0, float fy0, float fx1, float fy1) const {
        Patch p;
        int n = 0;
        float sum2 = 0;
        for (int y = static_cast<int>(fy0 * h); y < static_cast<int>(fy1 * h); ++y)
            for (int x = static_cast<int>(fx0 * w); x < static_cast<int>(fx1 * w); ++x) {
                const uint8_t* q = &px[(static_cast<size_t>(y) * w + x) * 4];
                const float r = q[0] / 255.0f, g = q[1] / 255.0f, b = q[2] / 255.0f;
                p.r += r;
                p.g += g;
                p.b += b;
                const float l = 0.3f * r + 0.59f * g + 0.11f * b;
                sum2 += l * l;
                ++n;
            }
        if (n == 0) return p;
        p.r /= n;
        p.g /= n;
        p.b /= n;
        p.lumaSpread = std::sqrt(std::max(0.0f, sum2 / n - p.luma() * p.luma()));
        return p;
    }
};

class CityScreenshot : public testing_support::OffscreenEngineTest {
protected:
    CityScreenshot() : OffscreenEngineTest("opencity-city-shot") {}
    EngineConfig Config() override {
        EngineConfig c;
        c.headless = false;
        c.windowWidth = kWidth;
        c.windowHeight = kHeight;
        return c;
    }
};

TEST_F(CityScreenshot, StreetLevelViewShowsSkyStreetSidewalksAndFacades) {
    if (!Render::hasContext())
        OPENCITY_SKIP("no OpenGL context could be made here (SDL_VIDEODRIVER=offscreen needs Mesa's EGL):\n"
                      << log);
    auto* proto = Resources::Load<GameObject>("City/City");
    ASSERT_NE(proto, nullptr) << log;
    Object::Instantiate(proto);
    auto* sun = new GameObject("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    auto* eye = new GameObject("StreetCamera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 1.7f, 10});
    eye->transform()->SetEulerAngles({4, 0, 0});
    eye->AddComponent<Camera>()->farClipPlane = 1000;
    Step(2);

    const std::string path = (dir / "city.png").string();
    Render::RequestScreenshot(path);
    Step();
    Picture pic;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &pic.w, &pic.h, &n, 4);
    ASSERT_NE(data, nullptr) << path << "\n" << log;
    pic.px.assign(data, data + static_cast<size_t>(pic.w) * pic.h * 4);
    stbi_image_free(data);
    ASSERT_EQ(pic.w, kWidth);
    ASSERT_EQ(pic.h, kHeight);
    if (const char* keep = std::getenv("OPENCITY_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    const auto sky = pic.Mean(0.44f, 0.0f, 0.56f, 0.06f);
    const auto road = pic.Mean(0.3f, 0.82f, 0.42f, 0.95f);  // the left lane, clear of the painted lines
    const auto leftWalk = pic.Mean(0.0f, 0.62f, 0.06f, 0.7f);
    const auto rightWalk = pic.Mean(0.94f, 0.62f, 1.0f, 0.7f);
    const auto leftFacades = pic.Mean(0.0f, 0.2f, 0.3f, 0.6f);
    SCOPED_TRACE("sky " + std::to_string(sky.r) + " " + std::to_string(sky.g) + " " + std::to_string(sky.b) +
                 ", road " + std::to_string(road.r) + " " + std::to_string(road.g) + " " +
                 std::to_string(road.b) + ", walks " + std::to_string(leftWalk.luma()) + " " +
                 std::to_string(rightWalk.luma()) + ", facades " + std::to_string(leftFacades.luma()) +
                 " spread " + std::to_string(leftFacades.lumaSpread));

    // Sky over the street: blue, and lighter than anything on the ground.
    EXPECT_GT(sky.b, sky.r + 0.1f);
    EXPECT_GT(sky.luma(), road.luma() + 0.2f);
    // Asphalt underfoot: dark and grey.
    EXPECT_LT(road.luma(), 0.4f);
    EXPECT_LT(std::fabs(road.r - road.b), 0.08f);
    // The sidewalks either side are paler than the road.
    EXPECT_GT(leftWalk.luma(), road.luma() + 0.1f);
    EXPECT_GT(rightWalk.luma(), road.luma() + 0.1f);
    // Facades: not sky, and striped by their windows.
    EXPECT_LT(leftFacades.b - leftFacades.r, 0.1f + (sky.b - sky.r) * 0.5f);
    EXPECT_GT(leftFacades.lumaSpread, 0.05f);
}

}  // namespace
