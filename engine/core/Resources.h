#pragma once
// Assets loaded by name from assets/resources/: templates (GameObject), data assets (ScriptableObject
// types) and media whose loaders other engine parts register (clips, textures, controllers).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Resources {
public:
    /// Loads (once) and returns the asset; null with one logged message when missing or wrong type.
    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(Load(name, &TypeOf<T>()));
    }
    static Object* Load(std::string_view name, const TypeInfo* type);
    /// Every asset of that type under a folder of resources.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAll(folder, &TypeOf<T>())) out.push_back(static_cast<T*>(o));
        return out;
    }
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo* type);
    /// Loads in the background of frames; `asset` is set when done.
    struct Request : AsyncOperation {
        Object* asset = nullptr;
    };
    template <class T>
    static std::shared_ptr<Request> LoadAsync(std::string_view name) {
        return LoadAsync(name, &TypeOf<T>());
    }
    static std::shared_ptr<Request> LoadAsync(std::string_view name, const TypeInfo* type);
    static bool Exists(std::string_view name);

    /// A loader for files of some extension producing assets of `type` (or a subtype).
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path, const std::string& name)>;
    static void RegisterLoader(const std::string& extension, const TypeInfo* type, Loader loader);

    /// Drops every cached asset (tests between cases).
    static void UnloadAll();

    // ---- the asset table, for engine parts that load their own kinds of file ----
    // An asset kept under a key (its file path, or a made-up key that cannot clash with one) lives until
    // the engine ends, which frees it; without a running engine these do nothing.
    /// True when `key` is in the table; `asset` may then be null (a load that failed and said so).
    static bool FindKept(const std::string& key, Object*& asset);
    static void Keep(const std::string& key, Object* asset);
    /// Takes `asset` out of the table without freeing it (it is being destroyed by its owner).
    static void Forget(const Object* asset);
};

}  // namespace engine
