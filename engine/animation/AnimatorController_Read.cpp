// Reading controller files. Every problem is collected (file, JSON path, the state it is in) so a bad
// file reports all of them at once; any problem fails the whole file.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

namespace {
// Turns the JSON text of a controller into an AnimatorController, or into a list of problems and
// no controller. Parse makes an empty controller and a ReadContext; the reader fills the first
// while the second gathers errors under the path that nested Scopes spell out. Control runs from
// parameters to layers, states, clips and transitions, because later parts look up earlier ones by
// name and store indices. Poses and curves hand out controller-wide bone and property indices as
// they are read; mirror bones and per-layer lists are derived at the end. Helpers report a bad
// value and carry on, and Parse decides success by whether an error was recorded.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The separator is added only once `s` holds something, so {"x", "y"} gives "x, y" with no leading
// comma.
std::string Join(std::initializer_list<const char*> names) {
    std::string s;
    for (const char* n : names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}
}  // namespace

// Stays outside the anonymous namespace because AnimatorController befriends
// engine::AnimatorControllerReader; moved in there it would be a different class and lose access
// to the private vectors it fills. It holds references only, so the controller and the context
// must outlive it. One instance reads one file, as propertyIndex_ belongs to a single controller.
class AnimatorControllerReader {
public:
    AnimatorControllerReader(AnimatorController& c, ReadContext& ctx) : c_(c), ctx_(ctx), file_(ctx.file) {}

    // Order matters here: parameters first, because speed parameters, blend trees and conditions
    // resolve parameter names as they are read; then the layers; then FinishBones, whose mirror
    // table DeriveLayer indexes. A wrong "type" does not stop the reading, while a root that is no
    // object or a missing layer list does, as nothing further could be checked.
    void Read(const Json& root) {
        if (!root.is_object()) {
            ctx_.Error(
                "expected an animator controller object {\"parameters\": [...], \"layers\": [...]}, found " +
                detail::JsonTypeName(root));
            return;
        }
        Keys(root, {"type", "parameters", "layers"});
        // The field is optional: only a value that is present and different is an error.
        if (const Json* t = Get(root, "type")) {
            ReadContext::Scope s(ctx_, "type");
            if (!t->is_string() || t->get<std::string>() != "AnimatorController")
                ctx_.Error("expected \"AnimatorController\", found " + t->dump());
        }
        if (const Json* p = Get(root, "parameters")) ReadParameters(*p);
        const Json* layers = Get(root, "layers");
        if (!layers || !layers->is_array() || layers->empty()) {
            ReadContext::Scope s(ctx_, "layers");
            ctx_.Error("expected a non-empty array of layers, found " +
                       (layers ? detail::JsonTypeName(*layers) : "nothing"));
            return;
        }
        ReadContext::Scope s(ctx_, "layers");
        for (size_t i = 0; i < layers->size(); ++i) {
            ReadContext::Scope si(ctx_, std::to_string(i));
            ReadLayer((*layers)[i]);
        }
        // Waits until the last layer is read, since a bone first named there still needs an entry
        // in the mirror table.
        FinishBones();
        for (auto& layer : c_.layers_) DeriveLayer(layer);
    }

private:
    AnimatorController& c_;
    ReadContext& ctx_;
    const std::string file_;
    // Maps path, type name, field and channel to an index in the controller's properties_. It
    // spans all layers and clips, so two clips that animate the same channel of the same object
    // share one property index.
    std::map<std::tuple<std::string, std::string, std::string, int>, int> propertyIndex_;

