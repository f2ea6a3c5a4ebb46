#pragma once
// On the real camera: shows the live virtual camera (highest priority; ties: the one enabled last) and
// blends over defaultBlend seconds, easing in and out, when that changes. Runs late (execution order
// 1000) so targets have moved in their own LateUpdate first.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/packages/camera_rig/VirtualCamera.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    float defaultBlend = 2.0f;     ///< seconds; 0 cuts
    bool ignoreTimeScale = false;  ///< blend and damp in real time (menus while paused)
    /// Metres in the camera's own axes added to what the rig works out (a shake); not part of output().
    Vector3 localOffset;

    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    /// 0..1 through the current blend (1 when not blending).
    float blendProgress() const;
    /// What the camera shows this frame.
    const CameraState& output() const { return output_; }
    /// A camera shown instead of the highest priority one while it is set and enabled (a cut scene's
    /// shot); clearing it hands the view back to the priorities, blending as any change does.
    void SetCameraOverride(VirtualCamera* camera) { override_ = camera; }
    /// Clears the override when it is `camera` (a later override set by someone else stays).
    void ClearCameraOverride(const VirtualCamera* camera) {
        if (override_.get() == camera) override_.reset();
    }
    VirtualCamera* CameraOverride() const { return override_.get(); }
    /// Raised when the live camera changes: (new, previous or null).
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    void LateUpdate() override;

private:
    Ref<VirtualCamera> override_;
    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> blendFrom_;
    CameraState blendFromState_;
    CameraState output_;
    bool blending_ = false;
    bool hadCamera_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace engine
