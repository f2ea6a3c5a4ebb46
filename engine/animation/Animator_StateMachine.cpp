// The per-layer state machine: queued Play/CrossFade, time, events, transitions (any-state first, exit
// times, trigger consumption, interruption) and state behaviour callbacks.
#include <cmath>

#include "engine/animation/detail/AnimatorPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::detail {

using PT = AnimatorControllerParameterType;

namespace {

// The cap counts loops visited, whether or not an event falls in them, and applies separately to
// each FireEvents call. A huge time step on a short looping state therefore costs bounded time,
// and events in loops beyond the cap are dropped.
constexpr int kMaxEventLoops = 1000;  ///< loops of one state whose events fire in a single update

// No bounds check: both indices must be valid, and a negative one turns into a huge size_t. The
// reference points into the controller, so it must not be used once a callback may have replaced
// or destroyed that controller.
const AnimatorState& StateOf(const AnimatorRuntime& rt, int layer, int state) {
    return rt.controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// The handle lookup notices a destroyed controller, which comparing the raw pointer alone cannot
// do.
bool Alive(const AnimatorRuntime& rt) { return rt.controller && Object::FromHandle(rt.controllerHandle); }

enum class Callback { Enter, Update, Exit };

// A negative state means there is no state, so nothing is called. The info is taken once before
// the loop, so each behaviour in the list gets the same snapshot even if an earlier one changes
// parameters. Exceptions are caught per behaviour, so one that throws doesn't stop the rest or the
// layer's update.
void CallBehaviours(Animator& a, AnimatorRuntime& rt, int layer, const PlayingState& p, Callback which) {
    if (p.state < 0) return;
    const auto& list = rt.behaviours[static_cast<size_t>(layer)][static_cast<size_t>(p.state)];
    if (list.empty()) return;
    AnimatorStateInfo info = AnimatorPlayer::Info(rt, layer, p);
    // Indexed by the enum value, so the names must stay in the order of Callback.
    static const char* kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    for (StateMachineBehaviour* b : list) {
        try {
            switch (which) {
                case Callback::Enter:
                    b->OnStateEnter(&a, info, layer);
                    break;
                case Callback::Update:
                    b->OnStateUpdate(&a, info, layer);
                    break;
                case Callback::Exit:
                    b->OnStateExit(&a, info, layer);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(&a, "{}.{} threw: {}", b->type() ? b->type()->name : "StateMachineBehaviour",
                       kNames[static_cast<int>(which)], e.what());
        } catch (...) {
            Log::Error(&a, "{}.{} threw an unknown exception",
                       b->type() ? b->type()->name : "StateMachineBehaviour",
                       kNames[static_cast<int>(which)]);
        }
    }
}

// Calls the named method on each component that has it, with at most one argument chosen by e.arg.
// For None, the method gets a default-constructed MethodArg.
void FireEvent(Animator& a, AnimatorRuntime& rt, const AnimatorState& s, const AnimationEvent& e) {
    MethodArg arg;
    switch (e.arg) {
        case AnimationEvent::Arg::None:
            break;
        case AnimationEvent::Arg::Float:
            arg = e.floatParameter;
            break;
        case AnimationEvent::Arg::Int:
            arg = e.intParameter;
            break;
        case AnimationEvent::Arg::String:
            arg = e.stringParameter;
            break;
        case AnimationEvent::Arg::Object:
            arg = e.objectReferenceParameter.get();
            break;
    }
    // The object's components may change while methods run; call the ones it had when the event fired.
    auto& callees = rt.callees;
    // rt.callees is used as a stack shared with RootMotion: entries are added above base and cut
    // off again afterwards. Indexing, unlike iterators, stays valid if the vector reallocates
    // while a method runs.
    const size_t base = callees.size();
    callees.insert(callees.end(), a.gameObject()->components().begin(), a.gameObject()->components().end());
    bool found = false;
    for (size_t i = base; i < callees.size(); ++i) {
        Component* c = callees[i];
        const MethodInfo* m = c->type() ? c->type()->FindMethod(e.functionName) : nullptr;
        if (!m) continue;
        // Set before the call, so a method that throws still counts as a receiver and the warning
        // below stays quiet.
        found = true;
        try {
            m->call(c, arg);
        } catch (const std::exception& ex) {
            Log::Error(c, "animation event {} threw: {}", e.functionName, ex.what());
        } catch (...) {
            Log::Error(c, "animation event {} threw an unknown exception", e.functionName);
        }
    }
    callees.resize(base);
    if (found) return;
    // An event would otherwise warn on each loop. The pair of state path hash and function name
    // hash limits the warning to once per state and method.
    std::pair<int, int> key{s.fullPathHash, Animator::StringToHash(e.functionName)};
    if (std::find(rt.reportedEvents.begin(), rt.reportedEvents.end(), key) != rt.reportedEvents.end()) return;
    rt.reportedEvents.push_back(key);
    Log::Warning(
        &a,
        "Animator: animation event \"{}\" of state \"{}\" has no receiver (no component on the object has a "
        "registered method of that name)",
        e.functionName, s.fullPath);
}

/// Events whose time the state passed in its last advance, once per loop, in playing order.
void FireEvents(Animator& a, AnimatorRuntime& rt, int layer, PlayingState& p) {
    // The flag is cleared before the early return below, so a state without events, or one passed
    // while fireEvents is off, still uses up its first window.
    const bool fresh = p.fresh;
    p.fresh = false;
    const AnimatorState& s = StateOf(rt, layer, p.state);
    if (s.events.empty() || !a.fireEvents) return;
    // The window is open at lo and closed at hi, so an event on the boundary between two updates
    // fires once. A fresh state also includes lo, otherwise an event at its exact start time would
    // be missed. Playing backwards mirrors the test.
    const float lo = p.prevTime, hi = p.time;
    auto inWindow = [&](float t) {
        return hi >= lo ? ((t > lo || (fresh && t == lo)) && t <= hi)
                        : ((t < lo || (fresh && t == lo)) && t >= hi);
    };
    // Time counts loops in its whole part. Going from 0.9 to 1.2 visits k = 0 and k = 1: an event
    // at 0.95 fires for k = 0, and one at 0.1 fires for k = 1 as 1.1. A state that doesn't loop
    // uses only k = 0.
    const int firstLoop = s.loop ? static_cast<int>(std::floor(lo)) : 0;
    const int lastLoop = s.loop ? static_cast<int>(std::floor(hi)) : 0;
    const AnimatorController* controller = rt.controller;
    if (hi >= lo) {
        for (int k = firstLoop, n = 0; k <= lastLoop && n < kMaxEventLoops; ++k, ++n)
            for (size_t i = 0; i < s.events.size(); ++i) {
                if (inWindow(static_cast<float>(k) + s.events[i].time)) FireEvent(a, rt, s, s.events[i]);
                // The method just called may have swapped or destroyed the controller that owns s,
                // so this must be checked before s.events is read again.
                if (rt.controller != controller || !Alive(rt)) return;
            }
    } else {
        for (int k = firstLoop, n = 0; k >= lastLoop && n < kMaxEventLoops; --k, ++n)
            for (size_t i = s.events.size(); i-- > 0;) {
                if (inWindow(static_cast<float>(k) + s.events[i].time)) FireEvent(a, rt, s, s.events[i]);
                if (rt.controller != controller || !Alive(rt)) return;
            }
    }
}

// Real duration of one pass: a clip of 2 s at speed 0.5 takes 4 s. The sign of the speed is
// ignored, and a speed near zero gives the unscaled length instead of dividing by it. Calling this
// on a blend tree state overwrites rt.blendWeights.
float StateSeconds(AnimatorRuntime& rt, const AnimatorState& s) {
    float len = AnimatorPlayer::ClipLength(rt, s);
    float f = std::fabs(AnimatorPlayer::SpeedFactor(rt, s));
    return f > 1e-6f ? len / f : len;
}

// Time is kept in passes of the state, not seconds: 0.5 s of a 2 s clip at speed 1 adds 0.25. It
// isn't wrapped or clamped here, and a negative dt or speed factor lowers it. prevTime to time is
// the window that FireEvents and ExitTimeReached test, so this must run before them, once per
// update.
void Advance(AnimatorRuntime& rt, int layer, PlayingState& p, float dt) {
    const AnimatorState& s = StateOf(rt, layer, p.state);
    p.prevTime = p.time;
    p.time += dt * AnimatorPlayer::SpeedFactor(rt, s) / AnimatorPlayer::ClipLength(rt, s);
}

// Tests the window of the last Advance, in either direction of play.
bool ExitTimeReached(float exitTime, const PlayingState& p, bool loop) {
    const float lo = std::min(p.prevTime, p.time), hi = std::max(p.prevTime, p.time);
    if (loop && exitTime < 1.0f) {
        // Some k >= 0 with k + exitTime in (lo, hi]: once per loop.
        const float b = hi - exitTime;
        return b >= 0.0f && std::floor(b) > std::floor(lo - exitTime);
    }
    // An exit time of 1 or more is an absolute point: 2.5 is met when time crosses it halfway
    // through the third loop, and not once per loop.
    if (loop) return lo < exitTime && exitTime <= hi;
    return p.time >= exitTime;  // a state that stops at its end may leave any time after the exit time
}

// All conditions must hold, and then the exit time if there is one. A transition with no
// conditions and no exit time can be taken at once.
bool ConditionsHold(const AnimatorRuntime& rt, const AnimatorStateTransition& t, const PlayingState& src,
                    bool loop) {
    using M = AnimatorConditionMode;
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = rt.params[static_cast<size_t>(c.parameter)];
        const bool isInt = rt.controller->parameters()[static_cast<size_t>(c.parameter)].type == PT::Int;
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = v.b;
                break;
            case M::IfNot:
                ok = !v.b;
                break;
            case M::Greater:
                ok = isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
                break;
            case M::Less:
                ok = isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
                break;
            case M::Equals:
                // Equality reads the integer field whatever the parameter's type, and rounds the
                // threshold, halves away from zero: 2.5 is compared as 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case M::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return !t.hasExitTime || ExitTimeReached(t.exitTime, src, loop);
}

// Parameters are shared by the layers, which update in index order, so a trigger used up by one
// layer is already off for the layers after it.
void ConsumeTriggers(AnimatorRuntime& rt, const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (rt.controller->parameters()[static_cast<size_t>(c.parameter)].type == PT::Trigger)
            rt.params[static_cast<size_t>(c.parameter)].b = false;
}

// The layer is fully switched over before OnStateExit runs, so the callback sees the destination
// as current. The leaving state is copied first because L.current is overwritten. The destination
// keeps its time window, so nothing it has already played is repeated.
void CompleteTransition(Animator& a, AnimatorRuntime& rt, int layer) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    PlayingState leaving = L.current;
    L.current = L.next;
    L.next = {};
    L.inTransition = false;
    L.frozenSource = false;
    L.elapsed = L.duration = 0.0f;
    CallBehaviours(a, rt, layer, leaving, Callback::Exit);
}

/// How a new transition treats one that is running: none is; it keeps the running one's source; or the
/// running one's destination becomes the source. Either way the blend so far is frozen as the new source
/// pose.
enum class Cut { None, KeepSource, KeepDestination };

void StartTransition(Animator& a, AnimatorRuntime& rt, int layer, int dest, float seconds, float offset,
                     TransitionInterruptionSource interruption, bool anyState, Cut cut) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    if (L.inTransition) {
        // The old blend depended on two playing states and one of them is about to be dropped, so
        // its result is stored to blend from. Without it the pose would jump at the cut.
        L.frozenPose = L.pose;
        L.frozenProps = L.props;
        L.frozenVelocity = L.velocity;
        L.frozenTurnRate = L.turnRate;
        L.frozenSource = true;
        PlayingState dropped;
        // With A blending to B and a new target C, KeepDestination drops A and makes B current,
        // while KeepSource drops B and keeps A. The dropped state gets its OnStateExit before C
        // gets OnStateEnter.
        if (cut == Cut::KeepDestination) {
            dropped = L.current;
            L.current = L.next;
        } else {
            dropped = L.next;
        }
        CallBehaviours(a, rt, layer, dropped, Callback::Exit);
    }
    // Both times start at the offset and the state is fresh, so an event exactly at the offset
    // fires in its first window.
    L.next = {dest, offset, offset, true};
    L.inTransition = true;
    L.anyState = anyState;
    L.interruption = interruption;
    L.elapsed = 0.0f;
    L.duration = std::max(0.0f, seconds);
    CallBehaviours(a, rt, layer, L.next, Callback::Enter);
    // A zero or negative duration finishes here, so the destination's OnStateEnter comes before
    // the source's OnStateExit.
    if (L.duration <= 0.0f) CompleteTransition(a, rt, layer);
}

/// The first transition of `list` that may be taken from `src`; starts it and returns true.
bool TryTransitions(Animator& a, AnimatorRuntime& rt, int layer,
                    const std::vector<AnimatorStateTransition>& list, const PlayingState& src, bool anyState,
                    Cut cut) {
    // List order is priority: the first transition that qualifies wins. Exit times and relative
    // durations are measured against src, which may be the source or the destination of a running
    // blend.
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    const AnimatorState& srcState = StateOf(rt, layer, src.state);
    for (const AnimatorStateTransition& t : list) {
        if (L.inTransition && t.destinationState == L.next.state) continue;  // already going there
        if (anyState && !t.canTransitionToSelf) {
            // During a blend, the destination counts as the state being played.
            int playing = L.inTransition ? L.next.state : L.current.state;
            if (t.destinationState == playing) continue;
        }
        if (!ConditionsHold(rt, t, src, srcState.loop)) continue;
        // Cleared before StartTransition runs callbacks, so a trigger set again from OnStateEnter
        // survives for a later update.
        ConsumeTriggers(rt, t);
        // A relative duration is a fraction of the source state's real duration: 0.25 of a state
        // lasting 2 s is 0.5 s.
        float seconds = t.hasFixedDuration ? t.duration : t.duration * StateSeconds(rt, srcState);
        StartTransition(a, rt, layer, t.destinationState, seconds, t.offset, t.interruptionSource, anyState,
                        cut);
        return true;
    }
    return false;
}

// Runs once per layer update and starts at most one transition, so a chain of zero-length
// transitions advances one state per update.
void EvaluateTransitions(Animator& a, AnimatorRuntime& rt, int layer) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    const AnimatorControllerLayer& CL = rt.controller->layers()[static_cast<size_t>(layer)];
    if (!L.inTransition) {
        if (TryTransitions(a, rt, layer, CL.anyStateTransitions, L.current, true, Cut::None)) return;
        TryTransitions(a, rt, layer, StateOf(rt, layer, L.current.state).transitions, L.current, false,
                       Cut::None);
        return;
    }
    using S = TransitionInterruptionSource;
    // None blocks any-state transitions too. Blends started by CrossFade are marked None, so only
    // another queued request can cut them.
    if (L.interruption == S::None) return;
    if (TryTransitions(a, rt, layer, CL.anyStateTransitions, L.next, true, Cut::KeepDestination)) return;
    // Copies: a transition taken below changes L.current / L.next.
    const PlayingState src = L.current, dst = L.next;
    auto fromSource = [&] {
        return TryTransitions(a, rt, layer, StateOf(rt, layer, src.state).transitions, src, false,
                              Cut::KeepSource);
    };
    auto fromDestination = [&] {
        return TryTransitions(a, rt, layer, StateOf(rt, layer, dst.state).transitions, dst, false,
                              Cut::KeepDestination);
    };
    switch (L.interruption) {
        case S::None:
            break;
        case S::Source:
            fromSource();
            break;
        case S::Destination:
            fromDestination();
            break;
        case S::SourceThenDestination:
            // The short circuit matters: the second list is tried only if the first started
            // nothing.
            fromSource() || fromDestination();
            break;
        case S::DestinationThenSource:
            fromDestination() || fromSource();
            break;
    }
}

