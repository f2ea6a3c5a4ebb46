/*
 * Simulates an ad SDK's back end inside the game: requests are queued with a due time and answered
 * from a later tick, and a full-screen ad is an overlay built from UI objects. The two networks
 * keep separate scripts, queues and loaded units but share the screen, so an ad on one blocks a
 * show on the other. A full-screen unit is loaded, becomes ready, is used up by the show, and then
 * runs its countdown until it is closed. User callbacks pass through one delivery step that can
 * move them to a worker thread. The engine module at the end resets both networks when it starts
 * and stops, and ticks them at frame begin.
 */
#include "engine/sdk/ads/FakeAdNetwork.h"

#include <cmath>
#include <exception>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sdk/ads/MaxSdk.h"
#include "engine/sdk/ads/MobileAdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// These codes travel in FakeAdLoadResult::errorCode, and the SDK wrappers compare against the
// plain numbers, so a change here must be made there too.
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

const char* FormatName(FakeAdFormat f) {
    switch (f) {
        case FakeAdFormat::Interstitial:
            return "INTER";
        case FakeAdFormat::Rewarded:
            return "REWARDED";
        case FakeAdFormat::RewardedInterstitial:
            return "REWARDED_INTER";
        case FakeAdFormat::AppOpen:
            return "APPOPEN";
        case FakeAdFormat::Banner:
            return "BANNER";
    }
    // Reached only by a value outside the enumerators, since the switch has no default.
    return "INTER";
}
const char* FormatTitle(FakeAdFormat f) {
    switch (f) {
        case FakeAdFormat::Rewarded:
        case FakeAdFormat::RewardedInterstitial:
            return "REWARDED AD";
        case FakeAdFormat::AppOpen:
            return "WELCOME BACK AD";
        default:
            return "ADVERTISEMENT";
    }
}
bool IsRewardedFormat(FakeAdFormat f) {
    return f == FakeAdFormat::Rewarded || f == FakeAdFormat::RewardedInterstitial;
}

RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 position, Vector2 size) {
    auto* go = new GameObject(name);
    // The layer is set object by object here, so a rect made without this helper has to set it
    // itself.
    go->layer = LayerMask::NameToLayer("UI");
    // Passing false keeps the local values instead of preserving the world position, so the rect
    // is laid out relative to its parent.
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}
Text* MakeText(GameObject* parent, const std::string& name, const std::string& text, int size,
               Vector2 position, Vector2 box, Color color) {
    auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    // Labels must not catch the pointer, or the CLOSE text would sit in front of its own button.
    t->raycastTarget = false;
    return t;
}
}  // namespace

// The ad on screen: its callbacks and the overlay that stands for it.
struct FakeAdNetwork::Shown {
    // Lives from a successful Show until CloseShownAd or Reset. The Refs do not own the UI
    // objects, so they are tested for null before use.
    FakeAdFormat format = FakeAdFormat::Interstitial;
    std::string unit;
    FakeAdShowCallbacks callbacks;
    float elapsed = 0.0f;
    // Set once when the ad has run its length. It guards the reward against being paid twice and
    // opens the ways for the player to close the ad.
    bool countdownDone = false;
    Ref<GameObject> overlay;
    Ref<Text> countdown;
    Ref<Button> close;
};

FakeAdNetwork& FakeAdNetwork::Max() {
    static FakeAdNetwork n("AppLovin MAX");
    return n;
}
FakeAdNetwork& FakeAdNetwork::Admob() {
    static FakeAdNetwork n("Google Mobile Ads");
    return n;
}

// Starts both networks afresh and restores the default density. With scripts false, the scripted
// delays and failures survive, including counters already partly used up.
void FakeAdNetwork::ResetAll(bool scripts) {
    Max().Reset(scripts);
    Admob().Reset(scripts);
    screenDpi = 160.0f;
}

void FakeAdNetwork::TickAll(float unscaledDt) {
    Max().Tick(unscaledDt);
    Admob().Tick(unscaledDt);
}

void FakeAdNetwork::SetViewerClosesAfter(float seconds) {
    Max().script().viewerClosesAfter = seconds;
    Admob().script().viewerClosesAfter = seconds;
}

