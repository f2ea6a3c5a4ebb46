/*
 * Converts vectors, quaternions and matrices between the engine's types and glm's, component by
 * component and without changing axes or units.
 */
#pragma once
// The one place our math meets glm's. Private to engine sources.
#define GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Matrix4x4.h"

namespace engine::detail {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
// This glm constructor takes w first, while the engine's Quaternion takes it last; swapping them
// would silently give another rotation.
inline glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
inline Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// Both sides index column first, so no transpose is needed.
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) r[c][k] = m.m[c][k];
    return r;
}
inline Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) r.m[c][k] = g[c][k];
    return r;
}

}  // namespace engine::detail
