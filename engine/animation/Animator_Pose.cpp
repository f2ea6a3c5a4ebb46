// Posing: each layer blends the clips it plays (key poses of bones, property curves, root motion); the
// layers then combine (override by weight, or additive over the rest pose) and the result is written to the
// rig. IK runs after, on layers that ask for it.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/detail/AnimatorPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine::detail {

namespace {

const AnimatorState& StateOf(const AnimatorRuntime& rt, int layer, int state) {
    return rt.controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// Reflects a rotation left for right: turning about x is kept, turning about y or z reverses, so
// 30 degrees about y becomes -30.
Quaternion MirrorRotation(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }

/// Slerp along the shorter arc, with the cheap cases (ends, nearly equal rotations) taken early: posing
/// runs it for every keyed bone of every playing clip.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    float d = Quaternion::Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (d < 0.0f) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    if (d > 0.9995f) {  // under ~3.6 degrees apart: a normalised lerp is the same to a thousandth of a degree
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(d);
        const float inv = 1.0f / std::sqrt(1.0f - d * d);  // 1 / sin(theta)
        wa = std::sin((1.0f - t) * theta) * inv;
        wb = std::sin(t * theta) * inv;
    }
    Quaternion q(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
    const float m = 1.0f / std::sqrt(Quaternion::Dot(q, q));
    return {q.x * m, q.y * m, q.z * m, q.w * m};
}

/// Blends q into a running weighted blend by slerp: after all adds, each rotation weighs its share of the
/// total (exactly for two; in order for more). `cover` is the weight gathered so far.
void Accumulate(Quaternion& acc, float& cover, Quaternion q, float w) {
    if (w <= 0.0f) return;
    cover += w;
    // The first rotation replaces whatever acc held, so callers need to clear only cover. Weights
    // 0.5, 0.25 and 0.25 give slerp steps of 1/3 and then 1/4, which leaves each rotation its own
    // share.
    acc = cover <= w ? q : Slerp(acc, q, w / cover);
}

/// A track's rotation at normalised time t; a looping state wraps from its last key to its first.
Quaternion Sample(const BoneTrack& tr, float t, bool loop) {
    const size_t n = tr.times.size();
    if (n == 1) return tr.rotations[0];
    t = loop ? t - std::floor(t) : Mathf::Clamp01(t);
    if (t < tr.times[0]) {
        if (!loop) return tr.rotations[0];
        // Before the first key of a loop, the last key is placed one cycle earlier. With keys at
        // 0.1 and 0.8 and t = 0.05, it sits at -0.2 and the blend is 0.25 / 0.3, about 0.83 of the
        // way to the first key.
        float from = tr.times[n - 1] - 1.0f;
        return Slerp(tr.rotations[n - 1], tr.rotations[0], (t - from) / (tr.times[0] - from));
    }
    for (size_t i = 0; i + 1 < n; ++i)
        if (t < tr.times[i + 1])
            return Slerp(tr.rotations[i], tr.rotations[i + 1],
                         (t - tr.times[i]) / (tr.times[i + 1] - tr.times[i]));
    if (!loop) return tr.rotations[n - 1];
    // Past the last key, the first is placed one cycle later: with the same keys and t = 0.9 it
    // sits at 1.1, so the blend is 0.1 / 0.3, a third.
    float to = tr.times[0] + 1.0f;
    return Slerp(tr.rotations[n - 1], tr.rotations[0], (t - tr.times[n - 1]) / (to - tr.times[n - 1]));
}

/// A curve's value at normalised time t of a clip `length` seconds long; clamped outside its keys.
float Sample(const PropertyCurve& cv, float t, bool loop, float length) {
    float x = loop ? t - std::floor(t) : t;
    // Key times of absoluteTime curves are in seconds: a looping state at t = 2.25 in a 2 second
    // clip gives 0.25, then 0.5 seconds.
    if (cv.absoluteTime) x *= length;
    const size_t n = cv.times.size();
    if (x <= cv.times[0]) return cv.values[0];
    for (size_t i = 0; i + 1 < n; ++i)
        if (x < cv.times[i + 1])
            return Mathf::LerpUnclamped(cv.values[i], cv.values[i + 1],
                                        (x - cv.times[i]) / (cv.times[i + 1] - cv.times[i]));
    return cv.values[n - 1];
}

// Turns one playing state into weighted contributions: a single clip, or one per blend tree child
// with weight. The children share the state's normalised time, so clips of different lengths stay
// in step. A child weight of 0.4 in a state weighing 0.5 counts for 0.2.
void AddState(AnimatorRuntime& rt, int layer, const PlayingState& p, float weight) {
    if (p.state < 0 || weight <= 0.0f) return;
    const AnimatorState& s = StateOf(rt, layer, p.state);
    const float f = AnimatorPlayer::SpeedFactor(rt, s);
    if (!s.hasBlendTree()) {
        rt.contributions.push_back({&s.clip, weight, p.time, f, s.loop, s.mirror});
        return;
    }
    AnimatorPlayer::BlendWeights(rt, s.blendTree);
    for (size_t i = 0; i < s.blendTree.children.size(); ++i)
        if (rt.blendWeights[i] > 0.0f)
            rt.contributions.push_back(
                {&s.blendTree.children[i].clip, weight * rt.blendWeights[i], p.time, f, s.loop, s.mirror});
}

// Blends the contributions left by Gather into L.pose, one rotation per layer slot. rt.acc and
// rt.cover are scratch shared by the layers; cover must be zeroed each time, while acc is
// overwritten by the first rotation added.
void LayerPose(AnimatorRuntime& rt, int layer) {
    const AnimatorControllerLayer& CL = rt.controller->layers()[static_cast<size_t>(layer)];
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    const size_t n = CL.bones.size();
    if (n == 0) return;
    const std::vector<int>& slotOf = rt.boneSlot[static_cast<size_t>(layer)];
    const std::vector<int>& mirror = rt.controller->mirrorBones();
    for (size_t s = 0; s < n; ++s) rt.cover[s] = 0.0f;
    float total = 0.0f;
    for (const Contribution& c : rt.contributions) {
        total += c.weight;
        // A contribution without a clip stands for the frozen source of a transition, which covers
        // every bone of the layer.
        if (!c.clip) {
            for (size_t s = 0; s < n; ++s) Accumulate(rt.acc[s], rt.cover[s], L.frozenPose[s], c.weight);
            continue;
        }
        for (const BoneTrack& tr : c.clip->bones) {
            // A mirrored clip drives the opposite bone, and the layer may not include that one,
            // which gives slot -1.
            const int b = c.mirror ? mirror[static_cast<size_t>(tr.bone)] : tr.bone;
            const int s = slotOf[static_cast<size_t>(b)];
            if (s < 0) continue;
            Quaternion q = Sample(tr, c.time, c.loop);
            if (c.mirror) q = MirrorRotation(q);
            Accumulate(rt.acc[static_cast<size_t>(s)], rt.cover[static_cast<size_t>(s)], q, c.weight);
        }
    }
    for (size_t s = 0; s < n; ++s) {
        const Quaternion bind = rt.bones[static_cast<size_t>(CL.bones[s])].bind;
        // With clips weighing 0.25 and 0.75 where just the second keys the bone, cover is 0.75 and
        // the bind rotation gets the other 0.25. The small threshold ignores rounding residue.
        const float rest = total - rt.cover[s];  // clips that do not key the bone hold it at rest
        if (rest > 1e-6f) Accumulate(rt.acc[s], rt.cover[s], bind, rest);
        L.pose[s] = rt.cover[s] > 0.0f ? rt.acc[s] : bind;
    }
}

void LayerProperties(AnimatorRuntime& rt, int layer) {
    const AnimatorControllerLayer& CL = rt.controller->layers()[static_cast<size_t>(layer)];
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    const size_t n = CL.properties.size();
    if (n == 0) return;
    const std::vector<int>& slotOf = rt.propSlot[static_cast<size_t>(layer)];
    for (size_t s = 0; s < n; ++s) rt.propAcc[s] = rt.propCover[s] = 0.0f;
    float total = 0.0f;
    for (const Contribution& c : rt.contributions) {
        total += c.weight;
        if (!c.clip) {
            for (size_t s = 0; s < n; ++s) {
                rt.propAcc[s] += c.weight * L.frozenProps[s];
                rt.propCover[s] += c.weight;
            }
            continue;
        }
        for (const PropertyCurve& cv : c.clip->curves) {
            const int s = slotOf[static_cast<size_t>(cv.property)];
            rt.propAcc[static_cast<size_t>(s)] += c.weight * Sample(cv, c.time, c.loop, c.clip->length);
            rt.propCover[static_cast<size_t>(s)] += c.weight;
        }
    }
    for (size_t s = 0; s < n; ++s) {
        // Example: weight 0.25 at value 8 and weight 0.75 without a curve, default 4, give (2 +
        // 0.75 * 4) / 1 = 5.
        const float def = rt.props[static_cast<size_t>(CL.properties[s])].defaultValue;
        if (total <= 0.0f) {
            L.props[s] = def;
            continue;
        }
        // States without a curve for the property write its value from before the animator touched it.
        L.props[s] = (rt.propAcc[s] + (total - rt.propCover[s]) * def) / total;
    }
}

// Sums velocity and turn rate by weight without dividing by the total. A clip lacking root motion
// adds nothing, so it slows the result in proportion to its weight.
void LayerRootMotion(AnimatorRuntime& rt, int layer) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    Vector3 v;
    float turn = 0.0f;
    for (const Contribution& c : rt.contributions) {
        if (!c.clip) {
            v += L.frozenVelocity * c.weight;
            turn += L.frozenTurnRate * c.weight;
        } else if (c.clip->hasRootMotion) {
            Vector3 cv = c.clip->velocity;
            float ct = c.clip->turnRate;
            if (c.mirror) {
                cv.x = -cv.x;
                ct = -ct;
            }
            // Playback speed scales the movement too: a velocity of 3 at speed factor 2 and weight
            // 0.5 adds 3.
            v += cv * (c.weight * c.speedFactor);
            turn += ct * c.weight * c.speedFactor;
        }
    }
    L.velocity = v;
    L.turnRate = turn;
}

}  // namespace

