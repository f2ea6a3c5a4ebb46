// The program, headless, in the ad yard with scripted input (tests/fixtures/game/ads-range.json): the
// player takes the bat that asks for an ad, the fake ad shows and is closed after its countdown, and the
// bat is taken; the coin button's ad pays 10000 coins once, and a second press too soon after it shows
// the no-ad notice. Offline, the same input pays nothing.
#include <fstream>

#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

std::string Input() { return std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/ads-range.json"; }

int AnalyticsLines(const fs::path& file, const std::string& event) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++n;
    return n;
}

TEST_F(GameRun, AdsRangeOnlineTheAdsShowCompleteAndPayOnce) {
    const Json r = Run("ads", 80, Input(), "--scene AdsRange");
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("ads")) << r.dump(1);
    const Json& ads = r["ads"];
    EXPECT_EQ(ads["shown"].value("admob", 0) + ads["shown"].value("max", 0), 2) << ads.dump();
    EXPECT_FALSE(ads.value("onScreen", true));
    EXPECT_EQ(ads.value("pendingRewardId", -1), 0);
    EXPECT_EQ(r["prefs"].value("Coins", 0), 30000) << "20000 to start, 10000 for the one coin ad";
    const Json& events = ads["analytics"]["adEvents"];
    EXPECT_NE(std::find(events.begin(), events.end(), "admob_interstitial_asrewarded"), events.end())
        << events.dump();
    EXPECT_NE(std::find(events.begin(), events.end(), "mediated_rewarded"), events.end()) << events.dump();
    EXPECT_EQ(ads["analytics"].value("revenueReports", 0), 4) << "two sinks for each of the two ads";
    // The record in the data folder holds the same events.
    EXPECT_EQ(AnalyticsLines(dir / "data" / "analytics.jsonl", "ad_impression"), 4);
    EXPECT_EQ(AnalyticsLines(dir / "data" / "analytics.jsonl", "mediated_rewarded"), 2);
    EXPECT_NE(log.find("rewarded ad not available: too soon after the last rewarded ad"), std::string::npos)
        << log;
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, AdsRangeOfflineTheRequestsFailAndNothingIsPaid) {
    const Json r = Run("ads-offline", 80, Input(), "--scene AdsRange --offline");
    ASSERT_TRUE(r.is_object());
    const Json& ads = r["ads"];
    EXPECT_EQ(ads["shown"].value("admob", -1) + ads["shown"].value("max", -1), 0) << ads.dump();
    EXPECT_EQ(ads.value("pendingRewardId", -1), 0);
    EXPECT_EQ(r["prefs"].value("Coins", 20000), 20000);
    EXPECT_NE(log.find("rewarded ad not available: no internet connection"), std::string::npos) << log;
    EXPECT_EQ(ads["analytics"]["adEvents"].size(), 0u);
}

}  // namespace
