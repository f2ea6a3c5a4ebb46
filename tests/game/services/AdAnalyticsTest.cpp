// Ad events and revenue reports reach the analytics sinks; the running revenue total per AdMob format is
// kept locale-independently and sends its event at the threshold; play-time milestones fire once.
#include <clocale>

#include "engine/sdk/analytics/GameAnalytics.h"
#include "game/services/ByteBrewManager.h"
#include "game/services/SessionAnalyticsManager.h"
#include "tests/game/services/AdsTestRig.h"

using namespace game;
using namespace engine;

namespace {

// Sends ad events, revenue reports and play time through the game's analytics controllers and
// reads back what was recorded for each sink. The checks rest on AnalyticsRecord, whose lines
// carry a sink, an event name and fields, and on the saved revenue totals. Set-up runs one frame
// before it fetches the controller instance. The offline variant repeats that set-up with another
// engine configuration, while the milestone tests move time forward in frames and count the events
// sent.
class AdAnalyticsTest : public game_testing::AdsTest {
protected:
    AdsAnalyticsController* analytics = nullptr;
    void SetUp() override {
        AdsTest::SetUp();
        Step(1);
        analytics = AdsAnalyticsController::Instance();
    }
    // Values come back in sending order. A line without a value yields an empty string instead of
    // being skipped, so the size of the result is also the number of matching events.
    static std::vector<std::string> Values(const std::string& sink, const std::string& event) {
        std::vector<std::string> v;
        for (const auto& l : AnalyticsRecord::lines())
            if (l.sink == sink && l.event == event)
                v.push_back(l.fields.count("value") ? l.fields.at("value") : "");
        return v;
    }
    // AdMob reports revenue in millionths of a currency unit, so 4000 stands for 0.004.
    static AdValue Micros(int64_t v) {
        AdValue a;
        a.Value = v;
        return a;
    }
};

TEST_F(AdAnalyticsTest, AdmobRevenueKeepsARunningTotalThatSendsItsEventAtTheThreshold) {
    ASSERT_TRUE(analytics);
    ResponseInfo info;
    info.LoadedAdapterResponseInfo.AdSourceInstanceName = "FakeNetwork (inter)";
    // Inside this test the local type hides the fixture's Step() function, so frames cannot be run
    // here by that plain name.
    struct Step {
        int64_t micros;
        const char* saved;
    };
    // The total goes 0.004, 0.007, then 0.012, which reaches the threshold of 0.01. The event
    // carries the full 0.012 and the saved total returns to 0; the 0.002 above the threshold is
    // not carried over.
    for (const Step& s : {Step{4000, "0.004"}, Step{3000, "0.007"}, Step{5000, "0"}}) {
        analytics->PaidAdAnalytics("interstitial", info, Micros(s.micros));
        EXPECT_EQ(analytics->getAdValue("interstitial"), s.saved) << s.micros;
    }
    // Each impression carries its own revenue, not the running total.
    EXPECT_EQ(Values("ByteBrew", "ad_impression"), (std::vector<std::string>{"0.004", "0.003", "0.005"}));
    EXPECT_EQ(Values("GameAnalytics", "ad_impression").size(), 3u);
    ASSERT_EQ(Values("GameAnalytics", "ad_revenue_total").size(), 1u) << "reaching 0.01 is reported";
    EXPECT_EQ(Values("GameAnalytics", "ad_revenue_total")[0], "0.012");
    EXPECT_EQ(AnalyticsRecord::lines().front().fields.at("ad_platform"), "admob");
    EXPECT_EQ(AnalyticsRecord::lines().front().fields.at("ad_unit_name"), "FakeNetwork (inter)");
}

TEST_F(AdAnalyticsTest, SavedTotalsReadTheSameUnderAnyLocaleAndBadOnesStartAgain) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    const std::string restore = previous ? previous : "C";
    // If the locale is not installed, the call returns null and leaves the current one in place,
    // so the checks below still hold but prove less.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale, where installed
    // 0.0095 plus 200 micros is 0.0097, just under the threshold, so the sum stays saved. A parser
    // that followed a comma locale would stop at the point and lose the fraction.
    analytics->setAdValue("banner", "0.0095");
    analytics->PaidAdAnalytics("banner", ResponseInfo{}, Micros(200));
    EXPECT_EQ(analytics->getAdValue("banner"), "0.0097");
    analytics->setAdValue("banner", "garbage");
    // Unreadable text counts as zero, so the new total is just this payment of 0.001.
    analytics->PaidAdAnalytics("banner", ResponseInfo{}, Micros(1000));
    EXPECT_EQ(analytics->getAdValue("banner"), "0.001");
    EXPECT_TRUE(Logged("not a number"));
    // The locale belongs to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST_F(AdAnalyticsTest, MaxRevenueIsSentAsReportedWithNoTotal) {
    // The revenue here is already in currency units and must not be divided by a million.
    MaxAdInfo info{"max-rewarded", "REWARDED", "FakeNetwork", 0.0123};
    analytics->PaidAdAnalytics("REWARDED", info);
    ASSERT_EQ(AnalyticsRecord::Count("ByteBrew", "ad_impression"), 1);
    const auto& fields = AnalyticsRecord::lines().front().fields;
    EXPECT_EQ(fields.at("ad_platform"), "max");
    EXPECT_EQ(fields.at("ad_source"), "FakeNetwork");
    EXPECT_EQ(fields.at("value"), "0.0123");
    // The payment of 0.0123 alone exceeds 0.01, yet the total stays at 0: this overload leaves the
    // running totals alone.
    EXPECT_EQ(analytics->getAdValue("REWARDED"), "0");
}

