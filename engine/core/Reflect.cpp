/*
 * Keeps the registry of reflected types and moves their fields between JSON and live objects.
 * Registrars queue functions that RunAll runs once; these fill the TypeInfo records that Find,
 * FindField and FindMethod search. ReadStruct looks up each JSON key as a field and calls its read
 * function, which comes back to the readers here for the value. Bad values are noted in the
 * ReadContext and reading goes on, while object references wait in its pending list until
 * ResolvePending. InvokePersistentCall uses the method tables to turn a stored name into a call.
 */
#include "engine/core/Reflect.h"

#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------------------------
namespace {
// A function-local static exists from its first use, so Registrar objects in other source files
// can add to the list during static initialization, whatever order those files start in.
std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> v;
    return v;
}
// The transparent comparator std::less<> lets Find search with a string_view without building a
// std::string.
std::map<std::string, TypeInfo*, std::less<>>& Names() {
    static std::map<std::string, TypeInfo*, std::less<>> m;
    return m;
}
// Constant-initialized, so it already reads false when the first Registrar constructor tests it.
bool gRan = false;
}  // namespace

Registrar::Registrar(void (*fn)()) {
    Registrations().push_back(fn);
    if (gRan) fn();  // a late registration (a test's own types) still counts
}

void Registrar::RunAll() {
    // A second run would append the fields of each type again, since Field pushes without looking
    // for an existing entry.
    if (gRan) return;
    gRan = true;
    for (auto fn : Registrations()) fn();
}

namespace detail {
void AddDerived(const TypeInfo* base, const TypeInfo* derived) {
    auto& d = const_cast<TypeInfo*>(base)->derived;
    // Keeps the list free of duplicates when the same type is registered again.
    if (std::find(d.begin(), d.end(), derived) == d.end()) d.push_back(derived);
}
void RegisterName(TypeInfo* t) {
    // emplace leaves an existing entry alone, so when two types share a name the first keeps it
    // and the second cannot be reached through Find. Registering the same TypeInfo again logs
    // nothing.
    auto [it, inserted] = Names().emplace(t->name, t);
    if (!inserted && it->second != t) Log::Error("two types are registered as \"{}\"", t->name);
}
}  // namespace detail

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto it = Names().find(name);
    return it == Names().end() ? nullptr : it->second;
}

// The result is sorted by name, because it follows the map and not the order of registration.
// Types described through Struct are absent, as they never call RegisterName.
std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> v;
    for (auto& [n, t] : Names()) v.push_back(t);
    return v;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // Walks from this type up to its root, so a field of a derived type hides a base field of the
    // same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        // The nearest type wins, so a derived class can bind a name of its base to another method.
        // The result points into that type's own table and is not owned by the caller.
        auto it = t->methods.find(std::string(n));
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool EnumInfo::Parse(std::string_view text, int& out) const {
    // Names are compared exactly, case included, and out is written only on a match.
    for (auto& [n, v] : values)
        if (n == text) {
            out = v;
            return true;
        }
    return false;
}

std::string EnumInfo::NameOf(int v) const {
    // The first listed name wins when two share a value. A value without a name comes back as
    // digits, so 7 gives "7".
    for (auto& [n, value] : values)
        if (value == v) return n;
    return std::to_string(v);
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------
void ReadContext::Error(const std::string& what) {
    // With file "door.json" and path "/hinge/0" a message reads "door.json: /hinge/0: expected a
    // number, found a string". An empty path, at the top of the document, is shown as "/".
    errors.push_back(file + ": " + (path_.empty() ? "/" : path_) + ": " + what);
}

void ReadContext::DeferRef(const Json& j, const TypeInfo* wanted, std::function<void(Object*)> assign) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_number_integer()) {
        Error(
            "expected null, an asset name, or {\"ref\": <object id>, \"path\": \"optional/child\"}; found " +
            detail::JsonTypeName(j));
        return;
    }
    // An unknown key, or a path that is not a string, is reported but does not stop the reference
    // from being queued; in the second case childPath stays empty.
    for (auto& [k, v] : j.items())
        if (k != "ref" && k != "path") Error("unknown key \"" + k + "\" in a reference");
    std::string childPath;
    if (j.contains("path")) {
        if (!j["path"].is_string())
            Error("a reference's \"path\" must be a string");
        else
            childPath = j["path"].get<std::string>();
    }
    // path_ is copied now because the scopes that built it will have closed by the time the
    // reference is resolved.
    pending.push_back({j["ref"].get<int>(), childPath, wanted, std::move(assign), path_});
}

