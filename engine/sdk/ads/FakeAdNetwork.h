#pragma once
// A local ad network for the ad SDK stand-ins (MaxSdk, MobileAdsSdk). Nothing reaches the network: ads
// "load" after a delay and fill or fail as scripted, and a shown ad is a short in-game overlay that says
// the build shows no real ads; the player can close it once its countdown (3 s) has run, and a rewarded
// ad pays at that point. Callbacks arrive in later frames, from a worker thread when asked, just as a
// real SDK may deliver them, so the callers must queue them to the main thread.
//
// Implements: initialisation, load / is-ready / show of full-screen units, banner views with a pixel
// height, revenue records on every impression, scripted fill / no fill / failures / delays per network,
// --offline (every load fails with a network error), the overlay with its close button (and Escape).
// Leaves out: real creatives, clicks through to a store, mediation waterfalls, frequency capping.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// How a fake network answers; tests and the program set it. Times are unscaled seconds.
struct FakeAdScript {
    bool fill = true;                 ///< false: every load answers "no fill"
    int failNextLoads = 0;            ///< the next N loads fail with a network error (then fill as above)
    float loadSeconds = 0.5f;         ///< delay before a load answers
    float initSeconds = 0.2f;         ///< delay before initialisation answers
    bool failInitialization = false;  ///< initialisation answers without an adapter status
    int failNextDisplays = 0;         ///< the next N shows fail to display
    float adSeconds = 3.0f;  ///< how long an ad runs before it can be closed (a rewarded ad pays then)
    bool callbacksOffMainThread = false;   ///< callbacks run on a worker thread, as real SDKs may do
    double revenuePerImpression = 0.0025;  ///< currency units (USD) reported per impression
    /// Seconds after the countdown at which a simulated viewer closes the ad; below 0 waits for the
    /// player (the program sets it for headless runs that have no scripted input to close ads).
    float viewerClosesAfter = -1.0f;
};

/// One impression's revenue record (what both SDKs report, in their own shapes).
struct FakeAdRevenue {
    double revenue = 0.0;     ///< currency units
    int64_t valueMicros = 0;  ///< millionths of the currency unit
    std::string currencyCode = "USD";
    std::string networkName;  ///< the serving network ("FakeNetwork")
    std::string adUnitId;
    std::string adFormat;  ///< "INTER", "REWARDED", "APPOPEN", "BANNER"
};

/// What a load answers: an error code 0 means loaded.
struct FakeAdLoadResult {
    int errorCode = 0;  ///< 0 loaded, 2 network error, 3 no fill
    std::string message;
};

enum class FakeAdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

/// Callbacks of one shown ad; any may be empty.
struct FakeAdShowCallbacks {
    std::function<void()> displayed;
    std::function<void(const std::string& error)> displayFailed;
    std::function<void(const FakeAdRevenue&)> revenuePaid;
    std::function<void()> rewarded;  ///< rewarded formats, once the countdown ran
    std::function<void()> hidden;
};

class FakeAdNetwork {
public:
    /// The network behind the MAX stand-in and the one behind the Google Mobile Ads stand-in.
    static FakeAdNetwork& Max();
    static FakeAdNetwork& Admob();
    /// Both networks back to a fresh run (their scripts kept unless `scripts` is true).
    static void ResetAll(bool scripts = true);
    /// Runs due answers of both networks and the overlay countdown (the engine calls it each frame).
    static void TickAll(float unscaledDt);

    explicit FakeAdNetwork(std::string displayName);
    FakeAdScript& script() { return script_; }
    const std::string& displayName() const { return name_; }

    void Initialize(std::function<void(bool ok)> done);
    bool isInitialized() const { return initialized_; }

    /// Starts a load of `unit`; `done` answers after script().loadSeconds. A unit already loaded stays so.
    void Load(FakeAdFormat format, const std::string& unit,
              std::function<void(const FakeAdLoadResult&)> done);
    bool IsReady(const std::string& unit) const;
    /// Shows a loaded unit (it is used up); false when none is loaded or another ad is on screen.
    bool Show(FakeAdFormat format, const std::string& unit, FakeAdShowCallbacks callbacks);
    /// Whether this network's ad is on screen.
    bool isShowing() const { return showing_ != nullptr; }
    /// Closes the ad on screen as the player's close button does; before the countdown ends a rewarded
    /// ad pays nothing. False when nothing is shown.
    bool CloseShownAd();

    /// Banner views: an id per created view. Load answers like a full-screen load; a loaded view then
    /// reports a revenue record on each show.
    /// `horizontal`: -1 left, 0 centre, 1 right. A visible banner is drawn as a labelled strip.
    int CreateBanner(const std::string& unit, int widthDp, int heightDp, bool top, int horizontal = 0);
    void LoadBanner(int id, std::function<void(const FakeAdLoadResult&)> done,
                    std::function<void(const FakeAdRevenue&)> paid);
    void ShowBanner(int id);
    void HideBanner(int id);
    void DestroyBanner(int id);
    bool BannerExists(int id) const;
    bool BannerVisible(int id) const;
    /// Height in screen pixels (density 160 dpi per 1 dp unit at the device's dpi).
    float BannerHeightInPixels(int id) const;

    /// Loads started, impressions shown and banners created since the last reset (tests, report).
    int loadsStarted() const { return loads_; }
    int impressions() const { return impressions_; }

    /// Sets FakeAdScript::viewerClosesAfter on both networks.
    static void SetViewerClosesAfter(float seconds);

    /// Screen density the banner heights use (dots per inch); default 160.
    static inline float screenDpi = 160.0f;

private:
    struct Pending {
        float due;
        std::function<void()> fire;
    };
    struct Shown;
    struct Banner {
        std::string unit;
        int widthDp = 0, heightDp = 0;
        bool top = true, loaded = false, visible = false;
        int horizontal = 0;
        std::function<void(const FakeAdRevenue&)> paid;
        std::unique_ptr<Ref<GameObject>> view;  ///< the drawn strip, made when first visible
    };
    void SyncBannerView(Banner& banner);

    void After(float seconds, std::function<void()> fire);
    void Deliver(std::function<void()> fire) const;
    void Tick(float unscaledDt);
    void Reset(bool script);
    FakeAdRevenue RevenueFor(const std::string& unit, FakeAdFormat format) const;
    void Finish(bool closedByPlayer);

    std::string name_;
    FakeAdScript script_;
    bool initialized_ = false;
    float clock_ = 0.0f;
    std::vector<Pending> pending_;
    std::map<std::string, bool> ready_;  ///< unit -> loaded
    std::unique_ptr<Shown> showing_;
    std::map<int, Banner> banners_;
    int nextBanner_ = 1;
    int loads_ = 0, impressions_ = 0;

public:
    ~FakeAdNetwork();
};

}  // namespace engine
