#pragma once
// Every change of scene goes through a SceneLoader: it loads the next scene in the background while its
// loading screen shows a time-based bar and text, and lets the new scene take over only after a minimum
// wait (waitTimeToLoad of active, scaled time) and once the load has reached 0.9.
//
// The bar and the percentage follow time, not the load: they are full after waitTimeToLoad seconds even
// while the load still runs. With autoLoadNextSceneOnComplete false the finished load waits for
// TapToContinue(). A loader runs one load at a time: a second start while one runs is refused (logged).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SceneLoader : public Behaviour {
public:
    std::string sceneName_s;                  ///< the scene to load (editor, or set by the caller)
    Ref<Image> loadingBar_I;                  ///< optional filled image showing progress
    Ref<Text> loadingValue_T;                 ///< optional label showing "LOADING...     NN%"
    bool executeInStart = false;              ///< start loading on the first frame (editor)
    bool autoLoadNextSceneOnComplete = true;  ///< false: the loaded scene waits for TapToContinue (editor)
    float waitTimeToLoad = 5.0f;              ///< seconds; minimum stay and time base of the display
    float sceneLoaderEnabledTime = 0.0f;      ///< seconds of scaled time the object has been active

    /// Loads sceneName_s, replacing the loaded scenes.
    void LoadScene();
    /// Sets sceneName_s, then LoadScene().
    void LoadScene(std::string sceneName);
    /// Sets sceneName_s and loads it in `loadSceneMode`; when done the loader deactivates its object.
    void LoadScene(std::string sceneName, LoadSceneMode loadSceneMode);
    /// Lets a load that waits at completion finish (the "tap to continue" control).
    void TapToContinue();

    /// True while a load routine runs.
    bool isLoading() const { return routine_.running(); }

    /// Where background loads come from (default SceneManager::LoadSceneAsync); tests put in loads of
    /// their own timing.
    static inline std::function<AsyncOperationPtr(std::string_view, LoadSceneMode)> backgroundLoader;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    CoroutineHandle routine_;
    bool BeginLoad(const char* caller);
    void Run(LoadSceneMode mode, bool modeAware);
    Coroutine LoadRoutine(LoadSceneMode mode, bool modeAware);
    void ShowProgress(bool modeAware);
};

}  // namespace game
