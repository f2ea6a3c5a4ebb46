// Binding an animator to its controller: working state sized for the controller, parameters carried
// across a swap, per-animator state behaviours, and the rig's bones and animated properties.
#include <nlohmann/json.hpp>

#include "engine/animation/detail/AnimatorPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine::detail {

using PT = AnimatorControllerParameterType;

// Rebuilds the working state for controller `c`, which may be null to unbind. Arrays are sized
// here, ResetStates then fills in defaults, and parameter values saved from the old controller go
// back last. Bones and properties only get empty bindings; ResolveBindings connects them to the
// rig later.
void AnimatorPlayer::Bind(Animator& a, AnimatorController* c) {
    AnimatorRuntime& rt = *a.rt_;
    struct Kept {
        std::string name;
        PT type;
        ParameterValue value;
    };
    std::vector<Kept> kept;
    // The handle shows whether the old controller still exists; if it was destroyed, the raw
    // pointer must not be read and no values carry over.
    if (rt.controller && Object::FromHandle(rt.controllerHandle))
        for (size_t i = 0; i < rt.controller->parameters().size() && i < rt.params.size(); ++i)
            kept.push_back(
                {rt.controller->parameters()[i].name, rt.controller->parameters()[i].type, rt.params[i]});

    rt.behaviours.clear();
    rt.behaviourStore.clear();
    rt.reportedParameters.clear();
    rt.reportedEvents.clear();
    rt.reportedStates.clear();
    rt.rebindWanted = false;
    rt.bindingsResolved = false;
    rt.humanFound = false;
    rt.controller = c;
    rt.controllerHandle = c ? c->handle() : ObjectHandle{};
    if (!c) {
        rt.params.clear();
        rt.layers.clear();
        rt.bones.clear();
        rt.props.clear();
        return;
    }

    const auto& layers = c->layers();
    rt.layers.assign(layers.size(), LayerRuntime{});
    // Maps a controller-wide bone index to its slot in each layer, -1 where the layer lacks it.
    // With CL.bones = {4, 7}, entry 4 becomes 0, entry 7 becomes 1 and the rest stay -1. propSlot
    // does the same for properties.
    rt.boneSlot.assign(layers.size(), std::vector<int>(c->boneNames().size(), -1));
    rt.propSlot.assign(layers.size(), std::vector<int>(c->properties().size(), -1));
    // Layers are posed one after another and share scratch buffers, so those are sized for the
    // largest layer.
    size_t maxBones = 0, maxProps = 0, maxChildren = 1;
    rt.hasRootMotion = false;
    rt.behaviours.resize(layers.size());
    for (size_t li = 0; li < layers.size(); ++li) {
        const AnimatorControllerLayer& CL = layers[li];
        LayerRuntime& L = rt.layers[li];
        L.pose.assign(CL.bones.size(), Quaternion::identity());
        L.frozenPose = L.pose;
        L.props.assign(CL.properties.size(), 0.0f);
        L.frozenProps = L.props;
        for (size_t s = 0; s < CL.bones.size(); ++s)
            rt.boneSlot[li][static_cast<size_t>(CL.bones[s])] = static_cast<int>(s);
        for (size_t s = 0; s < CL.properties.size(); ++s)
            rt.propSlot[li][static_cast<size_t>(CL.properties[s])] = static_cast<int>(s);
        maxBones = std::max(maxBones, CL.bones.size());
        maxProps = std::max(maxProps, CL.properties.size());
        rt.hasRootMotion = rt.hasRootMotion || CL.hasRootMotion;
        rt.behaviours[li].resize(CL.states.size());
        for (size_t si = 0; si < CL.states.size(); ++si) {
            const AnimatorState& st = CL.states[si];
            maxChildren = std::max(maxChildren, st.blendTree.children.size());
            for (const StateMachineBehaviourSpec& spec : st.behaviours) {
                auto* b = dynamic_cast<StateMachineBehaviour*>(spec.type->factory());
                if (!b) continue;
                Json fields = Json::parse(spec.fieldsJson, nullptr, false);
                ReadContext ctx;
                ctx.file = c->name;
                // Keys the type does not know are skipped, and fields the text leaves out keep
                // what the factory gave them.
                for (auto& [k, v] : fields.items())
                    if (const FieldInfo* f = spec.type->FindField(k)) f->read(b, &v, ctx);
                rt.behaviourStore.emplace_back(b);
                rt.behaviours[li][si].push_back(b);
            }
        }
    }
    rt.acc.assign(maxBones, Quaternion::identity());
    rt.cover.assign(maxBones, 0.0f);
    rt.propAcc.assign(maxProps, 0.0f);
    rt.propCover.assign(maxProps, 0.0f);
    rt.blendWeights.assign(maxChildren, 0.0f);
    // Gather adds at most every child of two states, so with up to 5 children it pushes 10 entries
    // and the reserved 11 spare it a reallocation.
    rt.contributions.reserve(2 * maxChildren + 1);
    rt.bones.assign(c->boneNames().size(), BoneBinding{});
    rt.props.assign(c->properties().size(), PropertyBinding{});
    rt.out.assign(c->boneNames().size(), Quaternion::identity());
    rt.propOut.assign(c->properties().size(), 0.0f);

    // Refills rt.params with defaults, so it has to come before the kept values are restored.
    ResetStates(a, rt);
    for (const Kept& k : kept) {
        // A value survives only if the new controller has a parameter of the same name and type: a
        // float "Speed" of 3 is dropped when "Speed" is now an int.
        int i = c->FindParameter(Animator::StringToHash(k.name));
        if (i >= 0 && c->parameters()[static_cast<size_t>(i)].type == k.type)
            rt.params[static_cast<size_t>(i)] = k.value;
    }
}

