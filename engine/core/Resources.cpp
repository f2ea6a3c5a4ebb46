/*
 * Finds, loads and caches assets by name from the resources folder, and implements the World's
 * asset table behind that cache. A name becomes candidate file paths, each looked up in the table
 * first; an unknown path passes a cycle check and goes to the loader its content or extension
 * picks. The result is kept under the path, null included, so a failure is not retried. Async
 * requests wait in a queue and end in the same Load, one per ProcessResourceRequests call. The
 * loader map, queue and load chain are statics without locks, so calls belong on one thread.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/detail/SceneLoader.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct LoaderEntry {
    const TypeInfo* type;
    Resources::Loader load;
};
// Built on first use, so a loader may be registered from another file's static initializer
// whatever the initialization order. The map is sorted by extension, which fixes the order
// Candidates tries them in.
std::map<std::string, LoaderEntry>& Loaders() {
    static std::map<std::string, LoaderEntry> m;
    return m;
}
// Holds shared pointers, so a request whose caller dropped its handle still loads and still runs
// its callback.
std::vector<std::shared_ptr<Resources::Request>>& PendingRequests() {
    static std::vector<std::shared_ptr<Resources::Request>> v;
    return v;
}
struct RequestInfo {
    std::string name;
    const TypeInfo* type;
};
// Keyed by raw pointer, which stays valid because PendingRequests owns the request for as long as
// its entry exists here. The two containers must be filled and emptied together.
std::map<Resources::Request*, RequestInfo>& RequestInfos() {
    static std::map<Resources::Request*, RequestInfo> m;
    return m;
}

std::string Root() { return Application::assetsPath() + "/resources/"; }

// Refuses the empty name, a leading slash, backslashes and two dots in a row anywhere, so
// "ui/button" passes while "../x" and even "a..b" do not.
bool SafeName(std::string_view name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

/// A data asset: {"type": "Registered", ...fields}.
Object* LoadDataAsset(const std::string& path, const std::string& name, const Json& j,
                      const TypeInfo* wanted) {
    std::string typeName = j["type"].is_string() ? j["type"].get<std::string>() : "";
    const TypeInfo* t = TypeInfo::Find(typeName);
    // Abstract types have no factory, so they are turned down here together with unknown names and
    // types that are not data assets.
    if (!t || !t->IsA(&TypeOf<ScriptableObject>()) || !t->factory) {
        Log::Error("{}: /type: \"{}\" is not a registered data-asset type", path, typeName);
        return nullptr;
    }
    if (!t->IsA(wanted)) {
        Log::Error("{}: holds a {}, not the {} asked for", path, t->name, wanted->name);
        return nullptr;
    }
    Object* o = t->factory();
    o->name = name;
    ReadContext ctx;
    ctx.file = path;
    for (auto& [key, value] : j.items()) {
        // These two keys belong to the file format and are not fields; without the skip they would
        // be reported as unknown.
        if (key == "type" || key == "comment") continue;
        ReadContext::Scope s(ctx, key);
        const FieldInfo* f = t->FindField(key);
        if (!f)
            ctx.Error("unknown field \"" + key + "\" of " + t->name);
        else
            f->read(o, &value, ctx);
    }
    // Must follow the loop and precede the error check, since references that cannot be resolved
    // add to the same error list.
    ctx.ResolvePending();
    if (!ctx.errors.empty()) {
        for (auto& e : ctx.errors) Log::Error("{}", e);
        // One bad field discards the whole asset, so callers get a fully read object or null.
        // OnLoaded therefore runs on complete data.
        delete o;
        return nullptr;
    }
    static_cast<ScriptableObject*>(o)->OnLoaded();
    return o;
}

// Runs the builder's three steps in one go with a null scene, so the finished tree stays dormant
// and on no scene's root list.
Object* LoadTemplate(const std::string& path, const std::string& name, Json j) {
    ObjectBuilder b(path, std::move(j), nullptr);
    bool ok = b.Prepare();
    if (ok) {
        b.BuildSome(b.total());
        b.Finish();
    }
    // The root count is checked only when nothing else failed; after an error the count could
    // mislead, as children of a failed entry turn into roots.
    if (ok && b.errors().empty() && b.roots().size() != 1) {
        Log::Error("{}: a template holds exactly one root object; this one has {}", path, b.roots().size());
        ok = false;
    }
    if (!ok || !b.errors().empty()) {
        for (auto& e : b.errors()) Log::Error("{}", e);
        // The builder has already made objects that no scene lists, so they are destroyed here or
        // they would leak.
        for (GameObject* r : b.roots()) World::Get().DestroyNow(r);
        return nullptr;
    }
    GameObject* root = b.roots().front();
    // Drops the folder part: a template loaded as "ui/Button" has a root named "Button", whatever
    // name the file gave it.
    root->name = fs::path(name).filename().string();
    return root;
}

// For .json the content decides: "objects" means a template, "type" a data asset, and other shapes
// go to a registered .json loader if there is one. "objects" is tested first, so a file with both
// keys is a template.
Object* LoadFile(const std::string& path, const std::string& name, const TypeInfo* wanted) {
    std::string ext = fs::path(path).extension().string();
    if (ext == ".json") {
        Json j;
        std::string error;
        if (!ReadJsonFile(path, j, error)) {
            Log::Error("{}", error);
            return nullptr;
        }
        if (j.is_object() && j.contains("objects")) {
            if (!TypeOf<GameObject>().IsA(wanted)) {
                Log::Error("{}: is a template, not a {}", path, wanted->name);
                return nullptr;
            }
            return LoadTemplate(path, name, std::move(j));
        }
        if (j.is_object() && j.contains("type")) return LoadDataAsset(path, name, j, wanted);
        auto it = Loaders().find(ext);
        if (it != Loaders().end() && it->second.type->IsA(wanted)) {
            auto o = it->second.load(path, name);
            return o.release();
        }
        // Doubled braces are format escapes and print as single ones.
        Log::Error("{}: expected a template {{\"objects\": [...]}} or a data asset {{\"type\": ...}}", path);
        return nullptr;
    }
    auto it = Loaders().find(ext);
    if (it == Loaders().end()) return nullptr;
    // Either direction will do: a loader registered for a base type may still produce the wanted
    // subtype. The real type is known only after loading and is checked below.
    if (!it->second.type->IsA(wanted) && !wanted->IsA(it->second.type)) return nullptr;
    auto o = it->second.load(path, name);
    if (!o) return nullptr;
    // On a mismatch the unique_ptr frees the object; ownership leaves this function only through
    // release().
    if (o->type() && !o->type()->IsA(wanted)) {
        Log::Error("{}: holds a {}, not the {} asked for", path, o->type()->name, wanted->name);
        return nullptr;
    }
    // A name set by the loader wins; the file name is just the fallback.
    if (o->name.empty()) o->name = fs::path(name).filename().string();
    return o.release();
}

/// The names being loaded right now, outermost first: a template placing another one loads it from inside
/// its own load, so a template that places itself (directly or through others) shows up here again.
std::vector<std::string>& LoadChain() {
    static std::vector<std::string> chain;
    return chain;
}

/// Loads one file while its name is on the chain; a name already there is a cycle, refused with the chain.
Object* LoadFileOnce(const std::string& path, const std::string& name, const TypeInfo* wanted) {
    auto& chain = LoadChain();
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        std::string names;
        // Starts at the first occurrence, leaving out names that merely led into the loop. With
        // the chain X, A, B and A asked for again, the message shows "A" -> "B" -> "A" without X.
        auto from = std::find(chain.begin(), chain.end(), name);
        for (auto it = from; it != chain.end(); ++it) names += "\"" + *it + "\" -> ";
        Log::Error("{}: templates place each other in a cycle: {}\"{}\"", path, names, name);
        return nullptr;
    }
    chain.push_back(name);
    Object* o = LoadFile(path, name, wanted);
    chain.pop_back();
    return o;
}

/// Candidate files for a name: name.json first, then each registered extension.
std::vector<std::string> Candidates(std::string_view name, const TypeInfo* wanted) {
    std::vector<std::string> out;
    std::string base = Root() + std::string(name);
    std::error_code ec;
    // The error_code overload makes a failed disk query count as "not there" instead of throwing.
    // The loop below skips ".json" so that the same file is not listed twice.
    if (fs::exists(base + ".json", ec)) out.push_back(base + ".json");
    for (auto& [ext, entry] : Loaders())
        if (ext != ".json" && (entry.type->IsA(wanted) || wanted->IsA(entry.type)) &&
            fs::exists(base + ext, ec))
            out.push_back(base + ext);
    return out;
}
}  // namespace

Object* Resources::Load(std::string_view name, const TypeInfo* type) {
    World& w = World::Get();
    if (!SafeName(name)) {
        Log::Error("Resources::Load: \"{}\" is not a resource name (names are relative, without \"..\")",
                   name);
        return nullptr;
    }
    for (const std::string& path : Candidates(name, type)) {
        // A table hit with null means an earlier load failed and logged it, so the answer is a
        // quiet null. The first path missing from the table is loaded, and its result ends the
        // search.
        if (Object* kept = nullptr; w.FindAsset(path, kept)) {
            if (kept && kept->type() && kept->type()->IsA(type)) return kept;
            if (kept) continue;  // another kind of asset at that name
            return nullptr;      // failed before; said so then
        }
        Object* o = LoadFileOnce(path, std::string(name), type);
        // Null is stored as well; without it each request for a broken file would read it and log
        // again.
        w.KeepAsset(path, o);
        if (o) return o;
        return nullptr;
    }
    Log::Error("Resources::Load: no {} named \"{}\" under {}", type->name.empty() ? "asset" : type->name,
               name, Root());
    return nullptr;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo* type) {
    std::vector<Object*> out;
    // An empty folder means all of resources, so it has to bypass SafeName, which refuses empty
    // names.
    if (!folder.empty() && !SafeName(folder)) return out;
    std::string dir = Root() + std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        // Turns a file path back into a resource name: ui/icons/star.png gives "ui/icons/star". A
        // star.json beside it gives the same name, hence the duplicates removed below.
        std::string rel = fs::relative(e.path(), Root(), ec).replace_extension("").string();
        names.push_back(rel);
    }
    // Sorting gives a result order independent of the directory walk, and std::unique needs it
    // because it drops only adjacent equals.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    World& w = World::Get();
    for (auto& n : names) {
        for (const std::string& path : Candidates(n, type)) {
            Object* o = nullptr;
            if (!w.FindAsset(path, o)) {
                // Files of other kinds in the folder are skipped quietly.
                Json j;
                std::string error;
                bool isJson = fs::path(path).extension() == ".json";
                if (isJson && ReadJsonFile(path, j, error) && j.is_object() && j.contains("type")) {
                    const TypeInfo* t =
                        TypeInfo::Find(j["type"].is_string() ? j["type"].get<std::string>() : "");
                    // Leaves before LoadFileOnce and KeepAsset, so no error is logged and no null
                    // is stored that would block a later request for the right type. An
                    // unregistered type falls through and is reported by the load.
                    if (t && !t->IsA(type)) continue;
                }
                o = LoadFileOnce(path, n, type);
                w.KeepAsset(path, o);
            }
            if (o && o->type() && o->type()->IsA(type)) {
                out.push_back(o);
                // A name contributes at most one asset, the first candidate of the right type.
                break;
            }
        }
    }
    return out;
}

std::shared_ptr<Resources::Request> Resources::LoadAsync(std::string_view name, const TypeInfo* type) {
    auto r = std::make_shared<Request>();
    RequestInfos()[r.get()] = {std::string(name), type};
    PendingRequests().push_back(r);
    return r;
}

// Looks at the disk alone: a file that would fail to load still counts as existing.
bool Resources::Exists(std::string_view name) {
    if (!SafeName(name)) return false;
    return !Candidates(name, &TypeOf<Object>()).empty();
}

void Resources::RegisterLoader(const std::string& extension, const TypeInfo* type, Loader loader) {
    Loaders()[extension] = {type, std::move(loader)};
}

void Resources::UnloadAll() {
    if (World* w = World::TryGet()) w->ClearResources();
}

// Clears `asset` first, because World::FindAsset leaves it untouched on a miss and may not be
// called at all.
bool Resources::FindKept(const std::string& key, Object*& asset) {
    asset = nullptr;
    World* w = World::TryGet();
    return w && w->FindAsset(key, asset);
}

void Resources::Keep(const std::string& key, Object* asset) {
    if (World* w = World::TryGet()) w->KeepAsset(key, asset);
}

void Resources::Forget(const Object* asset) {
    if (World* w = World::TryGet()) w->ForgetAsset(asset);
}

bool World::FindAsset(const std::string& key, Object*& asset) const {
    auto it = resources_.find(key);
    if (it == resources_.end()) return false;
    asset = it->second;
    return true;
}

void World::KeepAsset(const std::string& key, Object* asset) { resources_[key] = asset; }

// Searches by value, so an asset kept under several keys loses all of them. Passing null drops the
// remembered failures.
void World::ForgetAsset(const Object* asset) {
    std::erase_if(resources_, [asset](const auto& kv) { return kv.second == asset; });
}

void World::ClearResources() {
    // The table is moved out before anything is destroyed, so a Forget or Keep called during
    // destruction edits the member map and not the one being walked.
    auto all = std::move(resources_);
    resources_.clear();
    for (auto& [path, o] : all)
        if (o) DestroyNow(o);
}

namespace detail {
/// One pending background load finishes per frame, so a loading screen can draw in between.
void ProcessResourceRequests() {
    auto& pending = PendingRequests();
    if (pending.empty()) return;
    auto r = pending.front();
    // The request leaves the queue before the load and the callback, both of which may queue more
    // requests or clear them. The local shared_ptr and the copied info stay valid meanwhile.
    pending.erase(pending.begin());
    auto info = RequestInfos()[r.get()];
    RequestInfos().erase(r.get());
    r->asset = Resources::Load(info.name, info.type);
    r->progress = 1.0f;
    // A failed load is done too, with a null asset. The callback comes last so that it sees the
    // final state.
    r->isDone = true;
    if (r->completed) r->completed(*r);
}
void ClearResourceRequests() {
    PendingRequests().clear();
    RequestInfos().clear();
}
}  // namespace detail

}  // namespace engine