FakeAdNetwork::FakeAdNetwork(std::string displayName) : name_(std::move(displayName)) {}
// Defined here because Shown is only forward-declared in the header, and the unique_ptr holding it
// needs the complete type to delete it.
FakeAdNetwork::~FakeAdNetwork() = default;

void FakeAdNetwork::Reset(bool script) {
    if (script) script_ = {};
    initialized_ = false;
    clock_ = 0.0f;
    // Queued answers are dropped without being called, and an ad on screen goes without its hidden
    // callback. Banner ids restart at 1, so ids kept by a wrapper from before the reset would
    // match new banners and must be cleared along with this.
    pending_.clear();
    ready_.clear();
    showing_.reset();
    banners_.clear();
    nextBanner_ = 1;
    loads_ = impressions_ = 0;
}

void FakeAdNetwork::After(float seconds, std::function<void()> fire) {
    // A negative delay counts as zero. Even a zero delay waits for the next Tick, so a caller
    // never gets its answer from inside its own request.
    pending_.push_back({clock_ + std::max(0.0f, seconds), std::move(fire)});
}

void FakeAdNetwork::Deliver(std::function<void()> fire) const {
    if (!fire) return;
    // Capturing fire by reference is valid because both branches finish the call before Deliver
    // returns. Exceptions are caught inside the lambda, since one leaving a thread's function
    // would terminate the program.
    auto run = [&fire, this] {
        try {
            fire();
        } catch (const std::exception& e) {
            Log::Error("{} stand-in: a callback threw: {}", name_, e.what());
        }
    };
    if (script_.callbacksOffMainThread) {
        // A real SDK thread: the caller's handler must not touch game state before queueing.
        std::thread worker(run);
        // Joining makes the delivery synchronous: only the thread differs, not the order of
        // events. It also keeps alive the locals that callers capture by reference. A callback
        // that waits for the main thread would deadlock here.
        worker.join();
    } else {
        run();
    }
}

void FakeAdNetwork::Tick(float unscaledDt) {
    clock_ += unscaledDt;
    // Due answers run in posting order; answers they post wait for a later frame.
    std::vector<Pending> due;
    // Due entries are moved out before any of them runs, because an answer may call Load or Show
    // and push onto pending_, which would invalidate an iteration over it. The small tolerance
    // keeps float rounding in the summed clock from delaying an answer by a frame.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.due > clock_ + 1e-6f) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) p.fire();

    // The overlay is handled after the answers, so an ad shown by one of them already counts this
    // frame's time.
    if (!showing_) return;
    Shown& s = *showing_;
    s.elapsed += unscaledDt;
    // The tolerance again absorbs rounding in summed frame times. The flag is set before the
    // reward is delivered, and the reward comes before any close below, so rewarded precedes
    // hidden even when both happen in one tick.
    if (!s.countdownDone && s.elapsed + 1e-4f >= script_.adSeconds) {
        s.countdownDone = true;
        if (Text* t = s.countdown.get()) t->text = "You can close this ad now";
        if (Button* b = s.close.get()) b->interactable = true;
        if (IsRewardedFormat(s.format)) Deliver(s.callbacks.rewarded);
    } else if (!s.countdownDone) {
        // Rounding up means the text never reads 0 while the ad is still locked: with 3 s to run,
        // 0.4 s elapsed shows 3 and 2.2 s elapsed shows 1.
        if (Text* t = s.countdown.get())
            t->text = "You can close this ad in " +
                      std::to_string(static_cast<int>(std::ceil(script_.adSeconds - s.elapsed))) + " s";
    }
    // Escape and the simulated viewer are held back until the countdown ends, matching the close
    // button's interactable flag.
    if (!s.countdownDone) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        CloseShownAd();
    } else if (script_.viewerClosesAfter >= 0.0f &&
               s.elapsed >= script_.adSeconds + script_.viewerClosesAfter) {
        Log::Info("{} stand-in: the simulated viewer closes the ad", name_);
        CloseShownAd();
    }
}

