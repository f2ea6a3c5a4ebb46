/*
 * Collects input as it arrives and forms it into one steady picture per frame. The setters write
 * to latches and pending fields, and Advance moves these into the values that are read. Device
 * keys, virtual keys and pad buttons merge into held_, indexed by KeyCode; named inputs live in
 * inputs_, whose entries point into bindings_. Advance works in a fixed order, since named inputs
 * are computed from the keys, sticks, mouse and scroll of the same frame, and the finger played by
 * the mouse needs the button state.
 */
#include "engine/input/detail/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {

constexpr int kPadFirst = static_cast<int>(KeyCode::GamepadA);

// Relies on the pad buttons standing together in KeyCode from GamepadA on, the order in which each
// pad's button array is laid out.
bool IsPadKey(KeyCode k) {
    int i = static_cast<int>(k) - kPadFirst;
    return i >= 0 && i < kPadButtonCount;
}

// The value of larger magnitude; the first on a tie.
float Strongest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Stretches what lies beyond the dead zone to the full range, so the value grows from 0 at the
// edge instead of jumping. With a dead zone of 0.2, 0.2 gives 0, 0.6 gives 0.5 and 1 gives 1.
// Stick values are clamped to -1..1, so a dead zone of 1 returns 0 before the division by zero.
float ApplyDeadZone(float v, float deadZone) {
    float m = std::fabs(v);
    if (m <= deadZone) return 0.0f;
    float scaled = std::min(1.0f, (m - deadZone) / (1.0f - deadZone));
    return v < 0.0f ? -scaled : scaled;
}

}  // namespace

