/*
 * Turns C++ types into TypeInfo and EnumInfo records: Class, Struct and Enum fill the one that
 * TypeOf or EnumOf gives for a type. MakeField wraps a member pointer in type-erased functions
 * that end in ReadValue, CopyValue and WriteValue, which pick a branch by field type at compile
 * time and recurse into containers and structs. References to objects in the same data are queued
 * in ReadContext::pending with raw pointers to their fields, so what is being filled must stay in
 * place until ResolvePending. Methods are wrapped to take MethodArg values, which ConvertArg turns
 * into their real parameter types.
 */
#pragma once
// Registering types with the reflection registry. JSON is only declared here: the field templates
// reach values through the few functions in `detail` below, so registering a type does not compile the
// JSON library. A file that reads or writes JSON itself includes <nlohmann/json.hpp>.
//
//   static engine::Registrar reg([] {
//       engine::Class<Door, engine::Behaviour>("Door")
//           .Field("openAngle", &Door::openAngle)
//           .Field("hinge", &Door::hinge)          // Ref<Transform>
//           .Method("Open", &Door::Open)
//           .Routine("Swing", &Door::Swing);
//   });
#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

using Json = nlohmann::json;
class GameObject;

/// Runs registration functions once, when the first Engine starts (after all static data exists).
struct Registrar {
    // Takes a function pointer, so only a lambda without captures fits. The constructor queues it,
    // and also runs it at once when RunAll has already been called.
    explicit Registrar(void (*fn)());
    static void RunAll();
};

// ---------------------------------------------------------------------------------------------
// Reading: errors name the file and JSON path; references resolve after the whole file is read.
// ---------------------------------------------------------------------------------------------
class ReadContext {
public:
    // Put in front of each message when it is recorded, so it must be set before reading starts.
    std::string file;
    std::vector<std::string> errors;

    void Error(const std::string& what);
    /// Enters `key` (object member) or `[i]` for the duration of a scope.
    struct Scope {
        ReadContext& c;
        size_t len;
        // Remembers the old length, and the destructor cuts the path back to it, so scopes must
        // end in reverse order, as nested locals do. Array elements pass their index as key:
        // "calls", "0" and "target" build /calls/0/target.
        Scope(ReadContext& ctx, const std::string& key) : c(ctx), len(ctx.path_.size()) {
            c.path_ += "/" + key;
        }
        ~Scope() { c.path_.resize(len); }
    };
    const std::string& path() const { return path_; }

    /// A reference to resolve later: object by local id (plus a child path), cast to `wanted`.
    void DeferRef(const Json& value, const TypeInfo* wanted, std::function<void(Object*)> assign);
    /// Resolves an asset reference (a name in resources) now; null and an error when missing.
    Object* LoadAsset(const std::string& name, const TypeInfo* wanted);

    // Filled by the loader.
    std::function<Object*(int id, const std::string& childPath, const TypeInfo* wanted, std::string& error)>
        resolveLocal;
    // One reference waiting for the rest of the data. It may name an object that appears further
    // on, which is why it cannot be looked up when it is read.
    struct Pending {
        int id;
        std::string childPath;
        const TypeInfo* wanted;
        // Writes the found object into its field. It is not called when the lookup fails, so the
        // field then keeps what it had.
        std::function<void(Object*)> assign;
        // The JSON path at the time of queuing, for the error message.
        std::string where;
    };
    std::vector<Pending> pending;
    void ResolvePending();

private:
    std::string path_;
};

class CloneContext {
public:
    // Maps each original to its copy. It has to be complete before fields are copied, since a
    // reference to an object not yet entered would go on pointing at the original.
    std::unordered_map<const Object*, Object*> remap;
    Object* Map(Object* o) const {
        // An object outside the cloned set maps to itself, so a copy still shares the assets and
        // outside objects that its original uses. Null is not in the map either and comes back as
        // null.
        auto it = remap.find(o);
        return it == remap.end() ? o : it->second;
    }
};

