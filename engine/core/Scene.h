#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene's contents. Roots are owned here.
struct SceneData {
    std::string name;
    std::string path;
    int handle = 0;
    bool isLoaded = false;
    bool persistent = false;  ///< the scene of objects that survive loads
    std::vector<GameObject*> roots;
};

/// Value handle to a scene.
struct Scene {
    int handle = 0;
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene&) const = default;
};

}  // namespace engine