void FakeAdNetwork::Initialize(std::function<void(bool)> done) {
    After(script_.initSeconds, [this, done = std::move(done)] {
        const bool ok = !script_.failInitialization;
        // Stored before done runs, so a callback that asks isInitialized() gets the new answer.
        // The script is read when the answer is due, not when Initialize is called.
        initialized_ = ok;
        Log::Info("{} stand-in: {}", name_,
                  ok ? "initialised (local fake network, no real ads)" : "initialisation failed");
        if (done) Deliver([&] { done(ok); });
    });
}

void FakeAdNetwork::Load(FakeAdFormat format, const std::string& unit,
                         std::function<void(const FakeAdLoadResult&)> done) {
    // Counts requests, not successes, and banner loads are included because LoadBanner comes
    // through here.
    ++loads_;
    After(script_.loadSeconds, [this, format, unit, done = std::move(done)] {
        FakeAdLoadResult r;
        // The outcome is decided when the delay has passed, so a connection lost meanwhile fails
        // the load. Being offline is tested first and does not use up a scripted failure: with
        // failNextLoads at 2, two online loads fail and the third follows fill.
        if (!Application::internetReachable()) {
            r = {kNetworkError, "Network error: the network is unreachable."};
        } else if (script_.failNextLoads > 0) {
            --script_.failNextLoads;
            r = {kNetworkError, "Network error: the ad request timed out."};
        } else if (!script_.fill) {
            r = {kNoFill, "No fill."};
        }
        // Only success writes the entry, so a failed reload leaves a unit that was already loaded
        // ready to show.
        if (r.errorCode == 0) ready_[unit] = true;
        Log::Debug("{} stand-in: {} load of '{}': {}", name_, FormatName(format), unit,
                   r.errorCode == 0 ? "loaded" : r.message);
        if (done) Deliver([&] { done(r); });
    });
}

bool FakeAdNetwork::IsReady(const std::string& unit) const {
    auto it = ready_.find(unit);
    return it != ready_.end() && it->second;
}

FakeAdRevenue FakeAdNetwork::RevenueFor(const std::string& unit, FakeAdFormat format) const {
    FakeAdRevenue r;
    r.revenue = script_.revenuePerImpression;
    // Rounded rather than cut off, so a product that lands just below a whole number does not lose
    // a unit: 0.0025 gives 2500 micros.
    r.valueMicros = static_cast<int64_t>(std::llround(script_.revenuePerImpression * 1e6));
    r.networkName = "FakeNetwork";
    r.adUnitId = unit;
    r.adFormat = FormatName(format);
    return r;
}