namespace detail {
std::string JsonTypeName(const Json& j);
// The JSON operations the field templates use, defined out of line.
bool IsJsonNull(const Json& j);
/// The text of a string value; null for any other kind.
const std::string* StringOf(const Json& j);
bool IsJsonArray(const Json& j);
/// Element count of an array (0 for any other kind).
size_t ArraySize(const Json& j);
const Json& ArrayAt(const Json& j, size_t i);
void SetNull(Json& out);
void SetBool(Json& out, bool v);
void SetNumber(Json& out, double v);
void SetInteger(Json& out, long long v);
void SetString(Json& out, const std::string& v);
/// Makes `out` an empty array.
void SetArray(Json& out);
/// Appends a null element to the array `out` and returns it to be filled.
Json& Append(Json& out);
/// Runs fill(value, ctx) on a fresh null value and returns the value as JSON text.
std::string DumpWith(void (*fill)(Json& out, const void* ctx), const void* ctx);
bool ReadBuiltin(float& v, const Json& j, ReadContext& c);
bool ReadBuiltin(double& v, const Json& j, ReadContext& c);
bool ReadBuiltin(bool& v, const Json& j, ReadContext& c);
bool ReadBuiltin(std::string& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Vector2& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Vector3& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Vector4& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Quaternion& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Color& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Rect& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Bounds& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Vector2Int& v, const Json& j, ReadContext& c);
bool ReadBuiltin(Vector3Int& v, const Json& j, ReadContext& c);
bool ReadInteger(long long& v, const Json& j, ReadContext& c);
bool ReadEnum(int& v, const EnumInfo& e, const Json& j, ReadContext& c);
void ReadStruct(void* obj, const TypeInfo& t, const Json& j, ReadContext& c);
void CopyStruct(void* dst, const void* src, const TypeInfo& t, CloneContext& c);
void WriteStruct(Json& out, const void* obj, const TypeInfo& t);
bool ReadMethodArg(MethodArg& v, const Json& j, ReadContext& c);
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, ReadContext& c);
void WriteBuiltin(Json& out, Vector2 v);
void WriteBuiltin(Json& out, Vector3 v);
void WriteBuiltin(Json& out, Vector4 v);
void WriteBuiltin(Json& out, Quaternion v);
void WriteBuiltin(Json& out, Color v);
void WriteBuiltin(Json& out, Rect v);
void WriteBuiltin(Json& out, const Bounds& v);
void WriteBuiltin(Json& out, Vector2Int v);
void WriteBuiltin(Json& out, Vector3Int v);
void SetObjectType(Object* o, const TypeInfo* t);

// These traits let the value templates recognise references, containers and events. All of them
// are classes, so without the traits they would end in the plain struct branch and be reported as
// unregistered.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsPersistentEvent : std::false_type {};
template <class... A>
struct IsPersistentEvent<PersistentEvent<A...>> : std::true_type {};
// The primary template has no definition, so asking for the target of something that is not a Ref
// fails to compile.
template <class T>
struct RefTarget;
template <class T>
struct RefTarget<Ref<T>> {
    using type = T;
};

// A type added here needs a ReadBuiltin overload. It needs a WriteBuiltin overload too, unless
// WriteValue handles it in an earlier branch, as it does for float, double, bool and std::string.
template <class T>
constexpr bool kIsBuiltin =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, Bounds> || std::is_same_v<T, Vector2Int> ||
    std::is_same_v<T, Vector3Int>;
}  // namespace detail

