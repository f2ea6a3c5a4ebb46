// The pause menu: opening and closing through the fade with the game held and released, its pages and
// backgrounds, the keyboard's Escape, and the user-name page.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/ui/PauseMenuController.h"
#include "game/ui/PauseMenuInput.h"
#include "game/ui/PlayerInfoController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::PauseMenuController;
using game::PlayerInfoController;
using game::PlayerPrefsHandler;

namespace {

class PauseMenuTest : public game_testing::GameTest {
protected:
    // These managers must exist before a menu opens: Paused reads the game state from its instance
    // without a null check.
    void SetUp() override {
        GameTest::SetUp();
        auto* managers = new GameObject("GameManagers");
        managers->AddComponent<game::GameStateController>();
        managers->AddComponent<game::TimeManager>();
        managers->AddComponent<game::CoroutineExtensions>();
    }
    // Builds a closed menu by hand. The root is switched off before the controller is added, so
    // the page, tab and background lists are complete by the time the menu is first activated. The
    // tabs are not children of the root and stay as they are when it is switched off.
    PauseMenuController* MakeMenu(int pages = 6, int backgrounds = 3) {
        auto* root = new GameObject("PauseMenu");
        root->SetActive(false);
        auto* menu = root->AddComponent<PauseMenuController>();
        for (int i = 0; i < pages; ++i) {
            auto* page = new GameObject("Page" + std::to_string(i));
            page->transform()->SetParent(root->transform(), false);
            menu->selectionPanels.push_back(page);
            auto* tab = new GameObject("Tab" + std::to_string(i));
            tab->AddComponent<Image>();
            menu->selectionButtons.push_back(tab->AddComponent<Button>());
        }
        for (int i = 0; i < backgrounds; ++i) {
            auto* b = new GameObject("Background" + std::to_string(i));
            b->SetActive(false);
            b->transform()->SetParent(root->transform(), false);
            menu->backgroundsInstances.push_back(b);
        }
        return menu;
    }
    // Looks at each background's own flag, not at the hierarchy. A count of 0 on a closed menu
    // therefore means that the backgrounds themselves were switched off, not just the root above
    // them.
    static int ShownBackgrounds(const PauseMenuController* menu) {
        int n = 0;
        for (auto& b : menu->backgroundsInstances) n += b->activeSelf() ? 1 : 0;
        return n;
    }
    static bool Paused() { return game::GameStateController::Instance()->IsTimeScalePaused; }
};

TEST_F(PauseMenuTest, OpeningAndClosingWaitForTheFadeThenHoldAndReleaseTheGame) {
    PauseMenuController* menu = MakeMenu();
    menu->EnableMainMenu();
    // The change is pinned between 114 and 124 frames, about 1.9 s and 2.07 s. Until then the game
    // keeps running.
    Step(114);  // 1.9 s
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(Paused());
    Step(10);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(ShownBackgrounds(menu), 1);
    const float frozen = Time::time();
    Step(60);
    EXPECT_FLOAT_EQ(Time::time(), frozen);  // game time held while open

    menu->DisableMainMenu();
    // Game time stands still when closing begins, yet the fade has to finish in the same 124
    // frames. Its wait therefore cannot depend on game time, or the menu would never close.
    Step(124);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(ShownBackgrounds(menu), 0);
    Step(30);
    EXPECT_GT(Time::time(), frozen);
}

TEST_F(PauseMenuTest, OpeningTwiceShowsTheMenuOnceWithOneBackground) {
    PauseMenuController* menu = MakeMenu();
    menu->EnableMainMenu();
    // The second call comes half a second into the first fade. The 150 frames after it are enough
    // for a second opening to finish as well, which would show up as another background.
    Step(30);
    menu->EnableMainMenu();
    Step(150);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(ShownBackgrounds(menu), 1);
}

TEST_F(PauseMenuTest, PagesAndTabs) {
    PauseMenuController* menu = MakeMenu();
    // The number is only stored while the menu is closed, and the page appears when the root is
    // activated.
    menu->SetMenuToSelectNumber(9);  // not a page: the first one
    EXPECT_EQ(menu->menuToSelectNumber, 0);
    menu->SetMenuToSelectNumber(2);
    menu->gameObject()->SetActive(true);
    EXPECT_TRUE(menu->selectionPanels[2]->activeSelf());
    EXPECT_FALSE(menu->selectionPanels[0]->activeSelf());

    menu->SelectMenu(3);
    EXPECT_EQ(menu->currentPauseMenuPanelState, PauseMenuController::PauseMenuPanelState::SettingsPanelState);
    // Checks every page and tab, not just the new one, so a page left open or a tab left tinted is
    // found. The 6 matches the default of MakeMenu.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu->selectionPanels[i]->activeSelf(), i == 3) << i;
        const Color tint = menu->selectionButtons[i]->GetComponent<Image>()->color;
        EXPECT_EQ(tint, i == 3 ? menu->selectedColorForSelectionButton : menu->normalColorForSelectionButton)
            << i;
    }
    // 6 is the first index past the end. Unlike SetMenuToSelectNumber, which falls back to the
    // first page, SelectMenu ignores a bad number.
    menu->SelectMenu(6);  // out of range: the page stays
    EXPECT_TRUE(menu->selectionPanels[3]->activeSelf());
}