bool FakeAdNetwork::Show(FakeAdFormat format, const std::string& unit, FakeAdShowCallbacks callbacks) {
    // Both networks are asked because there is one screen. False means that no callback will
    // follow, so the caller has to handle the refusal itself.
    if (showing_ || Max().isShowing() || Admob().isShowing() || !IsReady(unit)) return false;
    // The unit is used up even when the display then fails by script, so it must be loaded again
    // before another try.
    ready_[unit] = false;
    if (script_.failNextDisplays > 0) {
        --script_.failNextDisplays;
        After(0.0f, [this, cb = std::move(callbacks.displayFailed)] {
            if (cb) Deliver([&] { cb("The ad failed to display."); });
        });
        // True although nothing is shown: the request was accepted, and the failure arrives
        // through displayFailed in a later tick. No impression is counted.
        return true;
    }
    showing_ = std::make_unique<Shown>();
    Shown& s = *showing_;
    s.format = format;
    s.unit = unit;
    s.callbacks = std::move(callbacks);
    ++impressions_;

    // The overlay: a dark full-screen card with the network's name, a countdown and a close button.
    auto* root = new GameObject("AdOverlay");
    root->layer = LayerMask::NameToLayer("UI");
    // The overlay has to outlive a scene change, or the ad would vanish while showing_ still
    // blocks new ones.
    Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    // Above the banner canvas at 29000, so a full-screen ad covers banners.
    canvas->sortingOrder = 30000;
    canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    // Anchors at opposite corners with no extra size stretch the backdrop over the whole canvas.
    auto* back = MakeRect("Backdrop", root, {0, 0}, {1, 1}, {}, {});
    back->gameObject()->AddComponent<Image>()->color = Color(0.03f, 0.03f, 0.05f, 0.96f);
    auto* card = MakeRect("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {760, 380});
    card->gameObject()->AddComponent<Image>()->color = Color(0.12f, 0.13f, 0.18f, 1.0f);
    MakeText(card->gameObject(), "Title", FormatTitle(format), 44, {0, 120}, {700, 60},
             Color(1, 0.84f, 0.2f, 1));
    MakeText(card->gameObject(), "Body",
             "This build shows no real ads.\nThis card stands in for one from " + name_ + "." +
                 (IsRewardedFormat(format) ? "\nWatch it to the end for your reward." : ""),
             24, {0, 10}, {700, 120}, Color(1, 1, 1, 0.9f));
    s.countdown =
        MakeText(card->gameObject(), "Countdown", "", 22, {0, -70}, {700, 40}, Color(1, 1, 1, 0.7f));
    auto* closeRect = MakeRect("Close", card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -140}, {240, 56});
    auto* closeImage = closeRect->gameObject()->AddComponent<Image>();
    closeImage->color = Color(1, 0.84f, 0.2f, 1);
    auto* button = closeRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = closeImage;
    // Locked until Tick sees the countdown end.
    button->interactable = false;
    button->onClick.AddListener([this] { CloseShownAd(); });
    MakeText(closeRect->gameObject(), "Text", "CLOSE", 24, {}, {240, 56}, Color(0.05f, 0.05f, 0.08f, 1));
    s.overlay = root;
    s.close = button;
    // Fills in the starting text, since Tick does not update it before the next frame.
    if (Text* t = s.countdown.get())
        t->text = "You can close this ad in " +
                  std::to_string(static_cast<int>(std::ceil(script_.adSeconds))) + " s";

    Log::Info("{} stand-in: showing {} '{}'", name_, FormatName(format), unit);
    const FakeAdRevenue revenue = RevenueFor(unit, format);
    Deliver(s.callbacks.displayed);
    if (s.callbacks.revenuePaid) Deliver([&] { s.callbacks.revenuePaid(revenue); });
    return true;
}

bool FakeAdNetwork::CloseShownAd() {
    if (!showing_) return false;
    // Ownership moves to a local first, so isShowing() is already false when hidden runs and that
    // callback can show another ad. The callbacks stay alive until this function returns.
    std::unique_ptr<Shown> s = std::move(showing_);
    if (GameObject* go = s->overlay.get()) Object::Destroy(go);
    Log::Info("{} stand-in: ad '{}' closed{}", name_, s->unit, s->countdownDone ? "" : " before its end");
    Deliver(s->callbacks.hidden);
    return true;
}

int FakeAdNetwork::CreateBanner(const std::string& unit, int widthDp, int heightDp, bool top,
                                int horizontal) {
    const int id = nextBanner_++;
    Banner b;
    b.unit = unit;
    b.widthDp = widthDp;
    b.heightDp = heightDp;
    b.top = top;
    b.horizontal = horizontal;
    banners_[id] = std::move(b);
    return id;
}

// Brings the drawn strip in line with b.visible. The strip is built the first time it is needed
// and afterwards only switched on or off, so its size follows the density at the time it was
// built.
void FakeAdNetwork::SyncBannerView(Banner& b) {
    GameObject* view = b.view ? b.view->get() : nullptr;
    if (!view && b.visible) {
        // A strip of the banner's size in screen pixels, labelled as a stand-in.
        view = new GameObject("AdBanner");
        view->layer = LayerMask::NameToLayer("UI");
        Object::DontDestroyOnLoad(view);
        auto* canvas = view->AddComponent<Canvas>();
        canvas->sortingOrder = 29000;
        // Maps -1, 0 and 1 to 0, 0.5 and 1. The same point serves as anchor and pivot, which keeps
        // the strip inside the screen edge it touches.
        const float x = 0.5f + 0.5f * static_cast<float>(b.horizontal);
        const float y = b.top ? 1.0f : 0.0f;
        const float px = screenDpi / 160.0f;
        auto* strip = MakeRect("Strip", view, {x, y}, {x, y}, {}, {b.widthDp * px, b.heightDp * px});
        strip->pivot = {x, y};
        strip->gameObject()->AddComponent<Image>()->color = Color(0.93f, 0.93f, 0.9f, 1.0f);
        MakeText(strip->gameObject(), "Text", "AD BANNER (stand-in)", static_cast<int>(14 * px), {},
                 {b.widthDp * px, b.heightDp * px}, Color(0.2f, 0.2f, 0.25f, 1.0f));
        b.view = std::make_unique<Ref<GameObject>>(view);
    }
    if (view && view->activeSelf() != b.visible) view->SetActive(b.visible);
}