TEST_F(AdAnalyticsTest, NamedAndBannerEventsReachEverySinkPresent) {
    struct Case {
        bool mediated;
        BannerCountType count;
        AdsAnalyticsController::BannerAdTypes slot;
        const char* name;
    };
    // Mediation takes precedence: the first case asks for dual banners, yet its name mentions no
    // count. Without mediation the count selects single or double, and the slot supplies the
    // ending.
    for (const Case& c :
         {Case{true, BannerCountType::DualBanner, AdsAnalyticsController::BannerAdTypes::_first,
               "ad_banner_mediated_first"},
          Case{false, BannerCountType::SingleBanner, AdsAnalyticsController::BannerAdTypes::_first,
               "ad_banner_admob_single_first"},
          Case{false, BannerCountType::DualBanner, AdsAnalyticsController::BannerAdTypes::_second,
               "ad_banner_admob_double_second"}}) {
        facade->doShowMediatedBanner = c.mediated;
        facade->bannerCountType = c.count;
        analytics->AdAnalysis(c.slot);
        EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", c.name), 1) << c.name;
    }
    // Without the ByteBrew wrapper the other sink still hears the event.
    analytics->AdAnalysis(AdsAnalyticsController::AdType::admob_interstitial);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "admob_interstitial"), 1);
    EXPECT_EQ(AnalyticsRecord::Count("ByteBrew", "admob_interstitial"), 1);
    Object::Destroy(ByteBrewManager::Instance());
    // The frame lets the destruction take effect before the next event is sent.
    Step(1);
    analytics->AdAnalysis(AdsAnalyticsController::AdType::mediated_rewarded);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "mediated_rewarded"), 1);
    EXPECT_EQ(AnalyticsRecord::Count("ByteBrew", "mediated_rewarded"), 0);
}

TEST_F(AdAnalyticsTest, AdmobUnitIdsGiveTheirAdTypes) {
    admob->_bannerID_2 = "b2";
    admob->_interstitialID = "i";
    EXPECT_EQ(ByteBrewManager::GetAdmobAdType("b2"), ByteBrewManager::AdType::Banner);
    EXPECT_EQ(ByteBrewManager::GetAdmobAdType("i"), ByteBrewManager::AdType::Interstitial);
    EXPECT_EQ(ByteBrewManager::GetAdmobAdType(admob->_rewarded_interstitialID),
              ByteBrewManager::AdType::Reward);
    // An unknown id falls back to Interstitial, so that result alone does not prove that the id
    // was recognised.
    EXPECT_EQ(ByteBrewManager::GetAdmobAdType("something else"), ByteBrewManager::AdType::Interstitial);
}

