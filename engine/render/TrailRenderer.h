#pragma once
// A ribbon left behind a moving object: a point is added when the object has moved minVertexDistance,
// and points older than `time` seconds are dropped. Updated every frame, with or without a window.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace detail {
class GlRenderer;
}

class TrailRenderer : public Renderer {
public:
    float time = 1.0f;               ///< seconds a point lasts
    float minVertexDistance = 0.1f;  ///< metres moved before a new point is added
    float startWidth = 0.2f;         ///< metres at the head (newest point)
    float endWidth = 0.0f;           ///< metres at the tail
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    /// New points are added only while true.
    bool emitting = true;
    /// Destroys the object once the trail is empty and the object has stopped moving.
    bool autodestruct = false;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Point i, oldest first (world space).
    Vector3 GetPosition(int index) const;
    Bounds bounds() const override;

    void OnEnable() override;

private:
    friend class RenderModule;
    friend class detail::GlRenderer;
    struct Point {
        Vector3 position;
        float born;  ///< Time::time() when added
    };
    std::vector<Point> points_;
    bool hadPoints_ = false;
    bool addedAny_ = false;
    Vector3 lastAdded_;
    /// Adds and drops points for this frame.
    void Advance(float now);
};

}  // namespace engine