InputState& State() {
    static InputState s;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Queuing
// ---------------------------------------------------------------------------------------------
void InputState::DeviceKey(KeyCode k, bool down) {
    if (k != KeyCode::None) deviceKeys_[Index(k)].Set(down);
}

void InputState::VirtualKey(KeyCode k, bool down) {
    if (k != KeyCode::None) virtualKeys_[Index(k)].Set(down);
}

void InputState::MouseMoved(Vector2 position, Vector2 delta) {
    // The last position wins, but deltas add up: two events of 3 and 4 pixels in one frame make 7.
    pendingMousePosition_ = position;
    pendingMouseDelta_ += delta;
}

// The delta is worked out from the old pending position before MouseMoved replaces it: from (10,
// 10) to (14, 10) it is (4, 0).
void InputState::MouseMovedTo(Vector2 position) { MouseMoved(position, position - pendingMousePosition_); }

VirtualInput& InputState::Entry(std::string_view name) {
    auto it = inputs_.find(name);
    // A name is created the first time it is set, so on-screen controls can use inputs that no
    // binding declares.
    if (it == inputs_.end()) it = inputs_.emplace(std::string(name), VirtualInput{}).first;
    return it->second;
}

void InputState::SetButton(std::string_view name, bool down) { Entry(name).button.Set(down); }

void InputState::SetAxis(std::string_view name, float value) {
    VirtualInput& v = Entry(name);
    // NaN and infinity become 0, so they cannot spread through the comparisons in Evaluate. The
    // flag tells "set to 0" from "not set", in which case the axis keeps its value.
    v.pendingAxis = std::isfinite(value) ? value : 0.0f;
    v.hasPendingAxis = true;
}

void InputState::RemovePad(int id) { pads_.erase(id); }

void InputState::PadButton(int id, KeyCode k, bool down) {
    if (!IsPadKey(k)) return;
    // The first button or axis event of a pad creates its entry.
    pads_[id].buttons[static_cast<size_t>(static_cast<int>(k) - kPadFirst)].Set(down);
}

void InputState::PadAxis(int id, AnalogAxis a, float value) {
    int i = static_cast<int>(a) - static_cast<int>(AnalogAxis::LeftX);
    if (i < 0 || i >= kPadAxisCount) return;
    pads_[id].axes[static_cast<size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
}

void InputState::FingerChanged(FingerEvent e, int64_t deviceId, Vector2 position) {
    // Set at once, not at the next Advance, and it stays set after the finger is lifted.
    if (e == FingerEvent::Down) touchSeen_ = true;
    pendingFingers_.push_back({e, deviceId, position});
}

// Lets go of what devices hold; virtual keys and named inputs set by code stay as they are.
// Fingers are cancelled through the queue, so readers still get a frame with phase Canceled.
void InputState::ReleaseAll() {
    for (auto& l : deviceKeys_) l.Set(false);
    for (auto& [id, pad] : pads_) {
        for (auto& b : pad.buttons) b.Set(false);
        pad.axes.fill(0.0f);
    }
    for (const Finger& f : fingers_) FingerChanged(FingerEvent::Cancel, f.deviceId, f.touch.position);
}

void InputState::SetBindings(InputBindings b) {
    bindings_ = std::move(b);
    // Entries hold pointers into bindings_.inputs, which the move above has replaced, so each one
    // is cleared before the new ones are set. Names that are no longer bound keep their entry
    // without a binding.
    for (auto& [name, v] : inputs_) v.binding = nullptr;
    for (const InputBinding& ib : bindings_.inputs) Entry(ib.name).binding = &ib;
}

void InputState::Reset() {
    for (auto& l : deviceKeys_) l.Clear();
    for (auto& l : virtualKeys_) l.Clear();
    held_.fill(false);
    wasHeld_.fill(false);
    pads_.clear();
    padAxes_.fill(0.0f);
    inputs_.clear();
    warned_.clear();
    mousePosition_ = pendingMousePosition_ = mouseDelta_ = pendingMouseDelta_ = Vector2();
    scroll_ = pendingScroll_ = Vector2();
    text_.clear();
    pendingText_.clear();
    pendingFingers_.clear();
    fingers_.clear();
    touchSeen_ = false;
    touches_.clear();
    mouseFingerDown_ = false;
    player.reset();
    // Has to come after inputs_.clear(), which would otherwise wipe the entries made here for the
    // default bindings.
    SetBindings(InputBindings::Defaults());
}

// ---------------------------------------------------------------------------------------------
// Forming the frame
// ---------------------------------------------------------------------------------------------
void InputState::Advance(float dt) {
    // Must run before the key loop, which reads the pad latches.
    for (auto& [id, pad] : pads_)
        for (auto& b : pad.buttons) b.Advance();
    for (size_t i = 0; i < held_.size(); ++i) {
        deviceKeys_[i].Advance();
        virtualKeys_[i].Advance();
        wasHeld_[i] = held_[i];
        // A key is held while any source holds it: with GamepadA down on two pads, it counts as
        // released only when both let go.
        bool h = deviceKeys_[i].value || virtualKeys_[i].value;
        int padIndex = static_cast<int>(i) - kPadFirst;
        if (padIndex >= 0 && padIndex < kPadButtonCount)
            for (auto& [id, pad] : pads_) h = h || pad.buttons[static_cast<size_t>(padIndex)].value;
        held_[i] = h;
    }
    // Slot 0 is KeyCode::None, which must never count as held.
    held_[0] = wasHeld_[0] = false;

    // Several pads: the stick pushed furthest wins.
    padAxes_.fill(0.0f);
    for (auto& [id, pad] : pads_)
        for (size_t a = 0; a < padAxes_.size(); ++a) padAxes_[a] = Strongest(padAxes_[a], pad.axes[a]);

    mousePosition_ = pendingMousePosition_;
    mouseDelta_ = pendingMouseDelta_;
    pendingMouseDelta_ = Vector2();
    scroll_ = pendingScroll_;
    pendingScroll_ = Vector2();
    text_ = std::move(pendingText_);
    // A moved-from string may still hold text, so it is emptied explicitly.
    pendingText_.clear();

    for (auto& [name, v] : inputs_) Evaluate(v, dt);
    AdvanceFingers();
}

// Mouse movement is returned as a distance, without clamp or dead zone. Scroll counts for at most
// 1 either way before scaling, so a scroll of 3 in one frame gives 1. The default branch takes any
// other axis as a pad axis, counted from LeftX.
float InputState::Source(AnalogBinding b, const InputBinding& binding) const {
    float v = 0.0f;
    switch (b.axis) {
        case AnalogAxis::MouseX:
            return mouseDelta_.x * binding.mouseScale * b.scale;
        case AnalogAxis::MouseY:
            return mouseDelta_.y * binding.mouseScale * b.scale;
        case AnalogAxis::ScrollX:
            v = std::clamp(scroll_.x, -1.0f, 1.0f);
            break;
        case AnalogAxis::ScrollY:
            v = std::clamp(scroll_.y, -1.0f, 1.0f);
            break;
        case AnalogAxis::Count:
            return 0.0f;
        default: {
            auto i = static_cast<size_t>(static_cast<int>(b.axis) - static_cast<int>(AnalogAxis::LeftX));
            v = ApplyDeadZone(padAxes_[i], binding.deadZone);
        }
    }
    return v * b.scale;
}

// Produces two values: `raw` takes keys at full strength at once, `value` takes them smoothed. In
// both, the strongest of keys, analog sources and setters wins; they are not added up.
void InputState::Evaluate(VirtualInput& v, float dt) const {
    v.button.Advance();
    if (v.hasPendingAxis) {
        v.axis = v.pendingAxis;
        v.hasPendingAxis = false;
    }
    v.wasHeld = v.held;
    float keyTarget = 0.0f, analog = 0.0f;
    bool keysHeld = false, analogHeld = false;
    float pressPoint = 0.5f;
    if (const InputBinding* b = v.binding) {
        pressPoint = b->pressPoint;
        bool pos =
            std::any_of(b->positive.begin(), b->positive.end(), [&](KeyCode k) { return held_[Index(k)]; });
        bool neg =
            std::any_of(b->negative.begin(), b->negative.end(), [&](KeyCode k) { return held_[Index(k)]; });
        keysHeld = pos || neg;
        // Opposite keys cancel to 0, so the value falls back by gravity, yet the input still
        // counts as held.
        keyTarget = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
        if (keyTarget != 0.0f) {
            // With snap, a change of direction starts from 0: at 0.6 with a target of -1, the 0.6
            // is dropped first. After that the step is sensitivity * dt, so 3 at 0.1 s adds 0.3 a
            // frame and reaches full in four.
            if (b->snap && v.keySmoothed * keyTarget < 0.0f) v.keySmoothed = 0.0f;
            v.keySmoothed = Mathf::MoveTowards(v.keySmoothed, keyTarget, b->sensitivity * dt);
        } else {
            v.keySmoothed = Mathf::MoveTowards(v.keySmoothed, 0.0f, b->gravity * dt);
        }
        for (const AnalogBinding& a : b->axes) {
            float s = Source(a, *b);
            analog = Strongest(analog, s);
            // Signed on purpose of the test: -0.9 does not hold the input, and one axis past the
            // point is enough even if another is stronger.
            if (s >= b->pressPoint) analogHeld = true;
        }
    } else {
        v.keySmoothed = 0.0f;
    }
    // A held button counts as 1. On a tie the axis wins, so an axis at -1 with the button down
    // gives -1.
    float fromSetters = Strongest(v.axis, v.button.value ? 1.0f : 0.0f);
    v.raw = Strongest(Strongest(keyTarget, analog), fromSetters);
    v.value = Strongest(Strongest(v.keySmoothed, analog), fromSetters);
    v.held = keysHeld || analogHeld || v.button.value || v.axis >= pressPoint;
}

void InputState::AdvanceFingers() {
    // Fingers that ended were listed in the last frame; dropping them here gives them exactly one
    // frame in that phase and frees their number.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    std::vector<PendingFinger> later;
    std::set<int64_t> changed, deferred;
    for (const PendingFinger& e : pendingFingers_) {
        // A finger changes phase at most once a frame; whatever follows waits for the next frame.
        if (deferred.count(e.deviceId) || (changed.count(e.deviceId) && e.event != FingerEvent::Move)) {
            later.push_back(e);
            deferred.insert(e.deviceId);
            continue;
        }
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.deviceId == e.deviceId; });
        switch (e.event) {
            case FingerEvent::Down: {
                if (it != fingers_.end()) break;
                // With fingers 0 and 2 down, a new one gets 1.
                int id = 0;
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.touch.fingerId == id; }))
                    ++id;
                Finger f;
                f.deviceId = e.deviceId;
                f.touch.fingerId = id;
                f.touch.position = f.lastPosition = e.position;
                f.touch.phase = TouchPhase::Began;
                fingers_.push_back(f);
                changed.insert(e.deviceId);
                break;
            }
            case FingerEvent::Move:
                if (it != fingers_.end()) it->touch.position = e.position;
                break;
            case FingerEvent::Up:
            case FingerEvent::Cancel:
                // Lifting a finger that is not listed has no effect.
                if (it == fingers_.end()) break;
                it->touch.position = e.position;
                it->touch.phase = e.event == FingerEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.insert(e.deviceId);
                break;
        }
    }
    pendingFingers_ = std::move(later);

    touches_.clear();
    for (Finger& f : fingers_) {
        f.touch.deltaPosition = f.touch.position - f.lastPosition;
        // Only fingers without a phase change are rated by movement; otherwise Began, Ended and
        // Canceled would be overwritten.
        if (!changed.count(f.deviceId))
            f.touch.phase =
                f.touch.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        f.lastPosition = f.touch.position;
        touches_.push_back(f.touch);
    }
    // A new finger is appended even when it reuses a low number, so the list needs sorting by
    // number.
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

    // No real finger: the left mouse button is finger 0.
    if (touches_.empty()) {
        bool down = Key(KeyCode::Mouse0);
        // The second condition lists the mouse finger for one more frame after the button goes up,
        // with phase Ended.
        if (down || mouseFingerDown_) {
            Touch t;
            t.fingerId = 0;
            t.position = mousePosition_;
            t.deltaPosition = mouseDelta_;
            if (down && !mouseFingerDown_)
                t.phase = TouchPhase::Began;
            else if (!down)
                t.phase = TouchPhase::Ended;
            else
                t.phase = mouseDelta_.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
            touches_.push_back(t);
        }
        mouseFingerDown_ = down;
    } else {
        // Real fingers replace the mouse finger. If the button is still down once they are gone,
        // it starts again with Began.
        mouseFingerDown_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------
bool InputState::AnyKey() const { return std::find(held_.begin(), held_.end(), true) != held_.end(); }

// Covers mouse and pad buttons too, as they share held_.
bool InputState::AnyKeyDown() const {
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i] && !wasHeld_[i]) return true;
    return false;
}

const VirtualInput* InputState::Find(std::string_view name) {
    auto it = inputs_.find(name);
    if (it != inputs_.end()) return &it->second;
    // Warns once per name, since a read repeated each frame would flood the log; Reset forgets the
    // names.
    if (!warned_.count(name)) {
        warned_.emplace(name);
        Log::Warning(
            "Input: no input named \"{}\" (add it to InputBindings.json, or set it from an on-screen "
            "control first)",
            name);
    }
    return nullptr;
}

}  // namespace engine::detail
