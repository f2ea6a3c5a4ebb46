#pragma once
// Engine-private: the live components the render module works through. Components add themselves in
// OnEnable and leave in OnDisable (and in their destructor, in case they never got OnDisable).
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Renderer;
class ParticleSystem;
class BlobShadow;
class Light;
class PostProcessVolume;
class LODGroup;
}  // namespace engine

namespace engine::detail {

struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    /// A trail renderer joined or left `renderers`, or moved in it: the trails (advanced in that list's
    /// order) are picked out again.
    bool trailOrderChanged = true;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<BlobShadow*> blobShadows;
    std::vector<Light*> lights;
    std::vector<PostProcessVolume*> volumes;
    std::vector<LODGroup*> lodGroups;
};
RenderLists& Lists();
/// Calls OnBecameVisible or OnBecameInvisible on the enabled components of the renderer's object.
void NotifyVisibility(Renderer* r, bool visible);
/// A trail renderer (by its registered type, a cast without one).
bool IsTrailRenderer(const Renderer* r);

template <class T>
void ListAdd(std::vector<T*>& list, T* item, bool& listed) {
    if (listed) return;
    list.push_back(item);
    listed = true;
}
template <class T>
void ListRemove(std::vector<T*>& list, T* item, bool& listed) {
    if (!listed) return;
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
    listed = false;
}

}  // namespace engine::detail
