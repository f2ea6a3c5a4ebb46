#pragma once
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
class UiSystem;
}

/// The UI's engine module (order 50). At the start of a frame it handles pointers, touches and typing
/// against the layout the last frame drew (what the player saw); after LateUpdate it lays the canvases
/// out again and, when a window exists, draws them in the render's ImGui pass. Headless runs do the
/// same minus the drawing.
class UiModule : public EngineModule {
public:
    UiModule();
    ~UiModule() override;
    const char* name() const override { return "ui"; }
    void OnFrameBegin() override;
    void OnRender() override;

    detail::UiSystem& system() { return *system_; }

private:
    std::unique_ptr<detail::UiSystem> system_;
    bool drawnThisFrame_ = false;
};

}  // namespace engine
