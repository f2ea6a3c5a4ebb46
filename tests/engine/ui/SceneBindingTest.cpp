// A UI loaded from a scene file: persistent bindings call named methods, and scripted clicks fail
// with a message that says what is wrong with the path.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// Loads the UiMenu scene and drives it by object path through UI::Click, Drag, Press and Release,
// as a scripted player would. The scene's bindings reach this component by the method names
// registered below, and it merely records what arrived, so the tests read its fields to see which
// call came and with what argument. UiScene loads the scene afresh for each test and keeps the
// component it finds. Failed clicks are judged by the returned false and by the text in the log.
class UiTestMenu : public Behaviour {
public:
    int plays = 0;
    std::string opened;
    float volume = 0;
    Vector2 hornAt;
    int hornUps = 0;
    void Play() { ++plays; }
    void Open(std::string what) { opened = what; }
    void SetVolume(float v) { volume = v; }
    // A missing event is recorded as (-1, -1), which lies off the screen and so cannot pass for a
    // real press.
    void HornDown(PointerEventData* e) { hornAt = e ? e->position : Vector2(-1, -1); }
    void HornUp() { ++hornUps; }
};

// These strings are what the scene data refers to, so renaming a method here means changing its
// binding in the scene too.
static Registrar reg([] {
    Class<UiTestMenu, Behaviour>("UiTestMenu")
        .Method("Play", &UiTestMenu::Play)
        .Method("Open", &UiTestMenu::Open)
        .Method("SetVolume", &UiTestMenu::SetVolume)
        .Method("HornDown", &UiTestMenu::HornDown)
        .Method("HornUp", &UiTestMenu::HornUp);
});

class UiScene : public testing_support::EngineTest {
protected:
    // Scene and resource names such as UiMenu and ui/panel are looked up in the test fixtures.
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/ui";
        return c;
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel positions expected below, (1200, 80) and (640, 420), hold for this screen
        // size.
        Screen::SetResolution(1280, 720, false);
        ASSERT_TRUE(SceneManager::LoadScene("UiMenu"));
        Step();
        menu = FindObjectOfType<UiTestMenu>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use menu
        // without checking it.
        ASSERT_NE(menu, nullptr) << log;
    }
    // Belongs to the scene loaded in SetUp; a test that loads the scene again has to look the
    // component up again.
    UiTestMenu* menu = nullptr;
};

