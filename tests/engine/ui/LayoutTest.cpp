// Rects from anchors, pivots and offsets under a scaled canvas, at more than one screen size; the
// Transform kept in step; layout groups and fitters.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UI.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// Builds small UI trees in code, steps the engine and compares the resulting rects with values
// worked out by hand. ScreenRect gives pixels counted from the bottom left of the screen, while
// rect(), sizeDelta and anchoredPosition are in canvas units; the two agree only when the canvas
// scale is 1. Changes to the screen, the tree or the text are followed by Step() before the screen
// rects are read, since that is when scaling, layout groups and fitters take effect.
class UiLayout : public testing_support::EngineTest {};

// Compares the four numbers separately with a tolerance of 0.01, so a failure shows which one is
// off, and what names the case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// One rect described by its anchors, with the pixels it must cover on two screens. The size is
// added to the span between the anchors, so it is the full size when they coincide and an inset
// when negative.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Expected screen rect (pixels) on 800x600 with scale 1 and on 1600x900.
    Rect at800x600, at1600x900;
};

// The first case traced: the width is 800 - 30 = 770 and the pivot lies at 400 + 5, so the left
// edge is 405 - 385 = 20. On the second screen the canvas is 450 units high, so the height is 450
// - 40 = 410 units, or 820 pixels.
TEST_F(UiLayout, AnchoredRectsFollowTheScreenAndTheScaler) {
    // Reference 800x600 matched by width: 1600x900 doubles every unit (scale 2); the canvas is 800x450 units.
    const AnchorCase cases[] = {
        {"stretch, insets 20 left, 10 right, 20 top and bottom",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-30, -40},
         {20, 20, 770, 560},
         {40, 40, 770 * 2, 410 * 2}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {690, 540, 100, 50},
         {1380, 780, 200, 100}},
        {"bottom-left corner, centred pivot",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {60, 30},
         {100, 40},
         {10, 10, 100, 40},
         {20, 20, 200, 80}},
        {"centre, pivot at the left edge",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {0, 0},
         {200, 100},
         {400, 250, 200, 100},
         {800, 350, 400, 200}},
        {"bottom bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 80},
         {0, 0, 800, 80},
         {0, 0, 1600, 160}},
    };
    Canvas* canvas = MakeCanvas();
    canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {800, 600};
    canvas->matchWidthOrHeight = 0.0f;
    for (const AnchorCase& c : cases) {
        RectTransform* rt = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        // From the second case on this returns from 1600x900, so the layout has to follow the
        // screen when it shrinks as well as when it grows.
        Screen::SetResolution(800, 600, false);
        Step();
        ExpectRect(ScreenRect(rt), c.at800x600, std::string(c.name) + " at 800x600");
        Screen::SetResolution(1600, 900, false);
        Step();
        ExpectRect(ScreenRect(rt), c.at1600x900, std::string(c.name) + " at 1600x900");
    }
}

// Against the 800x600 reference a 1600x600 screen has ratios of 2 by width and 1 by height. A
// match of 0.5 averages their logarithms, which gives the square root of 2, about 1.41421, and not
// the plain mean of 1.5.
TEST_F(UiLayout, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        float match;
        int w, h;
        float scale;
    } cases[] = {
        {0.0f, 1600, 600, 2.0f},      // by width
        {1.0f, 1600, 600, 1.0f},      // by height
        {0.5f, 1600, 600, 1.41421f},  // log-blend of 2 and 1
        {0.0f, 400, 1200, 0.5f},     {1.0f, 400, 1200, 2.0f},
    };
    Canvas* canvas = MakeCanvas();
    canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {800, 600};
    // Centred on (50, 50) with a size of 100, the box touches the screen's left edge at any scale,
    // so x must stay 0 below.
    RectTransform* box = MakeRect("Box", canvas, {0, 0}, {0, 0}, {50, 50}, {100, 100});
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        Screen::SetResolution(c.w, c.h, false);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.match << " at " << c.w << "x" << c.h;
        Rect r = ScreenRect(box);
        EXPECT_NEAR(r.width, 100 * c.scale, 1e-3f);
        EXPECT_NEAR(r.x, 0.0f, 1e-3f);
        // The canvas measures the screen in its own units: 1600 pixels at scale 2 are 800 units.
        EXPECT_NEAR(canvas->rectTransform()->rect().width, c.w / c.scale, 1e-2f);
    }
}