    // ---- small readers: each reports a wrong value at its key and leaves `out` alone ----
    static const Json* Get(const Json& o, const char* key) {
        // Returns a pointer into the parsed document, valid only while that document lives; Parse
        // keeps the root alive for the whole read. A non-object gives null just like an absent
        // key, so callers that care must check the kind themselves.
        if (!o.is_object()) return nullptr;
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    // Reports misspelt or misplaced fields, each at its own path, and lets the reading go on. The
    // "comment" key is accepted in any object checked here. A field added to a reader must also be
    // added to the list it passes, or files using it will fail.
    void Keys(const Json& o, std::initializer_list<const char*> allowed) {
        if (!o.is_object()) return;
        for (auto& [k, v] : o.items()) {
            if (k == "comment") continue;
            bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; });
            if (!ok) {
                ReadContext::Scope s(ctx_, k);
                ctx_.Error("unknown field \"" + k + "\"; expected one of: " + Join(allowed));
            }
        }
    }
    // True only when the key is present and valid, which lets ReadEvent tell a given argument from
    // an absent one. An absent key is no error here, so callers that need the field test for it
    // first. Both bounds are inclusive: with 0..1, the values 0 and 1 pass and 1.5 is reported.
    bool Float(const Json& o, const char* key, float& out, float lo = -kInf, float hi = kInf) {
        const Json* j = Get(o, key);
        if (!j) return false;
        ReadContext::Scope s(ctx_, key);
        if (!j->is_number()) {
            ctx_.Error("expected a number, found " + detail::JsonTypeName(*j));
            return false;
        }
        float v = 0.0f;
        // The finite test is needed besides the bounds: with the default limits an infinite value
        // would pass both comparisons, and so would NaN, for which every comparison is false.
        if (!JsonToFloat(*j, v) || !std::isfinite(v) || v < lo || v > hi) {
            ctx_.Error(fmt::format("expected a number in {}..{}, found {}", lo, hi, v));
            return false;
        }
        out = v;
        return true;
    }
    bool Int(const Json& o, const char* key, int& out) {
        const Json* j = Get(o, key);
        if (!j) return false;
        ReadContext::Scope s(ctx_, key);
        // Tests the JSON number kind, not the value, so 2.0 is refused although it is whole.
        if (!j->is_number_integer()) {
            ctx_.Error("expected a whole number, found " + detail::JsonTypeName(*j));
            return false;
        }
        out = j->get<int>();
        return true;
    }
    bool Bool(const Json& o, const char* key, bool& out) {
        const Json* j = Get(o, key);
        if (!j) return false;
        ReadContext::Scope s(ctx_, key);
        if (!j->is_boolean()) {
            ctx_.Error("expected true or false, found " + detail::JsonTypeName(*j));
            return false;
        }
        out = j->get<bool>();
        return true;
    }
    // An absent key is reported only when `required`, and at the parent's path because there is no
    // value to point at; a wrong or empty value is reported at the key itself. Callers for which
    // an empty string is meaningful, such as a curve's "path" and an event's "string", read the
    // value by hand instead.
    bool String(const Json& o, const char* key, std::string& out, bool required = false) {
        const Json* j = Get(o, key);
        if (!j) {
            if (required) ctx_.Error("missing \"" + std::string(key) + "\" (a non-empty string)");
            return false;
        }
        ReadContext::Scope s(ctx_, key);
        if (!j->is_string() || j->get<std::string>().empty()) {
            ctx_.Error("expected a non-empty string, found " + detail::JsonTypeName(*j));
            return false;
        }
        out = j->get<std::string>();
        return true;
    }
    // Needs exactly `n` entries. A failure part-way leaves the earlier entries of `out` written,
    // so callers pass a local buffer and copy from it only on true. It opens no Scope of its own;
    // the caller must already be at the value's path.
    bool Floats(const Json& j, float* out, size_t n, const char* what) {
        bool ok = j.is_array() && j.size() == n;
        for (size_t i = 0; ok && i < n; ++i) ok = JsonToFloat(j[i], out[i]);
        if (!ok) ctx_.Error(std::string("expected ") + what + ", found " + j.dump());
        return ok;
    }
    // Matches the spelling exactly, case included. When nothing matches, `out` keeps its earlier
    // value and the error lists the accepted names, built from the same table, so the message
    // follows when a name is added.
    template <class E>
    bool Enum(const Json& o, const char* key, E& out,
              std::initializer_list<std::pair<const char*, E>> names) {
        const Json* j = Get(o, key);
        if (!j) return false;
        ReadContext::Scope s(ctx_, key);
        if (j->is_string())
            for (auto& [n, v] : names)
                if (j->get<std::string>() == n) {
                    out = v;
                    return true;
                }
        std::string list;
        for (auto& [n, v] : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
        ctx_.Error("expected one of " + list + ", found " + j->dump());
        return false;
    }
    // Null means either absent, with no error, or of the wrong kind, already reported. An empty
    // array is returned as it is; callers that need entries check that themselves.
    const Json* Array(const Json& o, const char* key) {
        const Json* j = Get(o, key);
        if (!j) return nullptr;
        if (!j->is_array()) {
            ReadContext::Scope s(ctx_, key);
            ctx_.Error("expected an array, found " + detail::JsonTypeName(*j));
            return nullptr;
        }
        return j;
    }
    bool IsObject(const Json& j) {
        if (j.is_object()) return true;
        ctx_.Error("expected an object, found " + detail::JsonTypeName(j));
        return false;
    }

    // ---- parameters ----
    void ReadParameters(const Json& ps) {
        // Parameters with a bad name, type or default are still appended, so that later references
        // to them by name resolve and do not add follow-on errors. Only entries that are not
        // objects are dropped.
        ReadContext::Scope s(ctx_, "parameters");
        if (!ps.is_array()) {
            ctx_.Error("expected an array of parameters, found " + detail::JsonTypeName(ps));
            return;
        }
        for (size_t i = 0; i < ps.size(); ++i) {
            ReadContext::Scope si(ctx_, std::to_string(i));
            const Json& p = ps[i];
            if (!IsObject(p)) continue;
            Keys(p, {"name", "type", "default"});
            AnimatorControllerParameter param;
            String(p, "name", param.name, true);
            using T = AnimatorControllerParameterType;
            // Enum stays silent on an absent key, so the missing type is reported here; the
            // parameter then remains a Float, and its "default" is checked as one.
            if (!Get(p, "type")) ctx_.Error("missing \"type\" (\"Float\", \"Int\", \"Bool\" or \"Trigger\")");
            Enum(p, "type", param.type,
                 {{"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}});
            // The type picks which reader sees "default", so it must be read first: 1.5 is fine
            // for a Float but is reported for an Int.
            switch (param.type) {
                case T::Float:
                    Float(p, "default", param.defaultFloat);
                    break;
                case T::Int:
                    Int(p, "default", param.defaultInt);
                    break;
                case T::Bool:
                    Bool(p, "default", param.defaultBool);
                    break;
                case T::Trigger:
                    if (Get(p, "default")) {
                        ReadContext::Scope sd(ctx_, "default");
                        ctx_.Error("a trigger has no default (it starts unset)");
                    }
                    break;
            }
            param.nameHash = Animator::StringToHash(param.name);
            // Must run before the push_back below, or the parameter would find itself. Unnamed
            // ones are skipped since their missing name is already reported.
            if (!param.name.empty() && c_.FindParameter(param.nameHash) >= 0)
                ctx_.Error("a second parameter named \"" + param.name + "\"");
            c_.parameters_.push_back(std::move(param));
        }
    }
    // Resolves a parameter name to its index. The result is -1 for an absent optional key, an
    // unknown name or a type not listed in `types`; the last two are reported, as is an absent key
    // when `required`.
    int Parameter(const Json& o, const char* key, bool required,
                  std::initializer_list<AnimatorControllerParameterType> types) {
        std::string name;
        if (!String(o, key, name, required)) return -1;
        ReadContext::Scope s(ctx_, key);
        int index = c_.FindParameter(Animator::StringToHash(name));
        if (index < 0) {
            ctx_.Error("no parameter named \"" + name + "\" in this controller");
            return -1;
        }
        auto type = c_.parameters_[static_cast<size_t>(index)].type;
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            ctx_.Error("parameter \"" + name + "\" has the wrong type here (a float parameter is needed)");
            return -1;
        }
        return index;
    }

    // ---- layers ----
    void ReadLayer(const Json& l) {
        // Works in two passes over the states: the first stores names and hashes, the second reads
        // the contents. The layer is moved into the controller between them, because FindState,
        // which transitions use, looks states up through the controller by layer index.
        if (!IsObject(l)) return;
        Keys(l, {"name", "weight", "blending", "mask", "ikPass", "defaultState", "states", "anyState"});
        AnimatorControllerLayer layer;
        String(l, "name", layer.name, true);
        layer.nameHash = Animator::StringToHash(layer.name);
        // Checked before this layer is added, so a match can only be an earlier layer.
        if (!layer.name.empty() && c_.FindLayer(layer.name) >= 0)
            ctx_.Error("a second layer named \"" + layer.name + "\"");
        Float(l, "weight", layer.defaultWeight, 0.0f, 1.0f);
        Enum(l, "blending", layer.blendingMode,
             {{"Override", AnimatorLayerBlendingMode::Override},
              {"Additive", AnimatorLayerBlendingMode::Additive}});
        Bool(l, "ikPass", layer.iKPass);
        if (const Json* mask = Array(l, "mask")) {
            ReadContext::Scope sm(ctx_, "mask");
            for (size_t i = 0; i < mask->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                if (!(*mask)[i].is_string())
                    ctx_.Error("expected a bone name, found " + detail::JsonTypeName((*mask)[i]));
                else
                    layer.avatarMask.push_back((*mask)[i].get<std::string>());
            }
        }
        const Json* states = Array(l, "states");
        if (!states || states->empty()) {
            ReadContext::Scope ss(ctx_, "states");
            ctx_.Error("a layer needs a non-empty array of states");
            // The layer is kept even without states, so a later layer that repeats its name is
            // still reported.
            c_.layers_.push_back(std::move(layer));
            return;
        }
        // Names first, so transitions may point at states further down.
        for (size_t i = 0; i < states->size(); ++i) {
            const Json& sj = (*states)[i];
            AnimatorState st;
            // Only peeks at the name and reports nothing; ReadState complains later about a
            // missing or unsuitable one. An entry is made even for a bad element, which keeps
            // layer.states[i] in step with states[i] in the file.
            if (sj.is_object() && sj.contains("name") && sj["name"].is_string())
                st.name = sj["name"].get<std::string>();
            st.fullPath = layer.name + "." + st.name;
            // A state may be found by three hashes. In layer "Base", a state named "Move.Run" has
            // the full path "Base.Move.Run", its name as written "Move.Run", and the short name
            // "Run", which is the part after the last dot.
            size_t dot = st.name.rfind('.');
            st.nameHash = Animator::StringToHash(st.name);
            st.shortNameHash =
                Animator::StringToHash(dot == std::string::npos ? st.name : st.name.substr(dot + 1));
            st.fullPathHash = Animator::StringToHash(st.fullPath);
            for (const auto& other : layer.states)
                if (!st.name.empty() && other.name == st.name) {
                    ReadContext::Scope ss(ctx_, "states");
                    ReadContext::Scope si(ctx_, std::to_string(i));
                    ctx_.Error("a second state named \"" + st.name + "\" in layer \"" + layer.name + "\"");
                }
            layer.states.push_back(std::move(st));
        }
        // `layer` is moved from here and must not be used below; `L` takes its place. That
        // reference holds because nothing is added to layers_ until this method has returned.
        c_.layers_.push_back(std::move(layer));
        AnimatorControllerLayer& L = c_.layers_.back();
        const int layerIndex = static_cast<int>(c_.layers_.size()) - 1;
        {
            ReadContext::Scope ss(ctx_, "states");
            for (size_t i = 0; i < states->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadState((*states)[i], layerIndex, L.states[i]);
            }
        }
        // Without this key defaultState keeps its initial 0, the first state in the file. It is
        // resolved by hash, so the short or full name works as well as the name as written.
        if (std::string def; String(l, "defaultState", def)) {
            ReadContext::Scope sd(ctx_, "defaultState");
            int s = c_.FindState(layerIndex, Animator::StringToHash(def));
            if (s < 0)
                ctx_.Error("no state named \"" + def + "\" in layer \"" + L.name + "\"");
            else
                L.defaultState = s;
        }
        if (const Json* any = Array(l, "anyState")) {
            ReadContext::Scope sa(ctx_, "anyState");
            for (size_t i = 0; i < any->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                AnimatorStateTransition t;
                // `true` lets "canTransitionToSelf" through the field check; ReadState passes
                // false for a state's own transitions.
                if (ReadTransition((*any)[i], layerIndex, true, t))
                    L.anyStateTransitions.push_back(std::move(t));
            }
        }
    }

    // ---- states ----
    void ReadState(const Json& sj, int layerIndex, AnimatorState& st) {
        // Messages inside a state name it.
        struct FilePrefix {
            // Replaces the context's file name for the length of one state, so an error raised
            // further down carries a prefix such as: hero.json: state "Base.Run". The destructor
            // puts the old name back on every way out, including the early return for a
            // non-object; otherwise the prefix would stick to later states.
            ReadContext& c;
            std::string saved;
            FilePrefix(ReadContext& ctx, const std::string& state) : c(ctx), saved(ctx.file) {
                c.file = saved + ": state \"" + state + "\"";
            }
            ~FilePrefix() { c.file = saved; }
        } prefix(ctx_, st.name.empty() ? "(unnamed)" : st.fullPath);
        if (!IsObject(sj)) return;
        Keys(sj, {"name", "tag", "length", "speed", "speedParameter", "loop", "mirror", "rootMotion",
                  "events", "behaviours", "transitions", "pose", "curves", "blendTree"});
        // An empty name at this point means the first pass found none it could use. The call is
        // there to produce the error.
        if (st.name.empty()) String(sj, "name", st.name, true);
        String(sj, "tag", st.tag);
        // Zero stands for "no tag" instead of the hash of an empty string.
        st.tagHash = st.tag.empty() ? 0 : Animator::StringToHash(st.tag);
        Float(sj, "speed", st.speed);
        // Optional; -1 when the key is absent.
        st.speedParameter = Parameter(sj, "speedParameter", false, {AnimatorControllerParameterType::Float});
        Bool(sj, "loop", st.loop);
        Bool(sj, "mirror", st.mirror);
        // A state gets its motion from a blend tree or from its own clip, never both: the clip
        // fields are read by ReadClip, which the tree branch calls for the children and not for
        // the state.
        if (const Json* bt = Get(sj, "blendTree")) {
            // These four fields pass the state's field check above, so without this loop they
            // would be ignored silently next to a blend tree.
            for (const char* k : {"length", "rootMotion", "pose", "curves"})
                if (Get(sj, k)) {
                    ReadContext::Scope sk(ctx_, k);
                    ctx_.Error(
                        "a state with a blend tree takes its motion from the tree's children; move \"" +
                        std::string(k) + "\" there");
                }
            ReadContext::Scope sb(ctx_, "blendTree");
            ReadBlendTree(*bt, st);
        } else {
            // The clip takes the state's short name: state "Move.Run" plays a clip named "Run".
            size_t dot = st.name.rfind('.');
            st.clip.name = dot == std::string::npos ? st.name : st.name.substr(dot + 1);
            ReadClip(sj, st.clip);
        }
        if (const Json* evs = Array(sj, "events")) {
            ReadContext::Scope se(ctx_, "events");
            for (size_t i = 0; i < evs->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadEvent((*evs)[i], st);
            }
            // Orders events by time whatever their order in the file. The stable sort matters for
            // ties: two events at 0.5 stay in the order they were written.
            std::stable_sort(
                st.events.begin(), st.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (const Json* bs = Array(sj, "behaviours")) {
            ReadContext::Scope sb(ctx_, "behaviours");
            for (size_t i = 0; i < bs->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadBehaviour((*bs)[i], st);
            }
        }
        if (const Json* ts = Array(sj, "transitions")) {
            ReadContext::Scope st2(ctx_, "transitions");
            for (size_t i = 0; i < ts->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                AnimatorStateTransition t;
                // A transition that reported a problem is left out; the file fails then in any
                // case.
                if (ReadTransition((*ts)[i], layerIndex, false, t)) st.transitions.push_back(std::move(t));
            }
        }
    }

    /// Length, root motion, key poses and curves: on a state, or on a blend-tree child.
    void ReadClip(const Json& j, AnimationClip& clip) {
        // The lower bound keeps out zero and negative lengths. An absent "length" leaves the
        // clip's initial value.
        Float(j, "length", clip.length, 1e-4f, 1e6f);
        if (const Json* rm = Get(j, "rootMotion")) {
            ReadContext::Scope s(ctx_, "rootMotion");
            if (IsObject(*rm)) {
                Keys(*rm, {"velocity", "turnRate"});
                // The presence of the object alone marks the clip as moving the root, even when
                // neither velocity nor turn rate is given. DeriveLayer passes the flag on to the
                // layer.
                clip.hasRootMotion = true;
                if (const Json* v = Get(*rm, "velocity")) {
                    ReadContext::Scope sv(ctx_, "velocity");
                    float f[3];
                    if (Floats(*v, f, 3, "a local velocity [x, y, z] in m/s"))
                        clip.velocity = {f[0], f[1], f[2]};
                }
                Float(*rm, "turnRate", clip.turnRate);
            }
        }
        if (const Json* pose = Array(j, "pose")) {
            ReadContext::Scope s(ctx_, "pose");
            ReadPose(*pose, clip);
        }
        if (const Json* curves = Array(j, "curves")) {
            ReadContext::Scope s(ctx_, "curves");
            for (size_t i = 0; i < curves->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadCurve((*curves)[i], clip);
            }
        }
    }

    // Finds or adds a bone name and returns its index. Names are only ever appended, so an index
    // stored in a track stays valid. An addition may reallocate boneNames_, so callers must not
    // hold a reference or iterator into it across a call that can add a name.
    int Bone(const std::string& name) {
        auto& names = c_.boneNames_;
        auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end()) return static_cast<int>(it - names.begin());
        names.push_back(name);
        return static_cast<int>(names.size()) - 1;
    }

    // Turns the file's layout, poses that each list several bones, into one track per bone. A bone
    // may be missing from some poses: with poses at 0, 0.5 and 1, a bone named only in the first
    // and last gets the times 0 and 1.
    void ReadPose(const Json& keys, AnimationClip& clip) {
        // Below the allowed range, so that a first key at time 0 passes the strict comparison.
        float lastTime = -1.0f;
        for (size_t i = 0; i < keys.size(); ++i) {
            ReadContext::Scope si(ctx_, std::to_string(i));
            const Json& k = keys[i];
            if (!IsObject(k)) continue;
            Keys(k, {"time", "bones"});
            float time = 0.0f;
            if (!Get(k, "time")) ctx_.Error("missing \"time\" (normalised, 0..1)");
            Float(k, "time", time, 0.0f, 1.0f);
            if (time <= lastTime) {
                ReadContext::Scope st(ctx_, "time");
                ctx_.Error("key times must ascend");
            }
            // Updated even after an error, so each key is compared with the one directly before
            // it: the times 0, 0.6, 0.4, 0.5 give one error, at 0.4.
            lastTime = time;
            const Json* bones = Get(k, "bones");
            ReadContext::Scope sb(ctx_, "bones");
            if (!bones || !bones->is_object()) {
                ctx_.Error("expected an object of bone name to local Euler angles [x, y, z] in degrees");
                continue;
            }
            for (auto& [bone, euler] : bones->items()) {
                ReadContext::Scope sbn(ctx_, bone);
                float e[3];
                if (!Floats(euler, e, 3, "local Euler angles [x, y, z] in degrees")) continue;
                // Looked up only after the angles proved readable, so a bad entry does not
                // register a bone.
                int b = Bone(bone);
                auto track = std::find_if(clip.bones.begin(), clip.bones.end(),
                                          [b](const BoneTrack& t) { return t.bone == b; });
                if (track == clip.bones.end()) {
                    clip.bones.push_back({b, {}, {}});
                    track = clip.bones.end() - 1;
                }
                // Times and rotations are parallel arrays and must grow together. Since pose times
                // have to ascend strictly, each track's times ascend too.
                track->times.push_back(time);
                track->rotations.push_back(Quaternion::Euler(e[0], e[1], e[2]));
            }
        }
    }

    // Compares the registered type name with that of the given type, so only the exact type
    // matches; a class derived from it would not.
    static bool IsType(const FieldInfo* f, const std::type_info& t) { return f->typeName == t.name(); }

    // Checks the target against the type registry, then reads the keys, then registers the
    // property. `ok` covers the target alone: key problems go straight to the context, and a bad
    // target does not stop the keys from being checked.
    void ReadCurve(const Json& j, AnimationClip& clip) {
        if (!IsObject(j)) return;
        Keys(j, {"path", "type", "property", "time", "keys"});
        AnimatedProperty p;
        if (const Json* path = Get(j, "path")) {
            ReadContext::Scope s(ctx_, "path");
            if (!path->is_string())
                ctx_.Error("expected a child path (\"\" for the animator's own object), found " +
                           detail::JsonTypeName(*path));
            else
                p.path = path->get<std::string>();
        }
        std::string property;
        bool ok = String(j, "type", p.typeName, true);
        // String comes before `ok` on purpose: the other way round, a missing type would
        // short-circuit the call and hide a missing property.
        ok = String(j, "property", property, true) && ok;
        if (ok) {
            ReadContext::Scope s(ctx_, "property");
            // Splits at the first dot: "color.a" becomes field "color" and channel "a", while
            // "intensity" is a field with no channel.
            size_t dot = property.find('.');
            p.field = property.substr(0, dot);
            std::string channel = dot == std::string::npos ? "" : property.substr(dot + 1);
            static const std::string kChannels[] = {"x", "y", "z", "w", "r", "g", "b", "a"};
            // The remainder by 4 puts both spellings on the same component: "z" is entry 2 and "b"
            // is entry 6, and both give channel 2. A channel that matches nothing stays negative,
            // which the test below relies on.
            for (int i = 0; i < 8; ++i)
                if (channel == kChannels[i]) p.channel = i % 4;
            if (!channel.empty() && p.channel < 0) {
                ctx_.Error("unknown channel \"" + channel + "\"; expected x, y, z, w or r, g, b, a");
                ok = false;
            } else if (p.typeName == "GameObject") {
                // Compares the whole property and not just the field, so "active.x" is refused as
                // well.
                if (property != "active") {
                    ctx_.Error("a GameObject curve animates \"active\"; found \"" + property + "\"");
                    ok = false;
                }
            } else if (p.typeName == "Transform") {
                // Transform properties come from this fixed list and skip the registry lookup. A
                // channel is required, and the fourth component is refused because each of the
                // three has only three.
                bool known =
                    p.field == "localPosition" || p.field == "localScale" || p.field == "localEulerAngles";
                if (!known || p.channel < 0 || p.channel > 2) {
                    ctx_.Error(
                        "a Transform curve animates localPosition, localScale or localEulerAngles .x, .y or "
                        ".z; found \"" +
                        property + "\"");
                    ok = false;
                }
            } else {
                // `f` is null when the type is unknown, so the type has to be tested before the
                // field for the message to name the real cause.
                const TypeInfo* t = TypeInfo::Find(p.typeName);
                const FieldInfo* f = t ? t->FindField(p.field) : nullptr;
                if (!t || !t->IsA(&TypeOf<Component>())) {
                    ctx_.Error("type \"" + p.typeName + "\" is not a registered component type");
                    ok = false;
                } else if (!f) {
                    ctx_.Error(p.typeName + " has no registered field \"" + p.field + "\"");
                    ok = false;
                } else if (p.channel >= 0) {
                    // The channel must exist in the field's type: channel 2 fits a Vector3 but not
                    // a Vector2, and channel 3 needs a Color or Vector4.
                    bool fits = IsType(f, typeid(Color)) || IsType(f, typeid(Vector4)) ||
                                (IsType(f, typeid(Vector3)) && p.channel < 3) ||
                                (IsType(f, typeid(Vector2)) && p.channel < 2);
                    if (!fits) {
                        ctx_.Error(p.typeName + "." + p.field + " has no channel \"" + channel +
                                   "\" (channels need a colour or vector field)");
                        ok = false;
                    }
                } else if (!IsType(f, typeid(float)) && !IsType(f, typeid(double)) &&
                           !IsType(f, typeid(int)) && !IsType(f, typeid(bool))) {
                    ctx_.Error(p.typeName + "." + p.field + " is not a number; name a channel (\"" + p.field +
                               ".a\") or a number field");
                    ok = false;
                }
            }
        }
        PropertyCurve curve;
        if (const Json* mode = Get(j, "time")) {
            ReadContext::Scope s(ctx_, "time");
            if (mode->is_string() && mode->get<std::string>() == "seconds")
                curve.absoluteTime = true;
            else if (!(mode->is_string() && mode->get<std::string>() == "normalized"))
                ctx_.Error("expected \"normalized\" or \"seconds\", found " + mode->dump());
        }
        const Json* keys = Get(j, "keys");
        ReadContext::Scope sk(ctx_, "keys");
        if (!keys || !keys->is_array() || keys->empty()) {
            ctx_.Error("expected a non-empty array of [time, value] keys");
            return;
        }
        for (size_t i = 0; i < keys->size(); ++i) {
            ReadContext::Scope si(ctx_, std::to_string(i));
            float kv[2];
            if (!Floats((*keys)[i], kv, 2, "a key [time, value]")) continue;
            // Equal times are refused too. A key out of order is still stored, so the next one is
            // compared with it and the remaining keys get checked.
            if (!curve.times.empty() && kv[0] <= curve.times.back()) ctx_.Error("key times must ascend");
            // Only normalised curves are limited to 0..1; keys in seconds may lie anywhere as long
            // as they ascend.
            if (!curve.absoluteTime && (kv[0] < 0.0f || kv[0] > 1.0f))
                ctx_.Error("a normalised key time is in 0..1");
            curve.times.push_back(kv[0]);
            curve.values.push_back(kv[1]);
        }
        // Placed after the keys so that their problems are reported even when the target was bad,
        // and before the registration so that a bad target gets no property index.
        if (!ok) return;
        // The channel is part of the key, so localPosition.x and localPosition.y are two
        // properties with two curves.
        auto key = std::make_tuple(p.path, p.typeName, p.field, p.channel);
        auto it = propertyIndex_.find(key);
        if (it == propertyIndex_.end()) {
            // The new index is the current size of properties_, so the entry must be pushed right
            // after it; otherwise the map and the vector would drift apart.
            it = propertyIndex_.emplace(key, static_cast<int>(c_.properties_.size())).first;
            c_.properties_.push_back(p);
        }
        curve.property = it->second;
        // The check is per clip. Other clips may animate the same property, and they then share
        // its index.
        for (const PropertyCurve& other : clip.curves)
            if (other.property == curve.property)
                ctx_.Error("a second curve for the same property in one clip");
        clip.curves.push_back(std::move(curve));
    }

    // The type is read before the rest because it decides what is required: a 1D tree needs a
    // threshold per child, a 2D tree a second parameter and a position per child.
    void ReadBlendTree(const Json& j, AnimatorState& st) {
        if (!IsObject(j)) return;
        Keys(j, {"type", "parameter", "parameterY", "children"});
        BlendTree& bt = st.blendTree;
        if (!Get(j, "type")) ctx_.Error("missing \"type\" (\"1D\" or \"2D\")");
        Enum(j, "type", bt.type, {{"1D", BlendTreeType::Simple1D}, {"2D", BlendTreeType::Freeform2D}});
        bt.parameterX = Parameter(j, "parameter", true, {AnimatorControllerParameterType::Float});
        if (bt.type == BlendTreeType::Freeform2D)
            bt.parameterY = Parameter(j, "parameterY", true, {AnimatorControllerParameterType::Float});
        const Json* children = Array(j, "children");
        ReadContext::Scope sc(ctx_, "children");
        if (!children || children->empty()) {
            ctx_.Error("a blend tree needs a non-empty array of children");
            return;
        }
        for (size_t i = 0; i < children->size(); ++i) {
            ReadContext::Scope si(ctx_, std::to_string(i));
            const Json& cj = (*children)[i];
            if (!IsObject(cj)) continue;
            Keys(cj, {"name", "threshold", "position", "length", "rootMotion", "pose", "curves"});
            BlendTreeChild child;
            // A default name built from state and position, such as "Move[0]" for the first child
            // of "Move"; a "name" in the file replaces it.
            child.clip.name = st.name + "[" + std::to_string(i) + "]";
            String(cj, "name", child.clip.name);
            if (bt.type == BlendTreeType::Simple1D) {
                if (!Get(cj, "threshold")) ctx_.Error("missing \"threshold\" (a number)");
                Float(cj, "threshold", child.threshold);
                // Compares with the last child stored. Equal thresholds are refused as well as
                // falling ones: 0, 2, 2 is reported at the third child.
                if (!bt.children.empty() && child.threshold <= bt.children.back().threshold) {
                    ReadContext::Scope st2(ctx_, "threshold");
                    ctx_.Error("thresholds must ascend across the children");
                }
            } else {
                const Json* pos = Get(cj, "position");
                ReadContext::Scope sp(ctx_, "position");
                float f[2];
                if (!pos)
                    ctx_.Error("missing \"position\" [x, y]");
                else if (Floats(*pos, f, 2, "a position [x, y]"))
                    child.position = {f[0], f[1]};
            }
            ReadClip(cj, child.clip);
            bt.children.push_back(std::move(child));
        }
    }

    // Records a function name, a time and at most one argument. `arg` tells which of the parameter
    // fields was given, and `args` counts them so that a second one can be reported.
    void ReadEvent(const Json& j, AnimatorState& st) {
        if (!IsObject(j)) return;
        Keys(j, {"time", "function", "float", "int", "string", "object"});
        AnimationEvent e;
        if (!Get(j, "time")) ctx_.Error("missing \"time\" (normalised, 0..1)");
        Float(j, "time", e.time, 0.0f, 1.0f);
        String(j, "function", e.functionName, true);
        int args = 0;
        // The comma ties both steps to the condition, so the count rises only when a valid value
        // was read.
        if (Float(j, "float", e.floatParameter)) e.arg = AnimationEvent::Arg::Float, ++args;
        if (Int(j, "int", e.intParameter)) e.arg = AnimationEvent::Arg::Int, ++args;
        // Read by hand because an empty string is a valid argument here, while String would refuse
        // it.
        if (Get(j, "string")) {
            ReadContext::Scope s(ctx_, "string");
            if (!j["string"].is_string())
                ctx_.Error("expected a string, found " + detail::JsonTypeName(j["string"]));
            else
                e.stringParameter = j["string"].get<std::string>(), e.arg = AnimationEvent::Arg::String,
                ++args;
        }
        // The asset is looked up while the file is read, so a missing one fails the controller at
        // load instead of when the event fires. The argument counts as given even if the lookup
        // fails.
        if (std::string asset; String(j, "object", asset)) {
            ReadContext::Scope s(ctx_, "object");
            ++args;
            e.arg = AnimationEvent::Arg::Object;
            if (Object* o = Resources::Load(asset, &TypeOf<Object>()))
                e.objectReferenceParameter = o;
            else
                ctx_.Error("no asset named \"" + asset + "\" in resources");
        }
        if (args > 1) ctx_.Error("an event takes at most one argument (float, int, string or object)");
        st.events.push_back(std::move(e));
    }

    // Stores a type and the text of its fields instead of an instance. The type must be
    // registered, derive from StateMachineBehaviour and have a factory, which is tested before the
    // call below uses it.
    void ReadBehaviour(const Json& j, AnimatorState& st) {
        if (!IsObject(j)) return;
        std::string typeName;
        if (!String(j, "type", typeName, true)) return;
        const TypeInfo* t = TypeInfo::Find(typeName);
        if (!t || !t->IsA(&TypeOf<StateMachineBehaviour>()) || !t->factory) {
            ReadContext::Scope s(ctx_, "type");
            ctx_.Error("\"" + typeName + "\" is not a registered StateMachineBehaviour type");
            return;
        }
        // Read the fields into a throwaway instance now so their problems are reported with the file.
        Json fields = Json::object();
        // "type" and "comment" are no fields of the behaviour; left in, they would go through the
        // field lookup below.
        for (auto& [k, v] : j.items())
            if (k != "type" && k != "comment") fields[k] = v;
        // Exists only to run each field's reader and collect its errors; it is destroyed when this
        // method returns, and nothing keeps a pointer to it.
        std::unique_ptr<engine::Object> probe(t->factory());
        for (auto& [k, v] : fields.items()) {
            ReadContext::Scope s(ctx_, k);
            const FieldInfo* f = t->FindField(k);
            if (!f)
                ctx_.Error("unknown field \"" + k + "\" of " + t->name);
            else
                f->read(probe.get(), &v, ctx_);
        }
        st.behaviours.push_back({t, fields.dump()});
    }

    // Returns true only if this transition added no error, which it finds by comparing the error
    // count with the one on entry. The layer must already be in the controller with its states
    // named, because the destination is resolved here.
    bool ReadTransition(const Json& j, int layerIndex, bool anyState, AnimatorStateTransition& t) {
        if (!IsObject(j)) return false;
        if (anyState)
            Keys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
                     "interruptionSource", "canTransitionToSelf"});
        else
            Keys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
                     "interruptionSource"});
        // Taken after the field check above, so an unknown field alone does not make the result
        // false, though its error still fails the file.
        size_t before = ctx_.errors.size();
        std::string to;
        if (String(j, "to", to, true)) {
            ReadContext::Scope s(ctx_, "to");
            t.destinationState = c_.FindState(layerIndex, Animator::StringToHash(to));
            if (t.destinationState < 0)
                ctx_.Error("no state named \"" + to + "\" in layer \"" +
                           c_.layers_[static_cast<size_t>(layerIndex)].name + "\"");
        }
        if (const Json* conds = Array(j, "conditions")) {
            ReadContext::Scope sc(ctx_, "conditions");
            for (size_t i = 0; i < conds->size(); ++i) {
                ReadContext::Scope si(ctx_, std::to_string(i));
                ReadCondition((*conds)[i], t);
            }
        }
        // Giving an exit time implies using it: "exitTime": 0.9 alone turns the flag on. An
        // explicit "hasExitTime" is read afterwards and wins, so false switches it off even with a
        // time present.
        t.hasExitTime = Get(j, "exitTime") != nullptr;
        Bool(j, "hasExitTime", t.hasExitTime);
        // Has a lower bound only, so exit times above 1 are accepted.
        Float(j, "exitTime", t.exitTime, 0.0f);
        Float(j, "duration", t.duration, 0.0f);
        Bool(j, "fixedDuration", t.hasFixedDuration);
        Float(j, "offset", t.offset, 0.0f, 1.0f);
        using S = TransitionInterruptionSource;
        Enum(j, "interruptionSource", t.interruptionSource,
             {{"None", S::None},
              {"Source", S::Source},
              {"Destination", S::Destination},
              {"SourceThenDestination", S::SourceThenDestination},
              {"DestinationThenSource", S::DestinationThenSource}});
        Bool(j, "canTransitionToSelf", t.canTransitionToSelf);
        // Asked only when nothing else went wrong, because a condition list that could not be read
        // would also look empty and draw a second, misleading error.
        if (t.conditions.empty() && !t.hasExitTime && ctx_.errors.size() == before)
            ctx_.Error(
                "a transition needs conditions or an exit time (without either it would be taken every "
                "update)");
        return ctx_.errors.size() == before;
    }

