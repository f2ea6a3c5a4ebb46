#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Scenes are JSON files in assets/scenes/, named by file name.
class SceneManager {
public:
    /// Loads in slices across frames; activates at the end of the frame once loaded and allowed.
    /// Null (logged) when the scene does not exist or its file is bad.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads all at once; the scene becomes active at the end of this frame. False if it cannot load.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene s);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int i);
    /// Every loaded scene in the order they were made, the scene of objects that survive loads included.
    static std::vector<Scene> GetLoadedScenes();
    static bool SceneExists(std::string_view name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

}  // namespace engine