TEST_F(PauseMenuTest, EscapeOpensAndClosesAndIsIgnoredWhileAChangeIsOnItsWay) {
    PauseMenuController* menu = MakeMenu();
    auto* objects = (new GameObject("Objects"))->AddComponent<game::GameObjectsContainer>();
    MakeWith<game::PauseMenuInput>("PauseInput", [&](game::PauseMenuInput& in) { in.pauseMenu = menu; });
    // One frame down and one frame up, so that the next call counts as a new press and not as a
    // button still held.
    auto press = [&] {
        Input::SetButton("Pause", true);
        Step(1);
        Input::SetButton("Pause", false);
        Step(1);
    };
    press();
    EXPECT_EQ(objects->pauseMenuController.get(), menu);
    // This press comes two frames after the first. If it counted, it would start a close or a
    // second opening, and the menu would not be reliably open after the 130 frames.
    press();  // during the fade: no second change
    Step(130);
    EXPECT_TRUE(menu->isOpen());
    press();
    Step(130);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(PauseMenuTest, TheShippedMenuOpensFromItsPauseButtonTemplate) {
    auto* original = Resources::Load<GameObject>("UI/PauseMenu");
    ASSERT_NE(original, nullptr);
    Object::Instantiate(original);
    Step(2);
    auto* menu = FindObjectOfType<PauseMenuController>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->selectionPanels.size(), 6u);
    EXPECT_EQ(menu->backgroundsInstances.size(), 3u);
    // No PauseMenuInput is created in this test, so the template has to bring its own for the
    // button to work.
    Input::SetButton("Pause", true);
    Step(1);
    Input::SetButton("Pause", false);
    Step(130);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(menu->selectionPanels[0]->activeSelf());
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

// Builds on the pause menu's managers and adds the name page with its input field and warning.
class PlayerNameTest : public PauseMenuTest {
protected:
    // Each call makes a new field and warning, and the two members point to the latest pair. Both
    // are handed over in the callback along with the page's other set-up.
    PlayerInfoController* MakePage() {
        field = (new GameObject("Field"))->AddComponent<InputField>();
        warning = new GameObject("Warning");
        return MakeWith<PlayerInfoController>("NamePage", [&](PlayerInfoController& p) {
            p.inputField = field;
            p.warningText = warning;
        });
    }
    InputField* field = nullptr;
    GameObject* warning = nullptr;
};

TEST_F(PlayerNameTest, NamesAreTrimmedCutAndNeverEmpty) {
    struct Case {
        const char* typed;
        const char* saved;
        bool warned;
    };
    // The last name has 17 letters of two bytes each in UTF-8. Cutting to 16 characters keeps 32
    // bytes, whereas a limit of 16 bytes would leave only eight letters.
    const Case cases[] = {
        {"Max", "Max", false},
        {"  Max  ", "Max", false},
        {"", "old", true},
        {"    ", "old", true},                                // only spaces: empty once trimmed
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", false},  // 16 characters at most
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖ", false},     // counted in characters, never split
    };
    for (const Case& c : cases) {
        // Saved before the page is made, since the page loads the name into its field. It is also
        // what must remain when the input is refused.
        PlayerPrefsHandler::SetPlayerUserName("old");
        PlayerInfoController* page = MakePage();
        EXPECT_EQ(field->text(), "old");
        field->SetTextWithoutNotify(c.typed);
        page->SavePlayerUserName();
        EXPECT_EQ(PlayerPrefsHandler::PlayerUserName(), c.saved) << c.typed;
        EXPECT_EQ(warning->activeSelf(), c.warned) << c.typed;
        // A refused name keeps the page open with its warning, so one flag gives the expected
        // state of both.
        EXPECT_EQ(page->gameObject()->activeSelf(), c.warned) << c.typed;  // saved: the page closes
        // Removed at once, so the next round does not run with two name pages.
        Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(PlayerNameTest, CancelKeepsTheSavedName) {
    PlayerPrefsHandler::SetPlayerUserName("Sam");
    PlayerInfoController* page = MakePage();
    field->SetTextWithoutNotify("Someone else");
    page->CancelPlayerUserName();
    EXPECT_EQ(PlayerPrefsHandler::PlayerUserName(), "Sam");
    // Opening the page again reloads the field from the saved name, so the abandoned text does not
    // come back.
    page->EnablePlayerInfoPanel(true);
    EXPECT_EQ(field->text(), "Sam");
}

}  // namespace
