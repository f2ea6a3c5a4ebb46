/*
 * Builds GameObject trees from JSON and copies existing ones. An ObjectBuilder runs in a fixed
 * order: Prepare flattens the nested entries, BuildSome creates the objects, possibly over several
 * calls, and Finish resolves references and validates. Problems gather in one ReadContext, so
 * callers must check errors() before using the roots. CloneTree copies in two passes, shapes then
 * fields, and serves template placements as well as Instantiate. Trees are built dormant and
 * become live through Awaken, after they have been attached.
 */
#include "engine/core/detail/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/detail/World.h"

namespace engine {

// The callback set here captures `this`, and Prepare later stores pointers into root_, so the
// builder must stay at one address while in use.
ObjectBuilder::ObjectBuilder(std::string file, Json root, SceneData* scene)
    : file_(std::move(file)), root_(std::move(root)), scene_(scene) {
    ctx_.file = file_;
    // Resolves a reference by id. For id 3 with child path "Arm/Hand" and a component type wanted,
    // it finds object 3, walks to the child and returns that component. Failures return null with
    // the reason in `err`.
    ctx_.resolveLocal = [this](int id, const std::string& childPath, const TypeInfo* wanted,
                               std::string& err) -> Object* {
        auto it = ids_.find(id);
        if (it == ids_.end()) {
            err = "no object with id " + std::to_string(id) + " in this file";
            return nullptr;
        }
        GameObject* go = it->second;
        if (!childPath.empty()) {
            Transform* t = go->transform()->Find(childPath);
            if (!t) {
                err = "object " + std::to_string(id) + " (\"" + go->name + "\") has no child \"" + childPath +
                      "\"";
                return nullptr;
            }
            go = t->gameObject();
        }
        // These two types are met by the object itself, so they are matched exactly before the
        // component lookup.
        if (wanted == &TypeOf<GameObject>() || wanted == &TypeOf<Object>()) return go;
        if (wanted->IsA(&TypeOf<Component>())) {
            if (Component* c = go->GetComponent(wanted)) return c;
            err = "object " + std::to_string(id) + " (\"" + go->name + "\") has no " + wanted->name;
            return nullptr;
        }
        err = "a reference to an object cannot fill a field of " + wanted->name + " (give an asset name)";
        return nullptr;
    };
}

// Returns false after any error, yet an unknown key does not stop it, so one run can report
// several problems. No objects exist yet at this point.
bool ObjectBuilder::Prepare() {
    if (!root_.is_object()) {
        ctx_.Error("expected an object with \"objects\": [...]");
        return false;
    }
    for (auto& [k, v] : root_.items())
        if (k != "objects" && k != "comment") ctx_.Error("unknown key \"" + k + "\" (expected \"objects\")");
    if (!root_.contains("objects") || !root_["objects"].is_array()) {
        ctx_.Error("expected \"objects\": [ ... ]");
        return false;
    }
    // Entries keep pointers into this array, so root_ must not be changed once Prepare has run.
    const Json& objs = root_["objects"];
    for (size_t i = 0; i < objs.size(); ++i) Collect(objs[i], -1, "/objects/" + std::to_string(i));
    return ctx_.errors.empty();
}

// Flattens depth first with parents ahead of their children. If A has children B and C, and B has
// child D, the entries are A(-1), B(0), D(1), C(0), the number being the parent's index. Indices
// are stored because the vector may reallocate as it grows.
void ObjectBuilder::Collect(const Json& obj, int parent, const std::string& path) {
    int index = static_cast<int>(entries_.size());
    entries_.push_back({&obj, parent, path});
    if (obj.is_object() && obj.contains("children") && obj["children"].is_array()) {
        const Json& ch = obj["children"];
        for (size_t i = 0; i < ch.size(); ++i) Collect(ch[i], index, path + "/children/" + std::to_string(i));
    }
}

// Builds at most `count` further entries and returns true once none are left, so a caller can
// spread the work. A count of 0 builds nothing and just reports whether all is done.
bool ObjectBuilder::BuildSome(size_t count) {
    while (count-- > 0 && next_ < entries_.size()) {
        const Entry& e = entries_[next_];
        GameObject* go = BuildEntry(e);
        // Null is stored for a failed entry as well: made_ must line up with entries_, because
        // parent indices are used on both.
        made_.push_back(go);
        if (go) {
            // Parents come first in entries_, so made_ already holds this one. If it failed to
            // build, the child becomes a root and can still be reached for cleanup.
            Transform* parent = e.parent >= 0 && made_[e.parent] ? made_[e.parent]->transform() : nullptr;
            // Local pose was read into the transform; linking keeps it local.
            AttachDormant(go, parent, scene_);
            if (!parent) roots_.push_back(go);
        }
        ++next_;
    }
    return next_ >= entries_.size();
}

// "children" is listed so that it is not called unknown, though Collect has already dealt with it.
static const char* kObjectKeys[] = {"name",     "id",        "tag",    "layer",      "active",
                                    "position", "rotation",  "scale",  "components", "children",
                                    "template", "overrides", "comment"};

// Starts from a template clone or a blank object, then lays the entry's own keys over it, so a key
// that is absent keeps the template's value. Most errors are recorded without stopping; null comes
// back only when there is nothing to build on.
GameObject* ObjectBuilder::BuildEntry(const Entry& e) {
    struct PathScope {
        ReadContext& c;
        std::string saved;
    };
    // Drops the leading slash of the stored path, as the other scopes are also given names without
    // one.
    ReadContext::Scope scope(ctx_, e.path.substr(1));
    const Json& j = *e.json;
    if (!j.is_object()) {
        ctx_.Error("expected an object entry, found " + detail::JsonTypeName(j));
        return nullptr;
    }
    for (auto& [k, v] : j.items()) {
        bool known = false;
        for (const char* key : kObjectKeys) known = known || k == key;
        if (!known) ctx_.Error("unknown key \"" + k + "\" of an object");
    }
    GameObject* go = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) {
            ctx_.Error("\"template\" must be a template name");
            return nullptr;
        }
        std::string t = j["template"].get<std::string>();
        // May re-enter this code with another builder for the template's file. The load chain in
        // Resources.cpp ends templates that place each other.
        auto* proto = Resources::Load<GameObject>(t);
        if (!proto) {
            ReadContext::Scope s(ctx_, "template");
            ctx_.Error("no template named \"" + t + "\" in resources");
            return nullptr;
        }
        // No scene yet: BuildSome attaches the clone, which sets the scene for its whole tree.
        go = CloneTree(proto, nullptr);
    } else {
        go = new GameObject("GameObject", GameObject::DormantTag{});
    }
    if (j.contains("name")) {
        ReadContext::Scope s(ctx_, "name");
        detail::ReadBuiltin(go->name, j["name"], ctx_);
    }
    if (j.contains("id")) {
        ReadContext::Scope s(ctx_, "id");
        // emplace does not overwrite, so on a duplicate the first object keeps the id. Ids belong
        // to one builder, so those inside a placed template cannot be referenced from here.
        if (!j["id"].is_number_integer())
            ctx_.Error("\"id\" must be a whole number");
        else if (!ids_.emplace(j["id"].get<int>(), go).second)
            ctx_.Error("id " + std::to_string(j["id"].get<int>()) + " is used twice");
    }
    if (j.contains("tag")) {
        ReadContext::Scope s(ctx_, "tag");
        if (detail::ReadBuiltin(go->tag, j["tag"], ctx_) && !ProjectSettings::Get().IsTagDefined(go->tag))
            ctx_.Error("tag \"" + go->tag + "\" is not declared in ProjectSettings.json");
    }
    if (j.contains("layer")) {
        ReadContext::Scope s(ctx_, "layer");
        const Json& l = j["layer"];
        // Numbers 0 to 31 are accepted and 32 is not; a name counts as unknown when its lookup is
        // negative.
        if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32)
            go->layer = l.get<int>();
        else if (l.is_string() && LayerMask::NameToLayer(l.get<std::string>()) >= 0)
            go->layer = LayerMask::NameToLayer(l.get<std::string>());
        else
            ctx_.Error("expected a layer name from ProjectSettings.json or a number 0..31");
    }
    if (j.contains("active")) {
        ReadContext::Scope s(ctx_, "active");
        bool a = true;
        detail::ReadBuiltin(a, j["active"], ctx_);
        // Writes the member directly because the object is dormant; Awaken refreshes the active
        // state later.
        go->activeSelf_ = a;
    }
    Transform* t = go->transform();
    if (j.contains("position")) {
        ReadContext::Scope s(ctx_, "position");
        Vector3 p;
        if (detail::ReadBuiltin(p, j["position"], ctx_)) t->SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        ReadContext::Scope s(ctx_, "rotation");
        Quaternion q;
        if (detail::ReadBuiltin(q, j["rotation"], ctx_)) t->SetLocalRotation(q);
    }
    if (j.contains("scale")) {
        ReadContext::Scope s(ctx_, "scale");
        Vector3 sc;
        if (detail::ReadBuiltin(sc, j["scale"], ctx_)) t->SetLocalScale(sc);
    }
    // On a template placement these are added to the cloned components, except a Transform entry,
    // which fills the existing one.
    if (j.contains("components")) {
        ReadContext::Scope s(ctx_, "components");
        const Json& cs = j["components"];
        if (!cs.is_array())
            ctx_.Error("expected an array of components");
        else
            for (size_t i = 0; i < cs.size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadComponent(go, cs[i]);
            }
    }
    // Applied after the components, so an override can reach the template's parts and those just
    // added. The entry's own "children" are built later and cannot be addressed by path here.
    if (j.contains("overrides")) {
        ReadContext::Scope s(ctx_, "overrides");
        if (!j.contains("template"))
            ctx_.Error("\"overrides\" apply to template placements only");
        else
            ApplyOverrides(go, j["overrides"]);
    }
    return go;
}

