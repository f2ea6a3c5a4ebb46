#include "engine/core/detail/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/SceneLoader.h"

namespace engine {

World* World::instance_ = nullptr;

// Frame times are single precision; a wait of 0.3 s at 0.1 s frames ends on the third frame.
static constexpr double kTimeEpsilon = 1e-5;

World::World() { instance_ = this; }

World::~World() {
    // Everything goes, persistent scene included; templates and assets last.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    routineById_.clear();
    loads.clear();
    while (!scenes_.empty()) {
        SceneData* s = scenes_.back().get();
        for (GameObject* root : std::vector<GameObject*>(s->roots)) DestroyNow(root);
        scenes_.pop_back();
    }
    ClearResources();
    for (GameObject* go : std::vector<GameObject*>(gameObjects_))
        if (!go->transform()->parent()) DestroyNow(go);
    instance_ = nullptr;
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
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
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
    s->isLoaded = false;
    Scene gone{s->handle};
    SceneManager::sceneUnloaded().Invoke(gone);
    if (active_ == s) active_ = nullptr;
    if (persistent_ == s) persistent_ = nullptr;
    std::erase_if(scenes_, [s](const std::unique_ptr<SceneData>& p) { return p.get() == s; });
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
    RemoveFromRoots(go);
    SetSceneRecursive(go, scene);
    if (scene && !go->transform()->parent()) scene->roots.push_back(go);
}

void World::RemoveFromRoots(GameObject* go) {
    if (go->scene_) std::erase(go->scene_->roots, go);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
void World::CallSafely(Component* c, const char* what, void (Component::*fn)()) {
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        Log::Error(c, "{} threw: {}", what, e.what());
    } catch (...) {
        Log::Error(c, "{} threw an unknown exception", what);
    }
}

void World::IndexComponent(Component* c) {
    if (c->indexInType_ >= 0 || !c->type()) return;
    auto& list = const_cast<TypeInfo*>(c->type())->instances;
    c->indexInType_ = static_cast<int>(list.size());
    list.push_back(c);
}

void World::UnindexComponent(Component* c) {
    if (c->indexInType_ < 0 || !c->type()) return;
    auto& list = const_cast<TypeInfo*>(c->type())->instances;
    int i = c->indexInType_;
    if (i < static_cast<int>(list.size()) && list[i] == c) {
        list[i] = list.back();
        list[i]->indexInType_ = i;
        list.pop_back();
    }
    c->indexInType_ = -1;
}

void World::RefreshActive(GameObject* go) {
    Transform* parent = go->transform()->parent();
    bool shouldBeActive =
        !go->dormant_ && go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (shouldBeActive == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = shouldBeActive;
    if (shouldBeActive) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i];
            if (!c->awoken_) {
                c->awoken_ = true;
                CallSafely(c, "Awake", &Component::Awake);
                if (!go->activeInHierarchy_) return;  // Awake deactivated us
            }
            if (c->isEnabledFlag()) EnableBehaviour(c);
            if (!go->activeInHierarchy_) return;
        }
    } else {
        for (Component* c : std::vector<Component*>(go->components_)) {
            DisableBehaviour(c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(b);
        }
    }
    for (Transform* child : std::vector<Transform*>(go->transform()->children()))
        RefreshActive(child->gameObject());
}

void World::EnableBehaviour(Component* c) {
    if (c->live_) return;
    c->live_ = true;
    CallSafely(c, "OnEnable", &Component::OnEnable);
    if (!c->live_) return;
    if (c->started_) {
        uint32_t cb = c->type()->callbacks;
        for (uint32_t f : {kHasUpdate, kHasFixedUpdate, kHasLateUpdate})
            if (cb & f) AddToList(ListFor(f), c);
    } else {
        startQueue_.push_back(c->handle());
    }
}

void World::DisableBehaviour(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // Only started components sit in the update lists, and only the lists their type asks for.
    if (c->started_) {
        uint32_t cb = c->type()->callbacks;
        for (uint32_t f : {kHasUpdate, kHasFixedUpdate, kHasLateUpdate})
            if (cb & f) RemoveFromList(ListFor(f), c);
    }
    CallSafely(c, "OnDisable", &Component::OnDisable);
}

void World::ComponentAdded(Component* c) {
    GameObject* go = c->gameObject_;
    if (go->dormant_) return;
    IndexComponent(c);
    if (!go->activeInHierarchy_) return;
    c->awoken_ = true;
    CallSafely(c, "Awake", &Component::Awake);
    if (go->activeInHierarchy_ && c->isEnabledFlag()) EnableBehaviour(c);
}

World::PhaseList& World::ListFor(uint32_t flag) {
    if (flag == kHasFixedUpdate) return fixedUpdate_;
    if (flag == kHasLateUpdate) return lateUpdate_;
    return update_;
}