// Fills rt.contributions for one layer, which LayerPose, LayerProperties and LayerRootMotion then
// read; the next call replaces them. The list stays empty when the layer has no current state.
void AnimatorPlayer::Gather(AnimatorRuntime& rt, int layer) {
    rt.contributions.clear();
    const LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    if (L.current.state < 0) return;
    // Blend progress: 0.1 s into a 0.25 s transition gives 0.4, so the source weighs 0.6 and the
    // destination 0.4. A zero duration counts as finished, which also avoids dividing by zero.
    const float t =
        !L.inTransition ? 0.0f : (L.duration > 0.0f ? Mathf::Clamp01(L.elapsed / L.duration) : 1.0f);
    if (L.inTransition && L.frozenSource) {
        if (1.0f - t > 0.0f) rt.contributions.push_back({nullptr, 1.0f - t, 0.0f, 1.0f, false, false});
    } else {
        AddState(rt, layer, L.current, 1.0f - t);
    }
    if (L.inTransition) AddState(rt, layer, L.next, t);
}

// Folds the layers in order into rt.out, rt.propOut and the root motion, starting from rest
// values. Later layers act on the result of earlier ones, so their order matters. The rig itself
// stays untouched until WriteOutputs. ResolveBindings must have run, since the rest rotations and
// defaults come from there.
void AnimatorPlayer::EvaluateOutputs(AnimatorRuntime& rt) {
    const auto& layers = rt.controller->layers();
    for (size_t b = 0; b < rt.bones.size(); ++b) rt.out[b] = rt.bones[b].bind;
    for (size_t p = 0; p < rt.props.size(); ++p) rt.propOut[p] = rt.props[p].defaultValue;
    rt.rootVelocity = Vector3::zero();
    rt.rootTurnRate = 0.0f;
    for (size_t li = 0; li < layers.size(); ++li) {
        const AnimatorControllerLayer& CL = layers[li];
        LayerRuntime& L = rt.layers[li];
        const float w = li == 0 ? 1.0f : L.weight;
        if (CL.bones.empty() && CL.properties.empty() && !CL.hasRootMotion) continue;
        Gather(rt, static_cast<int>(li));
        LayerPose(rt, static_cast<int>(li));
        LayerProperties(rt, static_cast<int>(li));
        if (CL.hasRootMotion) LayerRootMotion(rt, static_cast<int>(li));
        // Checked after posing, so a layer at zero weight still keeps its own pose, properties and
        // root motion up to date.
        if (w <= 0.0f) continue;
        const bool additive = CL.blendingMode == AnimatorLayerBlendingMode::Additive;
        for (size_t s = 0; s < CL.bones.size(); ++s) {
            const size_t b = static_cast<size_t>(CL.bones[s]);
            if (additive) {
                // The layer's rotation relative to rest, applied on top of what earlier layers
                // produced. A bone at rest gives the identity and changes nothing.
                Quaternion delta = Quaternion::Inverse(rt.bones[b].bind) * L.pose[s];
                rt.out[b] = rt.out[b] * (w >= 1.0f ? delta : Slerp(Quaternion::identity(), delta, w));
            } else {
                rt.out[b] = w >= 1.0f ? L.pose[s] : Slerp(rt.out[b], L.pose[s], w);
            }
        }
        for (size_t s = 0; s < CL.properties.size(); ++s) {
            const size_t p = static_cast<size_t>(CL.properties[s]);
            // Additive layers add their distance from the default: value 5, default 2 and weight
            // 0.5 add 1.5.
            if (additive)
                rt.propOut[p] += (L.props[s] - rt.props[p].defaultValue) * w;
            else
                rt.propOut[p] = Mathf::LerpUnclamped(rt.propOut[p], L.props[s], w);
        }
        if (CL.hasRootMotion) {
            if (additive) {
                rt.rootVelocity += L.velocity * w;
                rt.rootTurnRate += L.turnRate * w;
            } else {
                rt.rootVelocity = Vector3::LerpUnclamped(rt.rootVelocity, L.velocity, w);
                rt.rootTurnRate = Mathf::LerpUnclamped(rt.rootTurnRate, L.turnRate, w);
            }
        }
    }
}

