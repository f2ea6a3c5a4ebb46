#pragma once
// A soft dark disc on the ground under the object (characters, cars). The ground is found with a
// physics ray straight down; without a hit the disc lies at the object's pivot. Drawn when the quality
// level has shadows.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class GlRenderer;
}

class BlobShadow : public Behaviour {
public:
    float radius = 0.6f;       ///< metres
    float opacity = 0.55f;     ///< darkness at the centre, 0..1
    float maxDistance = 6.0f;  ///< metres below the object the ground may be; fades out toward it
    Vector3 offset;            ///< from the object's position, world axes
    int groundMask = -1;       ///< layers that count as ground

    /// Where the disc was put this frame, and whether ground was found.
    Vector3 groundPoint() const { return groundPoint_; }
    Vector3 groundNormal() const { return groundNormal_; }
    bool grounded() const { return grounded_; }

    void OnEnable() override;
    void OnDisable() override;
    ~BlobShadow() override;

private:
    friend class RenderModule;
    friend class detail::GlRenderer;
    Vector3 groundPoint_;
    Vector3 groundNormal_ = Vector3::up();
    bool grounded_ = false;
    bool listed_ = false;
};

}  // namespace engine
