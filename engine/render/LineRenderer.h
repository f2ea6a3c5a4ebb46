#pragma once
// A polyline drawn as a camera-facing strip (a web rope, a laser, a route line).
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    /// Points are world positions when true, else in this object's space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;  ///< metres at the first point
    float endWidth = 0.1f;    ///< metres at the last point
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Joins the last point back to the first.
    bool loop = false;
    /// The points (also settable from data as "positions").
    std::vector<Vector3> positions;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows (new points at the origin) or shrinks the list.
    void SetPositionCount(int n);
    /// Out-of-range indexes are logged and ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    /// Replaces all points; the count follows.
    void SetPositions(const std::vector<Vector3>& points);
    /// Copies the points into `out`; returns their count.
    int GetPositions(std::vector<Vector3>& out) const;
    /// World point i (after the object transform when not useWorldSpace).
    Vector3 WorldPosition(int index) const;

    Bounds bounds() const override;
};

}  // namespace engine