template <class T>
void ReadValue(T& out, const Json& j, ReadContext& c) {
    using namespace detail;
    // Comes before the integral and class branches on purpose: bool is also an integral type, and
    // std::string and the vectors are also classes.
    if constexpr (kIsBuiltin<T>) {
        ReadBuiltin(out, j, c);
    } else if constexpr (std::is_enum_v<T>) {
        // Goes through a local int, so a name that is not found leaves the field unchanged.
        int v = 0;
        if (ReadEnum(v, EnumOf<T>(), j, c)) out = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        long long v = 0;
        if (ReadInteger(v, j, c)) {
            // Reading goes through long long and is narrowed only if the value fits: 300 for a
            // uint8_t or -1 for an unsigned field is reported and the field keeps its value.
            if (std::in_range<T>(v))
                out = static_cast<T>(v);
            else
                c.Error(std::to_string(v) + " is beyond the range of this field");
        }
    } else if constexpr (IsRef<T>::value) {
        using U = typename RefTarget<T>::type;
        // The JSON kind decides when a reference resolves: null clears it now, text names an asset
        // that is loaded now, and an object such as {"ref": 12} waits for ResolvePending.
        if (IsJsonNull(j)) {
            out = nullptr;
        } else if (const std::string* name = StringOf(j)) {
            // The static_cast relies on LoadAsset having been asked for exactly U. A missing asset
            // has already been reported and leaves the reference null.
            out = static_cast<U*>(c.LoadAsset(*name, &TypeOf<U>()));
        } else {
            // Keeps the address of the field itself. Nothing may resize a vector that holds it, or
            // free its owner, before ResolvePending runs.
            T* slot = &out;
            c.DeferRef(j, &TypeOf<U>(), [slot](Object* o) { *slot = static_cast<U*>(o); });
        }
    } else if constexpr (IsVector<T>::value) {
        if (!IsJsonArray(j)) {
            c.Error("expected an array, found " + JsonTypeName(j));
            return;
        }
        // Clearing first makes each element start from its default instead of keeping values from
        // an earlier read. Resizing before the loop fixes the addresses that references inside the
        // elements will store.
        out.clear();
        out.resize(ArraySize(j));
        for (size_t i = 0; i < out.size(); ++i) {
            ReadContext::Scope s(c, std::to_string(i));
            ReadValue(out[i], ArrayAt(j, i), c);
        }
    } else if constexpr (IsArray<T>::value) {
        // A std::array cannot grow, so the count must match exactly. Its elements are not reset,
        // and a struct element keeps whatever fields the data leaves out.
        if (!IsJsonArray(j) || ArraySize(j) != out.size()) {
            c.Error("expected an array of " + std::to_string(out.size()) + ", found " + JsonTypeName(j));
            return;
        }
        for (size_t i = 0; i < out.size(); ++i) {
            ReadContext::Scope s(c, std::to_string(i));
            ReadValue(out[i], ArrayAt(j, i), c);
        }
    } else if constexpr (IsPersistentEvent<T>::value) {
        ReadPersistentCalls(out.calls, j, c);
    } else if constexpr (std::is_class_v<T>) {
        // The types handled above are gone by now, so what remains is a struct that has to be
        // registered through Struct or Class.
        ReadStruct(&out, TypeOf<T>(), j, c);
    } else {
        // The condition depends on T, so it fires only when a field of an unsupported type is
        // really instantiated, not whenever the header is compiled.
        static_assert(sizeof(T) == 0, "field type cannot be read from data");
    }
}

template <class T>
void CopyValue(T& dst, const T& src, CloneContext& c) {
    using namespace detail;
    if constexpr (IsRef<T>::value) {
        using U = typename RefTarget<T>::type;
        // Points the copy at the cloned counterpart if there is one. A reference whose target is
        // gone reads as null and is copied as null.
        dst = static_cast<U*>(c.Map(static_cast<Object*>(src.get())));
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        // Every element is overwritten in the loop, so no clear is needed; an array already has
        // the right size.
        if constexpr (IsVector<T>::value) dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], c);
    } else if constexpr (IsPersistentEvent<T>::value) {
        // Takes only the calls that came from data. Listeners added in code stay with the original
        // and are not carried to the copy.
        dst.calls = src.calls;
        // A button that calls a method on its own panel thus calls the cloned panel after cloning,
        // while a target outside the clone stays the same.
        for (auto& call : dst.calls) call.target = c.Map(call.target.get());
    } else if constexpr (kIsBuiltin<T> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        dst = src;
    } else if constexpr (std::is_class_v<T>) {
        // Going field by field is what lets CopyValue remap references inside the struct. A type
        // without registration is assigned whole, if it can be assigned at all.
        if (TypeOf<T>().registered)
            CopyStruct(&dst, &src, TypeOf<T>(), c);
        else if constexpr (std::is_copy_assignable_v<T>)
            dst = src;
    }
}

