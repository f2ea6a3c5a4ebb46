/*
 * Ties an Object's lifetime to the running World: construction takes a handle and an instance id
 * from it, and destruction unregisters again. Destroy requests are checked here and passed on to
 * the World, which carries them out later or at once. While no World runs, construction,
 * destruction and destroy requests leave the object table alone.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

Object::Object() {
    // Without a world handle_ stays {0, 0}, which FromHandle reads as null, so a Ref to such an
    // object is empty.
    if (World* w = World::TryGet()) {
        handle_ = w->Register(this);
        instanceId_ = w->NextInstanceId();
    }
}

Object::~Object() {
    if (World* w = World::TryGet()) w->Unregister(this);
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    World* w = World::TryGet();
    if (!w) return;
    if (auto* go = dynamic_cast<GameObject*>(obj); go && go->isTemplate()) {
        Log::Error(obj, "Destroy: templates belong to resources and are not destroyed");
        return;
    }
    w->RequestDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    World* w = World::TryGet();
    if (!w) return;
    // Inside a frame the callbacks still running may hold this object: defer to the end of it.
    if (w->inFrame())
        w->RequestDestroy(obj, 0.0f);
    else
        w->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    // dynamic_cast passes null through, so a null obj ends at the return below, as does an asset
    // that is neither a game object nor a component.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    Transform* root = go->transform()->root();
    if (root != go->transform())
        Log::Warning(go, "DontDestroyOnLoad works on root objects; keeping its root \"{}\"",
                     root->gameObject()->name);
    World& w = World::Get();
    w.SetRootScene(root->gameObject(), w.persistentScene());
}

namespace detail {
void SetObjectType(Object* o, const TypeInfo* t) { o->type_ = t; }
}  // namespace detail

}  // namespace engine
