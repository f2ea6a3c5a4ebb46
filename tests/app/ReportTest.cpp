// The end-state report built in-process, with the game's extension hooks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/DemoMover.h"
#include "app/Report.h"
#include "app/ReportHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Hooks are registered through static calls that belong to no fixture object, so a hook set by one
// test would still be there for the next. TearDown takes them out again, which lets each test
// start with only the hooks it sets itself.
class Report : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // This list has to name every hook that the tests below set. All five names are removed
        // after each test, including ones that test never set. It runs before the base teardown
        // because a hook may capture a test's local by reference, and that local is already gone
        // here.
        for (const char* k : {"player.health", "player.state", "missions", "frames", "broken"})
            app::ReportHooks::Remove(k);
        EngineTest::TearDown();
    }
};

TEST_F(Report, DescribesTheSceneThePlayerAndTheSettings) {
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // The demo drives its player around a circle; hold it still to read a known position.
    if (auto* mover = player->GetComponent<app::DemoMover>()) mover->SetEnabled(false);
    // Set before the five frames run. With the mover still enabled, those frames would carry the
    // player away from (1, 2, 3).
    player->transform()->SetPosition({1, 2, 3});
    new GameObject("Extra");
    PlayerPrefs::SetInt("Coins", 40);
    PlayerPrefs::SetString("Name", "Vic");
    Step(5);

    nlohmann::json r = app::BuildReport();
    EXPECT_EQ(r["scene"], "Demo");
    EXPECT_EQ(r["frames"], 5);
    EXPECT_EQ(r["player"]["position"], nlohmann::json({1.0, 2.0, 3.0}));
    EXPECT_TRUE(r["player"]["state"].is_null());
    EXPECT_EQ(r["prefs"]["Coins"], 40);
    EXPECT_EQ(r["prefs"]["Name"], "Vic");
    EXPECT_EQ(r["persistentStore"], false);  // the test engine keeps settings in memory

    // Compared with an earlier count, so the test does not depend on how many objects the Demo
    // scene holds.
    int before = r["objects"];
    Object::Destroy(GameObject::Find("Extra"));
    Step(1);
    EXPECT_EQ(app::BuildReport()["objects"], before - 1);
}

TEST_F(Report, TheGamesHooksFillPlayerFieldsAndAddTopLevelOnes) {
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    // The part before the dot picks the place: "player.health" lands in the player object as
    // "health", while "missions" has no prefix and becomes a top-level field.
    app::ReportHooks::Set("player.health", [] { return nlohmann::json(75); });
    app::ReportHooks::Set("player.state", [] { return nlohmann::json("Driving"); });
    app::ReportHooks::Set("missions", [] { return nlohmann::json({{"current", "Heist"}}); });
    // No frame is stepped in this test, so the program's own value is 0. Reading 0 and not -1
    // shows that the hook lost.
    app::ReportHooks::Set("frames", [] { return nlohmann::json(-1); });  // the program's own field
    app::ReportHooks::Set("broken", []() -> nlohmann::json { throw std::runtime_error("no data"); });

    nlohmann::json r = app::BuildReport();
    EXPECT_EQ(r["player"]["health"], 75);
    EXPECT_EQ(r["player"]["state"], "Driving");
    EXPECT_EQ(r["missions"]["current"], "Heist");
    EXPECT_EQ(r["frames"], 0);
    EXPECT_TRUE(Logged("report hook \"frames\" names a field the program writes itself"));
    EXPECT_TRUE(r["broken"].is_null());
    EXPECT_TRUE(Logged("report hook \"broken\" failed: no data"));
    // Two hook messages are logged, yet only one error is counted.
    EXPECT_EQ(r["errors"], 1);  // counted after the hooks ran
}

TEST_F(Report, PlayerHooksAreNotAskedWithoutAPlayer) {
    bool asked = false;
    app::ReportHooks::Set("player.health", [&] {
        asked = true;
        return nlohmann::json(1);
    });
    nlohmann::json r = app::BuildReport();
    EXPECT_TRUE(r["player"].is_null());
    EXPECT_FALSE(asked);
}

}  // namespace
