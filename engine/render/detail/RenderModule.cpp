/*
 * Runs the rendering side of the engine's frame: it owns the window, the GL renderer and the UI
 * layer, and keeps the shared screen state in step with the window. Each frame it advances trails,
 * picks LOD levels, culls renderers into one bit mask per renderer (one bit per camera), turns the
 * masks into draw lists, sends visibility callbacks, and then draws, takes screenshots and swaps.
 * Culling and callbacks run even without a window; only drawing needs one. Components are found
 * through the global lists, whose order must not change between culling and list building, since
 * masks are matched to renderers by index.
 */
#include "engine/render/detail/RenderModule.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/GuiPass.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/BuiltinMeshes.h"
#include "engine/render/detail/GlRenderer.h"
#include "engine/render/detail/GlWindow.h"
#include "engine/render/detail/GuiLayer.h"
#include "engine/render/detail/PhysicsQuery.h"
#include "engine/render/detail/RenderLists.h"
#include "engine/render/detail/ScreenState.h"

namespace engine {

namespace {
RenderModule* gModule = nullptr;
const ModuleRegistration registration("render", 5, [] { return std::make_unique<RenderModule>(); });

bool ShadowsOn() { return QualitySettings::shadows(); }
int AntiAliasing() { return QualitySettings::antiAliasing(); }
}  // namespace

namespace detail {
// Created on first use and shared by the whole process, so components can register no matter when
// the module is made.
RenderLists& Lists() {
    static RenderLists l;
    return l;
}

void NotifyVisibility(Renderer* r, bool visible) {
    GameObject* go = r->gameObject();
    if (!go) return;
    // Walks a copy, since a callback may add or remove components and so change the object's own
    // list.
    for (Component* c : std::vector<Component*>(go->components())) {
        if (!c->isEnabledFlag()) continue;
        if (visible)
            CallSafely(c, "OnBecameVisible", &Component::OnBecameVisible);
        else
            CallSafely(c, "OnBecameInvisible", &Component::OnBecameInvisible);
    }
}
}  // namespace detail

RenderModule* RenderModule::Get() { return gModule; }

// Screen state, cursor, render settings and UI listeners are globals that outlive a module, so
// they are reset here for a fresh start. The screen size must be filled in before EnsureContext,
// which opens the window with it.
RenderModule::RenderModule() {
    gModule = this;
    const EngineConfig& cfg = Engine::instance()->config();
    auto& s = detail::GetScreenState();
    s = detail::ScreenState();
    s.width = std::max(1, cfg.windowWidth);
    s.height = std::max(1, cfg.windowHeight);
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    RenderSettings::Reset();
    GuiPass().RemoveAllListeners();
    // The input module pumps SDL's queue (order 10) and hands us each event first.
    sdlListener_ = AddSdlEventListener([](const void* e) {
        if (gModule) gModule->HandleSdlEvent(e);
    });
    // A headless run without the offscreen option gets no context here; OnRender makes one later
    // if a screenshot falls due.
    if (!cfg.headless)
        EnsureContext(false);
    else if (Render::config().offscreen)
        EnsureContext(true);
}

RenderModule::~RenderModule() {
    if (sdlListener_) RemoveSdlEventListener(sdlListener_);
    // The UI layer and the GL renderer hold GL objects, so the context is made current before they
    // go, and the window that owns it goes last.
    if (window_) SDL_GL_MakeCurrent(window_->window(), window_->context());
    gui_.reset();
    gl_.reset();
    window_.reset();
    // Covers a context made by GuiFont in a run where no UI layer ever existed.
    detail::DestroyGuiContext();
    detail::ResetBuiltinMeshes();
    // The callback captured this module, so it must not outlive it.
    detail::GetScreenState().apply = nullptr;
    // Components destroyed later still call ListRemove; they are simply not found in the emptied
    // lists.
    detail::Lists() = detail::RenderLists();
    if (gModule == this) gModule = nullptr;
}

// Makes the window, renderer and UI layer once and returns true at once if they exist. A failure
// is remembered in contextFailed_, so later calls return false without another attempt or a
// repeated error. A UI back end that fails to start is only logged, and the scene is still drawn.
bool RenderModule::EnsureContext(bool offscreen) {
    if (window_) return true;
    if (contextFailed_) return false;
    auto& s = detail::GetScreenState();
    std::string error;
    window_ = detail::GlWindow::Create(Render::config(), s.width, s.height, offscreen, error);
    if (window_) {
        gl_ = std::make_unique<detail::GlRenderer>();
        if (!gl_->Init(error)) {
            gl_.reset();
            window_.reset();
        }
    }
    if (!window_) {
        contextFailed_ = true;
        Log::Error("rendering is off: {}. The game goes on without a window{}.", error,
                   offscreen ? "" : " (set SDL_VIDEODRIVER=offscreen to render with no display)");
        return false;
    }
    gui_ = std::make_unique<detail::GuiLayer>();
    if (!gui_->Attach(window_->window(), window_->context()))
        Log::Error("the UI back ends could not start; the UI is not drawn");
    // Lets the screen state change the window without knowing this class. Offscreen, the requested
    // size is stored as it is; for a real window the size is read back, because the system may
    // grant a different one.
    s.apply = [this](int w, int h, bool fs) {
        auto& st = detail::GetScreenState();
        if (!window_) return;
        window_->SetResolution(w, h, fs);
        st.fullScreen = fs;
        if (window_->offscreen()) {
            st.width = w;
            st.height = h;
        } else {
            SyncScreen();
        }
    };
    s.refreshRate = window_->refreshRate();
    s.dpi = window_->dpi();
    window_->Modes(s.modes);
    SyncScreen();
    // Offscreen was neither asked for by the caller nor set in the environment, so SDL fell back
    // to it by itself.
    if (window_->offscreen() && !offscreen && !std::getenv("SDL_VIDEODRIVER"))
        Log::Warning(
            "no display to open a window on: rendering offscreen (screenshots work; nothing is shown)");
    Log::Info("rendering with {} ({}x{}{})", window_->rendererName(), s.width, s.height,
              window_->offscreen() ? ", offscreen" : "");
    return true;
}

std::string RenderModule::rendererName() const { return window_ ? window_->rendererName() : std::string(); }

// Copies the window's real size and fullscreen state into the screen state. Offscreen, a size
// already set is kept, because there the screen state decides the size and the surface does not
// follow it. A zero size from the window is ignored and the last good value stays.
void RenderModule::SyncScreen() {
    if (!window_) return;
    auto& s = detail::GetScreenState();
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    if (!window_->offscreen() || s.width <= 0) {
        if (w > 0) s.width = w;
        if (h > 0) s.height = h;
    }
    if (!window_->offscreen()) s.fullScreen = window_->fullScreen();
}

void RenderModule::HandleSdlEvent(const void* ev) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
    // The UI back end sees the event before it is handled here, including those that resize or
    // close the window.
    if (gui_) gui_->ProcessEvent(ev);
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            SyncScreen();
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            Application::Quit();
    } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        // Key repeats were filtered out above; otherwise holding the keys would flip fullscreen
        // back and forth.
        const bool altEnter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                              (e.key.keysym.mod & KMOD_ALT);
        if (e.key.keysym.sym == SDLK_F11 || altEnter) Screen::SetFullScreen(!Screen::fullScreen());
    }
}

