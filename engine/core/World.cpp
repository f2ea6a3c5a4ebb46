/*
 * Owns the engine's objects: the slot table behind handles, the scenes with their roots, and the
 * flat list of game objects. A delayed destroy enters through RequestDestroy, which queues a
 * handle; ProcessDestroys resolves the due ones and passes them to DestroyNow, which runs the
 * callbacks and deletes. UnloadScene and the destructor call DestroyNow directly. The remaining
 * methods keep paired records in step, such as an object's scene_ with that scene's roots and its
 * indexInWorld_ with its place in gameObjects_.
 */
#include "engine/core/detail/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/SceneLoader.h"

namespace engine {

World* World::instance_ = nullptr;

World::World() {
    instance_ = this;
    PublishSlots();
}

World::~World() {
    // Everything goes, persistent scene included; templates and assets last.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    routineById_.clear();
    loads_.clear();
    while (!scenes_.empty()) {
        SceneData* s = scenes_.back().get();
        // Walks a copy, because DestroyNow erases the root from s->roots.
        for (GameObject* root : std::vector<GameObject*>(s->roots)) DestroyNow(root);
        scenes_.pop_back();
    }
    ClearResources();
    for (GameObject* go : std::vector<GameObject*>(gameObjects_))
        if (!go->transform()->parent()) DestroyNow(go);
    // Cleared only after the objects are gone, so their OnDisable and OnDestroy callbacks can
    // still reach the world through Get().
    instance_ = nullptr;
    detail::handleTable = {};
}

World& World::Get() {
    if (!instance_) {
        Log::Error("no engine is running: create an engine::Engine before making objects");
        std::terminate();
    }
    return *instance_;
}
World* World::TryGet() { return instance_; }

// ---------------------------------------------------------------------------------------------
// Object table
// ---------------------------------------------------------------------------------------------
ObjectHandle World::Register(Object* o) {
    // The most recently freed slot is reused before the table grows. If slot 7 held generation 12
    // and is freed, its next object gets index 7 with a generation above 12.
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
        // push_back can move the slots to new storage, so the table is published again; reusing a
        // freed slot moves nothing.
        PublishSlots();
    }
    // Generations come from one counter for the whole process, so a handle kept from an earlier
    // object, or from an earlier engine in the same process, never matches a later one.
    static uint32_t nextGeneration = 0;
    slots_[index].object = o;
    slots_[index].generation = ++nextGeneration;
    return {index, slots_[index].generation};
}

void World::Unregister(Object* o) {
    ObjectHandle h = o->handle();
    // A slot that no longer holds this object is left alone, so a second call cannot put the same
    // index on the free list twice.
    if (h.index == 0 || h.index >= slots_.size() || slots_[h.index].object != o) return;
    slots_[h.index].object = nullptr;
    slots_[h.index].generation = 0;
    freeSlots_.push_back(h.index);
}

// ---------------------------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------------------------
SceneData* World::CreateScene(const std::string& name, const std::string& path) {
    auto s = std::make_unique<SceneData>();
    s->name = name;
    s->path = path;
    s->handle = nextSceneHandle_++;
    scenes_.push_back(std::move(s));
    return scenes_.back().get();
}

SceneData* World::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* World::FindSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->isLoaded && s->name == name) return s.get();
    return nullptr;
}

SceneData* World::persistentScene() {
    if (!persistent_) {
        persistent_ = CreateScene("DontDestroyOnLoad", "");
        persistent_->persistent = true;
        persistent_->isLoaded = true;
    }
    return persistent_;
}

SceneData* World::DefaultScene() {
    if (!active_) {
        active_ = CreateScene("Untitled", "");
        active_->isLoaded = true;
    }
    return active_;
}

void World::UnloadScene(SceneData* s) {
    if (!s) return;
    for (GameObject* root : std::vector<GameObject*>(s->roots)) DestroyNow(root);
    // Set before the event: listeners can no longer get this scene by name, but FindScene still
    // resolves its handle, since the SceneData is freed only by erase_if below.
    s->isLoaded = false;
    Scene gone{s->handle};
    SceneManager::sceneUnloaded().Invoke(gone);
    if (active_ == s) active_ = nullptr;
    if (persistent_ == s) persistent_ = nullptr;
    std::erase_if(scenes_, [s](const std::unique_ptr<SceneData>& p) { return p.get() == s; });
    // The earliest created scene that is loaded takes over. The persistent one never does, so
    // active_ can stay null, and DefaultScene then makes a scene on demand.
    if (!active_)
        for (auto& o : scenes_)
            if (o->isLoaded && !o->persistent) {
                active_ = o.get();
                break;
            }
}