TEST_F(UiScene, PersistentBindingsCallTheNamedMethods) {
    EXPECT_TRUE(UI::Click("Canvas/Panel/PlayButton"));
    EXPECT_EQ(menu->plays, 1);
    // The slider passes its value to the bound method.
    EXPECT_TRUE(UI::Drag("Canvas/Panel/Volume", {0.5f, 0.5f}, {0.25f, 0.5f}));
    EXPECT_NEAR(menu->volume, -60.0f, 0.5f);
    // The event trigger passes the pointer data on press; the release calls the other entry.
    EXPECT_TRUE(UI::Press("Canvas/Panel/Horn"));
    // Near the bottom right of the screen, (1200, 80), with y counted upwards.
    EXPECT_EQ(menu->hornAt, Vector2(1280 - 20 - 60, 20 + 60));
    EXPECT_TRUE(UI::Release("Canvas/Panel/Horn"));
    EXPECT_EQ(menu->hornUps, 1);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(UiScene, PicturesLoadAsSpritesThatAreAlsoTextures) {
    // By name from scene data...
    Image* play = GameObject::Find("Canvas/Panel/PlayButton")->GetComponent<Image>();
    ASSERT_TRUE(play->sprite);
    EXPECT_EQ(play->sprite->name, "ui/coin");
    // ...and from code, as a sprite or as the texture of its pixels: one object either way.
    Sprite* panel = Resources::Load<Sprite>("ui/panel");
    ASSERT_NE(panel, nullptr) << log;
    // The pointers can be compared because a Sprite is itself a Texture2D; both requests must
    // yield the same object and not two copies.
    EXPECT_EQ(Resources::Load<Texture2D>("ui/panel"), panel);
    EXPECT_EQ(panel->texture(), panel);
    EXPECT_EQ(panel->rect, Rect(0, 0, 8, 4));
    // The .meta beside the file gives borders and density.
    EXPECT_EQ(panel->border.x, 2.0f);
    EXPECT_EQ(panel->border.w, 1.0f);
    EXPECT_EQ(panel->pixelsPerUnit, 50.0f);
    // Rows are bottom first: the file's top row is y = 3.
    EXPECT_EQ(panel->GetPixel(0, 3), Color::green());
    EXPECT_EQ(panel->GetPixel(0, 0), Color::red());
    Image* img = MakeImage("Panel", FindObjectOfType<Canvas>());
    img->sprite = panel;
    img->SetNativeSize();
    // 8 / 50 x 100 = 16 and 4 / 50 x 100 = 8.
    EXPECT_EQ(img->rectTransform()->sizeDelta, Vector2(16, 8)) << "50 pixels per unit on a canvas of 100";
    EXPECT_EQ(Resources::Load<Sprite>("ui/missing"), nullptr);
    EXPECT_TRUE(Logged("no Sprite named \"ui/missing\""));
}

TEST_F(UiScene, ActiveButtonsListsInteractableButtonsWithTheirLabels) {
    auto buttons = UI::ActiveButtons();
    // ShopButton is on the panel too but starts with interactable off, so it is missing until it
    // is switched on below.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].path, "Canvas/Panel/PlayButton");
    EXPECT_EQ(buttons[0].text, "PLAY");
    GameObject::Find("Canvas/Panel/ShopButton")->GetComponent<Button>()->interactable = true;
    EXPECT_EQ(UI::ActiveButtons().size(), 2u);
    EXPECT_TRUE(UI::Click("Canvas/Panel/ShopButton"));
    // The argument comes from the binding, as the click itself carries no text.
    EXPECT_EQ(menu->opened, "Shop");
}

TEST_F(UiScene, ClickFailuresSayWhy) {
    GameObject* panel = GameObject::Find("Canvas/Panel");
    struct Case {
        const char* what;
        // Run after the scene has been reloaded. The lambdas capture panel by reference, so they
        // act on the copy assigned in the loop and not on the one found above.
        std::function<void()> arrange;
        const char* path;
        const char* message;
    } cases[] = {
        {"a misspelt step", [] {}, "Canvas/Panel/PlayButon",
         "UI::Click(\"Canvas/Panel/PlayButon\"): the path does not exist: \"Canvas/Panel\" has no child "
         "\"PlayButon\" "
         "(its children: PlayButton, ShopButton, Volume, Horn)"},
        {"a missing root", [] {}, "Hud/Button", "no object named \"Hud\" at the top of any loaded scene"},
        {"not interactable", [] {}, "Canvas/Panel/ShopButton",
         "UI::Click(\"Canvas/Panel/ShopButton\"): the control is not interactable"},
        {"a canvas group switched off", [&] { panel->AddComponent<CanvasGroup>()->interactable = false; },
         "Canvas/Panel/PlayButton", "not interactable (a CanvasGroup above it has interactable off)"},
        {"an inactive parent", [&] { panel->SetActive(false); }, "Canvas/Panel/PlayButton",
         "UI::Click(\"Canvas/Panel/PlayButton\"): the control is not shown: \"Canvas/Panel\" above it is "
         "inactive"},
        {"covered by a popup",
         [&] {
             // Sorted above the menu, the 600 x 400 dialog in the middle of the screen spans x 340
             // to 940 and y 160 to 560, which takes in the button's point (640, 420).
             Canvas* popup = MakeCanvas("Popup", 10);
             MakeImage("Dialog", popup, {0, 0}, {600, 400});
         },
         "Canvas/Panel/PlayButton",
         "UI::Click(\"Canvas/Panel/PlayButton\"): the control is covered by \"Popup/Dialog\""},
        {"nothing to hit",
         [&] {
             GameObject::Find("Canvas/Panel/PlayButton")->GetComponent<Image>()->raycastTarget = false;
             // With the button's image alone switched off, the panel behind it would still take
             // the pointer and the message would differ.
             panel->GetComponent<Image>()->raycastTarget = false;
         },
         "Canvas/Panel/PlayButton", "nothing takes the pointer at (640, 420)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on a fresh copy of the scene.
        ASSERT_TRUE(SceneManager::LoadScene("UiMenu"));
        Step();
        panel = GameObject::Find("Canvas/Panel");
        ASSERT_NE(panel, nullptr);
        c.arrange();
        // Emptied after loading and arranging, so that an earlier message cannot satisfy the
        // check.
        log.clear();
        EXPECT_FALSE(UI::Click(c.path));
        EXPECT_TRUE(Logged(c.message)) << log;
        // Looked up in the new copy, whose count starts at 0: a click that fails must not call the
        // method either.
        EXPECT_EQ(FindObjectOfType<UiTestMenu>()->plays, 0);
        // Removed, with a step to carry it out, so that nothing covers the button in the next
        // case.
        if (GameObject* popup = GameObject::Find("Popup")) Object::Destroy(popup);
        Step();
    }
}

}  // namespace
