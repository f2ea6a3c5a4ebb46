// The analytics stand-in keeps what would have been sent, and refuses events the service would reject.
#include <gtest/gtest.h>

#include "engine/sdk/analytics/GameAnalytics.h"
#include "tests/support/EngineFixture.h"

using engine::GameAnalytics;
using engine::GAProgressionStatus;

class AnalyticsTest : public testing_support::EngineTest {
protected:
    // The sent events are static state, so without this reset an earlier test's events would shift
    // the indices and the count checked below.
    void SetUp() override {
        EngineTest::SetUp();
        GameAnalytics::Reset();
    }
};

TEST_F(AnalyticsTest, ProgressionEventsKeepTheirNamesAndRefuseMalformedOnes) {
    // The error count is shared by the whole process, so the test compares a difference instead of
    // an absolute number.
    const int errorsBefore = engine::Log::errorCount();
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "ModeNo1", "EnvironmentNo0", "LevelNo3");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "ModeNo1");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Undefined, "ModeNo1");  // refused
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, "");              // refused
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, "a", "", "c");    // refused: gap
    GameAnalytics::NewDesignEvent("");                                              // refused
    GameAnalytics::NewDesignEvent("world1:kill", 2.0f);

    const auto& sent = GameAnalytics::sentEvents();
    // Seven calls less four refusals leave three events, kept in call order. The assert is fatal
    // because the lines below index into the list.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].progression03, "LevelNo3");
    EXPECT_EQ(sent[1].status, GAProgressionStatus::Complete);
    EXPECT_TRUE(sent[1].progression02.empty());
    EXPECT_EQ(sent[2].eventId, "world1:kill");
    EXPECT_EQ(sent[2].value, 2.0f);
    // Each refusal logs exactly one error, and the three accepted events log none.
    EXPECT_EQ(engine::Log::errorCount() - errorsBefore, 4);
}
