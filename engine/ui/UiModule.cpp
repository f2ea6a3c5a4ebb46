#include "engine/ui/UiModule.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/detail/UiPlatform.h"
#include "engine/ui/detail/UiRuntimeAssets.h"
#include "engine/ui/detail/UiSystem.h"

namespace engine {

static ModuleRegistration registration("ui", 50, [] { return std::make_unique<UiModule>(); });

UiModule::UiModule() : system_(std::make_unique<detail::UiSystem>()) {
    // Registered here, after every type's registration has run, so pictures load as sprites (which are
    // textures too) whatever order the parts registered their loaders in.
    Sprite::RegisterLoaders();
    // Drawing happens inside the render's ImGui frame, which comes before this module's OnRender; lay out
    // there so the frame shows what LateUpdate left.
    detail::UiHookGuiPass([this] {
        system_->Layout();
        system_->Draw();
        drawnThisFrame_ = true;
    });
}

UiModule::~UiModule() {
    detail::UiUnhookGuiPass();
    detail::UiSweepTextures(true);
    detail::FreeRuntimeAssets();
}

void UiModule::OnFrameBegin() {
    drawnThisFrame_ = false;
    system_->FrameInput();
}

void UiModule::OnRender() {
    // Without a window nothing drew: keep positions current for end-of-frame code and tests.
    if (!drawnThisFrame_) system_->Layout();
}

}  // namespace engine
