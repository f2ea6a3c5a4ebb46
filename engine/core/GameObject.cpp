/*
 * Builds and destroys game objects, finds them and their components, and delivers messages by
 * method name. Each object keeps its components in one list that starts with its own Transform,
 * and the Transforms form the hierarchy that the child, parent and path walks follow. The world
 * keeps the object and per-type lists that the global searches scan, so construction, attachment
 * and destruction report to it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/World.h"

namespace engine {

// The delegated constructor leaves the object dormant; this one then gives it a scene, indexes its
// Transform and refreshes its active state, steps that a dormant object goes without.
GameObject::GameObject(std::string n) : GameObject(std::move(n), DormantTag{}) {
    dormant_ = false;
    World& w = World::Get();
    w.SetRootScene(this, w.DefaultScene());
    w.IndexComponent(&transform_);
    w.RefreshActive(this);
}

GameObject::GameObject(std::string n, DormantTag) {
    name = std::move(n);
    type_ = &TypeOf<GameObject>();
    dormant_ = true;
    // The Transform is a member and not made by a factory, so its owner and type are set by hand.
    // It must go in first: the destructor relies on index 0 being the one component it may not
    // delete.
    transform_.gameObject_ = this;
    detail::SetObjectType(&transform_, &TypeOf<Transform>());
    components_.push_back(&transform_);
    World::Get().AddGameObject(this);
}

GameObject::~GameObject() {
    World& w = World::Get();
    // Children first; each detaches itself from us.
    while (!transform_.children_.empty()) {
        Transform* child = transform_.children_.back();
        // The link is cut from this side before the delete, so the child's destructor finds no
        // parent to reach back to, and the loop is sure to end.
        transform_.children_.pop_back();
        child->parent_ = nullptr;
        child->gameObject()->scene_ = nullptr;
        delete child->gameObject();
    }
    // Runs from the newest component down to index 1: with three components it deletes 2, then 1.
    // Index 0 is the embedded Transform, which is only unindexed.
    for (size_t i = components_.size(); i-- > 1;) {
        w.UnindexComponent(components_[i]);
        delete components_[i];
    }
    w.UnindexComponent(&transform_);
    components_.clear();
    w.RemoveFromRoots(this);
    w.RemoveGameObject(this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshActive(this);
}

// Takes ownership: this object's destructor deletes `c`, so it must be heap allocated and belong
// to no other object. The back pointer is set before the world hears of the component.
void GameObject::AttachComponent(Component* c) {
    c->gameObject_ = this;
    components_.push_back(c);
    World::Get().ComponentAdded(c);
}

Component* CreateComponent(const TypeInfo* t) {
    if (!t || !t->factory) return nullptr;
    Object* o = t->factory();
    auto* c = dynamic_cast<Component*>(o);
    // A factory may make an Object that is no Component; it is deleted here, since the caller only
    // sees null.
    if (!c) delete o;
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* t = TypeInfo::Find(typeName);
    if (!t) {
        Log::Error(this, "AddComponent: no registered type named \"{}\"", typeName);
        return nullptr;
    }
    if (t == &TypeOf<Transform>()) {
        Log::Error(this, "AddComponent: every object already has its Transform");
        return nullptr;
    }
    Component* c = CreateComponent(t);
    if (!c) {
        Log::Error(this, "AddComponent: \"{}\" is not a component that can be created", typeName);
        return nullptr;
    }
    AttachComponent(c);
    return c;
}

Component* GameObject::GetComponentInChildren(const TypeInfo* t, bool includeInactive) const {
    // An inactive object ends the search for its whole subtree. Dormant ones are let through, so
    // the search also works on objects that have not been activated.
    if (!includeInactive && !activeInHierarchy_ && !dormant_) return nullptr;
    if (Component* c = GetComponent(t)) return c;
    for (Transform* child : transform_.children())
        if (Component* c = child->gameObject()->GetComponentInChildren(t, includeInactive)) return c;
    return nullptr;
}

void GameObject::CollectInChildren(const TypeInfo* t, bool includeInactive,
                                   std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy_ && !dormant_) return;
    // Results come parent first: this object's components in list order, then each child's subtree
    // in turn.
    for (Component* c : components_)
        if (c->type()->IsA(t)) out.push_back(c);
    for (Transform* child : transform_.children())
        child->gameObject()->CollectInChildren(t, includeInactive, out);
}

Component* GameObject::GetComponentInParent(const TypeInfo* t, bool includeInactive) const {
    for (const Transform* p = &transform_; p; p = p->parent()) {
        const GameObject* go = p->gameObject();
        // Unlike the downward searches, an inactive object is only passed over; its ancestors are
        // still asked.
        if (!includeInactive && !go->activeInHierarchy_ && !go->dormant_) continue;
        if (Component* c = go->GetComponent(t)) return c;
    }
    return nullptr;
}

void Component::SendMessage(std::string_view method, const MethodArg& arg) const {
    gameObject_->SendMessage(method, arg);
}

void GameObject::SendMessage(std::string_view method, const MethodArg& arg) const {
    // Walks a copy, because the called method may add components and so reallocate the list.
    for (Component* c : std::vector<Component*>(components_)) {
        const MethodInfo* m = c->type() ? c->type()->FindMethod(method) : nullptr;
        if (!m) continue;
        // Caught per component, so one that throws a std::exception does not keep the message from
        // the others.
        try {
            m->call(c, arg);
        } catch (const std::exception& e) {
            Log::Error(c, "SendMessage {} threw: {}", method, e.what());
        }
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg) const {
    SendMessage(method, arg);
    // Only the children's activity is checked, not that of the object the broadcast starts from.
    // The copy allows a receiver to change the child list.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        if (child->gameObject()->activeInHierarchy()) child->gameObject()->BroadcastMessage(method, arg);
}

void GameObject::SendMessageUpwards(std::string_view method, const MethodArg& arg) const {
    for (const Transform* t = &transform_; t; t = t->parent()) t->gameObject()->SendMessage(method, arg);
}

std::string GameObject::path() const {
    std::string p = name;
    // Built from the leaf upwards: Hand under Arm under Body gives "Body/Arm/Hand".
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}

static bool Live(const GameObject* go) { return go->activeInHierarchy() && !go->destroyPending(); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& w = World::Get();
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view p = nameOrPath;
        if (!p.empty() && p[0] == '/') p.remove_prefix(1);
        // "/City/Shop/Door" loses its leading slash and splits into root "City" and rest
        // "Shop/Door". "/City" leaves the rest empty, which selects the root itself.
        size_t slash = p.find('/');
        std::string_view rootName = p.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
        for (auto& s : w.scenes())
            if (s->isLoaded)
                for (GameObject* root : s->roots)
                    if (root->name == rootName && Live(root)) {
                        Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
                        // A failed lookup under one root does not end the search; another root of
                        // the same name may hold the path.
                        if (t && Live(t->gameObject())) return t->gameObject();
                    }
        return nullptr;
    }
    for (GameObject* go : w.gameObjects())
        if (go->name == nameOrPath && Live(go)) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Many callers ask for the same few tags ("Player") every frame; the last answer per tag is kept and
    // given again while that object still carries the tag and is live, so the scan of every object in
    // the scenes happens only when it is not.
    struct Found {
        // An owned copy, since the caller's string_view may not outlive the call while this list
        // does.
        std::string tag;
        Ref<GameObject> object;
    };
    static std::vector<Found> lastFound;
    auto it = std::find_if(lastFound.begin(), lastFound.end(), [&](const Found& f) { return f.tag == tag; });
    if (it != lastFound.end()) {
        if (GameObject* go = it->object.get(); go && go->tag == tag && Live(go)) return go;
    }
    for (GameObject* go : World::Get().gameObjects())
        if (go->tag == tag && Live(go)) {
            // Reusing the entry keeps one per tag. A search that finds nothing stores nothing, so
            // asking for an absent tag scans all objects on each call.
            if (it != lastFound.end())
                it->object = go;
            else
                lastFound.push_back({std::string(tag), Ref<GameObject>(go)});
            return go;
        }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::Get().gameObjects())
        if (go->tag == tag && Live(go)) out.push_back(go);
    return out;
}

static void CollectOfType(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out,
                          bool firstOnly) {
    for (Component* c : World::Get().InstancesOf(t)) {
        GameObject* go = c->gameObject();
        // Templates and objects awaiting destruction are left out even when inactive ones are
        // asked for.
        if (go->isTemplate() || go->destroyPending()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        out.push_back(c);
        if (firstOnly) return;
    }
    // Derived types come after the exact type, depth first, so a first-only search prefers an
    // instance of `t` itself to one of a subclass.
    for (const TypeInfo* d : t->derived) {
        CollectOfType(d, includeInactive, out, firstOnly);
        // Stops the remaining sibling types from being searched once a nested call has found
        // something.
        if (firstOnly && !out.empty()) return;
    }
}

Component* FindObjectOfType(const TypeInfo* t, bool includeInactive) {
    std::vector<Component*> out;
    CollectOfType(t, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

void FindObjectsOfType(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out) {
    CollectOfType(t, includeInactive, out, false);
}

}  // namespace engine