Object* ReadContext::LoadAsset(const std::string& name, const TypeInfo* wanted) {
    Object* o = Resources::Load(name, wanted);
    // wanted must not be null. A type that was never given a name appears as "asset" in the
    // message.
    if (!o)
        Error("no " + (wanted->name.empty() ? std::string("asset") : wanted->name) + " named \"" + name +
              "\" in resources");
    return o;
}

void ReadContext::ResolvePending() {
    for (auto& p : pending) {
        std::string err;
        // If the loader set no resolveLocal, o is null and err stays empty, so each pending
        // reference is reported by its id below.
        Object* o = resolveLocal ? resolveLocal(p.id, p.childPath, p.wanted, err) : nullptr;
        if (!o) {
            if (err.empty()) err = "no object with id " + std::to_string(p.id) + " in this file";
            // Uses the stored p.where instead of Error(), which would print the current path_. The
            // field keeps its old value, since assign is not called.
            errors.push_back(file + ": " + p.where + ": " + err);
            continue;
        }
        // assign writes through a raw pointer taken while reading, so the objects and vectors that
        // hold the fields must not have moved or been freed since.
        p.assign(o);
    }
    // Emptied so that a second call cannot assign or report the same references again.
    pending.clear();
}

namespace detail {

std::string JsonTypeName(const Json& j) {
    // The phrases carry their own article because callers place them right after "found".
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        // The library parses 5 as unsigned and -5 as signed, so both kinds need the same wording.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

bool ReadBuiltin(float& v, const Json& j, ReadContext& c) {
    if (!j.is_number()) {
        c.Error("expected a number, found " + JsonTypeName(j));
        return false;
    }
    // is_number accepts integers too, so 3 is fine for a float field; a number such as 1e300 is
    // reported here by its text.
    if (!JsonToFloat(j, v)) {
        c.Error(j.dump() + " is beyond the range of a float");
        return false;
    }
    return true;
}
bool ReadBuiltin(double& v, const Json& j, ReadContext& c) {
    if (!j.is_number()) {
        c.Error("expected a number, found " + JsonTypeName(j));
        return false;
    }
    v = j.get<double>();
    return true;
}
// The integers 0 and 1 count as false and true. Other numbers, such as 2 or 1.0, are refused and
// leave v unchanged.
bool ReadBuiltin(bool& v, const Json& j, ReadContext& c) {
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1))
        v = j.get<int>() == 1;
    else {
        c.Error("expected true or false, found " + JsonTypeName(j));
        return false;
    }
    return true;
}
bool ReadBuiltin(std::string& v, const Json& j, ReadContext& c) {
    if (!j.is_string()) {
        c.Error("expected a string, found " + JsonTypeName(j));
        return false;
    }
    v = j.get<std::string>();
    return true;
}
// out must have room for maxN floats. Elements are stored as they are checked, so after a failure
// the first ones may already be written; callers therefore pass a local array.
static bool Floats(const Json& j, ReadContext& c, float* out, size_t minN, size_t maxN, const char* what) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) {
        c.Error(std::string("expected ") + what + ", found " + JsonTypeName(j));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            c.Error(std::string("expected ") + what + "; element " + std::to_string(i) + " is " +
                    JsonTypeName(j[i]));
            return false;
        }
        if (!JsonToFloat(j[i], out[i])) {
            c.Error(std::string("expected ") + what + "; element " + std::to_string(i) + ", " + j[i].dump() +
                    ", is beyond the range of a float");
            return false;
        }
    }
    return true;
}
bool ReadBuiltin(Vector2& v, const Json& j, ReadContext& c) {
    // Reading into a local array first means that a bad second element leaves v as it was, not
    // half overwritten. The larger vectors, Rect and Quaternion follow the same pattern.
    float f[2] = {};
    if (!Floats(j, c, f, 2, 2, "[x, y]")) return false;
    v = {f[0], f[1]};
    return true;
}
bool ReadBuiltin(Vector3& v, const Json& j, ReadContext& c) {
    float f[3] = {};
    if (!Floats(j, c, f, 3, 3, "[x, y, z]")) return false;
    v = {f[0], f[1], f[2]};
    return true;
}
bool ReadBuiltin(Vector4& v, const Json& j, ReadContext& c) {
    float f[4] = {};
    if (!Floats(j, c, f, 4, 4, "[x, y, z, w]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ReadBuiltin(Quaternion& v, const Json& j, ReadContext& c) {
    float f[4] = {};
    if (!Floats(j, c, f, 3, 4, "Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]"))
        return false;
    // The element count picks the meaning: [0, 90, 0] is Euler angles, [0, 0, 0, 1] a quaternion.
    // The quaternion is normalized, so the data need not have unit length.
    v = j.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]).normalized();
    return true;
}
bool ReadBuiltin(Color& v, const Json& j, ReadContext& c) {
    if (j.is_string()) {
        if (Color::TryParseHtml(j.get<std::string>().c_str(), v)) return true;
        c.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j.get<std::string>() + "\"");
        return false;
    }
    // Alpha starts at 1, so [1, 0, 0] without a fourth element becomes opaque red.
    float f[4] = {0, 0, 0, 1};
    if (!Floats(j, c, f, 3, 4, "a colour [r, g, b, a] in 0..1 or \"#RRGGBB\"")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ReadBuiltin(Rect& v, const Json& j, ReadContext& c) {
    float f[4] = {};
    if (!Floats(j, c, f, 4, 4, "[x, y, width, height]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ReadBuiltin(Bounds& v, const Json& j, ReadContext& c) {
    if (!j.is_object() || !j.contains("center") || !j.contains("size")) {
        c.Error("expected {\"center\": [x, y, z], \"size\": [x, y, z]}");
        return false;
    }
    Vector3 ce, s;
    // Both parts go to locals and v changes only if both succeed. After a bad center the size is
    // not read. No Scope is opened, so errors carry the path of the bounds field itself.
    bool ok = ReadBuiltin(ce, j["center"], c) && ReadBuiltin(s, j["size"], c);
    if (ok) v = Bounds(ce, s);
    return ok;
}
/// Whole-number vectors hold ints; a coordinate beyond an int's range is refused rather than converted.
static bool IntCoordinates(const float* f, size_t n, ReadContext& c) {
    // The test is written as a negated "less than" so that NaN, which fails every comparison, is
    // refused as well.
    for (size_t i = 0; i < n; ++i)
        if (!(std::fabs(f[i]) < 2147483520.0f)) {
            c.Error("element " + std::to_string(i) + " is beyond the range of a whole number");
            return false;
        }
    return true;
}
bool ReadBuiltin(Vector2Int& v, const Json& j, ReadContext& c) {
    float f[2] = {};
    if (!Floats(j, c, f, 2, 2, "[x, y]") || !IntCoordinates(f, 2, c)) return false;
    // The cast drops fractions toward zero, so [2.7, -1.5] reads as (2, -1).
    v = {static_cast<int>(f[0]), static_cast<int>(f[1])};
    return true;
}
bool ReadBuiltin(Vector3Int& v, const Json& j, ReadContext& c) {
    float f[3] = {};
    if (!Floats(j, c, f, 3, 3, "[x, y, z]") || !IntCoordinates(f, 3, c)) return false;
    v = {static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2])};
    return true;
}
bool ReadInteger(long long& v, const Json& j, ReadContext& c) {
    // This test comes first because is_number_integer is also true for unsigned values, and
    // get<long long> would turn 9223372036854775808 into a negative number.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)) {
        c.Error(j.dump() + " is beyond the range of a whole number");
        return false;
    }
    if (j.is_number_integer() || j.is_number_unsigned()) {
        v = j.get<long long>();
        return true;
    }
    // Only whole values inside the range convert; the conversion of anything else is undefined.
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 reads as 3, while 3.5 falls through to the error. The bound 9.2e18 lies just under
        // the largest long long, about 9.223e18, so the cast fits; infinity fails it too.
        if (d == std::floor(d) && std::fabs(d) < 9.2e18) {
            v = static_cast<long long>(d);
            return true;
        }
    }
    c.Error("expected a whole number, found " + JsonTypeName(j));
    return false;
}
bool ReadEnum(int& v, const EnumInfo& e, const Json& j, ReadContext& c) {
    // A number is taken as given, without a search for it in e.values; text must match a listed
    // name.
    if (j.is_number_integer()) {
        v = j.get<int>();
        return true;
    }
    if (j.is_string()) {
        if (e.Parse(j.get<std::string>(), v)) return true;
        std::string names;
        // Lists the accepted names, separated by commas, so the message itself shows what the data
        // may contain.
        for (auto& [n, x] : e.values) names += (names.empty() ? "" : ", ") + n;
        c.Error("\"" + j.get<std::string>() + "\" is not a value of " +
                (e.name.empty() ? "this enum" : e.name) + " (one of: " + names + ")");
        return false;
    }
    c.Error("expected an enum name or number, found " + JsonTypeName(j));
    return false;
}

