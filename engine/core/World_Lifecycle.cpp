/*
 * Moves components through Awake, OnEnable, Start, the update phases and OnDisable, with flags
 * recording how far each one has come. RefreshActive and ComponentAdded wake and enable
 * components; EnableBehaviour queues those not yet started, and RunStarts calls Start and enters
 * them in the phase lists that RunPhase walks. Each flag is set before its callback, because a
 * callback may re-enter these methods, and the flags are tested again afterwards.
 */
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

// The world's side of the life cycle: callbacks run safely, the per-type index, activation, and the
// update lists the main loop walks.

namespace engine {

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
void CallSafely(Component* c, const char* what, void (Component::*hook)()) {
    // An exception ends only this callback. The caller's flags stay set, so an Awake that throws
    // is not run again.
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(c, "{} threw: {}", what, e.what());
    } catch (...) {
        Log::Error(c, "{} threw an unknown exception", what);
    }
}

void World::IndexComponent(Component* c) {
    if (c->indexInType_ >= 0 || !c->type()) return;
    auto& list = instances_[c->type()];
    c->indexInType_ = static_cast<int>(list.size());
    list.push_back(c);
}

void World::UnindexComponent(Component* c) {
    if (c->indexInType_ < 0 || !c->type()) return;
    auto found = instances_.find(c->type());
    const int i = c->indexInType_;
    c->indexInType_ = -1;
    if (found == instances_.end()) return;
    auto& list = found->second;
    if (i < static_cast<int>(list.size()) && list[i] == c) {
        list[i] = list.back();
        list[i]->indexInType_ = i;
        list.pop_back();
    }
}

// Finds components of exactly this type, not of derived ones. The result is the live list: it
// changes as components come and go, and removal moves the last entry into the gap.
const std::vector<Component*>& World::InstancesOf(const TypeInfo* type) const {
    static const std::vector<Component*> none;
    auto found = instances_.find(type);
    return found == instances_.end() ? none : found->second;
}

void World::RefreshActive(GameObject* go) {
    Transform* parent = go->transform()->parent();
    bool shouldBeActive =
        !go->dormant_ && go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // With no change here the children are not visited either, since their state depends on this
    // object only through activeInHierarchy_.
    if (shouldBeActive == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = shouldBeActive;
    if (shouldBeActive) {
        // Goes by index and reads the size each time, because Awake or OnEnable may add components
        // and reallocate the vector. ComponentAdded has already woken such a newcomer, so awoken_
        // and live_ keep it from a second Awake or OnEnable.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i];
            if (!c->awoken_) {
                c->awoken_ = true;
                CallSafely(c, "Awake", &Component::Awake);
                // The nested RefreshActive has already disabled the components and visited the
                // children, so nothing is left to do.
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
        // Start waits for RunStarts. Enabling, disabling and enabling again before then queues two
        // handles; the second is skipped because started_ is set by that time.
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
    // Components of a dormant object are not even indexed. Those of an inactive one are indexed,
    // but their Awake waits for RefreshActive.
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
    // Buckets stay sorted by executionOrder, lowest first. With buckets -10, 0 and 100, order 0
    // joins the existing bucket, while order 5 gets a new one before 100.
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
                // Only blanked, not erased: a running RunPhase holds an index into these items,
                // and erasing would shift the next component into a place already passed.
                // Compaction waits until no pass is running.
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
        // Takes the queue in batches, so components enabled by a Start go into a fresh queue and
        // are started by the next round of this same call.
        queue.swap(startQueue_);
        for (ObjectHandle h : queue) {
            auto* c = static_cast<Component*>(Lookup(h));
            // A component disabled before its turn is dropped here, but started_ is still false,
            // so enabling it again queues it again.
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
        // The size is read each time, so a component appended to the bucket being walked still
        // runs in this pass.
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
    // iterating counts nested passes, so only the outermost one removes the blanked entries.
    if (l.iterating == 0 && l.dirty) {
        for (auto& bucket : l.buckets) std::erase(bucket.items, nullptr);
        l.dirty = false;
    }
}

}  // namespace engine