void World::AddToList(PhaseList& l, Component* c) {
    int order = c->type()->executionOrder;
    auto it = std::lower_bound(l.buckets.begin(), l.buckets.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    if (it == l.buckets.end() || it->order != order) it = l.buckets.insert(it, Bucket{order, {}});
    it->items.push_back(c);
}

void World::RemoveFromList(PhaseList& l, Component* c) {
    int order = c->type() ? c->type()->executionOrder : 0;
    for (auto& b : l.buckets) {
        if (b.order != order) continue;
        for (auto& item : b.items)
            if (item == c) {
                item = nullptr;
                l.dirty = true;
            }
    }
    if (l.iterating == 0 && l.dirty) {
        for (auto& b : l.buckets) std::erase(b.items, nullptr);
        l.dirty = false;
    }
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<ObjectHandle> queue;
        queue.swap(startQueue_);
        for (ObjectHandle h : queue) {
            auto* c = static_cast<Component*>(Lookup(h));
            if (!c || !c->live_ || c->started_) continue;
            c->started_ = true;
            CallSafely(c, "Start", &Component::Start);
            if (!c->live_) continue;
            uint32_t cb = c->type()->callbacks;
            for (uint32_t f : {kHasUpdate, kHasFixedUpdate, kHasLateUpdate})
                if (cb & f) AddToList(ListFor(f), c);
        }
    }
}

void World::RunPhase(uint32_t flag) {
    PhaseList& l = ListFor(flag);
    void (Component::*fn)() = flag == kHasUpdate        ? &Component::Update
                              : flag == kHasFixedUpdate ? &Component::FixedUpdate
                                                        : &Component::LateUpdate;
    const char* what = flag == kHasUpdate ? "Update" : flag == kHasFixedUpdate ? "FixedUpdate" : "LateUpdate";
    ++l.iterating;
    for (size_t b = 0; b < l.buckets.size(); ++b) {
        for (size_t i = 0; i < l.buckets[b].items.size(); ++i) {
            Component* c = l.buckets[b].items[i];
            if (!c) continue;
            try {
                (c->*fn)();
            } catch (const std::exception& e) {
                Log::Error(c, "{} threw: {}", what, e.what());
            } catch (...) {
                Log::Error(c, "{} threw an unknown exception", what);
            }
        }
    }
    --l.iterating;
    if (l.iterating == 0 && l.dirty) {
        for (auto& bucket : l.buckets) std::erase(bucket.items, nullptr);
        l.dirty = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction
// ---------------------------------------------------------------------------------------------
void World::RequestDestroy(Object* o, float delay) {
    if (!o) return;
    destroys_.push_back({o->handle(), time.time + std::max(0.0f, delay)});
}

void World::ProcessDestroys(bool all) {
    std::vector<DestroyRequest> due;
    std::vector<DestroyRequest> later;
    for (auto& d : destroys_) (all || d.due <= time.time + kTimeEpsilon ? due : later).push_back(d);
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
        UnindexComponent(c);
        delete c;
        return;
    }
    o->destroyPending_ = true;
    delete o;
}

// ---------------------------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------------------------
uint64_t World::StartRoutine(Behaviour* owner, Coroutine::Handle h, const std::string& name,
                             uint64_t parent) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutine_++;
    rec->handle = h;
    rec->owner = owner;
    rec->ownerHandle = owner->handle();
    rec->name = name;
    rec->parent = parent;
    RoutineRecord* r = rec.get();
    routines_.push_back(std::move(rec));
    routineById_[r->id] = r;
    uint64_t id = r->id;
    Resume(*r);
    return id;
}

void World::Resume(RoutineRecord& r) {
    if (r.finished || r.running || !r.handle) return;
    r.running = true;
    RoutineRecord* prev = current_;
    current_ = &r;
    ++resumeDepth_;
    r.handle.resume();
    --resumeDepth_;
    current_ = prev;
    r.running = false;
    auto& promise = r.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(r.owner, "routine {}threw: {}", r.name.empty() ? "" : r.name + " ", e.what());
        } catch (...) {
            Log::Error(r.owner, "routine threw an unknown exception");
        }
        promise.error = nullptr;
        r.finished = true;
    }
    bool completed = r.handle.done() && !r.finished;
    if (r.handle.done()) r.finished = true;
    if (r.finished) {
        r.handle.destroy();
        r.handle = {};
        routineById_.erase(r.id);
        // Children die with their parent.
        for (auto& other : routines_)
            if (other->parent == r.id && !other->finished) StopRoutine(other->id);
        // A parent waiting on this routine goes on now.
        if (completed && r.parent) {
            auto it = routineById_.find(r.parent);
            if (it != routineById_.end()) {
                RoutineRecord* p = it->second;
                if (p->handle && p->handle.promise().wait.kind == RoutineWait::Kind::Routine &&
                    p->handle.promise().wait.routine == r.id) {
                    p->handle.promise().wait = {};
                    Resume(*p);
                }
            }
        }
    }
    if (resumeDepth_ == 0) SweepRoutines();
}

void World::StopRoutine(uint64_t id) {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) return;
    RoutineRecord* r = it->second;
    if (r->finished) return;
    r->finished = true;
    routineById_.erase(it);
    if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
    for (auto& other : routines_)
        if (other->parent == id && !other->finished) StopRoutine(other->id);
    if (resumeDepth_ == 0) SweepRoutines();
}

