/*
 * Stores a polyline's points, converts them to world space on request and derives the box that
 * encloses the drawn strip. Edits go straight to the public positions vector, so the count is
 * simply its size.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
    if (!Check(n >= 0, this, "LineRenderer::SetPositionCount needs a count of 0 or more")) return;
    positions.resize(static_cast<size_t>(n));
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    // The size must be set first: writing index 3 of a 3-point line is logged and dropped, it does
    // not grow the list.
    if (i < 0 || i >= positionCount()) {
        Log::Error(this, "LineRenderer::SetPosition: index {} is outside 0..{} (set positionCount first)", i,
                   positionCount() - 1);
        return;
    }
    positions[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) {
        Log::Error(this, "LineRenderer::GetPosition: index {} is outside 0..{}", i, positionCount() - 1);
        return {};
    }
    return positions[static_cast<size_t>(i)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) { positions = points; }

int LineRenderer::GetPositions(std::vector<Vector3>& out) const {
    out = positions;
    return positionCount();
}

Vector3 LineRenderer::WorldPosition(int i) const {
    // No range check here: callers pass 0 to positionCount() - 1, as the loop in bounds() does.
    Vector3 p = positions[static_cast<size_t>(i)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    // With no points there is no first point to start from, so the box has zero size at the
    // object's position.
    if (positions.empty()) return Bounds(transform()->position(), Vector3());
    Vector3 first = WorldPosition(0);
    Bounds b(first, Vector3());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // The strip reaches half its width to either side of the line. Widths 0.1 and 0.3 widen the
    // box by 0.15 in each direction.
    const float w = Mathf::Max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(w, w, w);
    return b;
}

static Registrar reg([] {
    Class<LineRenderer, Renderer>("LineRenderer")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("positions", &LineRenderer::positions);
});

}  // namespace engine