TEST_F(AdAnalyticsTest, FailedStoryTaskSendsItsProgressionNames) {
    GameAnalyticsController::Instance()->LevelFailEvent(7, 0, 2);
    ASSERT_FALSE(GameAnalytics::sentEvents().empty());
    const GAEvent& e = GameAnalytics::sentEvents().back();
    EXPECT_EQ(e.status, GAProgressionStatus::Fail);
    // Joining the three names checks each number and its place at once: 7 is the mode, 0 the
    // environment and 2 the level.
    EXPECT_EQ(e.progression01 + e.progression02 + e.progression03, "ModeNo7EnvironmentNo0LevelNo2");
}

class OfflineAdAnalyticsTest : public AdAnalyticsTest {
protected:
    // Only the configuration differs, so the inherited set-up and helpers serve the offline case
    // unchanged.
    EngineConfig Config() override {
        EngineConfig c;
        c.offline = true;
        return c;
    }
};

TEST_F(OfflineAdAnalyticsTest, NothingIsSentOrCountedOffline) {
    analytics->AdAnalysis(AdsAnalyticsController::AdType::admob_interstitial);
    analytics->PaidAdAnalytics("interstitial", ResponseInfo{}, Micros(4000));
    EXPECT_TRUE(AnalyticsRecord::lines().empty());
    // Online the same payment would have saved 0.004, so 0 shows that the total is skipped along
    // with the events.
    EXPECT_EQ(analytics->getAdValue("interstitial"), "0");
}

class SessionMilestonesTest : public game_testing::AdsTest {
protected:
    SessionAnalyticsManager* session = nullptr;
    void SetUp() override {
        AdsTest::SetUp();
        Step(1);
        session = SessionAnalyticsManager::Instance();
        // Both lists are cut to a single milestone, in minutes: 1 for the session and 30 for the
        // lifetime total.
        session->sessionTimeEvents = {{1}};
        session->playTimeEvents = {{30}};
    }
};

TEST_F(SessionMilestonesTest, LifetimeMilestoneFiresOnceAboutFiveSecondsIn) {
    ASSERT_TRUE(session);
    // 30 minutes are 1800 s, so 5 s are left. After 4 s the total is about 1799 and nothing is
    // sent; 3 s later it is about 1802.
    session->totalPlayTime = 1795.0f;
    Seconds(4.0f);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "PlayTime_Minutes_30"), 0);
    Seconds(3.0f);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "PlayTime_Minutes_30"), 1);
    EXPECT_EQ(AnalyticsRecord::Count("ByteBrew", "PlayTime_Minutes_30"), 1);
    Seconds(5.0f);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "PlayTime_Minutes_30"), 1) << "once, not once a check";
    // Despite its name the key holds seconds: 1795 + 12 is about 1807, and the bound of 1806
    // allows for a last second not yet saved.
    EXPECT_GE(PlayerPrefs::GetInt("totalPlayTimeMinutes", 0), 1806) << "whole seconds are saved";
}

TEST_F(SessionMilestonesTest, ALongFrameAcrossAMilestoneStillSendsIt) {
    // The limit on frame time must exceed 2 s, or the long frame below would be cut short and
    // never cross the minute. It is a global setting, so it is put back at the end.
    Time::SetMaximumDeltaTime(3.0f);
    Seconds(59.0f);
    // Time jumps from about 59 s to 61 s, so no frame lands on 60; the milestone has to count as
    // reached once it is passed.
    Step(1, 2.0f);  // one frame that jumps past the minute
    Step(1);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "Session_1_Minutes_1"), 1);
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
}

TEST_F(SessionMilestonesTest, TheSecondLaunchCountsSessionTwo) {
    EXPECT_EQ(session->SessionCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount", 0), 1);
    // A new launch: a fresh manager reads the saved count.
    session->gameObject()->SetActive(false);
    Object::Destroy(session);
    // The old manager is gone before the new one is created, so the two do not overlap.
    Step(1);
    auto* next = (new GameObject("Session"))->AddComponent<SessionAnalyticsManager>();
    next->sessionTimeEvents = {{1}};
    Step(1);
    EXPECT_EQ(next->SessionCount(), 2);
    // Session time starts from zero in the new manager, and 60.6 s takes it just past one minute;
    // the event name carries the new session number.
    Seconds(60.6f);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "Session_2_Minutes_1"), 1);
}

}  // namespace
