#pragma once
// Base of everything the engine tracks by handle: game objects, components, assets.
#include <cstdint>
#include <string>

namespace engine {

struct TypeInfo;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

/// Slot index plus generation: reads null once its object is gone, even if the slot is reused.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;
namespace detail {
void SetObjectType(Object* o, const TypeInfo* t);

/// One entry of the running world's object table.
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 0;  ///< 0: free
};
/// The running world's object table as handle lookups read it: the world points it at its slots
/// whenever they move and empties it when it ends. Handles are read on every Ref access, so the
/// lookup is inline.
struct HandleTable {
    const HandleSlot* slots = nullptr;
    uint32_t size = 0;
};
inline HandleTable handleTable;
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    ObjectHandle handle() const { return handle_; }
    /// The reflected type (set by the factory; the base type otherwise).
    const TypeInfo* type() const { return type_; }
    /// True while the object is being torn down (its OnDestroy callbacks are running).
    bool destroyPending() const { return destroyPending_; }

    /// Destroys at the end of the frame (after `delay` seconds of game time when given).
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys now; for tools and tests outside a frame.
    static void DestroyImmediate(Object* obj);
    /// Moves a root game object (or a component's object) to the scene that survives loads.
    static void DontDestroyOnLoad(Object* obj);

    /// Clones a template or a live object (deep copy; references inside it point into the copy).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* componentOfOriginal);

    /// Looks an object up by handle; null when it is gone (or no engine is running).
    static Object* FromHandle(ObjectHandle h) {
        const detail::HandleTable& t = detail::handleTable;
        if (h.index == 0 || h.index >= t.size) return nullptr;
        const detail::HandleSlot& s = t.slots[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

protected:
    friend struct TypeInfo;
    friend class World;
    friend void detail::SetObjectType(Object* o, const TypeInfo* t);
    const TypeInfo* type_ = nullptr;
    bool destroyPending_ = false;

private:
    ObjectHandle handle_;
    int instanceId_ = 0;
};

}  // namespace engine
