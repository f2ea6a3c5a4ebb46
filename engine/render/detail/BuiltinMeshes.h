#pragma once
// Engine-private: the built-in primitives belong to one engine; the render module drops them when it ends.

namespace engine {
class Mesh;
}

namespace engine::detail {
void ResetBuiltinMeshes();
/// A coarser copy of a round built-in ("Sphere", "Capsule") for objects small on screen; null for others.
const Mesh* LowDetailBuiltin(const Mesh* m);
}  // namespace engine::detail
