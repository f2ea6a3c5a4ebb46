/*
 * Loads and unloads scenes in two stages, with a queue of PendingLoad entries held by World
 * between them. A request checks the file, creates the scene and queues an entry; the frame loop
 * then builds queued scenes in StepLoads and switches to them in ActivateLoads. The ready, failed
 * and unload flags on an entry decide what each of these two does with it. The synchronous load
 * shares the same queue and differs only in building everything before it returns. The remaining
 * queries keep no state and read World's scene list when called.
 */
#include "engine/core/SceneManager.h"

#include <chrono>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/detail/SceneLoader.h"
#include "engine/core/detail/World.h"

namespace engine {

static std::string ScenePath(std::string_view name) {
    return Application::assetsPath() + "/scenes/" + std::string(name) + ".json";
}

// A name containing ".." anywhere is refused, so "../x" cannot climb out of the scenes folder and
// "level..2" does not exist either. The error_code overload reports file system errors as false
// instead of throwing.
bool SceneManager::SceneExists(std::string_view name) {
    std::error_code ec;
    return !name.empty() && name.find("..") == std::string_view::npos &&
           std::filesystem::exists(ScenePath(name), ec);
}

// Returns null after logging when the scene cannot be started. On success the entry is shared
// between the caller and World's queue, so LoadScene can go on building the very entry that
// ActivateLoads later picks up.
static std::shared_ptr<PendingLoad> BeginLoad(std::string_view name, LoadSceneMode mode) {
    World& w = World::Get();
    if (!SceneManager::SceneExists(name)) {
        Log::Error("LoadScene: no scene named \"{}\" (looked for {})", name, ScenePath(name));
        return nullptr;
    }
    std::string path = ScenePath(name);
    Json json;
    std::string error;
    if (!ReadJsonFile(path, json, error)) {
        Log::Error("LoadScene: {}", error);
        return nullptr;
    }
    auto load = std::make_shared<PendingLoad>();
    load->name = std::string(name);
    load->mode = mode;
    load->op = std::make_shared<AsyncOperation>();
    load->scene = w.CreateScene(load->name, path);
    // The parsed document moves into the builder, so `json` must not be read after this line.
    load->builder = std::make_unique<ObjectBuilder>(path, std::move(json), load->scene);
    if (!load->builder->Prepare()) {
        for (auto& e : load->builder->errors()) Log::Error("{}", e);
        // Nothing has been queued at this point, so ActivateLoads would never clean up this scene;
        // it has to be removed here.
        w.UnloadScene(load->scene);
        return nullptr;
    }
    w.QueueLoad(load);
    return load;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto load = BeginLoad(name, mode);
    return load ? load->op : nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto load = BeginLoad(name, mode);
    if (!load) return false;
    // Asking for total() objects in one slice builds the whole scene in this call, outside the
    // per-frame budget of StepLoads.
    load->builder->BuildSome(load->builder->total());
    load->builder->Finish();
    if (!load->builder->errors().empty()) {
        for (auto& e : load->builder->errors()) Log::Error("{}", e);
        // The entry stays queued on purpose: ActivateLoads sees the flag, unloads the partly built
        // scene and drops the entry.
        load->failed = true;
        return false;
    }
    load->ready = true;
    // 0.9 means built but not yet activated; ActivateLoads sets 1.0.
    load->op->progress = 0.9f;
    // Outside a frame (start-up, tests) the scene is there at once.
    if (!World::Get().inFrame()) World::Get().ActivateLoads();
    return true;
}

// Only queues the request: the scene remains until ActivateLoads reaches the entry. Being ready
// from the start, it is skipped by StepLoads, and the unload flag exempts it from
// allowSceneActivation.
AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    World& w = World::Get();
    SceneData* s = w.FindSceneByName(name);
    if (!s) {
        Log::Error("UnloadSceneAsync: no loaded scene named \"{}\"", name);
        return nullptr;
    }
    auto load = std::make_shared<PendingLoad>();
    load->name = std::string(name);
    load->op = std::make_shared<AsyncOperation>();
    load->scene = s;
    load->unload = true;
    load->ready = true;
    w.QueueLoad(load);
    return load->op;
}

Scene SceneManager::GetActiveScene() {
    World* w = World::TryGet();
    SceneData* s = w ? w->activeScene() : nullptr;
    return {s ? s->handle : 0};
}

// Unknown handles, scenes not yet activated and the persistent scene are refused, leaving the
// active scene as it was.
bool SceneManager::SetActiveScene(Scene s) {
    World& w = World::Get();
    SceneData* d = w.FindScene(s.handle);
    if (!d || !d->isLoaded || d->persistent) return false;
    w.SetActiveScene(d);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    World& w = World::Get();
    SceneData* s = w.FindSceneByName(name);
    return {s ? s->handle : 0};
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Get().scenes())
        if (s->isLoaded && !s->persistent) ++n;
    return n;
}

