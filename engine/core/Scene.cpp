/*
 * Answers each Scene query by looking its handle up in the World at that moment; without a World
 * or a matching scene the result is false, empty or zero.
 */
#include "engine/core/Scene.h"

#include "engine/core/detail/World.h"

namespace engine {

static SceneData* Data(int h) {
    World* w = World::TryGet();
    return w ? w->FindScene(h) : nullptr;
}

bool Scene::IsValid() const { return Data(handle) != nullptr; }
bool Scene::isLoaded() const {
    SceneData* s = Data(handle);
    return s && s->isLoaded;
}
std::string Scene::name() const {
    SceneData* s = Data(handle);
    return s ? s->name : "";
}
std::string Scene::path() const {
    SceneData* s = Data(handle);
    return s ? s->path : "";
}
// Returns a copy, so the list does not change while a caller walks it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* s = Data(handle);
    return s ? s->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    SceneData* s = Data(handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

}  // namespace engine