TEST_F(UiLayout, TransformTracksTheRectAndMovingItMovesTheRect) {
    Screen::SetResolution(1000, 500, false);
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {0, 0}, {100, 50}, {200, 100}, {0, 0});
    // Hangs from the panel's top right corner, (300, 150) on the screen. Its pivot is its own top
    // right corner, 10 units in from there, hence (290, 140) below.
    RectTransform* child = MakeRect("Child", panel, {1, 1}, {1, 1}, {-10, -10}, {20, 20}, {1, 1});
    Step();
    // Overlay canvases put world space in screen pixels.
    EXPECT_NEAR(child->transform()->position().x, 290.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().y, 140.0f, 1e-3f);
    // Game code moving the Transform (a marker following a target) moves the rect with it.
    panel->transform()->SetPosition({400, 300, 0});
    // The moved Transform is read back into anchoredPosition by the time this step ends; the child
    // follows through its parent.
    Step();
    EXPECT_NEAR(panel->anchoredPosition.x, 400.0f, 1e-3f);
    // The panel's right edge is at 600, the child's right edge at 590 and its left edge at 570.
    EXPECT_NEAR(ScreenRect(child).x, 400 + 200 - 10 - 20, 1e-3f);
    // And anchoredPosition stays the source of truth afterwards.
    panel->anchoredPosition = {0, 0};
    Step();
    EXPECT_NEAR(panel->transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(UiLayout, SizeHelpersKeepTheAnchors) {
    Screen::SetResolution(800, 600, false);
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", canvas, {0.25f, 0}, {0.75f, 0}, {0, 0}, {0, 30});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(bar->rect().width, 300, 1e-3f);
    // The anchors span half of 800, which is 400 units, so a width of 300 needs a sizeDelta of
    // -100.
    EXPECT_NEAR(bar->sizeDelta.x, -100, 1e-3f);
    bar->SetOffsetMin({10, 5});
    bar->SetOffsetMax({-20, 40});
    Step();
    // Offsets count from the anchor corners at x = 200 and x = 600: left 200 + 10 = 210, right 600
    // - 20 = 580, so the width is 370. The height is 40 - 5 = 35.
    ExpectRect(ScreenRect(bar), {210, 5, 370, 35}, "offsets");
}

TEST_F(UiLayout, VerticalGroupStacksChildrenWithPaddingSpacingAndFlexibleShare) {
    Screen::SetResolution(800, 600, false);
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect("List", canvas, {0, 0}, {0, 0}, {0, 0}, {200, 300}, {0, 0});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    // Without this the spare height would not go to the flexible row alone, and the fixed heights
    // of 40 below would not hold.
    group->childForceExpandHeight = false;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = MakeRect("Row" + std::to_string(i), list);
        auto* le = rows[i]->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeightValue = 40;
        if (i == 2) le->flexibleHeightValue = 1;  // takes what is left
    }
    Step();
    // Top down from y = 300 - 20; widths stretch to 200 - 20.
    ExpectRect(ScreenRect(rows[0]), {10, 240, 180, 40}, "row 0");
    ExpectRect(ScreenRect(rows[1]), {10, 195, 180, 40}, "row 1");
    // Spare height after the padding of 40, three rows of 40 and two gaps of 5: 130. Row 2 gets it
    // on top of its own 40 and so reaches down to the bottom padding at y = 20.
    float rest = 300 - 40 - 40 - 40 - 10 - 40;
    ExpectRect(ScreenRect(rows[2]), {10, 20, 180, 40 + rest}, "row 2");
    // The flexible share is not counted: 120 + 10 + 40 = 170, although the list is 300 high.
    EXPECT_NEAR(group->preferredHeight(), 40 * 3 + 10 + 40, 1e-3f);

    // An inactive child leaves no gap.
    rows[1]->gameObject()->SetActive(false);
    Step();
    ExpectRect(ScreenRect(rows[2]), {10, 20, 180, 300 - 20 - 40 - 5 - 20}, "row 2 takes the gap");
}

TEST_F(UiLayout, HorizontalGroupAlignsFixedSizeChildren) {
    Screen::SetResolution(800, 600, false);
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", canvas, {0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The group only positions the children; their widths and heights stay as set below.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = MakeRect("A", bar, {}, {}, {}, {50, 20});
    RectTransform* b = MakeRect("B", bar, {}, {}, {}, {70, 40});
    Step();
    // 50 + 10 + 70 = 130 wide, centred in 400: starts at 135.
    ExpectRect(ScreenRect(a), {135, 40, 50, 20}, "A");
    // B starts at 135 + 50 + 10 = 195, and both are centred in the height of 100: (100 - 40) / 2 =
    // 30 for B and 40 for A.
    ExpectRect(ScreenRect(b), {195, 30, 70, 40}, "B");
}

TEST_F(UiLayout, GridFillsRowsByColumnCountAndFitterSizesTheContent) {
    Screen::SetResolution(800, 600, false);
    Canvas* canvas = MakeCanvas();
    // Anchor and pivot are both the top left corner, so as the fitter enlarges the content from
    // nothing it grows right and down, and the top stays at y = 600.
    RectTransform* content = MakeRect("Content", canvas, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 30};
    grid->spacing = {5, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* cells[7];
    for (int i = 0; i < 7; ++i) cells[i] = MakeRect("Cell" + std::to_string(i), content);
    Step();
    EXPECT_NEAR(content->rect().width, 3 * 50 + 2 * 5, 1e-3f);
    // Seven cells in three columns need three rows, the last with one cell: 90 + 8 = 98.
    EXPECT_NEAR(content->rect().height, 3 * 30 + 2 * 4, 1e-3f);
    // Cell 4 is row 1, column 1; cell 6 starts row 2.
    ExpectRect(ScreenRect(cells[4]), {55, 600 - 34 - 30, 50, 30}, "cell 4");
    ExpectRect(ScreenRect(cells[6]), {0, 600 - 68 - 30, 50, 30}, "cell 6");
}

TEST_F(UiLayout, FitterSizesATextAndGroupsReadItsPreferredSize) {
    Screen::SetResolution(800, 600, false);
    Canvas* canvas = MakeCanvas();
    RectTransform* label = MakeRect("Label", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 20;
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    // Copied as plain numbers, since the rect changes once the text does.
    float w = label->rect().width, h = label->rect().height;
    EXPECT_GT(w, 40.0f);  // five glyphs of a 20-unit font
    EXPECT_LT(w, 70.0f);
    EXPECT_NEAR(h, text->preferredHeight(), 1e-3f);
    EXPECT_GT(h, 20.0f);  // a line is taller than the em
    EXPECT_LT(h, 30.0f);
    text->text = "Hello Hello";
    Step();
    // Two words and a space on one line are wider than twice the word. Wrapping at the old width
    // would fail here.
    EXPECT_GT(label->rect().width, 2 * w);
}

}  // namespace