    // The name and the mode are each checked on their own first; whether they suit each other is
    // tested only when both are good.
    void ReadCondition(const Json& j, AnimatorStateTransition& t) {
        if (!IsObject(j)) return;
        Keys(j, {"parameter", "mode", "threshold"});
        using T = AnimatorControllerParameterType;
        using M = AnimatorConditionMode;
        AnimatorCondition cond;
        cond.parameter = Parameter(j, "parameter", true, {T::Float, T::Int, T::Bool, T::Trigger});
        if (!Get(j, "mode")) ctx_.Error("missing \"mode\" (If, IfNot, Greater, Less, Equals or NotEqual)");
        bool modeOk = Enum(j, "mode", cond.mode,
                           {{"If", M::If},
                            {"IfNot", M::IfNot},
                            {"Greater", M::Greater},
                            {"Less", M::Less},
                            {"Equals", M::Equals},
                            {"NotEqual", M::NotEqual}});
        Float(j, "threshold", cond.threshold);
        // Both tests guard what follows: the index must not be -1 when used on parameters_, and a
        // good mode proves that j["mode"] exists, which reading a key from a const Json requires.
        if (cond.parameter >= 0 && modeOk) {
            T type = c_.parameters_[static_cast<size_t>(cond.parameter)].type;
            bool fits = false;
            switch (type) {
                case T::Float:
                    fits = cond.mode == M::Greater || cond.mode == M::Less;
                    break;
                case T::Int:
                    fits = cond.mode == M::Greater || cond.mode == M::Less || cond.mode == M::Equals ||
                           cond.mode == M::NotEqual;
                    break;
                case T::Bool:
                    fits = cond.mode == M::If || cond.mode == M::IfNot;
                    break;
                case T::Trigger:
                    // A trigger has just one usable mode, If; IfNot is kept for bools.
                    fits = cond.mode == M::If;
                    break;
            }
            if (!fits) {
                ReadContext::Scope s(ctx_, "mode");
                // Indexed by the numeric value of the parameter type, which has gaps: Float is 1,
                // Int 3, Bool 4 and Trigger 9. The empty entries fill those gaps, and a new type
                // with a higher value needs the table extended.
                static const char* kTypeNames[] = {"", "float", "", "int", "bool", "", "", "", "", "trigger"};
                ctx_.Error(
                    fmt::format("mode {} does not apply to {} parameter \"{}\" (floats: Greater, Less; ints: "
                                "also Equals, "
                                "NotEqual; bools: If, IfNot; triggers: If)",
                                j["mode"].dump(), kTypeNames[static_cast<int>(type)],
                                c_.parameters_[static_cast<size_t>(cond.parameter)].name));
            }
        }
        t.conditions.push_back(cond);
    }

