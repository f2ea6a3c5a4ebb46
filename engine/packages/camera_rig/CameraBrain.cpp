/*
 * Chooses the virtual camera to show each frame and writes its pose and lens, blended if needed,
 * to the real camera. LateUpdate settles the choice and the blend clock first, then marks the live
 * cameras, and only then updates the enabled ones, because bodies such as FreeLook read input only
 * while live. output_ keeps the last shown state from frame to frame, so a new blend has a place
 * to start.
 */
#include "engine/packages/camera_rig/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
float EaseInOut(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

// Also guards the division: with no blend or a zero duration the progress is complete.
float CameraBrain::blendProgress() const {
    if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
    return Mathf::Clamp01(blendElapsed_ / blendDuration_);
}

void CameraBrain::LateUpdate() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    VirtualCamera* shot = override_.get();
    VirtualCamera* best = shot && shot->isActiveAndEnabled() ? shot : CameraRig::HighestPriority();
    VirtualCamera* previous = active_.get();

    if (best != previous) {
        // What is on screen now is where the blend starts: the blend in progress, or the outgoing camera.
        const CameraState current = hadCamera_ ? output_ : CameraState{};
        const bool wasBlending = blending_;
        // The very first camera cuts in, since nothing was shown before it. After a spell with no
        // camera, the next one blends from the last output_.
        if (best && hadCamera_ && defaultBlend > 0.0f) {
            blending_ = true;
            blendElapsed_ = 0.0f;
            blendDuration_ = defaultBlend;
            // A blend interrupted halfway starts from the frozen output_, because following the
            // outgoing camera instead would make the picture jump.
            const bool outgoingLive = previous && previous->isActiveAndEnabled() && !wasBlending;
            blendFrom_ = outgoingLive ? previous : nullptr;
            blendFromState_ = current;
        } else {
            blending_ = false;
            blendFrom_ = nullptr;
        }
        active_ = best;
    } else if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            blending_ = false;
            blendFrom_ = nullptr;
        }
    }

    for (VirtualCamera* v : CameraRig::virtualCameras())
        v->live_ = v == best || (blending_ && v == blendFrom_.get());
    // Every enabled camera is worked out each frame, so one coming live starts from where it should be.
    for (VirtualCamera* v : std::vector<VirtualCamera*>(CameraRig::virtualCameras()))
        v->UpdateCameraState(dt);

    if (best != previous) {
        try {
            // Listeners run before the pose is written; an exception is logged so the camera still
            // moves this frame.
            cameraActivated.Invoke(best, previous);
        } catch (const std::exception& e) {
            Log::Error(this, "cameraActivated listener failed: {}", e.what());
        }
    }
    if (!best) return;  // no virtual camera: the camera stays as it is
    if (blending_) {
        // Refreshed while the outgoing camera exists; after that the last copy stands in.
        if (VirtualCamera* from = blendFrom_.get()) blendFromState_ = from->state();
        output_ = CameraState::Lerp(blendFromState_, best->state(), EaseInOut(blendProgress()));
    } else {
        output_ = best->state();
    }
    hadCamera_ = true;
    // The offset stays out of output_, so no later blend starts from a displaced pose.
    transform()->SetPositionAndRotation(output_.position + output_.rotation * localOffset, output_.rotation);
    if (auto* cam = GetComponent<Camera>()) {
        cam->fieldOfView = output_.fieldOfView;
        cam->nearClipPlane = output_.nearClipPlane;
        cam->farClipPlane = output_.farClipPlane;
    }
}

static Registrar reg([] {
    Class<CameraBrain, Behaviour>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale)
        .ExecutionOrder(1000);
});

}  // namespace engine
