// Experience: the XP table, earning XP and levels, the bar, the user name, the star effect and where
// content awards XP.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/missions/ExperienceHandler.h"
#include "game/missions/ExperienceSystemController.h"
#include "game/missions/ExperienceSystemUI.h"
#include "game/missions/XpReward.h"
#include "game/missions/XpUpgradeDC.h"
#include "game/missions/starFxController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::ExperienceHandler;
using game::ExperienceSystemController;
using game::ExperienceSystemUI;
using game::XpUpgradeDC;

namespace {

// ExperienceHandler keeps the level and total in a static cache, so they would outlive a test
// unless dropped. The tests change XP through a controller, then check it in three places: the
// handler, the saved prefs and the widgets.
class ExperienceTest : public game_testing::GameTest {
protected:
    // The cache is cleared once the base fixture is up, so the first read in a test comes from
    // that test's own prefs.
    void SetUp() override {
        GameTest::SetUp();
        ExperienceHandler::ResetCache();
    }
    // Mirror order of SetUp: the cache goes first, while the base fixture still stands, so no XP
    // leaks into a later test.
    void TearDown() override {
        ExperienceHandler::ResetCache();
        GameTest::TearDown();
    }

    // Plain handles to what MakeController built, for the checks; the struct deletes nothing.
    struct Controller {
        ExperienceSystemController* xp;
        GameObject* panel;
        Text* value;
        Image* bar;
    };
    // Starts from a hidden panel and an empty bar, so a visible panel or a filled bar can only
    // come from the XP gained afterwards.
    static Controller MakeController() {
        auto* panel = new GameObject("LevelUpPanel");
        panel->SetActive(false);
        auto* value = (new GameObject("Value"))->AddComponent<Text>();
        auto* bar = (new GameObject("Bar"))->AddComponent<Image>();
        bar->fillAmount = 0.0f;
        auto* xp = MakeWith<ExperienceSystemController>("Experience", [&](ExperienceSystemController& c) {
            c.levelUpgradedPanel = panel;
            c.xpValueText = value;
            c.xpBar = bar;
        });
        return {xp, panel, value, bar};
    }
};

TEST_F(ExperienceTest, TheTableFollowsItsFormulaAndTheCommittedAssetIsItsOutput) {
    XpUpgradeDC fresh;
    fresh.InitializeArray();
    struct Row {
        int level, need, total;
    };
    // Each total is the previous total plus the row's own need: 60 + 143 = 203, then 203 + 240 =
    // 443. Rows 0 and 499 need 0, so the total at 499 equals the one at 498.
    const Row rows[] = {
        {0, 0, 0},         {1, 60, 60},     {2, 143, 203},    {3, 240, 443},        {4, 349, 792},
        {5, 466, 1258},    {9, 1000, 4429}, {10, 1145, 5574}, {100, 20243, 921644}, {498, 134635, 30955100},
        {499, 0, 30955100}};
    for (const Row& r : rows) {
        EXPECT_EQ(fresh.xpNeedForNextLevel[r.level], r.need) << "level " << r.level;
        EXPECT_EQ(fresh.totalXpForLevels[r.level], r.total) << "level " << r.level;
    }
    const XpUpgradeDC* asset = XpUpgradeDC::Load();
    ASSERT_NE(asset, nullptr);
    // Compares every row, not just the samples above: a change to the formula must come with a
    // regenerated asset, or this fails.
    EXPECT_EQ(asset->xpNeedForNextLevel, fresh.xpNeedForNextLevel);
    EXPECT_EQ(asset->totalXpForLevels, fresh.totalXpForLevels);
}

TEST_F(ExperienceTest, ABrokenTableIsRefilledByTheFormulaWithAnError) {
    XpUpgradeDC table;
    // Broken in two ways: only two rows, and a total of 61 where the needs add up to 60.
    table.xpNeedForNextLevel = {0, 60};
    table.totalXpForLevels = {0, 61};
    table.OnLoaded();
    EXPECT_TRUE(Logged("totalXpForLevels"));
    ASSERT_EQ(table.totalXpForLevels.size(), static_cast<size_t>(XpUpgradeDC::kRows));
    // Row 4 lay beyond the two rows supplied, so 792 can only come from the refill.
    EXPECT_EQ(table.totalXpForLevels[4], 792);
}

TEST_F(ExperienceTest, GainsRaiseTheLevelOnlyAboveAThresholdAndShowThePanel) {
    struct Case {
        int gain;
        int level;
        const char* shown;
        bool panel;
    };
    // A total must exceed a level's threshold to pass it, and the text shows what is left over
    // that threshold. For 500: above 60, 203 and 443 but not 792, so level 4 with 500 - 443 = 57
    // of 349.
    const Case cases[] = {
        {0, 1, "0 / 60", false},     // a new player
        {60, 1, "60 / 60", false},   // equal to the threshold: no level-up
        {61, 2, "1 / 143", true},    // one above it
        {500, 4, "57 / 349", true},  // three levels at once: thresholds 60, 203, 443
    };
    for (const Case& c : cases) {
        // Both stores have to be emptied: with only the prefs deleted, the cached total of the
        // previous case would carry on into this one.
        PlayerPrefs::DeleteAll();
        ExperienceHandler::ResetCache();
        Controller x = MakeController();
        int raised = 0;
        // The event is static and the lambda holds a reference to this pass's counter, so the
        // listener has to be removed before the pass ends.
        const ListenerId id = ExperienceSystemController::onXpUpdate.AddListener([&] { ++raised; });
        x.xp->IncreaseXpPoints(c.gain);
        ExperienceSystemController::onXpUpdate.RemoveListener(id);
        EXPECT_EQ(ExperienceHandler::XPLevel(), c.level) << c.gain;
        EXPECT_EQ(PlayerPrefs::GetInt("XPLevel", 1), c.level) << c.gain;  // saved (or the default)
        EXPECT_EQ(PlayerPrefs::GetInt("TotalXP", 0), c.gain) << c.gain;
        EXPECT_EQ(x.value->text, c.shown) << c.gain;
        EXPECT_EQ(x.panel->activeSelf(), c.panel) << c.gain;
        // A gain of 0 raises no event, and a gain over several levels still raises just one.
        EXPECT_EQ(raised, c.gain > 0 ? 1 : 0) << c.gain;
        Object::DestroyImmediate(x.xp->gameObject());
    }
}

TEST_F(ExperienceTest, LevellingStopsAtTheTablesEndWithAFullBar) {
    Controller x = MakeController();
    // One gain of this size still fits an int (maximum 2,147,483,647) and is already far above the
    // last threshold, 30,955,100; the second would bring the sum to 4,000,000,000.
    x.xp->IncreaseXpPoints(2'000'000'000);
    x.xp->IncreaseXpPoints(2'000'000'000);  // past the int range: the total saturates, never wraps
    EXPECT_EQ(ExperienceHandler::XPLevel(), ExperienceHandler::kMaxLevel);
    EXPECT_GT(ExperienceHandler::TotalXP(), 0);
    EXPECT_FLOAT_EQ(x.xp->targetedFillAmount, 1.0f);  // the last level needs 0: the bar is full
}

TEST_F(ExperienceTest, SavedValuesOutsideTheirRangesAreClampedWithAWarning) {
    struct Case {
        int savedLevel, savedTotal, level, total;
    };
    // The level is held to 1..499 and the total to 0 or more, each on its own: 9999 with -5 gives
    // 499 and 0, while 0 with 100 gives 1 and leaves the 100 alone.
    for (const Case& c : {Case{9999, -5, 499, 0}, Case{0, 100, 1, 100}, Case{-3, 0, 1, 0}}) {
        PlayerPrefs::SetInt("XPLevel", c.savedLevel);
        PlayerPrefs::SetInt("TotalXP", c.savedTotal);
        // The prefs were written behind the handler's back, so it has to forget its cached values
        // to read them.
        ExperienceHandler::ResetCache();
        EXPECT_EQ(ExperienceHandler::XPLevel(), c.level);
        EXPECT_EQ(ExperienceHandler::TotalXP(), c.total);
    }
    EXPECT_TRUE(Logged("outside 1..499"));
}

TEST_F(ExperienceTest, TheBarReachesItsTargetOnRealTimeWhileTheGameIsPaused) {
    Controller x = MakeController();
    Time::Pause("test");
    x.xp->IncreaseXpPoints(30);  // 30 / 60
    x.xp->UpdateUI();            // a second refresh replaces the first routine, it does not race it
    // At 60 steps a second this is 3 s of real time; scaled time stands still under the pause, so
    // a bar driven by it would never move.
    Step(180);
    EXPECT_FLOAT_EQ(x.bar->fillAmount, 0.5f);
    Time::Resume("test");
}

TEST_F(ExperienceTest, AnEmptySavedNameGetsAGeneratedOneThatIsKept) {
    auto* label = (new GameObject("Name"))->AddComponent<Text>();
    auto* ui =
        MakeWith<ExperienceSystemUI>("Widget", [&](ExperienceSystemUI& w) { w.playerUserNameText = label; });
    const std::string name = game::PlayerPrefsHandler::PlayerUserName();
    // A prefix test: rfind from position 0 can match only at the start. It is an ASSERT because
    // the number is cut out after these five characters.
    ASSERT_EQ(name.rfind("user_", 0), 0u) << name;
    const int number = std::stoi(name.substr(5));
    EXPECT_GE(number, 6000);
    EXPECT_LT(number, 999999);
    EXPECT_EQ(label->text, name);
    // A second refresh finds a saved name and must not draw a new one.
    ui->UpdateUserNameUI();
    EXPECT_EQ(game::PlayerPrefsHandler::PlayerUserName(), name);
    // A name with markup is shown as typed, never applied.
    game::PlayerPrefsHandler::SetPlayerUserName("<b>Max</b>");
    ui->UpdateUserNameUI();
    EXPECT_FALSE(label->supportRichText);
    EXPECT_EQ(label->text, "<b>Max</b>");
}

TEST_F(ExperienceTest, WidgetsFollowGainsOnlyWhileActive) {
    Controller x = MakeController();
    auto* value = (new GameObject("WidgetValue"))->AddComponent<Text>();
    auto* ui = MakeWith<ExperienceSystemUI>("Widget", [&](ExperienceSystemUI& w) { w.xpValueText = value; });
    x.xp->IncreaseXpPoints(15);
    EXPECT_EQ(value->text, "15 / 60");
    ui->gameObject()->SetActive(false);
    // The total is now 30, but the hidden widget keeps its old text.
    x.xp->IncreaseXpPoints(15);
    EXPECT_EQ(value->text, "15 / 60");
    ui->gameObject()->SetActive(true);  // catches up when shown again
    EXPECT_EQ(value->text, "30 / 60");
}

TEST_F(ExperienceTest, StarsAppearOneByOneAndNeverPastTheList) {
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) stars.push_back(new GameObject("Star"));
    auto* fx = MakeWith<game::starFxController>("Stars", [&](game::starFxController& s) {
        s.starFX = stars;
        s.ea = 5;  // more than there are
        s.delay = 0.1f;
    });
    EXPECT_FALSE(stars[0]->activeSelf());
    // The first star is due after one delay of 0.1 s and the second at 0.2 s, so at 0.133 s
    // exactly one shows.
    Step(8);  // 0.133 s
    EXPECT_TRUE(stars[0]->activeSelf());
    EXPECT_FALSE(stars[1]->activeSelf());
    Step(60);
    EXPECT_TRUE(fx->isEnd);
    for (auto& s : stars) EXPECT_TRUE(s->activeSelf());
    fx->Reset();
    for (auto& s : stars) EXPECT_FALSE(s->activeSelf());
}

TEST_F(ExperienceTest, ContentAwardsXpForABrokenPropAndAnEnemyBeatenByThePlayer) {
    MakeController();
    auto* broken = MakeWith<game::XpReward>("BinBroken", [](game::XpReward& r) {
        r.xpPoints = 5;
        r.awardOnStart = true;
    });
    // awardOnStart pays when the component starts, which takes a frame.
    Step(2);
    EXPECT_EQ(ExperienceHandler::TotalXP(), 5);
    broken->Award();  // pays once
    EXPECT_EQ(ExperienceHandler::TotalXP(), 5);

    for (bool byPlayer : {false, true}) {
        auto* go = new GameObject("Enemy");
        // Kept inactive while it is put together, so both components and the reward's points are
        // in place before the object comes alive.
        go->SetActive(false);
        auto* health = go->AddComponent<game::HealthSystem>();
        go->AddComponent<game::XpReward>()->xpPoints = 25;
        go->SetActive(true);
        Step(1);
        health->onDeath.Invoke(byPlayer);
    }
    // 5 from the bin plus 25 from the enemy the player beat; the death with byPlayer false adds
    // nothing.
    EXPECT_EQ(ExperienceHandler::TotalXP(), 30);
}

TEST_F(ExperienceTest, TheShippedDisplayShowsTheLevelUpPanelAndItsOkButtonClosesIt) {
    auto* original = Resources::Load<GameObject>("UI/ExperienceSystem");
    ASSERT_NE(original, nullptr);
    GameObject* display = Object::Instantiate(original);
    // The click path below begins with this name, so the instance must carry it exactly.
    display->name = "ExperienceSystem";
    Step(2);
    auto* xp = ExperienceSystemController::Instance();
    ASSERT_NE(xp, nullptr);
    ASSERT_TRUE(xp->levelUpgradedPanel);
    // 61 is the smallest total above the first threshold of 60, so the level goes from 1 to 2.
    xp->IncreaseXpPoints(61);
    EXPECT_TRUE(xp->levelUpgradedPanel->activeSelf());
    EXPECT_EQ(xp->previousLevel->text, "1");
    EXPECT_EQ(xp->currentLevel->text, "2");
    Step(120);
    EXPECT_TRUE(xp->_starFxController->isEnd);
    EXPECT_TRUE(UI::Click("ExperienceSystem/LevelUpPanel/OkButton"));
    Step(1);
    EXPECT_FALSE(xp->levelUpgradedPanel->activeSelf());
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

}  // namespace