void ReadStruct(void* obj, const TypeInfo& t, const Json& j, ReadContext& c) {
    // A struct field compiles whether or not its type was registered, so the lack of a
    // registration can only be reported here, at run time.
    if (!t.registered) {
        c.Error("this field's type is not registered for reading from data");
        return;
    }
    if (!j.is_object()) {
        c.Error("expected an object of " + t.name + ", found " + JsonTypeName(j));
        return;
    }
    for (auto& [key, value] : j.items()) {
        // Driven by the keys in the data: a field the object does not mention keeps its current
        // value, which is how C++ defaults survive.
        const FieldInfo* f = t.FindField(key);
        // Opened before the null test so that the error for an unknown field also names its key in
        // the path.
        ReadContext::Scope s(c, key);
        if (!f) {
            c.Error("unknown field \"" + key + "\" of " + t.name);
            continue;
        }
        // obj goes on as void* and is cast straight to the class that declares the member, with no
        // base adjustment. That class must therefore start at the same address as the whole
        // object.
        f->read(obj, &value, c);
    }
}

void CopyStruct(void* dst, const void* src, const TypeInfo& t, CloneContext& c) {
    // Covers the type's own fields and then those of each base. Members that were not registered
    // as fields are not copied.
    for (const TypeInfo* p = &t; p; p = p->base)
        for (const FieldInfo& f : p->fields) f.copy(dst, src, c);
}