// Puts parameters and layers back to the controller's defaults. Needs a bound controller, and
// rt.layers must match the controller's layers in number because both are indexed together.
void AnimatorPlayer::ResetStates(Animator& /*a*/, AnimatorRuntime& rt) {
    const AnimatorController& c = *rt.controller;
    rt.params.assign(c.parameters().size(), ParameterValue{});
    for (size_t i = 0; i < c.parameters().size(); ++i) {
        const auto& p = c.parameters()[i];
        rt.params[i].f = p.defaultFloat;
        rt.params[i].i = p.defaultInt;
        // Just Bool parameters take their default here; for other types, triggers included, the
        // flag starts false.
        rt.params[i].b = p.type == PT::Bool && p.defaultBool;
    }
    for (size_t li = 0; li < rt.layers.size(); ++li) {
        LayerRuntime& L = rt.layers[li];
        const AnimatorControllerLayer& CL = c.layers()[li];
        PendingPlay pending = L.pending;  // a Play asked for before the reset still happens
        L.current = {CL.defaultState, 0.0f, 0.0f, true};
        L.next = {};
        L.inTransition = false;
        L.frozenSource = false;
        L.enterPending = true;
        L.elapsed = L.duration = 0.0f;
        // The first layer has full weight whatever its default says; EvaluateOutputs treats it the
        // same way.
        L.weight = li == 0 ? 1.0f : CL.defaultWeight;
        L.pending = pending;
    }
}

// Depth-first search that tests a node before its children, so among equal names the first one met
// in child order wins.
Transform* AnimatorPlayer::FindBone(Transform* root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    if (root->gameObject()->name == name) return root;
    for (Transform* child : root->children())
        if (Transform* t = FindBone(child, name)) return t;
    return nullptr;
}

namespace {

/// The component (or object) a property curve drives, or null.
Object* PropertyTarget(Transform* root, const AnimatedProperty& p) {
    Transform* t = p.path.empty() ? root : root->Find(p.path);
    if (!t) return nullptr;
    if (p.typeName == "GameObject") return t->gameObject();
    if (p.typeName == "Transform") return t;
    const TypeInfo* type = TypeInfo::Find(p.typeName);
    return type ? t->gameObject()->GetComponent(type) : nullptr;
}

PropertyKind KindOf(const AnimatedProperty& p) {
    if (p.typeName == "GameObject") return PropertyKind::Active;
    if (p.typeName == "Transform") {
        if (p.field == "localPosition") return PropertyKind::LocalPosition;
        if (p.field == "localScale") return PropertyKind::LocalScale;
        return PropertyKind::LocalEuler;
    }
    return PropertyKind::Field;
}

}  // namespace

// Connects the controller's bones and properties to objects under the animator. It records their
// present values as the rest pose and defaults, so it must run before outputs are written, or
// animated values would be taken for the resting ones.
void AnimatorPlayer::ResolveBindings(Animator& a, AnimatorRuntime& rt) {
    rt.bindingsResolved = true;
    const AnimatorController& c = *rt.controller;
    Transform* root = a.transform();
    std::string missing;
    for (size_t b = 0; b < c.boneNames().size(); ++b) {
        BoneBinding& bb = rt.bones[b];
        // Counts the layers that list this bone; at zero, WriteOutputs leaves its rotation alone.
        bb.layerCount = 0;
        for (size_t li = 0; li < rt.layers.size(); ++li)
            if (rt.boneSlot[li][b] >= 0) ++bb.layerCount;
        Transform* t = FindBone(root, c.boneNames()[b]);
        bb.transform = t;
        bb.bind = t ? t->localRotation() : Quaternion::identity();
        rt.out[b] = bb.bind;
        // Mirror-only names that no state keys directly are not worth a message.
        if (!t && bb.layerCount > 0) missing += (missing.empty() ? "bones " : ", ") + c.boneNames()[b];
    }
    std::string missingProps;
    for (size_t i = 0; i < c.properties().size(); ++i) {
        const AnimatedProperty& p = c.properties()[i];
        PropertyBinding& pb = rt.props[i];
        pb = PropertyBinding{};
        Object* target = PropertyTarget(root, p);
        if (!target) {
            missingProps +=
                fmt::format("{}\"{}\" {}.{}", missingProps.empty() ? "" : ", ", p.path, p.typeName, p.field);
            continue;
        }
        pb.kind = KindOf(p);
        pb.target = target;
        pb.channel = p.channel;
        if (pb.kind == PropertyKind::Field) pb.field = target->type()->FindField(p.field);
        if (pb.kind == PropertyKind::Field && !pb.field) {
            // An unregistered field makes the binding inert: WriteOutputs skips kind None.
            pb.kind = PropertyKind::None;
            continue;
        }
        // ReadProperty works from kind, target, channel and field, so the default can be read only
        // once these are set.
        pb.defaultValue = ReadProperty(pb);
        rt.propOut[i] = pb.defaultValue;
    }
    if (!missingProps.empty()) missing += (missing.empty() ? "properties " : "; properties ") + missingProps;
    if (!missing.empty())
        Log::Warning(
            &a, "Animator: controller \"{}\" animates {} that this object does not have; they stay still",
            c.name, missing);
}

}  // namespace engine::detail
