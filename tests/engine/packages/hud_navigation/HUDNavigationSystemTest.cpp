// HUD navigation markers: an indicator where the marker stands on screen with its label and distance,
// held inside the screen when the marker is behind the camera, none for markers switched off, and none
// at all while the system is switched off.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/packages/hud_navigation/HUDNavigationElement.h"
#include "engine/packages/hud_navigation/HUDNavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs a HUD navigation system against a camera left at its default pose and checks what the
// system reports after a frame. SetUp builds the scene in order, the camera first and the system
// last, under a canvas, and Marker then adds navigation elements to it. Changes to a marker or to
// the system are followed by Step before the indicators are read, since the counts, positions and
// texts are those the last frame left.
class HUDNavigationSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cameraObject = new GameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<Camera>();
        auto* canvasObject = new GameObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto* systemObject = new GameObject("Indicators");
        systemObject->transform()->SetParent(canvasObject->transform(), false);
        auto* rect = systemObject->AddComponent<RectTransform>();
        // Anchors in opposite corners with a zero size delta stretch the rect over its whole
        // parent, so indicator positions can span the full canvas.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        system = systemObject->AddComponent<HUDNavigationSystem>();
    }
    HUDNavigationElement* Marker(Vector3 at, const std::string& label) {
        auto* go = new GameObject("Marker");
        go->transform()->SetPosition(at);
        auto* e = go->AddComponent<HUDNavigationElement>();
        e->label = label;
        // With no height offset the indicator aims at the marker's own position, which is what
        // lets the test compare it with a plain WorldToScreenPoint.
        e->heightOffset = 0.0f;
        return e;
    }
    Camera* camera = nullptr;
    HUDNavigationSystem* system = nullptr;
};

TEST_F(HUDNavigationSystemTest, IndicatorsFollowTheirMarkersOnAndOffScreen) {
    EXPECT_EQ(HUDNavigationSystem::Instance(), system);
    HUDNavigationElement* ahead = Marker({0, 0, 20}, "MISSION");
    Step();
    ASSERT_EQ(system->VisibleIndicators(), 1);
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 20});
    EXPECT_NEAR(system->IndicatorPosition(0).x, screen.x, 1.0f) << "where the marker stands";
    EXPECT_NEAR(system->IndicatorPosition(0).y, screen.y, 1.0f);
    EXPECT_EQ(system->IndicatorText(0), "MISSION\n20 m") << "metres from the camera without a player";

    ahead->transform()->SetPosition({0, 0, -30});
    Step();
    ASSERT_EQ(system->VisibleIndicators(), 1);
    const Vector2 held = system->IndicatorPosition(0);
    EXPECT_GE(held.x, system->edgeMargin);
    EXPECT_LE(held.x, camera->pixelWidth() - system->edgeMargin);
    EXPECT_FLOAT_EQ(held.y, system->edgeMargin) << "behind the camera: held at the bottom edge";

    // This marker is sqrt(5 * 5 + 10 * 10) = 11.18 m from the camera, which the text shows as 11
    // m.
    HUDNavigationElement* hidden = Marker({5, 0, 10}, "");
    hidden->showIndicator = false;
    Step();
    EXPECT_EQ(system->VisibleIndicators(), 1);
    hidden->showIndicator = true;
    Step();
    EXPECT_EQ(system->VisibleIndicators(), 2);
    EXPECT_EQ(system->IndicatorText(1), "11 m") << "no label: the distance alone";

    system->EnableSystem(false);
    Step();
    EXPECT_EQ(system->VisibleIndicators(), 0);
    system->EnableSystem(true);
    // With the system back on, two markers could show; switching off the first one's object leaves
    // only the second, hence the count of 1.
    ahead->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(system->VisibleIndicators(), 1) << "a marker whose object is off shows nothing";
}

}  // namespace
