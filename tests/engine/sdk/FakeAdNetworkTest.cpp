// The local fake ad network: loads answer after their delay and fill or fail as scripted, a shown ad is an
// overlay that pays a rewarded ad once its countdown ran, callbacks may come from a worker thread, and
// decimal texts read and write the same on every machine.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/ads/FakeAdNetwork.h"
#include "engine/sdk/ads/MaxSdk.h"
#include "engine/sdk/ads/MobileAdsSdk.h"
#include "engine/sdk/analytics/DecimalText.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FakeAdNetworkTest : public testing_support::EngineTest {
protected:
    // A reference to the shared Max instance, so script changes made through it act on the same
    // network that the MaxSdk calls are tested against.
    FakeAdNetwork& net = FakeAdNetwork::Max();
    /// Loads `unit` and steps until it answers; the answer's error code (0 loaded).
    int LoadAndWait(const std::string& unit) {
        // -1 stands for "no answer yet" and differs from 0 (loaded) and from the error codes 2 and
        // 3, so a load that never answers cannot pass for a result.
        int code = -1;
        net.Load(FakeAdFormat::Interstitial, unit, [&](const FakeAdLoadResult& r) { code = r.errorCode; });
        // Steps run at 60 a second, so 40 of them give the load about 0.67 s to answer.
        Step(40);
        return code;
    }
};

TEST_F(FakeAdNetworkTest, LoadsAnswerAfterTheirDelayAsScripted) {
    struct Case {
        const char* what;
        bool fill;
        int failNext;
        int expected;
    };
    // A scripted failure wins over fill: the third case has fill on and still answers 2, while a
    // plain no-fill answers 3. Each case uses its own unit name, so readiness left by one cannot
    // show up in the next.
    for (const Case& c :
         {Case{"fill", true, 0, 0}, Case{"no fill", false, 0, 3}, Case{"scripted failure", true, 1, 2}}) {
        net.script().fill = c.fill;
        net.script().failNextLoads = c.failNext;
        EXPECT_EQ(LoadAndWait(std::string("unit-") + c.what), c.expected) << c.what;
        EXPECT_EQ(net.IsReady(std::string("unit-") + c.what), c.expected == 0) << c.what;
    }
    // The answer waits for its delay.
    net.script() = {};
    // With a delay of 1 s, 30 steps (0.5 s) must bring no answer, and 65 steps in total (1.08 s)
    // must bring one.
    net.script().loadSeconds = 1.0f;
    int code = -1;
    net.Load(FakeAdFormat::Interstitial, "slow", [&](const FakeAdLoadResult& r) { code = r.errorCode; });
    Step(30);
    EXPECT_EQ(code, -1);
    Step(35);
    EXPECT_EQ(code, 0);
}

TEST_F(FakeAdNetworkTest, ShownAdPaysARewardOnlyAfterItsCountdownAndClosesOnce) {
    // LoadAndWait asks for an interstitial, yet the unit is shown as rewarded below: the format
    // given to Show decides how the ad behaves.
    ASSERT_EQ(LoadAndWait("r"), 0);
    int displayed = 0, rewarded = 0, hidden = 0;
    double revenue = 0;
    FakeAdShowCallbacks cb;
    cb.displayed = [&] { ++displayed; };
    cb.rewarded = [&] { ++rewarded; };
    cb.hidden = [&] { ++hidden; };
    cb.revenuePaid = [&](const FakeAdRevenue& r) { revenue = r.revenue; };
    ASSERT_TRUE(net.Show(FakeAdFormat::Rewarded, "r", cb));
    EXPECT_FALSE(net.IsReady("r")) << "a shown ad is used up";
    EXPECT_FALSE(FakeAdNetwork::Admob().Show(FakeAdFormat::Interstitial, "r", {}))
        << "one ad on screen at a time";
    // No step has run since Show, so the displayed and revenue callbacks come from inside that
    // call.
    EXPECT_EQ(displayed, 1);
    EXPECT_DOUBLE_EQ(revenue, 0.0025);
    ASSERT_TRUE(GameObject::Find("AdOverlay"));
    Button* close =
        GameObject::Find("AdOverlay")->transform()->Find("Card/Close")->gameObject()->GetComponent<Button>();
    EXPECT_FALSE(close->interactable) << "closable only after the countdown";
    // The two step counts bracket a countdown of 3 s: 170 steps are 2.83 s and pay nothing, 182
    // are 3.03 s and pay once.
    Step(170);  // 2.83 s
    EXPECT_EQ(rewarded, 0);
    Step(12);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(close->interactable);
    close->onClick.Invoke();
    EXPECT_EQ(hidden, 1);
    // Nothing is on screen any more, so a second close reports false and cannot raise hidden
    // again.
    EXPECT_FALSE(net.CloseShownAd());
    // The overlay object goes away during the next step, not inside the click handler.
    Step(1);
    EXPECT_FALSE(GameObject::Find("AdOverlay"));
}