void FakeAdNetwork::LoadBanner(int id, std::function<void(const FakeAdLoadResult&)> done,
                               std::function<void(const FakeAdRevenue&)> paid) {
    // An unknown id is ignored and done is not called.
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    it->second.paid = std::move(paid);
    Load(FakeAdFormat::Banner, it->second.unit,
         [this, id, done = std::move(done)](const FakeAdLoadResult& r) {
             auto b = banners_.find(id);
             if (b == banners_.end()) return;  // destroyed while loading
             b->second.loaded = r.errorCode == 0;
             if (b->second.loaded) {
                 // A successful load shows the banner without a ShowBanner call, even if it was
                 // hidden while loading.
                 b->second.visible = true;
                 SyncBannerView(b->second);
             }
             if (done) done(r);
             b = banners_.find(id);  // the answer may have destroyed it
             if (b != banners_.end() && b->second.loaded && b->second.paid)
                 b->second.paid(RevenueFor(b->second.unit, FakeAdFormat::Banner));
         });
}

void FakeAdNetwork::ShowBanner(int id) {
    // Ignored until a load has succeeded; the load itself then makes the banner visible.
    if (auto it = banners_.find(id); it != banners_.end() && it->second.loaded) {
        it->second.visible = true;
        SyncBannerView(it->second);
    }
}
void FakeAdNetwork::HideBanner(int id) {
    if (auto it = banners_.find(id); it != banners_.end()) {
        it->second.visible = false;
        SyncBannerView(it->second);
    }
}
void FakeAdNetwork::DestroyBanner(int id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    // The Ref does not own the strip, so erasing the entry alone would leave it on screen.
    if (it->second.view)
        if (GameObject* view = it->second.view->get()) Object::Destroy(view);
    banners_.erase(it);
}
bool FakeAdNetwork::BannerExists(int id) const { return banners_.count(id) > 0; }
bool FakeAdNetwork::BannerVisible(int id) const {
    auto it = banners_.find(id);
    return it != banners_.end() && it->second.visible;
}
float FakeAdNetwork::BannerHeightInPixels(int id) const {
    auto it = banners_.find(id);
    // For example, 50 dp at 320 dpi gives 100 pixels. An unknown id gives 0, so layout code can
    // reserve the result without checking first.
    return it == banners_.end() ? 0.0f : static_cast<float>(it->second.heightDp) * screenDpi / 160.0f;
}

namespace {
// Ties the fake SDKs to the engine's lifetime, so that one run's listeners, banners and queued
// answers do not carry over into the next.
class FakeAdsModule final : public EngineModule {
public:
    FakeAdsModule() {
        ResetSdks();
        // The Google SDK's app-state notice follows the window's focus.
        focus_ = Application::onPause().AddListener([](bool paused) {
            MobileAds::NotifyAppState(paused ? AppState::Background : AppState::Foreground);
        });
    }
    ~FakeAdsModule() override {
        // Removed first, so no pause notice reaches the SDKs once they are being reset.
        Application::onPause().RemoveListener(focus_);
        ResetSdks();
    }
    const char* name() const override { return "fake_ads"; }
    // Unscaled time keeps loads and countdowns running while the game's time scale is zero.
    void OnFrameBegin() override { FakeAdNetwork::TickAll(Time::unscaledDeltaTime()); }

private:
    static void ResetSdks() {
        // The networks go first, dropping queued answers before the wrappers' own state is
        // replaced.
        FakeAdNetwork::ResetAll(true);
        MaxSdk::Reset();
        MobileAds::Reset();
    }
    ListenerId focus_ = 0;
};
const ModuleRegistration registration("fake_ads", 55, [] { return std::make_unique<FakeAdsModule>(); });
}  // namespace

}  // namespace engine