void ApplyPending(Animator& a, AnimatorRuntime& rt, int layer) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    PendingPlay p = L.pending;
    // Cleared before any callback runs, so a request queued from a callback isn't wiped and waits
    // for the next update.
    L.pending.active = false;
    const AnimatorState& target = StateOf(rt, layer, p.state);
    if (!p.crossFade) {
        // Playing the current state without an explicit time leaves it running. With an explicit
        // time it restarts there, exiting and entering again.
        if (p.offset == Animator::kKeepTime && L.current.state == p.state && !L.inTransition) return;
        float t = p.offset == Animator::kKeepTime ? 0.0f : p.offset;
        PlayingState oldCurrent = L.current, oldNext = L.next;
        bool wasInTransition = L.inTransition;
        L.current = {p.state, t, t, true};
        L.next = {};
        L.inTransition = false;
        L.frozenSource = false;
        // Both sides of a running blend have been entered, so both must be exited. A current state
        // whose OnStateEnter is still pending gets no OnStateExit, which keeps the calls paired.
        // UpdateLayer then sends OnStateEnter for the new state.
        if (wasInTransition) CallBehaviours(a, rt, layer, oldNext, Callback::Exit);
        if (!L.enterPending) CallBehaviours(a, rt, layer, oldCurrent, Callback::Exit);
        L.enterPending = true;
        return;
    }
    // A cross-fade to the state already playing, or already being blended to, is ignored rather
    // than restarted.
    if (L.inTransition ? L.next.state == p.state : L.current.state == p.state) return;
    float offset = p.offset;
    if (p.fixedTime) {
        float secs = StateSeconds(rt, target);
        // Seconds become passes of the target: 0.5 s into a state lasting 2 s is 0.25.
        offset = secs > 0.0f ? p.offset / secs : 0.0f;
    }
    float seconds =
        p.fixedTime ? p.duration : p.duration * StateSeconds(rt, StateOf(rt, layer, L.current.state));
    StartTransition(a, rt, layer, p.state, seconds, offset, TransitionInterruptionSource::None, false,
                    Cut::KeepDestination);
}

}  // namespace