// Uses the same filter as sceneCount(), so valid indices run from 0 to sceneCount() - 1. The index
// drops only on scenes that pass it: with persistent, A, B and i = 1, A lowers i to 0 and B is
// returned. An index out of range gives a default Scene.
Scene SceneManager::GetSceneAt(int i) {
    for (auto& s : World::Get().scenes())
        if (s->isLoaded && !s->persistent && i-- == 0) return {s->handle};
    return {};
}

std::vector<Scene> SceneManager::GetLoadedScenes() {
    std::vector<Scene> out;
    for (auto& s : World::Get().scenes())
        if (s->isLoaded) out.push_back({s->handle});
    return out;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> e;
    return e;
}

// ---------------------------------------------------------------------------------------------
// The loop's side: slices of building each frame, activation at the end of the frame.
// ---------------------------------------------------------------------------------------------
void World::StepLoads() {
    using Clock = std::chrono::steady_clock;
    // A few milliseconds of building per frame keeps the loading screen moving. Headless runs build a
    // fixed number of objects per frame instead, so a run is the same on every machine.
    const bool headless = Application::isHeadless();
    auto deadline = Clock::now() + std::chrono::milliseconds(4);
    size_t budget = 400;
    // Checked between slices, never inside one, so a slow slice can run past the deadline.
    auto more = [&] { return headless ? budget > 0 : Clock::now() < deadline; };
    for (auto& l : loads_) {
        if (l->ready || l->failed || l->unload) continue;
        while (more()) {
            // The cap keeps the unsigned budget from wrapping below zero: 400 is spent as twelve
            // slices of 32 and a last one of 16. Entries earlier in the queue draw on the shared
            // budget first.
            size_t slice = headless ? std::min<size_t>(32, budget) : 32;
            budget -= headless ? slice : 0;
            if (l->builder->BuildSome(slice)) break;
        }
        // At least 1, so a scene without objects does not divide by zero.
        size_t total = std::max<size_t>(1, l->builder->total());
        // Building fills the range up to 0.9: 50 of 200 objects gives 0.225.
        l->op->progress = 0.9f * static_cast<float>(l->builder->built()) / static_cast<float>(total);
        if (l->builder->built() >= l->builder->total()) {
            l->builder->Finish();
            if (!l->builder->errors().empty()) {
                for (auto& e : l->builder->errors()) Log::Error("{}", e);
                Log::Error("LoadSceneAsync: \"{}\" did not load", l->name);
                l->failed = true;
                // Lets code that polls isDone stop waiting; progress is not raised to 1. The entry
                // itself is removed by ActivateLoads.
                l->op->isDone = true;
                continue;
            }
            l->ready = true;
            l->op->progress = 0.9f;
        }
        if (!more()) break;
    }
}

void World::ActivateLoads() {
    std::vector<std::shared_ptr<PendingLoad>> now;
    for (auto& l : loads_)
        if (l->failed || (l->ready && (l->unload || l->op->allowSceneActivation))) now.push_back(l);
    // Entries leave the queue before any of them is processed, because the callbacks below may
    // queue further loads and change loads_. `now` keeps them alive meanwhile.
    std::erase_if(loads_, [&](const std::shared_ptr<PendingLoad>& l) {
        return std::find(now.begin(), now.end(), l) != now.end();
    });
    for (auto& l : now) {
        if (l->failed) {
            UnloadScene(l->scene);
            continue;
        }
        if (l->unload) {
            UnloadScene(l->scene);
            l->op->progress = 1.0f;
            l->op->isDone = true;
            if (l->op->completed) l->op->completed(*l->op);
            continue;
        }
        if (l->mode == LoadSceneMode::Single) {
            // Collected first and unloaded in a second loop, so the scene list is not being walked
            // while scenes are removed from it.
            std::vector<SceneData*> old;
            for (auto& s : scenes())
                if (s.get() != l->scene && s->isLoaded && !s->persistent) old.push_back(s.get());
            for (SceneData* s : old) UnloadScene(s);
            // Scenes still loading in the background stay.
        }
        // Set before objects awaken, so their code already finds this scene loaded and, for a
        // Single load, active. An Additive scene becomes active only when no other is.
        l->scene->isLoaded = true;
        if (l->mode == LoadSceneMode::Single || !activeScene()) SetActiveScene(l->scene);
        // Iterates over a copy because awakening objects may add, remove or reparent roots.
        for (GameObject* root : std::vector<GameObject*>(l->scene->roots)) Awaken(root);
        l->op->progress = 1.0f;
        l->op->isDone = true;
        SceneManager::sceneLoaded().Invoke(Scene{l->scene->handle}, l->mode);
        if (l->op->completed) l->op->completed(*l->op);
    }
}

}  // namespace engine