// ---------------------------------------------------------------------------------------------
// Game objects
// ---------------------------------------------------------------------------------------------
void World::AddGameObject(GameObject* go) {
    go->indexInWorld_ = static_cast<int>(gameObjects_.size());
    gameObjects_.push_back(go);
}

void World::RemoveGameObject(GameObject* go) {
    int i = go->indexInWorld_;
    if (i < 0 || i >= static_cast<int>(gameObjects_.size()) || gameObjects_[i] != go) return;
    // The last object fills the gap, so removal takes constant time but changes the order:
    // removing A from [A, B, C] gives [C, B], with C now at index 0. The -1 comes last because,
    // when go is itself the last element, the re-indexing line writes to go.
    gameObjects_[i] = gameObjects_.back();
    gameObjects_[i]->indexInWorld_ = i;
    gameObjects_.pop_back();
    go->indexInWorld_ = -1;
}

void World::SetSceneRecursive(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    for (Transform* c : go->transform()->children()) SetSceneRecursive(c->gameObject(), scene);
}

void World::SetRootScene(GameObject* go, SceneData* scene) {
    // Must come first: it searches the roots of the old go->scene_, which SetSceneRecursive
    // overwrites.
    RemoveFromRoots(go);
    SetSceneRecursive(go, scene);
    if (scene && !go->transform()->parent()) scene->roots.push_back(go);
}

void World::RemoveFromRoots(GameObject* go) {
    if (go->scene_) std::erase(go->scene_->roots, go);
}

// ---------------------------------------------------------------------------------------------
// Destruction
// ---------------------------------------------------------------------------------------------
void World::RequestDestroy(Object* o, float delay) {
    if (!o) return;
    // Keeps a handle, so an object that dies earlier is skipped when the request falls due, and
    // two requests destroy it once. At time 10 a delay of 0.5 is due at 10.5; a negative delay
    // counts as 0.
    destroys_.push_back({o->handle(), time_.time + std::max(0.0f, delay)});
}

void World::ProcessDestroys(bool all) {
    std::vector<DestroyRequest> due;
    std::vector<DestroyRequest> later;
    for (auto& d : destroys_) (all || d.due <= time_.time + kTimeEpsilon ? due : later).push_back(d);
    // The queue is restored before anything is destroyed, so a RequestDestroy made by a callback
    // is kept and waits for the next call, even when `all` is true.
    destroys_.swap(later);
    for (auto& d : due)
        if (Object* o = Lookup(d.handle)) DestroyNow(o);
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}

void World::DestroyNow(Object* o) {
    if (!o || o->destroyPending_) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // The whole subtree is marked before any callback runs, so a callback that calls
        // DestroyNow on one of these game objects returns at the guard above.
        for (GameObject* g : subtree) g->destroyPending_ = true;
        for (GameObject* g : subtree) {
            for (Component* c : g->components_) {
                DisableBehaviour(c);
                if (auto* b = dynamic_cast<Behaviour*>(c)) {
                    StopRoutinesOf(b);
                    CancelInvokes(b, nullptr);
                }
            }
            g->activeInHierarchy_ = false;
        }
        // A separate pass, so every component in the subtree is disabled before the first
        // OnDestroy runs. Components that never had Awake get no OnDestroy.
        for (GameObject* g : subtree)
            for (Component* c : g->components_)
                if (c->awoken_) CallSafely(c, "OnDestroy", &Component::OnDestroy);
        if (Transform* p = go->transform()->parent()) std::erase(p->children_, go->transform());
        go->transform()->parent_ = nullptr;
        RemoveFromRoots(go);
        delete go;
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o)) {
        GameObject* go = c->gameObject_;
        // The transform has to live as long as its object: the code here uses go->transform()
        // without a null check.
        if (c == go->transform()) {
            Log::Error(go, "a Transform cannot be destroyed on its own; destroy the game object instead");
            return;
        }
        c->destroyPending_ = true;
        DisableBehaviour(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            StopRoutinesOf(b);
            CancelInvokes(b, nullptr);
        }
        if (c->awoken_) CallSafely(c, "OnDestroy", &Component::OnDestroy);
        std::erase(go->components_, c);
        // The type index holds raw pointers, so the entry must go before the delete.
        UnindexComponent(c);
        delete c;
        return;
    }
    o->destroyPending_ = true;
    delete o;
}

}  // namespace engine
