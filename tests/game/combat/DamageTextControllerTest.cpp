// Floating damage numbers: placement over the world, the pool, and points behind the camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/DamageTextSingle.h"
#include "game/core/camera/CM_CameraController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Shows damage texts at world points and checks where they land and how the pool of widgets is
// used up and refilled. SetUp builds a camera, a canvas and a controller with two inactive
// widgets; an inactive widget is a free one. ShowFloatingText takes a free widget, activates it
// and returns true, or returns false when the point cannot be shown or no widget is free.
class DamageTextControllerTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* cameraObject = new GameObject("Camera");
        camera = cameraObject->AddComponent<Camera>();  // at the origin, looking along +z
        // The text controller gets no camera from the test; the camera is registered here instead,
        // before the controller is made.
        MakeWith<CM_CameraController>("Cameras", [&](CM_CameraController& c) { c.mainCamera = camera; });
        auto* canvas = new GameObject("Canvas");
        auto* canvasRect = canvas->AddComponent<RectTransform>();
        canvasRect->sizeDelta = Vector2(1280, 720);
        texts = MakeWith<DamageTextController>("Texts", [&](DamageTextController& c) {
            c.canvasRectTransform = canvasRect;
            for (int i = 0; i < 2; ++i) {
                auto* widget = new GameObject("Text" + std::to_string(i));
                widget->AddComponent<RectTransform>();
                widget->AddComponent<Text>();
                auto* single = widget->AddComponent<DamageTextSingle>();
                widget->SetActive(false);
                c.damagedTexts.push_back(single);
            }
        });
    }
    DamageTextSingle* Widget(int i) { return texts->damagedTexts[i].get(); }

    Camera* camera = nullptr;
    DamageTextController* texts = nullptr;
};

TEST_F(DamageTextControllerTest, APointInFrontLandsOnTheCanvasAndShowsItsText) {
    // The point lies straight ahead of the camera, so it falls on the middle of the view. The
    // expected anchored position near (0, 0) means that positions are measured from the canvas
    // centre.
    ASSERT_TRUE(texts->ShowFloatingText("25", Vector3(0, 0, 10), Color(1, 0, 0, 1)));
    DamageTextSingle* w = Widget(0);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->textComponent->text, "25");
    EXPECT_EQ(w->textComponent->color, Color(1, 0, 0, 1));
    const Vector2 at = w->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_NEAR(at.y, 0.0f, 0.5f);
}

TEST_F(DamageTextControllerTest, APointBehindTheCameraIsNotShown) {
    // A plain perspective divide would also give a point behind the camera a screen position,
    // mirrored, so it has to be rejected by its depth. No widget may be taken for it.
    EXPECT_FALSE(texts->ShowFloatingText("25", Vector3(1, 0, -10), Color(1, 1, 1, 1)));
    EXPECT_FALSE(Widget(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Widget(1)->gameObject()->activeSelf());
}

TEST_F(DamageTextControllerTest, AFullPoolDropsTheTextAndRestartsNothing) {
    ASSERT_TRUE(texts->ShowFloatingText("1", Vector3(0, 0, 10), Color(1, 1, 1, 1)));
    ASSERT_TRUE(texts->ShowFloatingText("2", Vector3(0, 0, 10), Color(1, 1, 1, 1)));
    // Both widgets are busy, so the third text is refused rather than taking over the oldest one;
    // the texts "1" and "2" must stay as they were.
    EXPECT_FALSE(texts->ShowFloatingText("3", Vector3(0, 0, 10), Color(1, 1, 1, 1)));
    EXPECT_EQ(Widget(0)->textComponent->text, "1");
    EXPECT_EQ(Widget(1)->textComponent->text, "2");
    // Without an animation to end them, widgets go back to the pool after their show time.
    Step(70);
    EXPECT_FALSE(Widget(0)->gameObject()->activeSelf());
    // Succeeds only because an expired widget was deactivated and so became free again.
    EXPECT_TRUE(texts->ShowFloatingText("4", Vector3(0, 0, 10), Color(1, 1, 1, 1)));
}