// A negative product plays the state backwards.
float AnimatorPlayer::SpeedFactor(const AnimatorRuntime& rt, const AnimatorState& s) {
    float m = s.speedParameter >= 0 ? rt.params[static_cast<size_t>(s.speedParameter)].f : 1.0f;
    return s.speed * m;
}

// Fills the first n entries of the shared rt.blendWeights and leaves the rest stale. The tree
// needs at least one child and the vector at least n slots. The next call overwrites the result,
// so use it before asking for another state's length.
void AnimatorPlayer::BlendWeights(AnimatorRuntime& rt, const BlendTree& bt) {
    const size_t n = bt.children.size();
    auto& w = rt.blendWeights;
    std::fill(w.begin(), w.begin() + static_cast<long>(n), 0.0f);
    if (n == 1) {
        w[0] = 1.0f;
        return;
    }
    const float x = bt.parameterX >= 0 ? rt.params[static_cast<size_t>(bt.parameterX)].f : 0.0f;
    if (bt.type == BlendTreeType::Simple1D) {
        if (x <= bt.children.front().threshold) {
            w[0] = 1.0f;
            return;
        }
        if (x >= bt.children.back().threshold) {
            w[n - 1] = 1.0f;
            return;
        }
        // Thresholds must ascend. With 0, 2 and 6, x = 3 lies in the second span: t = 0.25, giving
        // weights 0, 0.75 and 0.25. Two equal thresholds form an empty span that never matches, so
        // b - a is not zero here.
        for (size_t i = 0; i + 1 < n; ++i) {
            float a = bt.children[i].threshold, b = bt.children[i + 1].threshold;
            if (x >= a && x < b) {
                float t = (x - a) / (b - a);
                w[i] = 1.0f - t;
                w[i + 1] = t;
                return;
            }
        }
        return;
    }
    // Freeform 2D: gradient bands. Each child's weight falls off toward every other child.
    const float y = bt.parameterY >= 0 ? rt.params[static_cast<size_t>(bt.parameterY)].f : 0.0f;
    const Vector2 p(x, y);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 pi = bt.children[i].position;
        float wi = 1.0f;
        for (size_t j = 0; j < n && wi > 0.0f; ++j) {
            if (j == i) continue;
            const Vector2 d = bt.children[j].position - pi;
            const float len2 = d.sqrMagnitude();
            if (len2 < 1e-12f) continue;
            // Projects the point onto the line to child j: the weight is 1 at child i and 0 at
            // child j, and the lowest over all j counts. For children at (0,0) and (1,0), the
            // point (0.25,0) gives 0.75 and 0.25. Children at the same position are skipped above
            // to avoid dividing by zero.
            wi = std::min(wi, Mathf::Clamp01(1.0f - Vector2::Dot(p - pi, d) / len2));
        }
        w[i] = wi;
        total += wi;
    }
    // With more than two children the raw weights need not add up to 1, so they are normalised.
    if (total > 1e-6f) {
        for (size_t i = 0; i < n; ++i) w[i] /= total;
        return;
    }
    // No child has a usable weight, so the nearest one takes all instead of dividing by almost
    // nothing.
    size_t nearest = 0;
    for (size_t i = 1; i < n; ++i)
        if ((bt.children[i].position - p).sqrMagnitude() < (bt.children[nearest].position - p).sqrMagnitude())
            nearest = i;
    w[nearest] = 1.0f;
}

