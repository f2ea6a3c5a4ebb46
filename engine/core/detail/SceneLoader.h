#pragma once
// Engine-private: building objects from scene and template files, and cloning object trees.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct SceneData;

/// Builds the objects of one file (a scene's "objects", or a template's single root), dormant.
class ObjectBuilder {
public:
    ObjectBuilder(std::string file, Json root, SceneData* scene);
    /// Checks the top level and lists the entries to build; false when the file's shape is wrong.
    bool Prepare();
    size_t total() const { return entries_.size(); }
    size_t built() const { return next_; }
    /// Creates up to `count` more objects; returns true when all are made.
    bool BuildSome(size_t count);
    /// Resolves references; the collected errors say whether the file loaded.
    void Finish();
    const std::vector<std::string>& errors() const { return ctx_.errors; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    struct Entry {
        const Json* json;
        int parent;  ///< index into entries_, -1 for roots
        std::string path;
    };
    std::string file_;
    Json root_;
    SceneData* scene_;
    ReadContext ctx_;
    std::vector<Entry> entries_;
    std::vector<GameObject*> made_;
    std::vector<GameObject*> roots_;
    std::unordered_map<int, GameObject*> ids_;
    size_t next_ = 0;
    void Collect(const Json& obj, int parent, const std::string& path);
    GameObject* BuildEntry(const Entry& e);
    void ReadComponent(GameObject* go, const Json& c);
    void ApplyOverrides(GameObject* go, const Json& list);
};

/// A dormant deep copy of `original` (templates or live objects); references inside point into the copy.
GameObject* CloneTree(const GameObject* original, SceneData* scene);
/// Links a dormant child under a parent (or as a root of `scene`) without any callbacks.
void AttachDormant(GameObject* go, Transform* parent, SceneData* scene);
/// Makes a dormant tree live: indexes its components, then wakes it if active.
void Awaken(GameObject* root);

struct PendingLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperationPtr op;
    std::unique_ptr<ObjectBuilder> builder;
    SceneData* scene = nullptr;
    bool ready = false;  ///< all objects built and references resolved
    bool failed = false;
    bool unload = false;  ///< an unload request rather than a load
};

}  // namespace engine