/// Writes v into `out` (which starts as null).
template <class T>
void WriteValue(Json& out, const T& v) {
    using namespace detail;
    // float, double, bool and std::string are picked out before the kIsBuiltin branch because
    // WriteBuiltin has no overloads for them.
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        SetNumber(out, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        SetBool(out, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        SetString(out, v);
    } else if constexpr (kIsBuiltin<T>) {
        WriteBuiltin(out, v);
    } else if constexpr (std::is_enum_v<T>) {
        // Written by name where the enum lists one, otherwise as the number in text form.
        SetString(out, EnumOf<T>().NameOf(static_cast<int>(v)));
    } else if constexpr (std::is_integral_v<T>) {
        SetInteger(out, static_cast<long long>(v));
    } else if constexpr (IsRef<T>::value) {
        // Only the target's name is written, which suits asset references; an empty or dead
        // reference becomes null.
        auto* o = static_cast<const Object*>(v.get());
        if (o)
            SetString(out, o->name);
        else
            SetNull(out);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        SetArray(out);
        // Append returns a reference into out, and each element is filled before the next one is
        // added, so that reference is not used after the array grows.
        for (const auto& e : v) WriteValue(Append(out), e);
    } else if constexpr (IsPersistentEvent<T>::value) {
        // An event is written as the number of its persistent calls, so two bindings give 2.
        SetInteger(out, static_cast<long long>(v.calls.size()));
    } else if constexpr (std::is_class_v<T>) {
        WriteStruct(out, &v, TypeOf<T>());
    } else {
        SetNull(out);
    }
}

namespace detail {
template <class T, class M>
FieldInfo MakeField(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    // The text of typeid names depends on the compiler, so it must not be compared with fixed
    // strings or stored in data.
    f.typeName = typeid(M).name();
    // The lambda captures only the member pointer; objects and JSON come in as void*. Both casts
    // must match what callers pass: an object that starts with T, and the address of a Json value.
    f.read = [member](void* obj, const void* json, ReadContext& c) {
        ReadValue(static_cast<T*>(obj)->*member, *static_cast<const Json*>(json), c);
    };
    f.copy = [member](void* dst, const void* src, CloneContext& c) {
        CopyValue(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, c);
    };
    f.write = [member](const void* obj) {
        const M& value = static_cast<const T*>(obj)->*member;
        // The inner lambda captures nothing, so it converts to the function pointer that DumpWith
        // takes, and the value travels through the context argument.
        return DumpWith([](Json& out, const void* v) { WriteValue(out, *static_cast<const M*>(v)); }, &value);
    };
    return f;
}

// Never fails at run time: an argument of an unsuitable kind becomes zero, false, an empty string
// or null, and the method is still called.
template <class A>
std::decay_t<A> ConvertArg(const MethodArg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        if (auto* f = std::get_if<float>(&a)) return static_cast<D>(*f);
        // Data may write 2 where a method takes a float, and ReadMethodArg stores that as an int,
        // so both kinds are accepted.
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
        // Any int other than 0 is true. A float or text argument gives false.
        if (auto* i = std::get_if<int>(&a)) return *i != 0;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
        // Fractions are cut toward zero, so 2.9 arrives as 2.
        if (auto* f = std::get_if<float>(&a)) return static_cast<D>(static_cast<int>(*f));
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&a)) return *s;
        return std::string();
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        // dynamic_cast gives null when the object is not a P, so methods with a pointer parameter
        // must be ready for null.
        if (auto* o = std::get_if<Object*>(&a)) return dynamic_cast<P*>(*o);
        return nullptr;
    } else {
        static_assert(sizeof(D) == 0, "unsupported method argument type");
    }
}
template <class A>
constexpr MethodInfo::Arg ArgKindOf() {
    using D = std::decay_t<A>;
    // The order mirrors ConvertArg, with bool tested before the integral types because it is one
    // of them. What is left counts as Object, since pointers are the only other parameters
    // ConvertArg compiles for.
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>)
        return MethodInfo::Arg::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return MethodInfo::Arg::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return MethodInfo::Arg::Int;
    else if constexpr (std::is_same_v<D, std::string>)
        return MethodInfo::Arg::String;
    else
        return MethodInfo::Arg::Object;
}
void AddDerived(const TypeInfo* base, const TypeInfo* derived);
void RegisterName(TypeInfo* t);
}  // namespace detail

