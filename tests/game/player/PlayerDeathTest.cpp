// The player's death as the rest of the game sees it: a story level's task fails in analytics with the
// mode, environment and level numbers each in their own progression slot; open-world deaths send nothing.
#include <gtest/gtest.h>

#include "engine/sdk/analytics/GameAnalytics.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/missions/LevelController.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/services/GameAnalyticsController.h"
#include "tests/game/GameTest.h"

using namespace game;

// Calls Death on a bare player under three level set-ups and compares the analytics events sent
// with the count expected for each. The event list is shared by the whole process, so every round
// resets it first and removes its own objects last.
class PlayerDeathTest : public game_testing::GameTest {};

TEST_F(PlayerDeathTest, ADeathInAStoryLevelFailsItsTaskInAnalytics) {
    struct Case {
        bool hasLevel, isGenericLevel;
        size_t events;
    };
    for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        engine::GameAnalytics::Reset();
        auto* analytics = (new GameObject("Analytics"))->AddComponent<GameAnalyticsController>();
        // The mode number 4 and the task index 2 differ from each other and from the environment's
        // 0, so a value in the wrong progression slot shows up.
        PlayerPrefsHandler::SetCurrentLevel(4);
        LevelController* level = nullptr;
        if (c.hasLevel)
            level = MakeWith<LevelController>("Level", [&](LevelController& l) {
                l.isGenericLevel = c.isGenericLevel;
                l.currentTaskIndex = 2;
            });
        auto* player = MakeWith<PlayerAdvanceController>("Player", [](PlayerAdvanceController&) {});
        player->Death(false);

        const auto& sent = engine::GameAnalytics::sentEvents();
        // Stops the test on a wrong count, before sent[0] is read from a list that may be empty.
        ASSERT_EQ(sent.size(), c.events) << "level " << c.hasLevel << " generic " << c.isGenericLevel;
        if (c.events) {
            EXPECT_EQ(sent[0].status, engine::GAProgressionStatus::Fail);
            EXPECT_EQ(sent[0].progression01, "ModeNo4");
            EXPECT_EQ(sent[0].progression02, "EnvironmentNo0");
            EXPECT_EQ(sent[0].progression03, "LevelNo2");
        }
        // The level must be gone before the next round, since the last case expects to find none.
        Object::DestroyImmediate(player->gameObject());
        if (level) Object::DestroyImmediate(level->gameObject());
        Object::DestroyImmediate(analytics->gameObject());
        Step(1);
    }
}
