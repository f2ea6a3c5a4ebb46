// Which raycast target a screen point hits: sibling order, canvas sorting, raycastTarget, canvas
// groups, masks, inactive objects, rotation and alpha hit-testing.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

class UiHitTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, false);
    }
    /// The name of what a point (pixels) hits, "" for nothing.
    std::string Hit(Vector2 p) {
        UI::Refresh();
        GameObject* go = EventSystem::RaycastTop(p);
        return go ? go->name : "";
    }
};

TEST_F(UiHitTest, LaterSiblingsAndChildrenLieOnTop) {
    Canvas* canvas = MakeCanvas();
    Image* a = MakeImage("A", canvas, {0, 0}, {200, 200});
    MakeImage("AChild", a, {-50, 0}, {50, 50});
    MakeImage("B", canvas, {100, 0}, {200, 200});
    EXPECT_EQ(Hit({400 - 90, 300}), "A");
    EXPECT_EQ(Hit({400 - 50, 300}), "AChild");
    EXPECT_EQ(Hit({400 + 50, 300}), "B");  // B overlaps A on the right
    EXPECT_EQ(Hit({400 + 190, 300}), "B");
    EXPECT_EQ(Hit({10, 10}), "");
    // Reordering siblings reorders the hits.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(Hit({400 + 50, 300}), "A");
    std::vector<GameObject*> all = EventSystem::RaycastAll({400 + 50, 300});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name, "B");
}

TEST_F(UiHitTest, CanvasesStackBySortingOrderNotCreationOrder) {
    Canvas* high = MakeCanvas("High", 5);
    MakeImage("OnHigh", high);
    Canvas* low = MakeCanvas("Low", 0);
    MakeImage("OnLow", low);
    EXPECT_EQ(Hit({400, 300}), "OnHigh");
    low->sortingOrder = 10;
    EXPECT_EQ(Hit({400, 300}), "OnLow");
    low->SetEnabled(false);
    EXPECT_EQ(Hit({400, 300}), "OnHigh");
}

TEST_F(UiHitTest, NestedCanvasWithOverrideSortingRisesAboveItsSiblings) {
    Canvas* root = MakeCanvas();
    Image* popup = MakeImage("Popup", root);
    MakeImage("Later", root);
    EXPECT_EQ(Hit({400, 300}), "Later");
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_EQ(Hit({400, 300}), "Popup");
}

TEST_F(UiHitTest, TargetsOffInactiveOrDisabledLetPointersThrough) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Below", canvas);
    Image* top = MakeImage("Top", canvas);
    EXPECT_EQ(Hit({400, 300}), "Top");
    top->raycastTarget = false;
    EXPECT_EQ(Hit({400, 300}), "Below");
    top->raycastTarget = true;
    top->SetEnabled(false);
    EXPECT_EQ(Hit({400, 300}), "Below");
    top->SetEnabled(true);
    top->gameObject()->SetActive(false);
    EXPECT_EQ(Hit({400, 300}), "Below");
}

TEST_F(UiHitTest, CanvasGroupDecidesWhetherItsSubtreeBlocks) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Below", canvas);
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {}, {});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeImage("InPanel", panel);
    EXPECT_EQ(Hit({400, 300}), "InPanel");
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({400, 300}), "Below");
    // A group that ignores its parents blocks again below the one that does not.
    RectTransform* inner = MakeRect("Inner", panel, {0, 0}, {1, 1}, {}, {});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->ignoreParentGroups = true;
    MakeImage("InInner", inner);
    EXPECT_EQ(Hit({400, 300}), "InInner");
    // interactable off does not stop blocking (the controls are just dead).
    group->blocksRaycasts = true;
    group->interactable = false;
    innerGroup->SetEnabled(false);
    EXPECT_EQ(Hit({400, 300}), "InInner");
}

TEST_F(UiHitTest, MasksClipTheirChildren) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas, {0, 0}, {800, 600});
    Image* viewport = MakeImage("Viewport", canvas, {0, 0}, {100, 100});
    viewport->gameObject()->AddComponent<Mask>();
    viewport->raycastTarget = false;
    MakeImage("Row", viewport, {0, 0}, {400, 50});  // wider than the viewport
    EXPECT_EQ(Hit({400 + 40, 300}), "Row");
    EXPECT_EQ(Hit({400 + 100, 300}), "Backdrop");  // outside the mask, though inside the row
}

TEST_F(UiHitTest, RotatedAndScaledRectsHitAsDrawn) {
    Canvas* canvas = MakeCanvas();
    Image* diamond = MakeImage("Diamond", canvas, {0, 0}, {100, 100});
    diamond->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    // The corner of the unrotated square is outside the diamond; a point on the diagonal axis is inside.
    EXPECT_EQ(Hit({400 + 45, 300 + 45}), "");
    EXPECT_EQ(Hit({400 + 65, 300}), "Diamond");
    diamond->transform()->SetLocalRotation(Quaternion::identity());
    diamond->transform()->SetLocalScale({2, 1, 1});
    EXPECT_EQ(Hit({400 + 90, 300}), "Diamond");
    EXPECT_EQ(Hit({400, 300 + 60}), "");
}

TEST_F(UiHitTest, AlphaThresholdHitsOnlyOpaquePixels) {
    Canvas* canvas = MakeCanvas();
    // Left half opaque, right half clear.
    auto* tex = new Texture2D(4, 4, Color::clear());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color::white());
    Image* img = MakeImage("Icon", canvas, {0, 0}, {100, 100});
    img->sprite = Sprite::Create(tex, {});
    EXPECT_EQ(Hit({400 + 30, 300}), "Icon");  // no threshold: the whole rect
    img->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(Hit({400 - 30, 300}), "Icon");
    EXPECT_EQ(Hit({400 + 30, 300}), "");
    Object::DestroyImmediate(tex);
}

}  // namespace
