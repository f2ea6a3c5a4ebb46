#pragma once
// Engine-private: our vectors to Detour's float triples and back.
#include "engine/math/Vector3.h"

namespace engine::detail {

inline void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine::detail