// `skipType` is true for component entries, where "type" and "comment" sit among the fields. The
// "fields" object of an override has them one level up, so there both are treated as ordinary
// field names.
static void ReadFields(Object* target, const TypeInfo* t, const Json& j, ReadContext& ctx, bool skipType) {
    for (auto& [key, value] : j.items()) {
        if (skipType && (key == "type" || key == "comment")) continue;
        ReadContext::Scope s(ctx, key);
        // Handled before the field lookup because it goes through SetEnabled, which exists on
        // behaviours only.
        if (key == "enabled") {
            if (auto* b = dynamic_cast<Behaviour*>(target)) {
                bool on = true;
                detail::ReadBuiltin(on, value, ctx);
                b->SetEnabled(on);
            } else {
                ctx.Error("only behaviours have \"enabled\"");
            }
            continue;
        }
        const FieldInfo* f = t->FindField(key);
        if (!f) {
            ctx.Error("unknown field \"" + key + "\" of " + t->name);
            continue;
        }
        f->read(target, &value, ctx);
    }
}

void ObjectBuilder::ReadComponent(GameObject* go, const Json& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        ctx_.Error("expected a component {\"type\": \"Name\", ...fields}");
        return;
    }
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* t = TypeInfo::Find(typeName);
    if (!t || !t->IsA(&TypeOf<Component>())) {
        ReadContext::Scope s(ctx_, "type");
        ctx_.Error("\"" + typeName + "\" is not a registered component type");
        return;
    }
    Component* comp = nullptr;
    if (t == &TypeOf<Transform>()) {
        // A GameObject already comes with its Transform, so the entry fills that one instead of
        // adding a second.
        comp = go->transform();
    } else {
        comp = CreateComponent(t);
        if (!comp) {
            ctx_.Error("\"" + typeName + "\" cannot be created (abstract?)");
            return;
        }
        // Owner and list are set before the fields are read, so a component with bad fields still
        // belongs to its object.
        comp->gameObject_ = go;
        go->components_.push_back(comp);
    }
    ReadFields(comp, t, c, ctx_, true);
}