TEST_F(FakeAdNetworkTest, ClosedBeforeItsEndARewardedAdPaysNothingAndDisplayFailuresAreReported) {
    ASSERT_EQ(LoadAndWait("r"), 0);
    int rewarded = 0, hidden = 0;
    FakeAdShowCallbacks cb;
    cb.rewarded = [&] { ++rewarded; };
    cb.hidden = [&] { ++hidden; };
    ASSERT_TRUE(net.Show(FakeAdFormat::Rewarded, "r", cb));
    Step(30);
    EXPECT_TRUE(net.CloseShownAd());
    // Five more seconds pass the point where the countdown would have ended, which shows that
    // closing cancels the reward and does not merely delay it.
    Step(300);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(hidden, 1);

    ASSERT_EQ(LoadAndWait("r"), 0);
    net.script().failNextDisplays = 1;
    std::string error;
    FakeAdShowCallbacks failing;
    failing.displayFailed = [&](const std::string& e) { error = e; };
    // Show returns true even for a scripted display failure. The caller learns of it through
    // displayFailed, within the next two steps.
    ASSERT_TRUE(net.Show(FakeAdFormat::Interstitial, "r", failing));
    Step(2);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(net.isShowing());
}

TEST_F(FakeAdNetworkTest, CallbacksCanComeFromAnotherThread) {
    net.script().callbacksOffMainThread = true;
    const std::thread::id main = std::this_thread::get_id();
    // Starting from the main thread's id makes the test fail as well when the callback never runs.
    std::thread::id seen = main;
    net.Load(FakeAdFormat::Interstitial, "u",
             [&](const FakeAdLoadResult&) { seen = std::this_thread::get_id(); });
    Step(40);
    EXPECT_NE(seen, main);
}

TEST_F(FakeAdNetworkTest, SimulatedViewerClosesTheAdWhenAsked) {
    ASSERT_EQ(LoadAndWait("u"), 0);
    FakeAdNetwork::SetViewerClosesAfter(1.0f);
    int hidden = 0;
    FakeAdShowCallbacks cb;
    cb.hidden = [&] { ++hidden; };
    ASSERT_TRUE(net.Show(FakeAdFormat::Interstitial, "u", cb));
    // The viewer's 1 s counts from the end of the 3 s countdown: at 210 steps (3.5 s) the ad is
    // still open, at 250 (4.17 s) it has closed.
    Step(60 * 3 + 30);
    EXPECT_EQ(hidden, 0);
    Step(40);
    EXPECT_EQ(hidden, 1);
}

class OfflineFakeAdNetworkTest : public FakeAdNetworkTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.offline = true;
        return c;
    }
};

// The code is the same as for a scripted failure, not the 3 of a no-fill.
TEST_F(OfflineFakeAdNetworkTest, EveryLoadFailsWithANetworkError) { EXPECT_EQ(LoadAndWait("u"), 2); }

TEST_F(FakeAdNetworkTest, SdkSurfacesRaiseTheirEvents) {
    // MAX: initialise, load, ready.
    int initialised = 0, loaded = 0;
    // Listeners are attached before the calls, since the events fire once during later steps.
    MaxSdk::OnSdkInitializedEvent().AddListener([&] { ++initialised; });
    MaxSdk::Interstitial().OnAdLoadedEvent.AddListener([&](std::string, MaxAdInfo) { ++loaded; });
    MaxSdk::InitializeSdk();
    Step(20);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(MaxSdk::IsInitialized());
    MaxSdk::LoadInterstitial("i");
    Step(40);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(MaxSdk::IsInterstitialReady("i"));
    // Google: a banner's height follows the screen density; a failed initialisation answers no status.
    FakeAdNetwork::screenDpi = 480.0f;
    // A standard banner is 50 density-independent pixels high, counted at 160 dpi, so at 480 dpi
    // it takes 50 * 480 / 160 = 150 pixels.
    BannerView banner("b", AdSize::Banner(), AdPosition::Top);
    EXPECT_FLOAT_EQ(banner.GetHeightInPixels(), 150.0f);
    FakeAdNetwork::Admob().script().failInitialization = true;
    // hadStatus starts as true, so only a callback that really received a null status can turn it
    // false.
    bool answered = false, hadStatus = true;
    MobileAds::Initialize([&](const InitializationStatus* s) {
        answered = true;
        hadStatus = s != nullptr;
    });
    Step(20);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(hadStatus);
}

TEST(DecimalTextTest, ReadsAndWritesWithADotWhateverTheLocale) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blanks around the number and a leading plus are accepted. Anything left over after the
    // number refuses the whole text, so "0,5" gives no value where a lenient reader would return
    // 0.
    for (const Case& c : {Case{"0", 0.0}, Case{"0.004", 0.004}, Case{" 0.007 ", 0.007}, Case{"+1.5", 1.5},
                          Case{"1e-3", 0.001}, Case{"0,5", std::nullopt}, Case{"", std::nullopt},
                          Case{"abc", std::nullopt}, Case{"nan", std::nullopt}, Case{"0.1x", std::nullopt}}) {
        EXPECT_EQ(DecimalText::Parse(c.text), c.value) << "'" << c.text << "'";
    }
    EXPECT_EQ(DecimalText::Format(0.007), "0.007");
    // Widened to double, 0.004f is about 0.00400000019, so a float needs its own formatter to come
    // out as the short text.
    EXPECT_EQ(DecimalText::FormatSingle(0.004f), "0.004");
    // The sum is 0.30000000000000004 and not 0.3, so a format that rounded to fewer digits would
    // read back as another number.
    EXPECT_EQ(DecimalText::Parse(DecimalText::Format(0.1 + 0.2)), 0.1 + 0.2) << "round trip";
}

}  // namespace
