// The UI drawn for real through the render's ImGui pass (SDL's offscreen driver, Mesa when there is no
// GPU), read back from screenshots: colours, textures the right way up, fills, masks, sort order, text.
// Skips when no OpenGL context can be made.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Render.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/OffscreenFixture.h"
#include "tests/support/Skip.h"

using namespace engine;
using namespace ui_test;

namespace {

// Scenes are drawn into a real 200x100 window and judged by the pixels of a screenshot. Box places
// coloured rectangles by their bottom-left corner in screen pixels, Take renders a frame and loads
// the picture into a Shot, and Near compares one of its pixels with an expected colour. Shapes and
// probes share the same bottom-left origin, so a probe can be worked out from the Box numbers.
// Each test first checks for a context, as there is nothing to read back without one.
struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    /// Pixel at (x, y) in screen coordinates (origin bottom-left, like the UI).
    Color At(int x, int y) const {
        // The picture's rows run from the top down, so y is flipped: in a 100-high shot y = 0
        // reads row 99. Each pixel takes 4 bytes, and x and y must lie inside the shot.
        const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
};

::testing::AssertionResult Near(Color a, Color b, float tol = 3.0f / 255.0f) {
    // Each channel may be off by the tolerance, which absorbs rounding; alpha is not compared.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.r * 255 << ", " << a.g * 255 << ", " << a.b * 255 << ") is not (" << b.r * 255 << ", "
           << b.g * 255 << ", " << b.b * 255 << ")";
}

class UiDraw : public testing_support::OffscreenEngineTest {
protected:
    UiDraw() : OffscreenEngineTest("opencity-ui") {}
    EngineConfig Config() override {
        EngineConfig c;
        // Drawing needs a window and its context, which a headless run would not have.
        c.headless = false;
        c.windowWidth = 200;
        c.windowHeight = 100;
        return c;
    }
    Shot Take() {
        std::string path = (dir / "ui.png").string();
        // The request comes before the Step because that frame writes the file read below.
        Render::RequestScreenshot(path);
        Step();
        Shot s;
        int n = 0;
        // The 4 asks for RGBA whatever the file holds, which At relies on.
        unsigned char* d = stbi_load(path.c_str(), &s.w, &s.h, &n, 4);
        // ASSERT cannot be used in a function that returns a value. On failure the shot stays
        // empty.
        EXPECT_NE(d, nullptr) << log;
        if (d) s.px.assign(d, d + static_cast<size_t>(s.w) * s.h * 4);
        stbi_image_free(d);
        return s;
    }
    Image* Box(Component* parent, Rect r, Color c) {
        // With anchors and pivot at zero, the rect is plain pixels from the parent's bottom-left
        // corner.
        RectTransform* rt = MakeRect("Box", parent, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
        Image* img = rt->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }
};

TEST_F(UiDraw, ImagesTexturesFillsMasksAndOrderReachTheScreen) {
    if (!Render::hasContext()) OPENCITY_SKIP("no OpenGL context here:\n" << log);
    ASSERT_EQ(Screen::width(), 200);
    Canvas* canvas = MakeCanvas();
    Box(canvas, {0, 0, 200, 100}, Color::black());
    Box(canvas, {10, 10, 40, 30}, Color::red());
    // A 2x2 texture: bottom-left green, the rest blue; drawn 40x40 so each texel is 20x20.
    auto* tex = new Texture2D(2, 2, Color::blue());
    tex->SetPixel(0, 0, Color::green());
    // Point filtering keeps the texel edges sharp, so probes inside a texel see its pure colour.
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    RectTransform* raw = MakeRect("Raw", canvas, {0, 0}, {0, 0}, {60, 10}, {40, 40}, {0, 0});
    raw->gameObject()->AddComponent<RawImage>()->texture = tex;
    // Half filled from the right.
    Image* bar = Box(canvas, {110, 10, 40, 20}, Color::white());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = 1;
    // The bar spans x 110 to 150 and fills from 130, so 115 shows the backdrop and 145 is white.
    bar->fillAmount = 0.5f;
    // A mask 20 wide over a 60-wide child.
    Image* view = Box(canvas, {160, 10, 20, 20}, Color::black());
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The child reaches from x 140 to 200, but the mask shows only 160 to 180: 170 is green, while
    // 155 and 185 stay black.
    Image* wide = Box(view, {-20, 0, 60, 20}, Color::green());
    (void)wide;
    // A later canvas with a lower sorting order draws underneath.
    Canvas* under = MakeCanvas("Under", -1);
    Box(under, {10, 60, 40, 30}, Color::yellow());
    Canvas* over = MakeCanvas("Over", 1);
    Image* faded = Box(over, {60, 60, 40, 30}, Color::white());
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Step();
    Shot s = Take();
    ASSERT_EQ(s.w, 200);
    EXPECT_TRUE(Near(s.At(30, 25), Color::red()));
    EXPECT_TRUE(Near(s.At(5, 5), Color::black()));
    EXPECT_TRUE(Near(s.At(70, 20), Color::green())) << "the texture's bottom row is at the bottom";
    EXPECT_TRUE(Near(s.At(90, 20), Color::blue()));
    EXPECT_TRUE(Near(s.At(70, 40), Color::blue()));
    EXPECT_TRUE(Near(s.At(115, 20), Color::black())) << "the left half of a right-origin fill is empty";
    EXPECT_TRUE(Near(s.At(145, 20), Color::white()));
    EXPECT_TRUE(Near(s.At(170, 20), Color::green()));
    EXPECT_TRUE(Near(s.At(155, 20), Color::black())) << "clipped by the mask";
    EXPECT_TRUE(Near(s.At(185, 20), Color::black())) << "clipped by the mask";
    EXPECT_TRUE(Near(s.At(30, 75), Color::black())) << "the lower canvas is covered by the backdrop";
    // White at half alpha over black gives mid grey; blending may round further off, hence the
    // wider tolerance.
    EXPECT_TRUE(Near(s.At(80, 75), Color(0.5f, 0.5f, 0.5f), 8.0f / 255.0f)) << "half alpha over black";
    Object::DestroyImmediate(tex);
}

TEST_F(UiDraw, TextPutsInkWhereItsLinesAre) {
    if (!Render::hasContext()) OPENCITY_SKIP("no OpenGL context here:\n" << log);
    Canvas* canvas = MakeCanvas();
    Box(canvas, {0, 0, 200, 100}, Color::white());
    RectTransform* rt = MakeRect("Label", canvas, {0, 0}, {0, 0}, {10, 40}, {180, 30}, {0, 0});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = "<color=#FF0000>HHHH</color>";
    t->fontSize = 20;
    t->alignment = TextAnchor::MiddleLeft;
    Step();
    Shot s = Take();
    int red = 0, outside = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            Color c = s.At(x, y);
            // The backdrop is white, so low green marks a stroke. Red blended over white keeps its
            // red channel high, so softened edges count too.
            bool ink = c.g < 0.6f;
            // These are the bounds of the label's rect: 10 + 180 across and 40 + 30 up.
            bool inRect = x >= 10 && x < 190 && y >= 40 && y < 70;
            if (ink && inRect && c.r > 0.8f) ++red;
            if (ink && !inRect) ++outside;
        }
    EXPECT_GT(red, 100) << "red strokes of four H's";
    EXPECT_EQ(outside, 0);
}

}  // namespace