// Each item picks a component by type, on the clone's root or on the child at "path", and changes
// just the listed fields. A bad item is reported and skipped so the rest are still checked.
void ObjectBuilder::ApplyOverrides(GameObject* go, const Json& list) {
    if (!list.is_array()) {
        ctx_.Error("expected [{\"path\": \"Child\", \"type\": \"Component\", \"fields\": {...}}]");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        ReadContext::Scope s(ctx_, std::to_string(i));
        const Json& o = list[i];
        if (!o.is_object() || !o.contains("type") || !o["type"].is_string() || !o.contains("fields")) {
            ctx_.Error("expected {\"path\": optional, \"type\": \"Component\", \"fields\": {...}}");
            continue;
        }
        GameObject* target = go;
        if (o.contains("path") && o["path"].is_string() && !o["path"].get<std::string>().empty()) {
            Transform* t = go->transform()->Find(o["path"].get<std::string>());
            if (!t) {
                ctx_.Error("the template has no child \"" + o["path"].get<std::string>() + "\"");
                continue;
            }
            target = t->gameObject();
        }
        // The looked-up type is used only to find the component; its fields are read through
        // comp->type(), so those of a derived type are known too.
        const TypeInfo* t = TypeInfo::Find(o["type"].get<std::string>());
        Component* comp = t ? target->GetComponent(t) : nullptr;
        if (!comp) {
            ctx_.Error("\"" + target->name + "\" has no component " + o["type"].get<std::string>());
            continue;
        }
        ReadContext::Scope sf(ctx_, "fields");
        if (!o["fields"].is_object())
            ctx_.Error("expected an object of field values");
        else
            ReadFields(comp, comp->type(), o["fields"], ctx_, false);
    }
}

