#pragma once
// A camera pose the CameraBrain can show. Each frame (in the brain's LateUpdate) the body on this object
// places it relative to Follow, it turns toward LookAt, and the extensions adjust the result. With an
// empty Follow it stays where it is; with an empty LookAt it keeps its rotation (or the body's).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/packages/camera_rig/CameraRig.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    int priority = 10;  ///< the live camera is the enabled one with the highest priority
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    float fieldOfView = 60.0f;  ///< lens the brain gives its camera, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    /// The pose and lens worked out this frame (body, aim and extensions).
    const CameraState& state() const { return state_; }
    /// Where the camera aimed this frame: LookAt's position, moved by a shake while one runs.
    Vector3 lookAtPoint() const { return lookAtPoint_; }
    /// The brain shows this camera or blends toward it.
    bool isLive() const { return live_; }
    /// Teleports: the next update starts from `position`/`rotation` with no damping.
    void ForceCameraPosition(Vector3 position, Quaternion rotation);
    /// Works out this frame's state (the brain calls this once per frame for every enabled camera).
    void UpdateCameraState(float dt);
    /// Raises the order number that breaks priority ties, as if the camera had just been enabled.
    void Prioritize();
    uint64_t activationOrder() const { return activation_; }

    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

private:
    friend class CameraBrain;
    CameraState state_;
    Vector3 lookAtPoint_;
    uint64_t activation_ = 0;
    uint64_t updatedFrame_ = ~0ull;
    bool live_ = false;
    bool listed_ = false;
    bool previousValid_ = false;
};

}  // namespace engine