void RenderModule::OnFrameBegin() {
    if (!window_) return;
    window_->ApplyCursor(Cursor::lockState, Cursor::visible);
    // The screen saver stays off while the game asks the device never to sleep.
    const bool keepAwake = Device::sleepTimeout == SleepTimeout::NeverSleep;
    // SDL is called only when the wish differs from what was last applied.
    if (static_cast<int>(keepAwake) != screenSaverOff_) {
        screenSaverOff_ = keepAwake ? 1 : 0;
        if (keepAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    SyncScreen();
}

// Loops over a copy of the list, because Simulate may lead to systems joining or leaving. One that
// was switched off meanwhile has listed_ false and is skipped.
void RenderModule::OnAnimate(float) {
    // Particles are game state: simulated in every run, drawn only when there is a window.
    auto systems = detail::Lists().particleSystems;
    for (ParticleSystem* ps : systems) {
        if (!ps->listed_) continue;
        const float dt = ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        ps->Simulate(dt);
    }
}

// A negative time means the next rendered frame; otherwise the shot waits until the unscaled game
// time reaches it.
void RenderModule::RequestScreenshot(const std::string& path, float atSeconds) {
    shots_.push_back({path, atSeconds});
}

// Turns the masks into one draw list per camera, sorted by renderer type. masks[i] belongs to
// renderers[i], so this must run after UpdateVisibility and before anything changes the renderer
// list. A renderer of another type is left out.
std::vector<detail::CameraDrawList> RenderModule::BuildDrawLists(const std::vector<Camera*>& cameras,
                                                                 const std::vector<uint32_t>& masks) {
    std::vector<detail::CameraDrawList> lists;
    auto& renderers = detail::Lists().renderers;
    // A mask has 32 bits, one per camera, so cameras beyond the first 32 are not handled; the
    // culling and LOD steps use the same limit.
    const size_t camCount = std::min<size_t>(cameras.size(), 32);
    for (size_t c = 0; c < camCount; ++c) {
        detail::CameraDrawList list;
        list.camera = cameras[c];
        const uint32_t bit = 1u << c;
        for (size_t i = 0; i < renderers.size() && i < masks.size(); ++i) {
            if (!(masks[i] & bit)) continue;
            Renderer* r = renderers[i];
            if (auto* m = dynamic_cast<MeshRenderer*>(r))
                list.meshes.push_back(m);
            else if (auto* l = dynamic_cast<LineRenderer*>(r))
                list.lines.push_back(l);
            else if (auto* t = dynamic_cast<TrailRenderer*>(r))
                list.trails.push_back(t);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

// Writes into each grouped renderer which cameras may show it. If cameras 0 and 2 choose its
// level, lodCameras_ becomes binary 101, which is 5. UpdateVisibility reads this, so it must run
// afterwards.
void RenderModule::SelectLODs(const std::vector<Camera*>& cameras) {
    // First opens last frame's grouped renderers to all cameras again, so one that has left its
    // group, or whose group was switched off, does not stay hidden.
    for (Ref<Renderer>& r : lodRenderers_)
        if (r) r->lodCameras_ = ~0u;
    lodRenderers_.clear();
    const auto& groups = detail::Lists().lodGroups;
    if (groups.empty()) return;
    // Every grouped renderer starts hidden from all cameras (first, so a renderer listed in two groups
    // is seen wherever either shows it), then each camera's chosen level lights its bit.
    for (LODGroup* g : groups)
        for (LOD& level : g->lods_)
            for (Ref<Renderer>& r : level.renderers)
                if (r) {
                    r->lodCameras_ = 0;
                    lodRenderers_.push_back(r);
                }
    const size_t camCount = std::min<size_t>(cameras.size(), 32);
    // The group's currentLOD_ reports the main camera's choice, or that of camera 0 when there is
    // no main camera among those handled. It stays -1 if there are no cameras.
    size_t mainIndex = 0;
    if (Camera* main = Camera::main())
        for (size_t c = 0; c < camCount; ++c)
            if (cameras[c] == main) mainIndex = c;
    for (LODGroup* g : groups) {
        g->currentLOD_ = -1;
        for (size_t c = 0; c < camCount; ++c) {
            const int level = g->LevelForRelativeHeight(g->GetRelativeHeight(*cameras[c]));
            if (c == mainIndex) g->currentLOD_ = level;
            // A negative level means the group shows nothing to this camera, so no bit is set and
            // there is no level to index.
            if (level < 0) continue;
            for (Ref<Renderer>& r : g->lods_[static_cast<size_t>(level)].renderers)
                if (r) r->lodCameras_ |= 1u << c;
        }
    }
}

// Fills masks with one entry per renderer, in list order: bit c is set when camera c can see it.
// Layer, LOD and frustum must all agree. Only renderers whose overall state flipped are recorded,
// and their callbacks wait for SendVisibilityChanges.
void RenderModule::UpdateVisibility(std::vector<uint32_t>& masks, const std::vector<Camera*>& cameras) {
    std::vector<FrustumTest> frusta;
    const size_t camCount = std::min<size_t>(cameras.size(), 32);
    for (size_t i = 0; i < camCount; ++i)
        frusta.emplace_back(GeometryUtility::CalculateFrustumPlanes(cameras[i]));
    auto& list = detail::Lists().renderers;
    masks.assign(list.size(), 0);
    std::vector<Ref<Renderer>> became, left;
    int visible = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Renderer* r = list[i];
        // The layer number becomes a bit to test against the camera's culling mask: layer 8 gives
        // 256. The & 31 keeps the shift within the width of an int.
        const int layerBit = 1 << (r->gameObject()->layer & 31);
        uint32_t m = 0;
        // A level its LOD group does not show is out for that camera, before any frustum test.
        if (const uint32_t lod = r->lodCameras_) {
            const Bounds b = r->bounds();
            for (size_t c = 0; c < camCount; ++c)
                if ((lod & (1u << c)) && (cameras[c]->cullingMask & layerBit) && frusta[c].Overlaps(b))
                    m |= 1u << c;
        }
        masks[i] = m;
        // Visible means seen by at least one camera, so moving from one camera's view to another's
        // sends no news.
        const bool vis = m != 0;
        visible += vis ? 1 : 0;
        if (vis != r->visible_) {
            r->visible_ = vis;
            (vis ? became : left).push_back(r);
        }
    }
    stats_.visibleRenderers = visible;
    stats_.culledRenderers = static_cast<int>(list.size()) - visible;
    becameInvisible_ = std::move(left);
    becameVisible_ = std::move(became);
}

void RenderModule::SendVisibilityChanges() {
    // The queues are moved into locals and emptied first, so a callback does not work on the
    // containers being looped over. They hold handles, and a renderer destroyed by an earlier
    // callback tests as null.
    auto left = std::move(becameInvisible_);
    auto became = std::move(becameVisible_);
    becameInvisible_.clear();
    becameVisible_.clear();
    // A callback may have switched a renderer off (it was told then): only news still true is sent.
    for (auto& r : left)
        if (r && !r->visible_) detail::NotifyVisibility(r.get(), false);
    for (auto& r : became)
        if (r && r->visible_) detail::NotifyVisibility(r.get(), true);
}

void RenderModule::PlaceBlobShadows() {
    for (BlobShadow* s : detail::Lists().blobShadows) {
        const Vector3 from = s->transform()->position() + s->offset;
        // The ray starts 0.5 higher and is 0.5 longer, so its end does not move: with maxDistance
        // 5 it runs 5.5 units and still stops 5 below the offset position.
        detail::RayHitInfo hit;
        // Start a little above the pivot so a character standing on the ground still finds it.
        if (detail::RaycastPhysics(from + Vector3::up() * 0.5f, Vector3::down(), s->maxDistance + 0.5f,
                                   s->groundMask, hit) &&
            hit.gameObject != s->gameObject()) {
            s->groundPoint_ = hit.point;
            s->groundNormal_ = hit.normal;
            s->grounded_ = true;
        } else {
            // With no ground, or when the nearest hit is the object itself, the shadow data falls
            // back to the offset position, facing up, and is marked as not grounded.
            s->groundPoint_ = from;
            s->groundNormal_ = Vector3::up();
            s->grounded_ = false;
        }
    }
}

void RenderModule::FrameSize(int& w, int& h) const {
    // An offscreen window's surface keeps its first size; our own target follows the screen.
    if (window_->offscreen()) {
        w = detail::GetScreenState().width;
        h = detail::GetScreenState().height;
    } else {
        window_->DrawableSize(w, h);
    }
}

// Renders the given lists in one frame: gathers lighting and post effects, adds particles, blob
// shadows and point lights to each camera's list, and draws the UI last. It needs window_ and gl_
// to exist, which OnRender checks.
void RenderModule::Draw(std::vector<detail::CameraDrawList>& lists) {
    int w = 0, h = 0;
    FrameSize(w, h);
    SDL_GL_MakeCurrent(window_->window(), window_->context());

    detail::LightingData light;
    Light* sun = RenderSettings::sun.get();
    // A sun chosen in the settings wins while it is active; otherwise the first directional light
    // in the list is used. With neither, the LightingData defaults stay.
    if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
    if (!sun)
        for (Light* l : detail::Lists().lights)
            if (l->type == LightType::Directional) {
                sun = l;
                break;
            }
    if (sun) {
        light.sunDirection = sun->transform()->forward();
        light.sunColor = sun->color * sun->intensity;
    }
    light.ambient = RenderSettings::ambientLight;
    light.fog = RenderSettings::fog;
    light.fogMode = static_cast<int>(RenderSettings::fogMode);
    light.fogColor = RenderSettings::fogColor;
    light.fogStart = RenderSettings::fogStartDistance;
    light.fogEnd = RenderSettings::fogEndDistance;
    light.fogDensity = RenderSettings::fogDensity;

    detail::PostSettings post;
    if (PostProcessVolume* v = PostProcessVolume::Current()) {
        const PostProcessProfile* p = v->profile.get();
        // The weight blends each effect from neutral to full. Saturation -50 at weight 0.5 gives 1
        // - 0.5 * 0.5 = 0.75, and vignette intensity 0.45 gives 0.225. The smoothness is a shape,
        // not a strength, so it is not weighted.
        const float weight = Mathf::Clamp01(v->weight);
        if (const PostProcessEffect* e = p->GetEffect("Vignette"); e && e->active) {
            post.active = true;
            post.vignette = Mathf::Clamp01(e->Get("intensity", 0.45f)) * weight;
            post.vignetteSmoothness = Mathf::Clamp01(e->Get("smoothness", 0.2f));
        }
        const PostProcessEffect* ca = p->GetEffect("ColorAdjustments");
        // Either name is accepted; ColorGrading is used when ColorAdjustments is absent or
        // inactive.
        if (!ca || !ca->active) ca = p->GetEffect("ColorGrading");
        if (ca && ca->active) {
            post.active = true;
            post.saturation = 1.0f + Mathf::Clamp(ca->Get("saturation"), -100.0f, 100.0f) / 100.0f * weight;
            post.contrast = 1.0f + Mathf::Clamp(ca->Get("contrast"), -100.0f, 100.0f) / 100.0f * weight;
            post.exposure = ca->Get("postExposure") * weight;
        }
    }

    gl_->BeginFrame(w, h, AntiAliasing(), post.active, light, window_->offscreen());
    const bool shadows = ShadowsOn();
    for (detail::CameraDrawList& list : lists) {
        const Camera* cam = list.camera;
        const auto planes = GeometryUtility::CalculateFrustumPlanes(cam);
        // Particle systems are not covered by the renderer masks, so layer and frustum are tested
        // here. Empty systems are skipped before the costlier bounds test.
        for (ParticleSystem* ps : detail::Lists().particleSystems) {
            if (ps->particles_.empty() || !(cam->cullingMask & (1 << (ps->gameObject()->layer & 31))))
                continue;
            if (GeometryUtility::TestPlanesAABB(planes, ps->bounds())) list.particles.push_back(ps);
        }
        if (shadows)
            for (BlobShadow* s : detail::Lists().blobShadows)
                if (GeometryUtility::TestPlanesAABB(
                        planes, Bounds(s->groundPoint_, Vector3(1, 1, 1) * (s->radius * 2.0f))))
                    list.shadows.push_back(s);
        const Vector3 camPos = cam->transform()->position();
        for (Light* l : detail::Lists().lights)
            if (l->type == LightType::Point && l->intensity > 0.0f)
                list.points.push_back({l->transform()->position(), l->range, l->color * l->intensity});
        // Sorted by squared distance to this camera, which gives the same order without a square
        // root. Only the four nearest are kept, so two cameras may light the same object with
        // different lights.
        std::sort(list.points.begin(), list.points.end(),
                  [&](const detail::PointLightData& a, const detail::PointLightData& b) {
                      return (a.position - camPos).sqrMagnitude() < (b.position - camPos).sqrMagnitude();
                  });
        if (list.points.size() > 4) list.points.resize(4);
        gl_->DrawCamera(list, stats_);
    }
    gl_->EndFrame(post, stats_);
    const auto guiStart = std::chrono::steady_clock::now();
    // Drawn after EndFrame has received the post settings. Its time is measured apart, because
    // OnRender subtracts it from the drawing time.
    if (gui_) gui_->Frame();
    stats_.guiMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - guiStart).count();
}

// Handles the requests that are due. Each one ends in a screenshotTaken call, with ok false when
// no frame was drawn or the file could not be written, so a listener is not left waiting.
void RenderModule::TakeScreenshots(bool drew) {
    const float now = Time::unscaledTime();
    std::vector<Shot> due;
    // Due shots leave shots_ before any listener runs, so a listener may request another one
    // without disturbing this loop; the new request waits for a later frame.
    std::erase_if(shots_, [&](const Shot& s) {
        if (s.at >= 0.0f && now < s.at) return false;
        due.push_back(s);
        return true;
    });
    if (due.empty()) return;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    bool read = false;
    // The pixels are read once and shared by all the shots due in this frame.
    if (drew && window_) {
        FrameSize(w, h);
        read = gl_->ReadPixels(w, h, pixels);
    }
    for (const Shot& s : due) {
        bool ok = false;
        if (!read) {
            Log::Error(
                "screenshot \"{}\" not taken: no frame could be rendered (see the rendering error above)",
                s.path);
        } else {
            // The error code is not examined: if the folder could not be made, the write below
            // fails and is reported there.
            std::error_code ec;
            auto parent = std::filesystem::path(s.path).parent_path();
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            // Four bytes per pixel, rows tightly packed: a width of 1280 gives a stride of 5120
            // bytes.
            ok = stbi_write_png(s.path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
            if (ok)
                Log::Info("screenshot written to {} ({}x{})", s.path, w, h);
            else
                Log::Error("screenshot \"{}\" could not be written (is the folder writable?)", s.path);
        }
        Render::screenshotTaken().Invoke(s.path, ok);
    }
}

void RenderModule::OnRender() {
    const auto start = std::chrono::steady_clock::now();
    stats_ = RenderStats();
    ++frames_;

    // Trails follow their objects whether or not anything is drawn. They are picked out of the renderers
    // (by their registered type) only when one came, went or moved in that list, and gathered by handle
    // first, since advancing one may switch renderers on or off.
    const float now = Time::time();
    detail::RenderLists& registry = detail::Lists();
    if (registry.trailOrderChanged || !trailsPicked_) {
        trailOrder_.clear();
        for (Renderer* r : registry.renderers)
            if (detail::IsTrailRenderer(r)) trailOrder_.push_back(r);
        registry.trailOrderChanged = false;
        trailsPicked_ = true;
    }
    // Refilled each frame from the saved order. Advance may destroy or switch off other trails,
    // and a handle whose renderer is gone yields null below.
    trails_.assign(trailOrder_.begin(), trailOrder_.end());
    for (Ref<Renderer>& r : trails_)
        if (Renderer* live = r.get()) static_cast<TrailRenderer*>(live)->Advance(now);

    const float unscaled = Time::unscaledTime();
    // The same test as in TakeScreenshots, made early because a due shot may need a context and
    // forces a headless run to draw this frame.
    const bool shotDue = std::any_of(shots_.begin(), shots_.end(),
                                     [&](const Shot& s) { return s.at < 0.0f || unscaled >= s.at; });
    if (shotDue && !window_) EnsureContext(true);
    const bool headless = Engine::instance()->config().headless;
    const bool draw = window_ && gl_ && (!headless || shotDue);

    const std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<uint32_t> masks;
    // What each camera sees is decided, and the draw lists made, before anyone hears about it, so
    // callbacks that switch renderers on or off cannot disturb this frame.
    SelectLODs(cameras);
    // Runs on the bits SelectLODs has just written, and BuildDrawLists then needs the renderer
    // list in this same order.
    UpdateVisibility(masks, cameras);
    std::vector<detail::CameraDrawList> lists;
    if (draw) lists = BuildDrawLists(cameras, masks);
    SendVisibilityChanges();
    const auto culled = std::chrono::steady_clock::now();
    stats_.cullMs = std::chrono::duration<double, std::milli>(culled - start).count();
    if (draw) {
        // Finds the ground points before Draw, which culls the shadows by them.
        if (ShadowsOn()) PlaceBlobShadows();
        Draw(lists);
        if (frames_ % 300 == 0) gl_->CollectGarbage();
        // Draw's span includes the UI, so that part is taken out: 6 ms in all with 2 ms of UI is
        // reported as 4.
        stats_.drawMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - culled).count() -
            stats_.guiMs;
    }
    // Comes before the swap, after which the contents of the back buffer are no longer defined.
    TakeScreenshots(draw);
    // Taken before the swap, so waiting for the display with vsync on does not count as CPU time.
    stats_.cpuMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (draw) window_->Swap();
}

}  // namespace engine
