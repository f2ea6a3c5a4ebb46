#pragma once
// Engine-private: the 2D affine map from a UI object's local rect space to screen pixels.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

/// p' = (a*x + c*y + tx, b*x + d*y + ty). Rotations out of the screen plane flatten (orthographic).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `o` (o first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float det() const { return a * d - b * c; }
    /// False when the map is degenerate (zero scale): nothing can be hit then.
    bool Invert(Affine2& out) const {
        float k = det();
        if (k > -1e-12f && k < 1e-12f) return false;
        float inv = 1.0f / k;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    bool axisAligned() const { return b == 0.0f && c == 0.0f; }
    /// Translation, then rotation, then scale (a Transform's local map), flattened onto the screen plane.
    static Affine2 FromTRS(Vector2 t, const Quaternion& q, Vector3 s) {
        Affine2 m;
        if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
            m.a = s.x;
            m.d = s.y;
        } else {
            Vector3 ex = q * Vector3(1, 0, 0);
            Vector3 ey = q * Vector3(0, 1, 0);
            m.a = ex.x * s.x;
            m.b = ex.y * s.x;
            m.c = ey.x * s.y;
            m.d = ey.y * s.y;
        }
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }
};

}  // namespace engine::detail