// Copies the evaluated values to the rig. Bones turned by IK are first put back to the rotation
// saved by Remember: those that no layer drives are not rewritten below, so IK would otherwise
// build up from frame to frame.
void AnimatorPlayer::WriteOutputs(AnimatorRuntime& rt) {
    for (auto& [bone, rotation] : rt.ikTouched)
        if (Transform* t = bone.get()) t->SetLocalRotation(rotation);
    rt.ikTouched.clear();
    for (size_t b = 0; b < rt.bones.size(); ++b) {
        const BoneBinding& bb = rt.bones[b];
        if (bb.layerCount == 0) continue;
        Transform* t = bb.transform.get();
        // A bone at rest or holding a key keeps its transform (and everything below it) unchanged.
        if (t && !(t->localRotation() == rt.out[b])) t->SetLocalRotation(rt.out[b]);
    }
    for (size_t p = 0; p < rt.props.size(); ++p) {
        PropertyBinding& pb = rt.props[p];
        if (pb.kind == PropertyKind::None) continue;
        const float v = rt.propOut[p];
        // Compares with the last value written, not the live one; the first write always goes
        // through.
        if (pb.written && v == pb.lastWritten)
            continue;  // leaves values others set alone while the curve holds
        WriteProperty(pb, v);
    }
}

