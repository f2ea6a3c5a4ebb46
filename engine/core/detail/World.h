#pragma once
// Engine-private: the state the object model, the main loop and the routines share, kept by the core
// part. Other engine parts reach it through the core's public headers (Resources, SceneManager, Engine,
// Component), game code never. The work is split by concern: World.cpp (objects, scenes, destroys),
// World_Lifecycle.cpp (activation, callbacks, update lists), World_Routines.cpp (routines and delayed
// calls), SceneManager.cpp (loading slices) and Resources.cpp (the asset table).
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    float frameScale = 1.0f;  ///< the effective scale captured at frame start
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    std::unordered_map<std::string, int> pauseReasons;
};

struct RoutineRecord {
    uint64_t id = 0;
    Coroutine::Handle handle;
    Behaviour* owner = nullptr;
    ObjectHandle ownerHandle;
    std::string name;     ///< when started by name
    uint64_t parent = 0;  ///< awaiting routine, stopped with it
    bool running = false;
    bool finished = false;
};

struct InvokeRecord {
    ObjectHandle target;
    std::string method;
    double due = 0;
    float repeat = -1.0f;  ///< < 0: once
    bool cancelled = false;
};

struct PendingLoad;

class World {
public:
    World();
    ~World();
    static World& Get();
    static World* TryGet();

    // ---- object table ----
    ObjectHandle Register(Object* o);
    void Unregister(Object* o);
    /// The running world's table is the one handles read (see PublishSlots).
    Object* Lookup(ObjectHandle h) const { return Object::FromHandle(h); }
    int NextInstanceId() { return ++instanceCounter_; }

    // ---- scenes ----
    SceneData* CreateScene(const std::string& name, const std::string& path);
    SceneData* FindScene(int handle) const;
    SceneData* FindSceneByName(std::string_view name) const;
    SceneData* activeScene() const { return active_; }
    void SetActiveScene(SceneData* s) { active_ = s; }
    SceneData* persistentScene();
    const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
    void UnloadScene(SceneData* s);
    /// Where new objects go: the active scene (made on demand).
    SceneData* DefaultScene();

    // ---- game objects ----
    void AddGameObject(GameObject* go);
    void RemoveGameObject(GameObject* go);
    const std::vector<GameObject*>& gameObjects() const { return gameObjects_; }
    void SetRootScene(GameObject* go, SceneData* scene);  // keeps scene roots right
    void RemoveFromRoots(GameObject* go);
    static void SetSceneRecursive(GameObject* go, SceneData* scene);
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);

    // ---- lifecycle ----
    void RefreshActive(GameObject* go);  ///< recompute activeInHierarchy of a subtree and run callbacks
    void ComponentAdded(Component* c);   ///< a component attached to a live object
    void EnableBehaviour(Component* c);
    void DisableBehaviour(Component* c);
    void IndexComponent(Component* c);
    void UnindexComponent(Component* c);
    /// Live components whose exact type is `type` (not templates), in no particular order.
    const std::vector<Component*>& InstancesOf(const TypeInfo* type) const;

    void RunStarts();
    void RunPhase(uint32_t flag);
    void RequestDestroy(Object* o, float delay);
    void ProcessDestroys(bool all = false);
    void DestroyNow(Object* o);

    // ---- routines and invokes ----
    uint64_t StartRoutine(Behaviour* owner, Coroutine::Handle h, const std::string& name, uint64_t parent);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Behaviour* owner, const std::string* name = nullptr);
    bool RoutineRunning(uint64_t id) const;
    uint64_t NextRoutineId() const { return nextRoutine_; }
    /// Names the routine with that id (started by name through the registry).
    void NameRoutine(uint64_t id, std::string name);
    RoutineRecord* CurrentRoutine() { return current_; }
    void ResumeRoutines(RoutineWait::Kind phase);
    void AddInvoke(Behaviour* b, std::string method, float delay, float repeat);
    void CancelInvokes(const Behaviour* b, const std::string* method);
    bool HasInvoke(const Behaviour* b, const std::string* method) const;
    void RunInvokes();

    // ---- loaded assets (templates, data assets, media), owned here ----
    /// True when `key` is in the table; `asset` may then be null (a load that failed and said so).
    bool FindAsset(const std::string& key, Object*& asset) const;
    void KeepAsset(const std::string& key, Object* asset);
    /// Drops every entry holding `asset` (it is being destroyed by someone else).
    void ForgetAsset(const Object* asset);
    void ClearResources();

    // ---- loading ----
    void QueueLoad(std::shared_ptr<PendingLoad> load) { loads_.push_back(std::move(load)); }
    void StepLoads();
    void ActivateLoads();

    // ---- the clock and the frame ----
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    /// Inside Engine::Frame (loads then wait for the frame's end to activate).
    bool inFrame() const { return inFrame_; }
    void SetInFrame(bool v) { inFrame_ = v; }

private:
    // Frame times are single precision; a wait of 0.3 s at 0.1 s frames ends on the third frame.
    static constexpr double kTimeEpsilon = 1e-5;

    std::unordered_map<std::string, Object*> resources_;
    std::vector<std::shared_ptr<PendingLoad>> loads_;
    TimeState time_;
    bool inFrame_ = false;
    /// Live components by exact type: the world's own index, so the type registry stays read-only.
    std::unordered_map<const TypeInfo*, std::vector<Component*>> instances_;

    using Slot = detail::HandleSlot;
    std::vector<Slot> slots_{1};
    /// Points the inline handle lookup at the slots (after they may have moved).
    void PublishSlots() { detail::handleTable = {slots_.data(), static_cast<uint32_t>(slots_.size())}; }
    std::vector<uint32_t> freeSlots_;
    int instanceCounter_ = 0;

    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* active_ = nullptr;
    SceneData* persistent_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<GameObject*> gameObjects_;

    // Update lists, bucketed by execution order. Removed entries are nulled and compacted later.
    struct Bucket {
        int order;
        std::vector<Component*> items;
    };
    struct PhaseList {
        std::vector<Bucket> buckets;
        int iterating = 0;
        bool dirty = false;
    };
    PhaseList update_, fixedUpdate_, lateUpdate_;
    PhaseList& ListFor(uint32_t flag);
    void AddToList(PhaseList& l, Component* c);
    void RemoveFromList(PhaseList& l, Component* c);

    std::vector<ObjectHandle> startQueue_;  ///< handles: a queued component may be destroyed first
    struct DestroyRequest {
        ObjectHandle handle;
        double due;
    };
    std::vector<DestroyRequest> destroys_;

    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::unordered_map<uint64_t, RoutineRecord*> routineById_;
    uint64_t nextRoutine_ = 1;
    RoutineRecord* current_ = nullptr;
    int resumeDepth_ = 0;
    void Resume(RoutineRecord& r);
    void SweepRoutines();

    std::vector<InvokeRecord> invokes_;
    static World* instance_;
};

/// Time-state helpers for the loop.
void BeginFrameTime(TimeState& t, float unscaledDt);

}  // namespace engine
