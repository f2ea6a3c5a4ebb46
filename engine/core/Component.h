#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class ObjectBuilder;
struct SceneLoaderAccess;

class Component;
class GameObject;
class Transform;
class Collider;
struct Collision;

/// Something attached to a game object. Lifecycle callbacks are public so registration can tell which
/// ones a type defines; only the engine calls them.
/// Runs one of `c`'s engine hooks as the main loop does: an exception is logged naming the object and the
/// component type (`what` names the hook), and the game goes on.
void CallSafely(Component* c, const char* what, void (Component::*hook)());

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Calls the named method on every behaviour of this object that has it.
    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;

    // ---- engine hooks (called by the world) ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnParticleCollision(GameObject*) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    /// Defined by behaviours that take root motion themselves (the type's kHasAnimatorMove flag).
    virtual void OnAnimatorMove() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// Behaviours have an enabled flag; other components are always enabled.
    virtual bool isEnabledFlag() const { return true; }

protected:
    friend class GameObject;
    friend class World;
    friend class ObjectBuilder;
    friend struct SceneLoaderAccess;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  ///< enabled, active and in the update lists
    int indexInType_ = -1;
};

}  // namespace engine
