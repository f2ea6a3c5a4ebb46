// What text and images put on screen, checked headless: text lines (wrapping, truncation, best fit,
// rich text, alignment) and image meshes (fills, slicing, aspect).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/detail/TextLayout.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// Sets up one label or image on a fresh 800x600 canvas, changes its public fields and reads back
// the text layout or the generated mesh as numbers, so no pixels are compared. MakeText supplies
// labels whose rect has a known size, and MeshArea boils a mesh down to one figure. The tests
// alter the same object several times and ask again through Layout() or PopulateMesh without
// stepping the engine, so they also rely on a changed field showing in the very next call.
class UiGraphics : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, false);
        canvas = MakeCanvas();
    }
    // Both anchors sit at the canvas centre, so size is the label's real width and height in units
    // and does not depend on the screen.
    Text* MakeText(const std::string& s, Vector2 size, int fontSize = 20) {
        Text* t = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size)
                      ->gameObject()
                      ->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
    Canvas* canvas = nullptr;
};

// Adds up half the cross product of two edges for each triangle. Taking the absolute value makes
// winding irrelevant, but overlapping triangles count twice, so an overlap shows up as too much
// area. An empty mesh gives 0.
float MeshArea(const UiMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(UiGraphics, TextWrapsAtWordsTruncatesAndOverflows) {
    Text* t = MakeText("one two three four five", {100, 200});
    const detail::TextLayout& L = t->Layout();
    EXPECT_GT(t->lineCount(), 2);
    for (const detail::TextLine& line : L.lines) EXPECT_LE(line.width, 100.0f + 1e-3f);
    EXPECT_EQ(L.lines[0].runs[0].text, "one two") << "breaks at the space before the word that does not fit";

    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_GT(t->Layout().lines[0].width, 100.0f);

    // Three explicit lines in a rect one line high: Truncate keeps one, Overflow all three.
    t->text = "a\nb\nc";
    // One line of size 20 takes about 23 units (1.164 ems), so 30 units hold one line but not two.
    t->rectTransform()->sizeDelta = {100, 30};
    EXPECT_EQ(t->lineCount(), 1);
    t->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(t->lineCount(), 3);
}

TEST_F(UiGraphics, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText("A fairly long sentence for a small label", {160, 40}, 14);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 6;
    t->resizeTextMaxSize = 40;
    int used = t->fontSizeUsed();
    EXPECT_GE(used, 6);
    // At size 20 two lines would need about 46.6 of the 40 units, so the whole sentence would have
    // to fit one line of 160.
    EXPECT_LT(used, 20);
    const detail::TextLayout& L = t->Layout();
    EXPECT_LE(L.blockSize.y, 40.0f + 1e-3f);
    EXPECT_EQ(L.totalLines, t->lineCount()) << "nothing is cut off at the chosen size";
    // One size up would not fit.
    detail::TextLayout bigger;
    detail::TextSettings s;
    s.fontSize = static_cast<float>(used + 1);
    detail::LayOutText(t->text, s, {160, 40}, bigger);
    // totalLines counts the lines the text needs and lines holds those kept, so a smaller size
    // here means that the text was cut.
    EXPECT_LT(bigger.lines.size(), static_cast<size_t>(bigger.totalLines));
    t->text = "Hi";
    // Short text grows until its line (1.164 ems of DejaVu Sans) fills the 40 units.
    EXPECT_EQ(t->fontSizeUsed(), 34);
}

TEST_F(UiGraphics, RichTextTagsColourAndEmbolden) {
    Text* t = MakeText("Cash <color=#FFD700>$500</color> <b>now</b> <x>", {400, 50});
    EXPECT_EQ(t->plainText(), "Cash $500 now <x>");
    const auto& runs = t->Layout().lines.at(0).runs;
    // Fatal on failure, because the checks below index up to runs[3]. Run 2 is the lone space
    // between the two tagged words, and the unknown tag <x> stays as plain text.
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Cash ");
    EXPECT_EQ(runs[1].text, "$500");
    // The green byte D7 is 215.
    EXPECT_NEAR(runs[1].color.g, 215.0f / 255.0f, 1e-3f);
    EXPECT_EQ(runs[0].color, t->color);
    EXPECT_EQ(runs[3].text, "now");
    EXPECT_TRUE(runs[3].bold);
    // Bold glyphs are wider, and runs follow each other.
    Text* plain = MakeText("WWW", {400, 50});
    Text* bold = MakeText("<b>WWW</b>", {400, 50});
    EXPECT_GT(bold->preferredWidth(), plain->preferredWidth());
    EXPECT_NEAR(runs[1].x, runs[0].x + runs[0].width, 1e-3f);
    t->supportRichText = false;
    // With the tags shown literally the string has 47 characters, so the rect is widened to keep
    // them on one line.
    t->rectTransform()->sizeDelta = {1000, 50};
    EXPECT_EQ(t->Layout().lines[0].runs[0].text, t->text);
}

TEST_F(UiGraphics, AlignmentPlacesTheBlockInTheRect) {
    Text* t = MakeText("Hi", {200, 100});
    t->alignment = TextAnchor::MiddleCenter;
    const detail::TextLayout& L = t->Layout();
    EXPECT_NEAR(L.lines[0].x, (200 - L.lines[0].width) / 2, 1e-3f);
    // Line positions count from the rect's top left corner with top growing downwards, which is
    // why LowerRight below ends at 200 and 100.
    EXPECT_NEAR(L.lines[0].top, (100 - L.lineHeight) / 2, 1e-3f);
    t->alignment = TextAnchor::LowerRight;
    EXPECT_NEAR(t->Layout().lines[0].x + t->Layout().lines[0].width, 200, 1e-3f);
    EXPECT_NEAR(t->Layout().lines[0].top + t->Layout().lineHeight, 100, 1e-3f);
}

TEST_F(UiGraphics, FilledImagesCoverTheirShareOfTheRect) {
    Image* img = MakeImage("Timer", canvas, {}, {100, 100});
    img->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Expected area out of 100 x 100 = 10000. For radial fills the area matches the amount
        // only at multiples of 45 degrees, since the rays cut a square and not a circle: 0.625 of
        // 360 is 225 degrees, five eighths, 6250.
        float area;
        Vector2 inside;  ///< a point (rect centred on 0) the fill must cover
    } cases[] = {
        {Image::FillMethod::Horizontal, 1, true, 0.3f, 3000, {40, 0}},     // from the right
        {Image::FillMethod::Vertical, 0, true, 0.5f, 5000, {0, -25}},      // from the bottom
        {Image::FillMethod::Radial360, 0, true, 0.25f, 2500, {-25, -25}},  // 6 to 9 o'clock
        {Image::FillMethod::Radial360, 0, false, 0.25f, 2500, {25, -25}},  // 6 to 3 o'clock
        {Image::FillMethod::Radial360, 2, true, 0.625f, 6250, {25, 25}},   // sweeps cover eighths per 45
                                                                           // degrees
        {Image::FillMethod::Radial90, 0, true, 0.5f, 5000, {-40, 40}},     // bottom-left corner, from up
        {Image::FillMethod::Radial180, 0, true, 0.5f, 5000, {-25, 25}},    // bottom edge, from the left
        {Image::FillMethod::Radial360, 0, true, 1.0f, 10000, {49, 49}},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        UiMesh mesh;
        img->PopulateMesh(mesh);
        // Failure label: the last digit is clockwise, the one before it the origin, and the
        // hundreds are the method. The amount is not part of it.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + c.clockwise);
        EXPECT_NEAR(MeshArea(mesh), c.area, 1.0f);
        // Area alone cannot tell a fill from its mirror image, so a point on the expected side
        // must also lie in some triangle.
        bool covered = false;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vector2 a = mesh.vertices[mesh.indices[i]].position,
                    b = mesh.vertices[mesh.indices[i + 1]].position,
                    d = mesh.vertices[mesh.indices[i + 2]].position, p = c.inside;
            auto side = [](Vector2 u, Vector2 v, Vector2 w) {
                return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
            };
            float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
            // The three signs agree when the point is inside, positive for one winding and
            // negative for the other. Zero counts as inside, so a point on a shared edge, such as
            // a quarter's diagonal, is not missed.
            covered = covered || ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0));
        }
        EXPECT_TRUE(covered);
    }
}

