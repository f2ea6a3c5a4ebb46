/*
 * Defines the scene's game object, which holds its components in one list, plus the typed lookups
 * built on that list. The templates are thin: each turns T into a TypeInfo with TypeOf, calls an
 * untyped overload and casts the result back. Component's own lookups forward to its game object,
 * so both give the same answers. The bodies that need a complete GameObject sit at the end, after
 * the class, including the Instantiate overload that finds a component's counterpart in a copy.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class ObjectBuilder;
struct SceneLoaderAccess;

struct SceneData;

class GameObject final : public Object {
public:
    /// A live object in the active scene.
    explicit GameObject(std::string name = "GameObject");
    /// A dormant object: never active, not found by lookups (templates, scenes being loaded).
    struct DormantTag {};
    GameObject(std::string name, DormantTag);
    ~GameObject() override;

    // The transform is a member of this object, not a separate allocation, so the pointer is never
    // null and lasts exactly as long as the object.
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    GameObject* gameObject() { return this; }

    std::string tag = "Untagged";
    int layer = 0;  ///< 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation wakes and enables the subtree; deactivation disables it and stops its routines.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// The scene this object belongs to (null for templates).
    SceneData* scene() const { return scene_; }
    // Dormant alone is not enough: an object of a scene still being loaded is dormant too, but it
    // already has its scene.
    bool isTemplate() const { return dormant_ && !scene_; }

    template <class T>
    T* AddComponent();
    /// By registered type name; null (logged) if unknown or not a component.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        // The cast is unchecked; it relies on the untyped lookup returning only components whose
        // type passed IsA. Null passes through as null.
        return static_cast<T*>(GetComponent(&TypeOf<T>()));
    }
    // Scans in list order and returns the first match, and a component of a derived type matches
    // its base. With two matches, at indices 1 and 3, the one at 1 is returned.
    Component* GetComponent(const TypeInfo* t) const {
        for (Component* c : components_)
            if (c->type()->IsA(t)) return c;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // The out pointer is assigned either way, so after a false result it is null and does not
        // keep its earlier value.
        return (out = GetComponent<T>()) != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        // The result is a separate vector, so adding components while walking it does not disturb
        // the loop. No match gives an empty vector.
        std::vector<T*> out;
        for (Component* c : components_)
            if (c->type()->IsA(&TypeOf<T>())) out.push_back(static_cast<T*>(c));
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildren(&TypeOf<T>(), includeInactive));
    }
    Component* GetComponentInChildren(const TypeInfo* t, bool includeInactive) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        // The untyped walk fills a vector of Component pointers, which C++ cannot convert to a
        // vector of T pointers, so each element is cast into a second one.
        std::vector<Component*> all;
        CollectInChildren(&TypeOf<T>(), includeInactive, all);
        std::vector<T*> out;
        out.reserve(all.size());
        for (Component* c : all) out.push_back(static_cast<T*>(c));
        return out;
    }
    void CollectInChildren(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInParent(&TypeOf<T>(), includeInactive));
    }
    Component* GetComponentInParent(const TypeInfo* t, bool includeInactive) const;
    // This is the live list, not a copy: a component added during a loop over it can reallocate
    // the storage and invalidate the iterators.
    const std::vector<Component*>& components() const { return components_; }

    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;
    void BroadcastMessage(std::string_view method, const MethodArg& arg = {}) const;
    /// SendMessage to this object, then to each of its parents up to the root.
    void SendMessageUpwards(std::string_view method, const MethodArg& arg = {}) const;

    /// "Root/Child/This".
    std::string path() const;

    // ---- lookups over the loaded scenes (active objects only) ----
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class ObjectBuilder;
    friend struct SceneLoaderAccess;
    // Stored by value although the component list also points to it at index 0, so it must never
    // be deleted through that list.
    Transform transform_;
    std::vector<Component*> components_;  ///< owned; [0] is the transform
    SceneData* scene_ = nullptr;
    // The object's own switch starts on while the hierarchy state starts off, so a new object does
    // not count as active in the hierarchy until something sets that second flag.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;
    int indexInWorld_ = -1;
    void AttachComponent(Component* c);
};

// ---- typed lookups over every loaded scene ----
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

Component* FindObjectOfType(const TypeInfo* t, bool includeInactive);
void FindObjectsOfType(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out);

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return static_cast<T*>(FindObjectOfType(&TypeOf<T>(), includeInactive));
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> all;
    FindObjectsOfType(&TypeOf<T>(), includeInactive, all);
    std::vector<T*> out;
    out.reserve(all.size());
    for (Component* c : all) out.push_back(static_cast<T*>(c));
    return out;
}

Component* CreateComponent(const TypeInfo* t);

template <class T>
T* GameObject::AddComponent() {
    // Turns a wrong type into a readable compile error here, because the call below passes only a
    // name and would lose the type.
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    // Goes through the registered name, so T must be registered under the name TypeOf gives;
    // otherwise the result is null.
    return static_cast<T*>(AddComponent(TypeOf<T>().name));
}

// Component's forwarding lookups.
inline Transform* Component::transform() const { return gameObject_->transform(); }
// Reads through the owning object without a null check, so a component must be attached before its
// tag is asked for.
inline const std::string& Component::tag() const { return gameObject_->tag; }
inline bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Object::Instantiate(const T* componentOfOriginal) {
    if (!componentOfOriginal) return nullptr;
    // Copies the whole game object, not just the one component.
    GameObject* copy = Instantiate(componentOfOriginal->gameObject());
    if (!copy) return nullptr;
    // The component at the same index of the same object in the copy.
    const auto& src = componentOfOriginal->gameObject()->components();
    // Matches by position, which relies on the copy holding its components in the same order. If
    // the original is at index 2, the copy's component at index 2 is returned.
    for (size_t i = 0; i < src.size(); ++i)
        if (src[i] == componentOfOriginal) return static_cast<T*>(copy->components()[i]);
    return nullptr;
}

}  // namespace engine