    // ---- worked out after reading ----
    static std::string Mirror(const std::string& name) {
        // Only a prefix counts, with this exact case: "LeftArm" becomes "RightArm", and "ArmLeft"
        // stays as it is. The 4 and 5 are the lengths of the two prefixes. Mirroring twice gives
        // back the first name, and FinishBones depends on that to terminate.
        if (name.rfind("Left", 0) == 0) return "Right" + name.substr(4);
        if (name.rfind("Right", 0) == 0) return "Left" + name.substr(5);
        return name;
    }
    // Adds the missing mirror of each bone, then records the index pairs. If only "LeftArm" was
    // keyed, as bone 0, "RightArm" is added as bone 1 and the table becomes {1, 0}.
    void FinishBones() {
        // Loops by index and reads the size anew each time, because Bone may append and
        // reallocate. It ends because an added name mirrors back to one already present.
        for (size_t i = 0; i < c_.boneNames_.size(); ++i)
            Bone(Mirror(c_.boneNames_[i]));  // grows while it runs
        c_.mirrorBones_.clear();
        // Holding a reference into boneNames_ is fine in this loop only because the first one made
        // sure that each mirror exists, so Bone just looks it up and appends nothing.
        for (const std::string& n : c_.boneNames_) c_.mirrorBones_.push_back(Bone(Mirror(n)));
    }
    // Merges one clip into the sets of its layer. For a mirrored state the opposite bone is
    // entered: a clip that keys only "LeftArm" makes the layer move "RightArm". Properties are not
    // mirrored.
    void AddClip(AnimatorControllerLayer& layer, const AnimationClip& clip, bool mirror, std::set<int>& bones,
                 std::set<int>& props) {
        for (const BoneTrack& t : clip.bones)
            bones.insert(mirror ? c_.mirrorBones_[static_cast<size_t>(t.bone)] : t.bone);
        for (const PropertyCurve& cv : clip.curves) props.insert(cv.property);
        layer.hasRootMotion = layer.hasRootMotion || clip.hasRootMotion;
    }
    // Gathers what the layer's clips touch, from each child of a blend tree or from the state's
    // own clip. The sets drop duplicates and iterate in order, so both resulting lists are
    // ascending and free of repeats.
    void DeriveLayer(AnimatorControllerLayer& layer) {
        std::set<int> bones, props;
        for (const AnimatorState& s : layer.states) {
            if (s.hasBlendTree())
                for (const BlendTreeChild& c : s.blendTree.children)
                    AddClip(layer, c.clip, s.mirror, bones, props);
            else
                AddClip(layer, s.clip, s.mirror, bones, props);
        }
        // The mask is applied by name after mirroring, so it must name the bone that ends up
        // moving. An empty mask lets every bone through; properties are not masked at all.
        for (int b : bones) {
            const std::string& n = c_.boneNames_[static_cast<size_t>(b)];
            if (layer.avatarMask.empty() ||
                std::find(layer.avatarMask.begin(), layer.avatarMask.end(), n) != layer.avatarMask.end())
                layer.bones.push_back(b);
        }
        layer.properties.assign(props.begin(), props.end());
    }
};

// Appends to `errors` and leaves what the caller already had there. The result is all or nothing:
// a single problem returns null, and the half-filled controller is destroyed with `c`.
std::unique_ptr<AnimatorController> AnimatorController::Parse(std::string_view jsonText,
                                                              const std::string& file,
                                                              std::vector<std::string>& errors) {
    Json root;
    std::string parseError;
    // Text that is not valid JSON gives this one error and ends here, since there is no document
    // to walk.
    if (!ParseJsonText(jsonText, root, parseError)) {
        errors.push_back(file + ": " + parseError);
        return nullptr;
    }
    auto c = std::make_unique<AnimatorController>();
    detail::SetObjectType(c.get(), &TypeOf<AnimatorController>());
    ReadContext ctx;
    ctx.file = file;
    // The reader lives for this statement only. What it leaves behind is the filled controller and
    // the errors in `ctx`.
    AnimatorControllerReader(*c, ctx).Read(root);
    if (!ctx.errors.empty()) {
        errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
        return nullptr;
    }
    return c;
}

}  // namespace engine
