#pragma once
// Engine-private: the render module (order 5). It owns the window, the GL renderer and the ImGui layer,
// simulates particles (after Update), and each frame after LateUpdate advances trails, picks each LOD
// group's level per camera, decides what every camera sees (with or without a window), draws, runs the UI
// pass and takes screenshots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Render.h"

namespace engine {

class Camera;
class Renderer;

namespace detail {
struct CameraDrawList;
class GlWindow;
class GlRenderer;
class GuiLayer;
}  // namespace detail

class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;
    const char* name() const override { return "render"; }
    void OnFrameBegin() override;
    void OnAnimate(float dt) override;
    void OnRender() override;

    /// The running engine's render module; null when none.
    static RenderModule* Get();

    /// Opens a window (or an offscreen context); false, logged once, when that cannot be done.
    bool EnsureContext(bool offscreen);
    bool hasContext() const { return window_ != nullptr; }
    std::string rendererName() const;

    void RequestScreenshot(const std::string& path, float atSeconds);
    bool screenshotPending() const { return !shots_.empty(); }
    const RenderStats& stats() const { return stats_; }

private:
    struct Shot {
        std::string path;
        float at = -1.0f;
    };
    std::unique_ptr<detail::GlWindow> window_;
    std::unique_ptr<detail::GlRenderer> gl_;
    std::unique_ptr<detail::GuiLayer> gui_;
    std::vector<Shot> shots_;
    RenderStats stats_;
    bool contextFailed_ = false;
    int screenSaverOff_ = -1;  ///< -1 until first applied (SDL turns the screen saver off by default)
    ListenerId sdlListener_ = 0;
    uint64_t frames_ = 0;
    std::vector<Ref<Renderer>> becameVisible_, becameInvisible_;
    // Renderers whose LOD camera bits were set last frame, so they are reset when they leave a group.
    std::vector<Ref<Renderer>> lodRenderers_;
    std::vector<Ref<Renderer>> trails_;  ///< this frame's trail renderers, kept for its room
    std::vector<Renderer*> trailOrder_;  ///< the trail renderers in the renderers' list order
    bool trailsPicked_ = false;          ///< trailOrder_ was picked out by this module

    void HandleSdlEvent(const void* sdlEvent);
    void SelectLODs(const std::vector<Camera*>& cameras);
    void UpdateVisibility(std::vector<uint32_t>& cameraMasks, const std::vector<Camera*>& cameras);
    void PlaceBlobShadows();
    std::vector<detail::CameraDrawList> BuildDrawLists(const std::vector<Camera*>& cameras,
                                                       const std::vector<uint32_t>& masks);
    void SendVisibilityChanges();
    void Draw(std::vector<detail::CameraDrawList>& lists);
    void TakeScreenshots(bool drewThisFrame);
    void SyncScreen();
    void FrameSize(int& w, int& h) const;
};

}  // namespace engine
