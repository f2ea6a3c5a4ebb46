#pragma once
// The reflection registry's runtime side: one TypeInfo per registered type (components, data assets,
// plain structs). Scene loading, template cloning, Invoke, SendMessage, persistent events, animation
// events and UI bindings all go through it. Registration lives in Reflect.h.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Object;
class Component;

/// The argument a method called by name receives (none, number, text or object).
using MethodArg = std::variant<std::monostate, float, int, bool, std::string, Object*>;

struct MethodInfo {
    enum class Arg { None, Float, Int, Bool, String, Object };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(Object*, const MethodArg&)> call;
    /// Set for methods of two arguments (their second kind is `arg2`): events of two arguments pass both,
    /// `call` passes the first with the second left empty.
    Arg arg2 = Arg::None;
    std::function<void(Object*, const MethodArg&, const MethodArg&)> call2;
    /// Set for routines registered by name; starts it on the behaviour.
    bool isRoutine = false;
};

class ReadContext;
class CloneContext;

struct FieldInfo {
    std::string name;
    std::string typeName;  ///< for messages: "float", "Ref<Transform>", ...
    /// Reads the JSON value at ctx's current path into the object; errors go to ctx.
    std::function<void(void* obj, const void* json, ReadContext& ctx)> read;
    /// Copies the field from src to dst, remapping references into the clone.
    std::function<void(void* dst, const void* src, CloneContext& ctx)> copy;
    /// Writes the field as JSON text (reports and debugging).
    std::function<std::string(const void* obj)> write;
};

enum CallbackFlags : uint32_t {
    kHasUpdate = 1u << 0,
    kHasFixedUpdate = 1u << 1,
    kHasLateUpdate = 1u << 2,
    kHasAnimatorMove = 1u << 3,
    // Each contact callback on its own: physics calls only the components that have the one at hand.
    kHasTriggerEnter = 1u << 4,
    kHasTriggerStay = 1u << 5,
    kHasTriggerExit = 1u << 6,
    kHasCollisionEnter = 1u << 7,
    kHasCollisionStay = 1u << 8,
    kHasCollisionExit = 1u << 9,
    /// OnCollisionEnter, Stay or Exit: physics builds contact records for it.
    kHasCollisionCallbacks = kHasCollisionEnter | kHasCollisionStay | kHasCollisionExit,
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<const TypeInfo*> derived;  ///< direct subclasses
    std::function<Object*()> factory;      ///< null for abstract types and plain structs
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    int executionOrder = 0;  ///< lower updates earlier
    uint32_t callbacks = 0;
    bool registered = false;
    /// Optional: a component's own configuration check, for the asset validator.
    std::function<void(const Object*, std::vector<std::string>& problems)> validate;

    bool IsA(const TypeInfo* t) const {
        for (const TypeInfo* p = this; p; p = p->base)
            if (p == t) return true;
        return false;
    }
    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;

    /// Registered type by name; null if none.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

/// The TypeInfo of T. Stable address from first use; filled in by registration.
template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info;
    return info;
}

/// Enum names for JSON (by name or number).
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    bool Parse(std::string_view text, int& out) const;
    std::string NameOf(int v) const;
};
template <class E>
EnumInfo& EnumOf() {
    static EnumInfo info;
    return info;
}

}  // namespace engine