// ---------------------------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------------------------
float AnimatorPlayer::ReadProperty(const PropertyBinding& p) {
    Object* o = p.target.get();
    if (!o) return 0.0f;
    const int ch = std::max(0, p.channel);
    switch (p.kind) {
        case PropertyKind::None:
            return 0.0f;
        case PropertyKind::Active:
            return static_cast<GameObject*>(o)->activeSelf() ? 1.0f : 0.0f;
        case PropertyKind::LocalPosition:
            return static_cast<Transform*>(o)->localPosition()[ch];
        case PropertyKind::LocalScale:
            return static_cast<Transform*>(o)->localScale()[ch];
        case PropertyKind::LocalEuler:
            return static_cast<Transform*>(o)->localEulerAngles()[ch];
        case PropertyKind::Field: {
            Json j = Json::parse(p.field->write(o), nullptr, false);
            if (p.channel >= 0)
                return j.is_array() && j.size() > static_cast<size_t>(ch) && j[ch].is_number()
                           ? j[ch].get<float>()
                           : 0.0f;
            if (j.is_boolean()) return j.get<bool>() ? 1.0f : 0.0f;
            return j.is_number() ? j.get<float>() : 0.0f;
        }
    }
    return 0.0f;
}

void AnimatorPlayer::WriteProperty(PropertyBinding& p, float v) {
    Object* o = p.target.get();
    if (!o) return;
    // Recorded before the value is applied, so one the target cannot take, such as a channel past
    // the array's end, is not tried again until the curve changes.
    p.written = true;
    p.lastWritten = v;
    const int ch = std::max(0, p.channel);
    switch (p.kind) {
        case PropertyKind::None:
            return;
        case PropertyKind::Active: {
            auto* go = static_cast<GameObject*>(o);
            if (go->activeSelf() != (v > 0.5f)) go->SetActive(v > 0.5f);
            return;
        }
        case PropertyKind::LocalPosition: {
            auto* t = static_cast<Transform*>(o);
            // A binding holds one axis, so the vector is read, one component changed and the whole
            // written back to keep the other two.
            Vector3 lp = t->localPosition();
            lp[ch] = v;
            t->SetLocalPosition(lp);
            return;
        }
        case PropertyKind::LocalScale: {
            auto* t = static_cast<Transform*>(o);
            Vector3 s = t->localScale();
            s[ch] = v;
            t->SetLocalScale(s);
            return;
        }
        case PropertyKind::LocalEuler: {
            auto* t = static_cast<Transform*>(o);
            Vector3 e = t->localEulerAngles();
            e[ch] = v;
            t->SetLocalEulerAngles(e);
            return;
        }
        case PropertyKind::Field: {
            // Through the registry's JSON form, so any registered number, colour or vector field works.
            Json j = Json::parse(p.field->write(o), nullptr, false);
            if (p.channel >= 0) {
                if (!j.is_array() || j.size() <= static_cast<size_t>(ch)) return;
                j[ch] = v;
            } else if (j.is_boolean()) {
                j = v > 0.5f;
            } else if (j.is_number_integer()) {
                // Keeps integer fields integers by rounding to nearest, halves away from zero: 2.5
                // becomes 3.
                j = static_cast<long long>(std::lround(v));
            } else {
                j = v;
            }
            ReadContext ctx;
            p.field->read(o, &j, ctx);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// IK
// ---------------------------------------------------------------------------------------------
namespace {

// Saves a bone's rotation before IK first touches it. Later calls keep the first value, because on
// a second IK pass the bone may already be bent. WriteOutputs restores and empties the list.
void Remember(AnimatorRuntime& rt, Transform* t) {
    for (auto& [bone, rotation] : rt.ikTouched)
        if (bone.get() == t) return;
    rt.ikTouched.emplace_back(t, t->localRotation());
}

/// Bends `lower` so upper..end spans the distance to `target`, then swings `upper` to point the limb at it.
void SolveTwoBone(Transform* upper, Transform* lower, Transform* end, Vector3 target, float weight,
                  Vector3 bendHint) {
    const Vector3 a = upper->position(), b = lower->position(), c = end->position();
    // The weight moves the goal from where the end is now toward the target: at 0.5, half the way.
    const Vector3 t = Vector3::Lerp(c, target, weight);
    const float la = (b - a).magnitude(), lb = (c - b).magnitude();
    if (la < 1e-5f || lb < 1e-5f) return;
    // Keeps the distance within what the two segments can span, so a goal out of reach leaves the
    // limb almost straight and pointing at it. The margin stays clear of the fully straight and
    // fully folded limits.
    const float d = Mathf::Clamp((t - a).magnitude(), std::fabs(la - lb) + 1e-4f, la + lb - 1e-4f);
    auto angleAt = [](Vector3 u, Vector3 v) {
        float m = u.magnitude() * v.magnitude();
        return m > 1e-10f ? std::acos(Mathf::Clamp(Vector3::Dot(u, v) / m, -1.0f, 1.0f)) : 0.0f;
    };
    const float current = angleAt(a - b, c - b);
    // Law of cosines for the angle at the middle joint. Two segments of length 1 spanning distance
    // 1 need 60 degrees; a straight limb is at 180, so it folds by 120.
    const float wanted = std::acos(Mathf::Clamp((la * la + lb * lb - d * d) / (2.0f * la * lb), -1.0f, 1.0f));
    Vector3 axis = Vector3::Cross(b - a, c - b);
    if (axis.sqrMagnitude() < 1e-10f) axis = bendHint;  // a straight limb bends the way the character faces
    axis = axis.normalized();
    // Turning about axis by a positive angle folds the lower bone toward the upper one.
    lower->SetRotation(Quaternion::AngleAxis((current - wanted) * Mathf::Rad2Deg, axis) * lower->rotation());
    // Read again because the fold moved the end. The span now fits, so turning the upper bone is
    // enough to bring the end to a reachable goal.
    const Vector3 reach = end->position() - a;
    upper->SetRotation(Quaternion::FromToRotation(reach, t - a) * upper->rotation());
}

// Turns the bone's forward axis toward the target. The limit applies before the share: 120 degrees
// away with a limit of 90 and a share of 0.5 turns 45 degrees.
void TurnToward(Transform* bone, Vector3 target, float share, float maxDegrees) {
    if (!bone || share <= 0.0f) return;
    const Vector3 to = target - bone->position();
    if (to.sqrMagnitude() < 1e-8f) return;
    Quaternion delta = Quaternion::FromToRotation(bone->forward(), to);
    delta = Quaternion::RotateTowards(Quaternion::identity(), delta, maxDegrees);
    bone->SetRotation(Slerp(Quaternion::identity(), delta, share) * bone->rotation());
}

}  // namespace

// For each layer with an IK pass, calls OnAnimatorIK on the enabled components, then solves the
// limbs, then the look-at. Goals are read after the callbacks, so changes made there count in the
// same pass. It bends the pose already on the rig, saving bones with Remember so WriteOutputs can
// undo the turn.
void AnimatorPlayer::RunIK(Animator& a, AnimatorRuntime& rt) {
    const auto& layers = rt.controller->layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        if (!layers[li].iKPass) continue;
        auto& callees = rt.callees;
        // callees serves as a stack: this call appends a copy of the component list above base and
        // cuts back to base afterwards. A nested use can add and remove its own entries without
        // disturbing these, and the loop does not walk the live component list.
        const size_t base = callees.size();
        callees.insert(callees.end(), a.gameObject()->components().begin(),
                       a.gameObject()->components().end());
        for (size_t i = base; i < callees.size(); ++i) {
            Component* c = callees[i];
            if (!c->isEnabledFlag()) continue;
            try {
                c->OnAnimatorIK(static_cast<int>(li));
            } catch (const std::exception& e) {
                Log::Error(c, "OnAnimatorIK threw: {}", e.what());
            } catch (...) {
                Log::Error(c, "OnAnimatorIK threw an unknown exception");
            }
        }
        callees.resize(base);
        // A callback may have unbound or destroyed the controller that `layers` belongs to, in
        // which case nothing more may be read from it.
        if (!rt.controller || !Object::FromHandle(rt.controllerHandle)) return;

        struct Limb {
            HumanBodyBones upper, lower, end;
        };
        // Same order as rt.ik: left foot, right foot, left hand, right hand; the bend hint relies
        // on the legs coming first.
        static constexpr Limb kLimbs[4] = {
            {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
            {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
            {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
            {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
        };
        for (size_t g = 0; g < 4; ++g) {
            const IKGoal& goal = rt.ik[g];
            if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
            Transform* upper = a.GetBoneTransform(kLimbs[g].upper);
            Transform* lower = a.GetBoneTransform(kLimbs[g].lower);
            Transform* end = a.GetBoneTransform(kLimbs[g].end);
            if (!upper || !lower || !end) continue;
            Remember(rt, upper);
            Remember(rt, lower);
            Remember(rt, end);
            // Knees bend forward, elbows backward: the bend axis is the character's right or left.
            const Vector3 hint = g < 2 ? a.transform()->right() : -a.transform()->right();
            if (goal.positionWeight > 0.0f)
                SolveTwoBone(upper, lower, end, goal.position, goal.positionWeight, hint);
            // Comes after the position solve, because bending the limb also turns the end through
            // its parents.
            if (goal.rotationWeight > 0.0f)
                end->SetRotation(Slerp(end->rotation(), goal.rotation, goal.rotationWeight));
        }
        if (rt.lookAtWeight > 0.0f) {
            // A clamp of 0 allows 180 degrees, 0.5 allows 90 and 1 allows no turn.
            const float maxDegrees = 180.0f * (1.0f - rt.lookAtClamp);
            Transform* chest = a.GetBoneTransform(HumanBodyBones::Chest);
            if (!chest) chest = a.GetBoneTransform(HumanBodyBones::Spine);
            Transform* head = a.GetBoneTransform(HumanBodyBones::Head);
            if (chest && rt.lookAtBody > 0.0f) Remember(rt, chest);
            if (head) Remember(rt, head);
            // Chest before head: turning the chest carries a head beneath it, and the head then
            // covers its share from the new direction.
            TurnToward(chest, rt.lookAtPosition, rt.lookAtWeight * rt.lookAtBody, maxDegrees);
            TurnToward(head, rt.lookAtPosition, rt.lookAtWeight * rt.lookAtHead, maxDegrees);
        }
    }
}

}  // namespace engine::detail
