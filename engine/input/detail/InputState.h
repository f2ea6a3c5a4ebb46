#pragma once
// Engine-private: the input state behind the Input facade. Devices and setters queue changes here; the
// input module forms each frame's state from them with Advance() at the start of the frame.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class ScriptedInputPlayer;

namespace detail {

/// A boolean whose changes are queued and applied one per frame, so a press and release that both come
/// between two frames still show as a frame down and then a frame up.
struct Latch {
    bool value = false;
    std::vector<bool> queue;
    void Set(bool v) {
        bool last = queue.empty() ? value : queue.back();
        if (v != last) queue.push_back(v);
    }
    void Advance() {
        if (queue.empty()) return;
        value = queue.front();
        queue.erase(queue.begin());
    }
    void Clear() {
        value = false;
        queue.clear();
    }
};

struct VirtualInput {
    const InputBinding* binding = nullptr;  ///< null for names only setters use
    Latch button;                           ///< SetButton
    float axis = 0.0f;                      ///< SetAxis, in force this frame
    float pendingAxis = 0.0f;
    bool hasPendingAxis = false;
    float keySmoothed = 0.0f;
    float raw = 0.0f, value = 0.0f;
    bool held = false, wasHeld = false;
};

constexpr int kPadButtonCount =
    static_cast<int>(KeyCode::GamepadDpadRight) - static_cast<int>(KeyCode::GamepadA) + 1;
constexpr int kPadAxisCount = 6;  ///< LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger

struct Pad {
    std::array<Latch, kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};  ///< right/up positive, triggers 0..1
};

enum class FingerEvent { Down, Move, Up, Cancel };

struct Finger {
    int64_t deviceId = 0;
    Touch touch;
    Vector2 lastPosition;
};

class InputState {
public:
    InputState() { SetBindings(InputBindings::Defaults()); }

    // ---- devices and setters queue here ----
    void DeviceKey(KeyCode k, bool down);
    void VirtualKey(KeyCode k, bool down);
    void MouseMoved(Vector2 position, Vector2 delta);  ///< pixels, bottom-left; delta up positive
    void MouseMovedTo(Vector2 position);               ///< delta from the last known position
    void Scroll(Vector2 notches) { pendingScroll_ += notches; }
    void Text(std::string_view text) { pendingText_ += text; }
    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);
    void AddPad(int id) { pads_[id]; }
    void RemovePad(int id);
    void PadButton(int id, KeyCode k, bool down);
    void PadAxis(int id, AnalogAxis a, float value);
    void FingerChanged(FingerEvent e, int64_t deviceId, Vector2 position);
    /// Focus lost: everything held is let go and fingers are cancelled.
    void ReleaseAll();

    /// Forms this frame's state from what was queued; `dt` (unscaled seconds) drives axis smoothing.
    void Advance(float dt);

    // ---- this frame's state ----
    bool Key(KeyCode k) const { return held_[Index(k)]; }
    bool KeyDown(KeyCode k) const { return held_[Index(k)] && !wasHeld_[Index(k)]; }
    bool KeyUp(KeyCode k) const { return !held_[Index(k)] && wasHeld_[Index(k)]; }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    /// The named input, or null (warned once per name) when nothing knows it.
    const VirtualInput* Find(std::string_view name);
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 scroll() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }
    /// A real finger has gone down since the last Reset (the mouse playing a finger does not count).
    bool touchSeen() const { return touchSeen_; }
    void NoteTouch() { touchSeen_ = true; }
    const std::string& text() const { return text_; }

    const InputBindings& bindings() const { return bindings_; }
    void SetBindings(InputBindings b);

    std::shared_ptr<ScriptedInputPlayer> player;

    void Reset();

private:
    static size_t Index(KeyCode k) {
        auto i = static_cast<size_t>(k);
        return i < static_cast<size_t>(kKeyCodeCount) ? i : 0;
    }
    VirtualInput& Entry(std::string_view name);
    void Evaluate(VirtualInput& v, float dt) const;
    float Source(AnalogBinding b, const InputBinding& binding) const;
    void AdvanceFingers();

    std::array<Latch, kKeyCodeCount> deviceKeys_, virtualKeys_;
    std::array<bool, kKeyCodeCount> held_{}, wasHeld_{};
    std::map<int, Pad> pads_;
    std::array<float, kPadAxisCount> padAxes_{};
    std::map<std::string, VirtualInput, std::less<>> inputs_;
    std::set<std::string, std::less<>> warned_;
    InputBindings bindings_;

    Vector2 mousePosition_, pendingMousePosition_, mouseDelta_, pendingMouseDelta_;
    Vector2 scroll_, pendingScroll_;
    std::string text_, pendingText_;

    struct PendingFinger {
        FingerEvent event;
        int64_t deviceId;
        Vector2 position;
    };
    std::vector<PendingFinger> pendingFingers_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;  ///< what touchCount/GetTouch read: real fingers, else the mouse
    bool mouseFingerDown_ = false;
    bool touchSeen_ = false;
};

/// The one state of the process; the input module resets it when an engine starts and ends.
InputState& State();

}  // namespace detail
}  // namespace engine