TEST_F(UiGraphics, SlicedImagesKeepTheirCornersAndAspectFitsTheSprite) {
    auto* tex = new Texture2D(40, 20);
    Sprite* sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100.0f, {10, 5, 10, 5});
    Image* img = MakeImage("Panel", canvas, {}, {200, 100});
    img->sprite = sprite;
    img->type = Image::Type::Sliced;
    UiMesh mesh;
    img->PopulateMesh(mesh);
    // Three by three pieces, each of two triangles with six indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_EQ(mesh.texture, tex);
    // The bottom-left corner piece is 10 x 5 units and maps to the texture's first 10 x 5 pixels.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-100, -50));
    // Vertex 0 is the bottom left of a piece and vertex 2 the corner opposite. At 100 pixels per
    // unit a border pixel is one canvas unit.
    EXPECT_EQ(mesh.vertices[2].position, Vector2(-90, -45));
    EXPECT_NEAR(mesh.vertices[2].uv.x, 10.0f / 40.0f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 5.0f / 20.0f, 1e-6f);
    img->fillCenter = false;
    // Emptied so that the count below covers the second call alone.
    mesh.Clear();
    img->PopulateMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);

    // A 2:1 sprite in a square rect keeps its aspect.
    img->type = Image::Type::Simple;
    img->preserveAspect = true;
    img->rectTransform()->sizeDelta = {100, 100};
    mesh.Clear();
    img->PopulateMesh(mesh);
    // The width of 100 is the limit, so the height becomes 50 and is centred: y runs from -25 to
    // 25.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-50, -25));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(50, 25));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta, Vector2(40, 20));
    Object::DestroyImmediate(tex);
}

}  // namespace