// f.write returns JSON text, so that TypeInfo needs no JSON type, and the text is parsed back into
// a value here.
void WriteStruct(Json& out, const void* obj, const TypeInfo& t) {
    out = Json::object();
    for (const TypeInfo* p = &t; p; p = p->base)
        for (const FieldInfo& f : p->fields) out[f.name] = Json::parse(f.write(obj));
}

bool ReadMethodArg(MethodArg& v, const Json& j, ReadContext& c) {
    if (j.is_null())
        v = std::monostate{};
    else if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer())
        v = j.get<int>();
    else if (float f = 0.0f; JsonToFloat(j, f))
        v = f;
    else if (j.is_string())
        v = j.get<std::string>();
    else if (j.is_object()) {
        // The reference arrives later through this pointer, so v must stay at its address until
        // ResolvePending. ReadPersistentCalls ensures that by sizing its vector before it reads an
        // element.
        MethodArg* slot = &v;
        c.DeferRef(j, &TypeOf<Object>(), [slot](Object* o) { *slot = o; });
    } else {
        c.Error("expected an argument (number, text, boolean or reference), found " + JsonTypeName(j));
        return false;
    }
    return true;
}

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, ReadContext& c) {
    if (!j.is_array()) {
        c.Error("expected an array of calls [{\"target\": {\"ref\": id}, \"method\": \"Name\"}], found " +
                JsonTypeName(j));
        return;
    }
    calls.clear();
    // Sized once, before any reference is queued: growing the vector later would move the calls
    // and leave the slot pointers below dangling.
    calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Scope s(c, std::to_string(i));
        const Json& e = j[i];
        PersistentCall& call = calls[i];
        // A malformed call keeps its place as a default entry with a null target, so calls[i]
        // still matches element i of the data.
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string()) {
            c.Error("expected {\"target\": {\"ref\": id}, \"method\": \"Name\", \"arg\": optional}");
            continue;
        }
        for (auto& [k, v] : e.items())
            if (k != "target" && k != "method" && k != "arg" && k != "dynamic")
                c.Error("unknown key \"" + k + "\" in a call");
        call.method = e["method"].get<std::string>();
        PersistentCall* slot = &call;
        {
            // The inner block closes this scope before "arg" opens its own; otherwise the second
            // path would read /0/target/arg instead of /0/arg.
            ReadContext::Scope st(c, "target");
            c.DeferRef(e["target"], &TypeOf<Object>(), [slot](Object* o) { slot->target = o; });
        }
        if (e.contains("arg")) {
            ReadContext::Scope sa(c, "arg");
            ReadMethodArg(call.argument, e["arg"], c);
        }
        if (e.contains("dynamic")) ReadBuiltin(call.dynamic, e["dynamic"], c);
    }
}