// For a blend tree this is the weighted mean: clips of 1 s and 2 s at 0.75 and 0.25 give 1.25 s.
// It is recomputed from the current parameters on each call, so the length can change while the
// state plays. The fallback of 1 keeps Advance from dividing by zero.
float AnimatorPlayer::ClipLength(AnimatorRuntime& rt, const AnimatorState& s) {
    if (!s.hasBlendTree()) return s.clip.length;
    BlendWeights(rt, s.blendTree);
    float len = 0.0f;
    for (size_t i = 0; i < s.blendTree.children.size(); ++i)
        len += rt.blendWeights[i] * s.blendTree.children[i].clip.length;
    return len > 1e-6f ? len : 1.0f;
}

AnimatorStateInfo AnimatorPlayer::Info(AnimatorRuntime& rt, int layer, const PlayingState& p) {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const AnimatorState& s = StateOf(rt, layer, p.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.nameHash = s.nameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    // Already scaled by speed and multiplier, which are also reported separately below.
    info.length = StateSeconds(rt, s);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? rt.params[static_cast<size_t>(s.speedParameter)].f : 1.0f;
    info.loop = s.loop;
    return info;
}

// Queued requests come first, then time, events, completion, transitions and update callbacks.
// Each step relies on the one before: transitions test the window that Advance has just set, and
// completing a blend first lets the new current state's own transitions be considered in the same
// update.
void AnimatorPlayer::UpdateLayer(Animator& a, AnimatorRuntime& rt, int layer, float dt) {
    LayerRuntime& L = rt.layers[static_cast<size_t>(layer)];
    const AnimatorController* controller = rt.controller;
    auto stillHere = [&] { return rt.controller == controller && Alive(rt); };
    if (L.pending.active) ApplyPending(a, rt, layer);
    if (L.enterPending) {
        L.enterPending = false;
        CallBehaviours(a, rt, layer, L.current, Callback::Enter);
    }
    Advance(rt, layer, L.current, dt);
    if (L.inTransition) {
        Advance(rt, layer, L.next, dt);
        // The absolute value lets a blend finish even when the animator runs backwards.
        L.elapsed += std::fabs(dt);
    }
    FireEvents(a, rt, layer, L.current);
    // An event method may have replaced or destroyed the controller, after which this layer's
    // state indices no longer apply.
    if (!stillHere()) return;
    if (L.inTransition) FireEvents(a, rt, layer, L.next);
    if (!stillHere()) return;
    if (L.inTransition && L.elapsed >= L.duration) CompleteTransition(a, rt, layer);
    EvaluateTransitions(a, rt, layer);
    CallBehaviours(a, rt, layer, L.current, Callback::Update);
    if (L.inTransition) CallBehaviours(a, rt, layer, L.next, Callback::Update);
}

// Advances all layers before producing any output, so the pose reflects the final state of each
// one. The pose is written before root motion, and IK runs last.
void AnimatorPlayer::Evaluate(Animator& a, float deltaTime) {
    AnimatorRuntime* rt = a.Bound();
    // The updating flag turns away a nested call made from an event or behaviour callback, which
    // would otherwise advance the layers in the middle of their own update.
    if (!rt || rt->updating || !a.gameObject()) return;
    if (!rt->bindingsResolved) ResolveBindings(a, *rt);
    rt->updating = true;
    const AnimatorController* controller = rt->controller;
    const float dt = deltaTime * a.speed;
    bool ok = true;
    for (int li = 0; li < static_cast<int>(rt->layers.size()) && ok; ++li) {
        UpdateLayer(a, *rt, li, dt);
        // Once the controller has changed, the remaining layers and all outputs are skipped for
        // this update.
        ok = rt->controller == controller && Alive(*rt);
    }
    if (ok) {
        EvaluateOutputs(*rt);
        WriteOutputs(*rt);
        RootMotion(a, *rt, deltaTime, dt);
        RunIK(a, *rt);
    }
    rt->updating = false;
    if (rt->rebindWanted || a.controller_.get() != rt->controller) a.Bound();  // asked for during the update
}

}  // namespace engine::detail
