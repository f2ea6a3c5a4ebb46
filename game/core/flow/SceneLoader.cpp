/*
 * Loads a scene in the background behind a loading screen and holds it back until a minimum time
 * has passed and continuing is allowed. The LoadScene overloads refuse a second start, store the
 * name and launch one coroutine, which reads that name a frame later. Update counts the time
 * shown, and the coroutine turns it into the bar and percentage, so the display follows the clock
 * and not the real load progress. The object must be active, or the coroutine does not start.
 */
#include "game/core/flow/SceneLoader.h"

#include <fmt/format.h>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

namespace {
// An assigned backgroundLoader takes the place of the scene manager for all loads made here.
AsyncOperationPtr StartBackgroundLoad(std::string_view name, LoadSceneMode mode) {
    if (SceneLoader::backgroundLoader) return SceneLoader::backgroundLoader(name, mode);
    return SceneManager::LoadSceneAsync(name, mode);
}
}  // namespace

// Each activation restarts the count, so the minimum time runs from when the screen appears.
void SceneLoader::OnEnable() { sceneLoaderEnabledTime = 0.0f; }

void SceneLoader::Start() {
    if (executeInStart) LoadScene();
}

void SceneLoader::Update() { sceneLoaderEnabledTime += Time::deltaTime(); }

// Tells whether a load may start; `caller` serves only the log line.
bool SceneLoader::BeginLoad(const char* caller) {
    if (isLoading()) {
        Log::Warning(this, "{}: \"{}\" is already loading; the second start is ignored", caller, sceneName_s);
        return false;
    }
    return true;
}

// An empty handle means the coroutine was refused, which is reported because nothing will load.
void SceneLoader::Run(LoadSceneMode mode, bool modeAware) {
    routine_ = StartCoroutine(LoadRoutine(mode, modeAware));
    if (!routine_)
        Log::Warning(this, "LoadScene: the loader's object is inactive; \"{}\" is not loaded", sceneName_s);
}

void SceneLoader::LoadScene() {
    if (BeginLoad("LoadScene")) Run(LoadSceneMode::Single, false);
}

void SceneLoader::LoadScene(std::string sceneName) {
    // Checked before the name is stored, so a refused start cannot overwrite the name of the
    // running load.
    if (!BeginLoad("LoadScene")) return;
    sceneName_s = std::move(sceneName);
    LoadScene();
}

void SceneLoader::LoadScene(std::string sceneName, LoadSceneMode loadSceneMode) {
    if (!BeginLoad("LoadScene")) return;
    sceneName_s = std::move(sceneName);
    Run(loadSceneMode, true);
}

// Only gives permission: LoadRoutine notices it on a later frame and still waits for the load and
// the minimum time.
void SceneLoader::TapToContinue() { autoLoadNextSceneOnComplete = true; }

void SceneLoader::ShowProgress(bool modeAware) {
    // A zero wait shows the screen as complete rather than dividing by zero.
    const float fraction = waitTimeToLoad > 0.0f ? sceneLoaderEnabledTime / waitTimeToLoad : 1.0f;
    if (waitTimeToLoad < sceneLoaderEnabledTime) {
        // Lowered while loading (the app-open shortcut): clamp; the text follows next frame.
        sceneLoaderEnabledTime = waitTimeToLoad;
    } else if (Text* label = loadingValue_T.get()) {
        // With a wait of 5 s, 2.5 s elapsed reads 50%; the cast drops fractions.
        label->text = fmt::format("{}     {}%", modeAware ? "LOADING Assets..." : "LOADING...",
                                  static_cast<int>(fraction * 100.0f));
    }
    if (Image* bar = loadingBar_I.get())
        bar->fillAmount = waitTimeToLoad > 0.0f ? sceneLoaderEnabledTime / waitTimeToLoad : 1.0f;
}

Coroutine SceneLoader::LoadRoutine(LoadSceneMode mode, bool modeAware) {
    co_await NextFrame();
    AsyncOperationPtr op = StartBackgroundLoad(sceneName_s, mode);
    if (!op) {
        Log::Error(this, "SceneLoader: \"{}\" could not be loaded; the loading screen stays", sceneName_s);
        co_return;
    }
    // Keeps the finished scene from appearing on its own; progress then rests at 0.9, which is why
    // the loop tests for that value.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        ShowProgress(modeAware);
        // The comparison must include equality: ShowProgress has just clamped the elapsed time to
        // the wait, so it is never greater here.
        if (op->progress >= 0.9f && autoLoadNextSceneOnComplete && waitTimeToLoad <= sceneLoaderEnabledTime)
            op->allowSceneActivation = true;
        co_await NextFrame();
    }
    // A load with a chosen mode may leave this scene in place, so the screen is switched off by
    // hand; the plain load replaces the scene.
    if (modeAware) gameObject()->SetActive(false);
}

// The casts pick one overload each, and the one taking a name is registered as LoadSceneNamed to
// keep the two apart.
static Registrar reg([] {
    Class<SceneLoader, Behaviour>("SceneLoader")
        .Field("sceneName_s", &SceneLoader::sceneName_s)
        .Field("loadingBar_I", &SceneLoader::loadingBar_I)
        .Field("loadingValue_T", &SceneLoader::loadingValue_T)
        .Field("executeInStart", &SceneLoader::executeInStart)
        .Field("autoLoadNextSceneOnComplete", &SceneLoader::autoLoadNextSceneOnComplete)
        .Field("waitTimeToLoad", &SceneLoader::waitTimeToLoad)
        .Method("LoadScene", static_cast<void (SceneLoader::*)()>(&SceneLoader::LoadScene))
        .Method("LoadSceneNamed", static_cast<void (SceneLoader::*)(std::string)>(&SceneLoader::LoadScene))
        .Method("TapToContinue", &SceneLoader::TapToContinue);
});

}  // namespace game
