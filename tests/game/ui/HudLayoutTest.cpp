// The gameplay HUD's layout at 1280x720 and 1920x1080, on a desktop and on a touch screen, and with the
// phone out: every control that shows lies on screen, and no two of them overlap.
#include <gtest/gtest.h>

#include <array>

#include "engine/input/Input.h"
#include "engine/packages/touch_controls/Joystick.h"
#include "engine/packages/touch_controls/TouchButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateController.h"
#include "game/ui/UIController.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

// Width and height set the window and also serve as the bounds in the test, so a new size needs no
// other change here.
struct Layout {
    int width, height;
    bool touch, phone;
};

class HudLayoutTest : public game_testing::GameTest, public testing::WithParamInterface<Layout> {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.windowWidth = GetParam().width;
        c.windowHeight = GetParam().height;
        return c;
    }

    // Shown to the player: active, and under no fully transparent canvas group.
    static bool Shown(GameObject* go) {
        // An inactive ancestor is caught here, but activeInHierarchy knows nothing of alpha. The
        // walk below therefore checks the object itself and then each parent up to the root.
        if (!go->activeInHierarchy()) return false;
        for (Transform* t = go->transform(); t; t = t->parent())
            if (auto* group = t->gameObject()->GetComponent<CanvasGroup>(); group && group->alpha <= 0.0f)
                return false;
        return true;
    }
    static bool IsControl(GameObject* go) {
        return go->GetComponent<Selectable>() || go->GetComponent<TouchButton>() ||
               go->GetComponent<Joystick>();
    }
    // Corners 0 and 2 are taken as opposite ones, which describes the whole rect only while it is
    // not rotated. The object must have a RectTransform.
    static Rect ScreenRect(GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        std::array<Vector3, 4> c;
        rt->GetWorldCorners(c);
        return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }
};

TEST_P(HudLayoutTest, EveryShownControlIsOnScreenAndNoneOverlap) {
    const Layout layout = GetParam();
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    Step();
    // The wait ends as soon as the loading image is gone, and the 400 frames keep the test from
    // hanging if it stays.
    for (int i = 0; i < 400 && game::GameStateController::Instance()->IsLoadingImageEnabled(); ++i) Step();
    if (layout.touch) Input::NoteTouch();
    if (layout.phone) {
        auto* phone = game::MobilePhoneInterfaceController::Instance();
        ASSERT_NE(phone, nullptr);
        phone->TakeMobileOutOfPocket();
        phone->OpenPhoneKeypadMenu();
    }
    // Touch and phone are switched on before these two frames, so the HUD can react before it is
    // measured.
    Step(2);

    std::vector<std::pair<std::string, Rect>> controls;
    for (Transform* t : FindObjectsOfType<Transform>()) {
        GameObject* go = t->gameObject();
        // The RectTransform test has to come before ScreenRect, which uses that component without
        // asking.
        if (!go->GetComponent<RectTransform>() || !IsControl(go) || !Shown(go)) continue;
        // With the phone in hand only the phone is played; the HUD behind it waits.
        if (layout.phone && !go->transform()->IsChildOf(GameObject::Find("MobilePhone")->transform()))
            continue;
        controls.emplace_back(go->path(), ScreenRect(go));
    }
    // With an empty list both loops below would pass without checking anything.
    ASSERT_FALSE(controls.empty());
    const float w = static_cast<float>(layout.width), h = static_cast<float>(layout.height);
    for (const auto& [path, r] : controls) {
        // Half a pixel of rounding is allowed at each edge: at a width of 1280 a right edge of
        // 1280.5 still passes.
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), w + 0.5f) << path;
        EXPECT_LE(r.yMax(), h + 0.5f) << path;
    }
    // Starting j at i + 1 compares each pair once and no control with itself.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Rect& a = controls[i].second;
            const Rect& b = controls[j].second;
            // A gap on one axis is enough. A right edge at 100 and a left edge at 99.6 count as
            // apart (100 <= 100.1), but with 99.4 the limit is 99.9 and the pair must be apart
            // vertically.
            const bool apart = a.xMax() <= b.xMin() + 0.5f || b.xMax() <= a.xMin() + 0.5f ||
                               a.yMax() <= b.yMin() + 0.5f || b.yMax() <= a.yMin() + 0.5f;
            EXPECT_TRUE(apart) << controls[i].first << " overlaps " << controls[j].first;
        }

    // On a desktop the key-hint line reads at 18 px or more per 720 lines.
    auto* hud = game::UIController::Instance();
    ASSERT_NE(hud, nullptr);
    // The desktop layout with the phone out comes through here too, so the line has to stay
    // visible then.
    if (!layout.touch) {
        ASSERT_TRUE(Shown(hud->keyHintText->gameObject()));
        const Rect line = ScreenRect(hud->keyHintText->gameObject());
        const float scale = line.height / 32.0f;  // its rect is 32 canvas units high
        EXPECT_GE(hud->keyHintText->fontSize * scale * 720.0f / h, 18.0f);
    }
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(Layout{1280, 720, false, false}, Layout{1280, 720, true, false},
                                         Layout{1920, 1080, false, false}, Layout{1920, 1080, true, false},
                                         Layout{1280, 720, false, true}, Layout{1920, 1080, true, true}),
                         [](const testing::TestParamInfo<Layout>& p) {
                             // Gives names such as 1280x720Desktop or 1920x1080TouchPhone. Test
                             // names must be unique, so the same four values cannot be listed
                             // twice.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height) +
                                    (p.param.touch ? "Touch" : "Desktop") + (p.param.phone ? "Phone" : "");
                         });

}  // namespace