void World::StopRoutinesOf(Behaviour* owner, const std::string* name) {
    std::vector<uint64_t> ids;
    for (auto& r : routines_)
        if (!r->finished && r->owner == owner && (!name || r->name == *name)) ids.push_back(r->id);
    for (uint64_t id : ids) StopRoutine(id);
}

bool World::RoutineRunning(uint64_t id) const { return routineById_.count(id) != 0; }

void World::NameRoutine(uint64_t id, std::string name) {
    auto it = routineById_.find(id);
    if (it != routineById_.end()) it->second->name = std::move(name);
}

void World::SweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineRecord>& r) {
        return r->finished && !r->running && !r->handle;
    });
}

void World::ResumeRoutines(RoutineWait::Kind phase) {
    const size_t n = routines_.size();
    std::vector<RoutineRecord*> ready;
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* r = routines_[i].get();
        if (r->finished || r->running || !r->handle) continue;
        if (!Lookup(r->ownerHandle)) {
            StopRoutine(r->id);
            continue;
        }
        RoutineWait& w = r->handle.promise().wait;
        bool go = false;
        try {
            switch (w.kind) {
                case RoutineWait::Kind::FixedUpdate:
                    go = phase == RoutineWait::Kind::FixedUpdate && time.fixedStepCount > w.frame;
                    break;
                case RoutineWait::Kind::EndOfFrame:
                    go = phase == RoutineWait::Kind::EndOfFrame;
                    break;
                case RoutineWait::Kind::None:
                case RoutineWait::Kind::NextFrame:
                    go = phase == RoutineWait::Kind::NextFrame && time.frameCount > w.frame;
                    break;
                case RoutineWait::Kind::Seconds:
                    go = phase == RoutineWait::Kind::NextFrame && time.frameCount > w.frame &&
                         time.time + kTimeEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::SecondsRealtime:
                    go = phase == RoutineWait::Kind::NextFrame && time.frameCount > w.frame &&
                         time.unscaledTime + kTimeEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::Until:
                    go = phase == RoutineWait::Kind::NextFrame && time.frameCount > w.frame && w.predicate();
                    break;
                case RoutineWait::Kind::While:
                    go = phase == RoutineWait::Kind::NextFrame && time.frameCount > w.frame && !w.predicate();
                    break;
                case RoutineWait::Kind::Instruction:
                    go = phase == RoutineWait::Kind::NextFrame &&
                         (!w.instruction || !w.instruction->keepWaiting());
                    break;
                case RoutineWait::Kind::Routine:
                    go = phase == RoutineWait::Kind::NextFrame && !RoutineRunning(w.routine);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(r->owner, "routine wait condition threw: {}", e.what());
            StopRoutine(r->id);
            continue;
        }
        if (go) ready.push_back(r);
    }
    ++resumeDepth_;
    for (RoutineRecord* r : ready) {
        if (r->finished) continue;
        r->handle.promise().wait = {};
        Resume(*r);
    }
    --resumeDepth_;
    SweepRoutines();
}

// ---------------------------------------------------------------------------------------------
// Delayed calls
// ---------------------------------------------------------------------------------------------
void World::AddInvoke(Behaviour* b, std::string method, float delay, float repeat) {
    if (!b->type() || !b->type()->FindMethod(method)) {
        Log::Error(b, "Invoke: no method named \"{}\" is registered on {}", method,
                   b->type() ? b->type()->name : "this type");
        return;
    }
    invokes_.push_back({b->handle(), std::move(method), time.time + std::max(0.0f, delay), repeat, false});
}

void World::CancelInvokes(const Behaviour* b, const std::string* method) {
    for (auto& i : invokes_)
        if (i.target == b->handle() && (!method || i.method == *method)) i.cancelled = true;
}

bool World::HasInvoke(const Behaviour* b, const std::string* method) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.target == b->handle() && (!method || i.method == *method)) return true;
    return false;
}

void World::RunInvokes() {
    const size_t n = invokes_.size();
    for (size_t k = 0; k < n; ++k) {
        if (invokes_[k].cancelled || invokes_[k].due > time.time + kTimeEpsilon) continue;
        Object* target = Lookup(invokes_[k].target);
        if (!target) {
            invokes_[k].cancelled = true;
            continue;
        }
        std::string method = invokes_[k].method;
        if (invokes_[k].repeat > 0.0f)
            invokes_[k].due += invokes_[k].repeat;
        else if (invokes_[k].repeat == 0.0f)
            invokes_[k].due = time.time;
        else
            invokes_[k].cancelled = true;
        if (const MethodInfo* m = target->type()->FindMethod(method)) {
            try {
                m->call(target, {});
            } catch (const std::exception& e) {
                Log::Error(target, "invoked {} threw: {}", method, e.what());
            }
        }
        // A repeating call whose interval is 0 runs once per frame, not in a loop.
    }
    std::erase_if(invokes_, [](const InvokeRecord& i) { return i.cancelled; });
}

}  // namespace engine
