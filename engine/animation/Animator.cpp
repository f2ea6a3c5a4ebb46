/*
 * Implements the animator component as a front for a private runtime that AnimatorPlayer binds,
 * advances and reads. Parameter, state and layer calls go through Bound(), which first brings the
 * runtime in line with the chosen controller, except during an update. Parameter calls resolve a
 * name hash to a value slot, while play and fade calls only leave a request on a layer. Enabling
 * adds the component to the animation module, which then calls Evaluate; disabling removes it.
 * Reflection is registered at the end, with the controller stored by name.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/detail/AnimatorPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

using detail::AnimatorPlayer;
using detail::AnimatorRuntime;
using PT = AnimatorControllerParameterType;

// The runtime exists from construction, even without a controller, so the IK setters and Bound()
// can dereference rt_ without a test.
Animator::Animator() : rt_(std::make_unique<AnimatorRuntime>()) {}
// Defined here because the header only forward-declares AnimatorRuntime, and unique_ptr needs the
// complete type to delete it.
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash. The unsigned product wraps modulo 2^32, so "a" gives 0xE40C292C,
        // returned as the int -468965076.
        h ^= static_cast<uint8_t>(ch);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;  // bound on next use (after a running update ends)
}

// Binding is lazy: a swapped controller, an unloaded one or a pending rebind is dealt with by the
// first call that needs the runtime. While an update runs, the present binding is returned even if
// controller_ has changed, because the player is still working on that state. Callers must handle
// null, which means nothing is bound.
detail::AnimatorRuntime* Animator::Bound() const {
    AnimatorRuntime& rt = *rt_;
    AnimatorController* c = controller_.get();
    // The runtime holds a plain pointer, so the handle is what tells whether that controller still
    // exists. Comparing pointers alone would miss a new controller allocated at the old address.
    bool stale = rt.controller && !Object::FromHandle(rt.controllerHandle);  // unloaded under us
    if (!rt.updating && (c != rt.controller || stale || rt.rebindWanted)) {
        AnimatorPlayer::Bind(*const_cast<Animator*>(this), c);
    }
    return rt_->controller ? rt_.get() : nullptr;
}

// Bound() refuses to bind during an update, so a call made from inside one only leaves the flag,
// and the first Bound() after the update acts on it. Otherwise the rebind happens before this
// returns.
void Animator::Rebind() {
    if (rt_->updating) {
        rt_->rebindWanted = true;
        return;
    }
    rt_->rebindWanted = true;
    Bound();
}

// ---------------------------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------------------------
detail::ParameterValue* Animator::Param(int id, std::string_view parameter, int wantedType) const {
    // All typed getters and setters come through here. It finds the parameter by hash, checks its
    // type and returns the slot holding the value, or null, on which getters give zero or false
    // and setters do nothing.
    AnimatorRuntime* rt = Bound();
    if (!rt) return nullptr;
    int index = rt->controller->FindParameter(id);
    // Game code often polls parameters every frame, so each id is reported once. The list is keyed
    // by id alone: after a warning about an id, a different complaint about the same id stays
    // silent too.
    auto reportOnce = [&](const std::string& what) {
        auto& seen = rt->reportedParameters;
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
        seen.push_back(id);
        Log::Warning(this, "{} (controller \"{}\")", what, rt->controller->name);
    };
    // The overloads taking an id pass an empty name, so the message can only show the hash.
    auto label = [&] {
        return parameter.empty() ? fmt::format("with hash {}", id) : fmt::format("\"{}\"", parameter);
    };
    if (index < 0) {
        reportOnce(fmt::format("Animator: no parameter {}", label()));
        return nullptr;
    }
    PT type = rt->controller->parameters()[static_cast<size_t>(index)].type;
    PT want = static_cast<PT>(wantedType);
    // Bool and Trigger share the same stored flag, so either kind of call works on either type:
    // SetBool can raise a trigger and GetBool can read one. Float and Int are not converted into
    // each other.
    bool boolish = (type == PT::Bool || type == PT::Trigger) && (want == PT::Bool || want == PT::Trigger);
    if (type != want && !boolish) {
        // Indexed by the enum's numeric value, hence the empty gaps. A new parameter type needs
        // its name at its own index, or the message reads past the array or prints nothing.
        static const char* kNames[] = {"", "Float", "", "Int", "Bool", "", "", "", "", "Trigger"};
        reportOnce(fmt::format("Animator: parameter {} is a {}, not a {}", label(),
                               kNames[static_cast<int>(type)], kNames[wantedType]));
        return nullptr;
    }
    // Values lie in the same order as the controller's parameters, so one index serves both. Use
    // the pointer at once, since a later Bound() may rebind the runtime.
    return &rt->params[static_cast<size_t>(index)];
}

float Animator::GetFloat(std::string_view parameter) const {
    auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Float));
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    auto* p = Param(id, {}, static_cast<int>(PT::Float));
    return p ? p->f : 0.0f;
}
void Animator::SetFloat(std::string_view parameter, float value) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Float))) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Float))) p->f = value;
}
// The spring's speed is kept in the parameter between calls, so damping is smooth only if this is
// called repeatedly with the time since the last call. A dampTime of zero or less sets the value
// outright and leaves the stored speed as it was.
void Animator::SetFloat(std::string_view parameter, float value, float dampTime, float deltaTime) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Float)))
        p->f = dampTime > 0.0f ? Mathf::SmoothDamp(p->f, value, p->dampVelocity, dampTime, deltaTime) : value;
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Float)))
        p->f = dampTime > 0.0f ? Mathf::SmoothDamp(p->f, value, p->dampVelocity, dampTime, deltaTime) : value;
}
int Animator::GetInteger(std::string_view parameter) const {
    auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Int));
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    auto* p = Param(id, {}, static_cast<int>(PT::Int));
    return p ? p->i : 0;
}
void Animator::SetInteger(std::string_view parameter, int value) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Int))) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Int))) p->i = value;
}
// False can mean an unset flag, an unknown parameter, a wrong type or no controller.
bool Animator::GetBool(std::string_view parameter) const {
    auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Bool));
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    auto* p = Param(id, {}, static_cast<int>(PT::Bool));
    return p && p->b;
}
void Animator::SetBool(std::string_view parameter, bool value) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Bool))) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Bool))) p->b = value;
}
// Only raises the flag. Raising it twice before it is consumed counts as once.
void Animator::SetTrigger(std::string_view parameter) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Trigger))) p->b = true;
}
void Animator::SetTrigger(int id) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Trigger))) p->b = true;
}
void Animator::ResetTrigger(std::string_view parameter) {
    if (auto* p = Param(StringToHash(parameter), parameter, static_cast<int>(PT::Trigger))) p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = Param(id, {}, static_cast<int>(PT::Trigger))) p->b = false;
}

int Animator::parameterCount() const {
    AnimatorRuntime* rt = Bound();
    return rt ? static_cast<int>(rt->controller->parameters().size()) : 0;
}

// The pointer refers to the controller's own data, so it must not outlive the controller.
const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    AnimatorRuntime* rt = Bound();
    if (!rt || index < 0 || index >= static_cast<int>(rt->controller->parameters().size())) return nullptr;
    return &rt->controller->parameters()[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// States
// ---------------------------------------------------------------------------------------------
void Animator::QueuePlay(int stateHash, int layer, bool crossFade, bool fixedTime, float duration,
                         float offset, const char* what) {
    // Resolves the state now but does not switch to it; the layer only receives a request. A wrong
    // hash is therefore reported at the call, while the state seen by the getters stays the same
    // until the player takes the request up.
    AnimatorRuntime* rt = Bound();
    if (!rt) {
        Log::Warning(this, "Animator.{}: no controller to play", what);
        return;
    }
    const AnimatorController& c = *rt->controller;
    int layers = static_cast<int>(c.layers().size());
    int state = -1;
    // The search stops at the first layer that has the state and writes that index back into
    // layer, which the request below relies on. If layers 1 and 2 both have it, layer 1 is used.
    // When none has it, layer stays negative and the warning says "any layer".
    if (layer < 0) {
        for (int i = 0; i < layers && state < 0; ++i)
            if ((state = c.FindState(i, stateHash)) >= 0) layer = i;
    } else if (layer < layers) {
        state = c.FindState(layer, stateHash);
    }
    // Also reached when the layer index is too high, since no search ran and state is still -1.
    // Each hash is reported once, whichever layer was asked for.
    if (state < 0) {
        auto& seen = rt->reportedStates;
        if (std::find(seen.begin(), seen.end(), stateHash) == seen.end()) {
            seen.push_back(stateHash);
            Log::Warning(this, "Animator.{}: no state with hash {} in {} of controller \"{}\"", what,
                         stateHash, layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer),
                         c.name);
        }
        return;
    }
    // A layer holds a single request, so a second call before the next update replaces the first.
    // A negative duration becomes 0.
    auto& p = rt->layers[static_cast<size_t>(layer)].pending;
    p = {true, state, crossFade, fixedTime, std::max(0.0f, duration), offset};
}

// normalizedTime travels in the offset slot, where kKeepTime is a marker for the player and not a
// real time.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    QueuePlay(stateHash, layer, false, false, 0.0f, normalizedTime, "Play");
}
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    QueuePlay(stateHash, layer, true, false, normalizedTransitionDuration, normalizedTimeOffset, "CrossFade");
}
void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    QueuePlay(stateHash, layer, true, true, fixedTransitionDuration, fixedTimeOffset, "CrossFadeInFixedTime");
}

bool Animator::HasState(int layer, int stateHash) const {
    AnimatorRuntime* rt = Bound();
    return rt && rt->controller->FindState(layer, stateHash) >= 0;
}

// Takes the result of Bound() directly, so a missing controller and a bad index fail the same
// test.
static bool ValidLayer(const detail::AnimatorRuntime* rt, int layer) {
    return rt && layer >= 0 && layer < static_cast<int>(rt->layers.size());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer)) return {};
    return AnimatorPlayer::Info(*rt, layer, rt->layers[static_cast<size_t>(layer)].current);
}

// Outside a transition the next slot is not meaningful, so a default value is returned instead of
// reading it.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer) || !rt->layers[static_cast<size_t>(layer)].inTransition) return {};
    return AnimatorPlayer::Info(*rt, layer, rt->layers[static_cast<size_t>(layer)].next);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer)) return {};
    const auto& L = rt->layers[static_cast<size_t>(layer)];
    if (!L.inTransition) return {};
    // Progress is elapsed over duration: 0.1 s into a 0.25 s fade gives 0.4. A zero duration
    // counts as finished, which also avoids dividing by zero.
    return {L.duration > 0.0f ? Mathf::Clamp01(L.elapsed / L.duration) : 1.0f, L.duration, L.anyState};
}

bool Animator::IsInTransition(int layer) const {
    AnimatorRuntime* rt = Bound();
    return ValidLayer(rt, layer) && rt->layers[static_cast<size_t>(layer)].inTransition;
}

// The clip pointers point into the controller's states and are valid only as long as it is. During
// a transition this lists the clips of the state being left, not those of the next one.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer)) return out;
    const auto& L = rt->layers[static_cast<size_t>(layer)];
    const AnimatorState& s =
        rt->controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(L.current.state)];
    if (!s.hasBlendTree()) {
        out.push_back({&s.clip, 1.0f});
        return out;
    }
    // Weights are computed afresh from the current parameters into a buffer shared by the runtime,
    // so they must be read before another blend tree is weighed. Children with no weight are left
    // out.
    AnimatorPlayer::BlendWeights(*rt, s.blendTree);
    for (size_t i = 0; i < s.blendTree.children.size(); ++i)
        if (rt->blendWeights[i] > 0.0f) out.push_back({&s.blendTree.children[i].clip, rt->blendWeights[i]});
    return out;
}

// ---------------------------------------------------------------------------------------------
// Layers
// ---------------------------------------------------------------------------------------------
int Animator::layerCount() const {
    AnimatorRuntime* rt = Bound();
    return rt ? static_cast<int>(rt->layers.size()) : 0;
}

// The view refers to the controller's string; copy it to keep it beyond the controller.
std::string_view Animator::GetLayerName(int layer) const {
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer)) return {};
    return rt->controller->layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    AnimatorRuntime* rt = Bound();
    return rt ? rt->controller->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    AnimatorRuntime* rt = Bound();
    if (!ValidLayer(rt, layer)) return 0.0f;
    // Layer 0 reports full weight whatever is stored, so SetLayerWeight on it has no visible
    // effect here.
    return layer == 0 ? 1.0f : rt->layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorRuntime* rt = Bound();
    if (!Check(ValidLayer(rt, layer), this, "SetLayerWeight: layer index out of range")) return;
    rt->layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---------------------------------------------------------------------------------------------
// Rig and IK
// ---------------------------------------------------------------------------------------------
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    int i = static_cast<int>(bone);
    if (i < 0 || i >= static_cast<int>(HumanBodyBones::LastBone) || !gameObject()) return nullptr;
    AnimatorRuntime& rt = *rt_;
    // The first call looks up all bones together and caches the results, including bones that were
    // not found. Children added later are therefore not seen until the cache is dropped.
    if (!rt.humanFound) {
        rt.humanFound = true;
        for (int b = 0; b < static_cast<int>(HumanBodyBones::LastBone); ++b)
            rt.human[static_cast<size_t>(b)] = AnimatorPlayer::FindBone(
                const_cast<Transform*>(transform()), HumanBoneName(static_cast<HumanBodyBones>(b)));
    }
    return rt.human[static_cast<size_t>(i)].get();
}

// Caps the index at the last of four slots. A negative enum value turns into a huge size_t and
// lands there as well.
static size_t GoalIndex(AvatarIKGoal g) { return std::min<size_t>(static_cast<size_t>(g), 3); }

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    rt_->ik[GoalIndex(goal)].position = position;
}
// Normalised on entry so that the solver is handed a unit rotation.
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    rt_->ik[GoalIndex(goal)].rotation = rotation.normalized();
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    rt_->ik[GoalIndex(goal)].positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    rt_->ik[GoalIndex(goal)].rotationWeight = Mathf::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return rt_->ik[GoalIndex(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return rt_->ik[GoalIndex(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return rt_->ik[GoalIndex(goal)].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return rt_->ik[GoalIndex(goal)].rotationWeight;
}

// The look-at and goal setters write to the runtime without Bound(), so they work before a
// controller is set.
void Animator::SetLookAtPosition(Vector3 position) { rt_->lookAtPosition = position; }
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float /*eyesWeight*/,
                               float clampWeight) {
    rt_->lookAtWeight = Mathf::Clamp01(weight);
    rt_->lookAtBody = Mathf::Clamp01(bodyWeight);
    rt_->lookAtHead = Mathf::Clamp01(headWeight);
    rt_->lookAtClamp = Mathf::Clamp01(clampWeight);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------
void Animator::Evaluate(float deltaTime) { AnimatorPlayer::Evaluate(*this, deltaTime); }

// Binds early, so the first frame does not pay for it.
void Animator::Awake() { Bound(); }

void Animator::OnEnable() {
    // Set only by OnDisable, so the first enable skips the reset and keeps parameters or requests
    // set before it. The reset runs before the animator joins the module, so no update sees the
    // old states.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        if (AnimatorRuntime* rt = Bound()) AnimatorPlayer::ResetStates(*this, *rt);
    }
    if (AnimationModule* m = AnimationModule::instance()) m->Add(this);
}

