/*
 * Records where an object has been as a list of timed points, oldest first, which GlRenderer turns
 * into a ribbon. Advance does the work for a frame: it drops expired points, adds one if the
 * object has moved far enough, then checks for self-destruction. addedAny_ tells whether
 * lastAdded_ holds a usable position, and hadPoints_ whether there has been a trail to end.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    // With this false the next Advance adds a point at once while emitting, however little the
    // object moved; hadPoints_ stays, so autodestruct still works.
    addedAny_ = false;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
    hadPoints_ = false;
    addedAny_ = false;
}

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) {
        Log::Error(this, "TrailRenderer::GetPosition: index {} is outside 0..{}", i, positionCount() - 1);
        return {};
    }
    return points_[static_cast<size_t>(i)].position;
}

void TrailRenderer::Advance(float now) {
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    const Vector3 here = transform()->position();
    // A point is added only after moving, so a trail standing still empties (and may destroy itself).
    if (emitting && (!addedAny_ || Vector3::Distance(lastAdded_, here) >= minVertexDistance)) {
        points_.push_back({here, now});
        lastAdded_ = here;
        addedAny_ = true;
        hadPoints_ = true;
    }
    if (autodestruct && hadPoints_ && points_.empty()) Object::Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform()->position(), Vector3());
    for (const Point& p : points_) b.Encapsulate(p.position);
    // Grown by half the wider end, as the ribbon reaches that far to each side of its points.
    const float w = Mathf::Max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(w, w, w);
    return b;
}

static Registrar reg([] {
    Class<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct);
});

}  // namespace engine