/// Registers a component or data-asset type (Base is its reflected base; void for roots).
template <class T, class Base = void>
class Class {
public:
    explicit Class(std::string name) : t_(TypeOf<T>()) {
        t_.name = std::move(name);
        // Without this flag ReadStruct refuses the type and CopyValue falls back to plain
        // assignment.
        t_.registered = true;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            t_.base = &TypeOf<Base>();
            // Copied once, at this moment. The base must have been registered with its order
            // first, or the subclass starts with the value the base held before.
            t_.executionOrder = TypeOf<Base>().executionOrder;
            detail::AddDerived(&TypeOf<Base>(), &t_);
        }
        // Types that are abstract, lack a default constructor or do not derive from Object get no
        // factory from this constructor.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      std::is_base_of_v<Object, T>) {
            t_.factory = [] {
                T* o = new T();
                // Set after construction, so type() does not yet give T's record while T's
                // constructor runs.
                detail::SetObjectType(o, &TypeOf<T>());
                return static_cast<Object*>(o);
            };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            // Taking &T::Update names the class that declares it. If neither T nor a class between
            // it and Component overrides it, the pointer has Component's type and the bit stays
            // clear; with an override in Door it is void (Door::*)() and the bit is set. Inherited
            // overrides count too. The tests below work alike.
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
                t_.callbacks |= kHasUpdate;
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
                t_.callbacks |= kHasFixedUpdate;
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
                t_.callbacks |= kHasLateUpdate;
            if constexpr (!std::is_same_v<decltype(&T::OnAnimatorMove), void (Component::*)()>)
                t_.callbacks |= kHasAnimatorMove;
            using CollisionCallback = void (Component::*)(const Collision&);
            using TriggerCallback = void (Component::*)(Collider*);
            // The two aliases must repeat Component's signatures exactly. If they drift apart, the
            // types always differ and the bit is set for each component type, override or not.
            if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCallback>)
                t_.callbacks |= kHasCollisionEnter;
            if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionCallback>)
                t_.callbacks |= kHasCollisionStay;
            if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionCallback>)
                t_.callbacks |= kHasCollisionExit;
            if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCallback>)
                t_.callbacks |= kHasTriggerEnter;
            if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback>)
                t_.callbacks |= kHasTriggerStay;
            if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerCallback>)
                t_.callbacks |= kHasTriggerExit;
        }
        // Comes after t_.name is assigned, because the registry takes its key from there.
        detail::RegisterName(&t_);
    }
    template <class M, class C>
    Class& Field(std::string name, M C::*member) {
        // For an inherited member, &Door::x has the type of the class that declares x, so C can be
        // a base of T. MakeField is given C to match.
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        t_.fields.push_back(detail::MakeField<C, M>(std::move(name), member));
        return *this;
    }
    template <class C>
    Class& Method(std::string name, void (C::*fn)()) {
        MethodInfo m;
        m.name = name;
        // The object is cast down to T and then up to C, which also works when C is a base that
        // does not derive from Object. It must really be a T, which holds when the method was
        // found through its own type().
        m.call = [fn](Object* o, const MethodArg&) { (static_cast<C*>(static_cast<T*>(o))->*fn)(); };
        // Stored by name, so registering the same name again on this type replaces the earlier
        // entry; overloads need different names.
        t_.methods[name] = std::move(m);
        return *this;
    }
    template <class C, class A>
    Class& Method(std::string name, void (C::*fn)(A)) {
        MethodInfo m;
        m.name = name;
        // Records the parameter's kind next to the wrapper, since call itself takes the same
        // MethodArg whatever the method expects.
        m.arg = detail::ArgKindOf<A>();
        m.call = [fn](Object* o, const MethodArg& a) {
            (static_cast<C*>(static_cast<T*>(o))->*fn)(detail::ConvertArg<A>(a));
        };
        t_.methods[name] = std::move(m);
        return *this;
    }
    template <class C, class A, class B>
    Class& Method(std::string name, void (C::*fn)(A, B)) {
        MethodInfo m;
        m.name = name;
        m.arg = detail::ArgKindOf<A>();
        m.arg2 = detail::ArgKindOf<B>();
        // Set only for methods of two arguments; InvokePersistentCall tests it to decide whether
        // to pass both event values.
        m.call2 = [fn](Object* o, const MethodArg& a, const MethodArg& b) {
            (static_cast<C*>(static_cast<T*>(o))->*fn)(detail::ConvertArg<A>(a), detail::ConvertArg<B>(b));
        };
        // Lets callers that have one argument use the method too: the second is converted from an
        // empty value and becomes zero, false, empty or null. The lambda owns a copy of call2, so
        // moving m below does not affect it.
        m.call = [call2 = m.call2](Object* o, const MethodArg& a) { call2(o, a, MethodArg{}); };
        t_.methods[name] = std::move(m);
        return *this;
    }
    template <class C>
    Class& Routine(std::string name, Coroutine (C::*fn)()) {
        MethodInfo m;
        m.name = name;
        m.isRoutine = true;
        m.call = [fn, name](Object* o, const MethodArg&) {
            auto* self = static_cast<C*>(static_cast<T*>(o));
            // Calling fn only creates the Coroutine; it is handed to the object's StartCoroutine
            // to be run. The argument passed to call is ignored.
            self->StartCoroutine((self->*fn)());
        };
        t_.methods[name] = std::move(m);
        return *this;
    }
    /// Lower runs earlier in each update phase (input first, cameras late). Inherited by subclasses.
    Class& ExecutionOrder(int order) {
        // Subclasses copy the value when their own Class is constructed, so it has to be set
        // before they are registered to reach them.
        t_.executionOrder = order;
        return *this;
    }
    Class& Validate(std::function<void(const Object*, std::vector<std::string>&)> fn) {
        t_.validate = std::move(fn);
        return *this;
    }

private:
    TypeInfo& t_;
};

/// Registers a plain struct used as a field (a record inside a component or data asset).
template <class T>
class Struct {
public:
    // Unlike Class, this adds no entry to the name registry and no factory: a struct is found
    // through the type of the field that holds it, not by name.
    explicit Struct(std::string name) : t_(TypeOf<T>()) {
        t_.name = std::move(name);
        t_.registered = true;
    }
    template <class M, class C>
    Struct& Field(std::string name, M C::*member) {
        // Does not check the member's class against T, so the caller must pass members that belong
        // to T.
        t_.fields.push_back(detail::MakeField<C, M>(std::move(name), member));
        return *this;
    }

private:
    TypeInfo& t_;
};

/// Registers enum names so data may give a value by name or by number.
template <class E>
void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo& e = EnumOf<E>();
    e.name = std::move(name);
    // Registering an enum again replaces its names instead of listing them twice.
    e.values.clear();
    // The order is kept, and it matters when two names share a value, since NameOf returns the
    // first.
    for (auto& [n, v] : values) e.values.emplace_back(n, static_cast<int>(v));
}

}  // namespace engine