// The reset is only noted here and done on the next enable, so the old states can still be read
// while disabled.
void Animator::OnDisable() {
    if (AnimationModule* m = AnimationModule::instance()) m->Remove(this);
    if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

// Removing an animator that already left is harmless, because the module ignores pointers it does
// not hold.
void Animator::OnDestroy() {
    if (AnimationModule* m = AnimationModule::instance()) m->Remove(this);
}

// ---------------------------------------------------------------------------------------------
// Registration. The controller field takes a controller name from assets/animators/.
// ---------------------------------------------------------------------------------------------
namespace {
// The controller is not a plain member to reflection: it is read by name, loaded, and written back
// as that name, so it needs its own read, copy and write functions.
FieldInfo ControllerField() {
    FieldInfo f;
    f.name = "runtimeAnimatorController";
    f.typeName = "AnimatorController";
    f.read = [](void* obj, const void* json, ReadContext& ctx) {
        // The void pointer stands for an Object, so it must be cast to Object first and only then
        // down to Animator. Casting straight to Animator could give a wrong address if the base is
        // not at offset zero.
        auto* a = static_cast<Animator*>(static_cast<Object*>(obj));
        const Json& j = *static_cast<const Json*>(json);
        if (j.is_null()) {
            a->SetRuntimeAnimatorController(nullptr);
        } else if (!j.is_string()) {
            ctx.Error("expected the name of a controller in assets/animators, found " +
                      detail::JsonTypeName(j));
        } else if (AnimatorController* c = AnimatorController::Load(j.get<std::string>())) {
            a->SetRuntimeAnimatorController(c);
        } else {
            ctx.Error("no animator controller named \"" + j.get<std::string>() +
                      "\" loads from assets/animators");
        }
    };
    // A clone shares the source's controller and binds its own runtime, so parameter values and
    // states are not copied.
    f.copy = [](void* dst, const void* src, CloneContext&) {
        auto* d = static_cast<Animator*>(static_cast<Object*>(dst));
        auto* s = static_cast<const Animator*>(static_cast<const Object*>(src));
        d->SetRuntimeAnimatorController(s->runtimeAnimatorController());
    };
    // Gives JSON text, quoted and escaped, in the form that read accepts: a name or null.
    f.write = [](const void* obj) {
        auto* a = static_cast<const Animator*>(static_cast<const Object*>(obj));
        AnimatorController* c = a->runtimeAnimatorController();
        return c ? Json(c->name).dump() : std::string("null");
    };
    return f;
}
}  // namespace

static Registrar reg([] {
    Enum<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                    {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
                                                    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    Class<Animator, Behaviour>("Animator")
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("updateMode", &Animator::updateMode)
        .Field("speed", &Animator::speed)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Field("fireEvents", &Animator::fireEvents)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            if (!static_cast<const Animator*>(o)->runtimeAnimatorController())
                problems.push_back("Animator has no runtimeAnimatorController; it will not play");
        });
    // Added by hand after Class has set up the type, since Field takes a member pointer and this
    // field has none.
    TypeOf<Animator>().fields.push_back(ControllerField());
});

}  // namespace engine