void WriteBuiltin(Json& out, Vector2 v) { out = Json::array({v.x, v.y}); }
void WriteBuiltin(Json& out, Vector3 v) { out = Json::array({v.x, v.y, v.z}); }
void WriteBuiltin(Json& out, Vector4 v) { out = Json::array({v.x, v.y, v.z, v.w}); }
void WriteBuiltin(Json& out, Quaternion v) {
    // Three numbers are written, which ReadBuiltin takes back through its Euler branch.
    Vector3 e = v.eulerAngles();
    out = Json::array({e.x, e.y, e.z});
}
void WriteBuiltin(Json& out, Color v) { out = Json::array({v.r, v.g, v.b, v.a}); }
void WriteBuiltin(Json& out, Rect v) { out = Json::array({v.x, v.y, v.width, v.height}); }
void WriteBuiltin(Json& out, const Bounds& v) {
    out = Json::object();
    WriteBuiltin(out["center"], v.center);
    WriteBuiltin(out["size"], v.size());
}
void WriteBuiltin(Json& out, Vector2Int v) { out = Json::array({v.x, v.y}); }
void WriteBuiltin(Json& out, Vector3Int v) { out = Json::array({v.x, v.y, v.z}); }

bool IsJsonNull(const Json& j) { return j.is_null(); }
const std::string* StringOf(const Json& j) { return j.get_ptr<const std::string*>(); }
bool IsJsonArray(const Json& j) { return j.is_array(); }
size_t ArraySize(const Json& j) { return j.is_array() ? j.size() : 0; }
const Json& ArrayAt(const Json& j, size_t i) { return j[i]; }
void SetNull(Json& out) { out = nullptr; }
void SetBool(Json& out, bool v) { out = v; }
void SetNumber(Json& out, double v) { out = v; }
void SetInteger(Json& out, long long v) { out = v; }
void SetString(Json& out, const std::string& v) { out = v; }
void SetArray(Json& out) { out = Json::array(); }
Json& Append(Json& out) {
    // The returned reference holds until the next push_back, which may move the elements, so a
    // caller must fill it before appending another.
    out.push_back(nullptr);
    return out.back();
}
// fill is a plain function pointer with a context, so the field templates can ask for text while
// Json is only declared to them.
std::string DumpWith(void (*fill)(Json& out, const void* ctx), const void* ctx) {
    Json value;
    fill(value, ctx);
    return value.dump();
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Persistent calls
// ---------------------------------------------------------------------------------------------
void InvokePersistentCall(const PersistentCall& call, const MethodArg& dynamicArg,
                          const MethodArg& dynamicArg2) {
    Object* target = call.target.get();
    if (!target) {
        Log::Warning("event call {}: its target is gone", call.method);
        return;
    }
    const MethodArg& arg = call.dynamic ? dynamicArg : call.argument;
    auto tryCall = [&](Object* o) {
        // type() is null on an object whose type was never set, and such an object counts as
        // having no methods.
        const MethodInfo* m = o->type() ? o->type()->FindMethod(call.method) : nullptr;
        if (!m) return false;
        try {
            // A stored argument goes through call even for a method of two arguments; its wrapper
            // then supplies an empty second one.
            if (call.dynamic && m->call2)
                m->call2(o, dynamicArg, dynamicArg2);
            else
                m->call(o, arg);
        } catch (const std::exception& e) {
            // An exception is logged and the method still counts as found, so the search does not
            // move on to another component and the event's remaining calls still run.
            Log::Error(o, "event call {} threw: {}", call.method, e.what());
        }
        return true;
    };
    if (tryCall(target)) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // Reached when the lookup by type found nothing, for instance on a game object whose
        // type() is null. An argument that holds no bool means true here.
        if (call.method == "SetActive") {
            go->SetActive(std::holds_alternative<bool>(arg) ? std::get<bool>(arg) : true);
            return;
        }
        // The search stops at the first component that has the method, and it returns without
        // touching the list again, which the called method may have changed.
        for (Component* c : go->components())
            if (tryCall(c)) return;
    }
    Log::Error(target, "event call: no method named \"{}\"", call.method);
}

// ---------------------------------------------------------------------------------------------
// The object model's own types
// ---------------------------------------------------------------------------------------------
static Registrar coreTypes([] {
    // Bases come before the types derived from them, because Class copies the base's execution
    // order at the moment it is constructed.
    Class<Object>("Object");
    Class<GameObject, Object>("GameObject").Method("SetActive", &GameObject::SetActive);
    Class<ScriptableObject, Object>("ScriptableObject");
    Class<Component, Object>("Component");
    Class<Transform, Component>("Transform");
    Class<Behaviour, Component>("Behaviour").Method("SetEnabled", &Behaviour::SetEnabled);
});

}  // namespace engine