// Call once BuildSome has returned true: a reference to an id not built yet would be reported as
// missing. Resolving goes first so that validators see the references filled in.
void ObjectBuilder::Finish() {
    ctx_.ResolvePending();
    for (GameObject* go : made_)
        if (go)
            for (Component* c : go->components())
                if (c->type() && c->type()->validate) {
                    // Messages are added to the list directly, naming the file and component,
                    // because no JSON path is in scope any more.
                    std::vector<std::string> problems;
                    c->type()->validate(c, problems);
                    for (auto& p : problems)
                        ctx_.errors.push_back(file_ + ": " + Log::Describe(c) + ": " + p);
                }
}

// ---------------------------------------------------------------------------------------------
// Cloning
// ---------------------------------------------------------------------------------------------
struct SceneLoaderAccess {
    static GameObject* CloneShape(const GameObject* src, CloneContext& ctx,
                                  std::vector<std::pair<const Component*, Component*>>& pairs);
    static void SetSceneTree(GameObject* go, SceneData* scene);
    static void Undorm(GameObject* go, World& w);
    static void Attach(GameObject* go, Transform* parent, SceneData* scene);
};

// First pass of a clone: makes the objects and components, records source to copy in ctx.remap,
// and lists component pairs whose fields CloneTree fills afterwards.
GameObject* SceneLoaderAccess::CloneShape(const GameObject* src, CloneContext& ctx,
                                          std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto* go = new GameObject(src->name, GameObject::DormantTag{});
    go->tag = src->tag;
    go->layer = src->layer;
    go->activeSelf_ = src->activeSelf();
    const Transform* st = src->transform();
    Transform* t = go->transform();
    t->localPosition_ = st->localPosition_;
    t->localRotation_ = st->localRotation_;
    t->localScale_ = st->localScale_;
    ctx.remap[src] = go;
    ctx.remap[st] = t;
    // Starts at 1 because slot 0 is the Transform, which was created with the object and copied
    // above.
    for (size_t i = 1; i < src->components().size(); ++i) {
        const Component* sc = src->components()[i];
        Component* c = CreateComponent(sc->type());
        if (!c) {
            Log::Error(sc, "cannot be copied: its type has no factory");
            continue;
        }
        c->gameObject_ = go;
        go->components_.push_back(c);
        // Copies the flag straight into the member, without going through SetEnabled while the
        // clone is still incomplete.
        if (auto* sb = dynamic_cast<const Behaviour*>(sc))
            static_cast<Behaviour*>(c)->enabled_ = sb->enabled();
        ctx.remap[sc] = c;
        pairs.emplace_back(sc, c);
    }
    for (const Transform* child : st->children()) {
        GameObject* cc = CloneShape(child->gameObject(), ctx, pairs);
        // Links the child by hand, since Attach would also set scenes and mark changes at each
        // level. The caller's single Attach on the root does that for the whole tree.
        cc->transform()->parent_ = t;
        cc->scene_ = nullptr;
        t->children_.push_back(cc->transform());
    }
    return go;
}

// Sizes the clone's containers. An object with a Transform and two components counts 3 + 1 = 4,
// and a child with just a Transform adds 2, giving 6. For `pairs` this is more than needed, as
// objects and Transforms are not listed there.
static size_t CountParts(const GameObject* go) {
    size_t n = go->components().size() + 1;
    for (const Transform* c : go->transform()->children()) n += CountParts(c->gameObject());
    return n;
}

// With a null scene the returned root is on no list, and the caller must attach it or keep it.
GameObject* CloneTree(const GameObject* original, SceneData* scene) {
    CloneContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    size_t parts = CountParts(original);
    ctx.remap.reserve(parts);
    pairs.reserve(parts);
    GameObject* root = SceneLoaderAccess::CloneShape(original, ctx, pairs);
    // Runs after the whole shape exists, because a field may refer to a part of the tree cloned
    // later than its own component. Following `base` copies inherited fields as well.
    for (auto& [src, dst] : pairs)
        for (const TypeInfo* t = src->type(); t; t = t->base)
            for (const FieldInfo& f : t->fields) f.copy(dst, src, ctx);
    if (scene) AttachDormant(root, nullptr, scene);
    return root;
}

void SceneLoaderAccess::SetSceneTree(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    for (Transform* c : go->transform()->children()) SetSceneTree(c->gameObject(), scene);
}

void AttachDormant(GameObject* go, Transform* parent, SceneData* scene) {
    SceneLoaderAccess::Attach(go, parent, scene);
}

// With a parent, the scene argument is ignored and the parent's scene is used for the whole
// subtree. It does not unlink from an earlier parent or root list, so a tree must be unattached
// when passed in; otherwise it would be listed twice.
void SceneLoaderAccess::Attach(GameObject* go, Transform* parent, SceneData* scene) {
    Transform* t = go->transform();
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        SetSceneTree(go, parent->gameObject()->scene());
    } else {
        SetSceneTree(go, scene);
        // Without a scene the root goes on no list, as for templates, which the asset table keeps.
        if (scene) scene->roots.push_back(go);
    }
    // Linking leaves the local pose alone but can alter the world pose, so the transform is marked
    // as changed.
    t->MarkChanged();
}

void SceneLoaderAccess::Undorm(GameObject* go, World& w) {
    go->dormant_ = false;
    for (Component* c : go->components()) w.IndexComponent(c);
    for (Transform* c : go->transform()->children()) Undorm(c->gameObject(), w);
}

// Indexes the components of the whole tree before refreshing active states, so the refresh starts
// with no part still dormant. Attach first: the tree should already have its place and scene.
void Awaken(GameObject* root) {
    World& w = World::Get();
    SceneLoaderAccess::Undorm(root, w);
    w.RefreshActive(root);
}

// ---------------------------------------------------------------------------------------------
// Instantiate
// ---------------------------------------------------------------------------------------------
GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    World& w = World::Get();
    GameObject* copy = CloneTree(original, nullptr);
    // Names stack up: a copy of "Enemy(Clone)" is "Enemy(Clone)(Clone)".
    copy->name = original->name + "(Clone)";
    if (parent) {
        // Keep the original's local pose under the new parent.
        AttachDormant(copy, parent, nullptr);
    } else {
        AttachDormant(copy, nullptr, w.DefaultScene());
        // The copy becomes a root, so the original's world pose is applied. An original at local x
        // 2 under a plain parent at x 10 gives a copy at x 12, not 2. Templates keep the local
        // pose they were loaded with.
        if (!original->isTemplate()) {
            copy->transform()->SetPositionAndRotation(original->transform()->position(),
                                                      original->transform()->rotation());
        }
    }
    Awaken(copy);
    return copy;
}

// Takes a world pose, unlike the overload above, which keeps the local pose under a parent.
GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    World& w = World::Get();
    GameObject* copy = CloneTree(original, nullptr);
    copy->name = original->name + "(Clone)";
    AttachDormant(copy, parent, parent ? nullptr : w.DefaultScene());
    // Comes after attaching, so the parent is taken into account: x 12 under a plain parent at x
    // 10 becomes local x 2. It comes before Awaken so that the object goes live already in place.
    copy->transform()->SetPositionAndRotation(position, rotation);
    Awaken(copy);
    return copy;
}

}  // namespace engine
