#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

/// Driving the UI by object path ("Canvas/Panel/Button") the way a player would: headless tests,
/// scripted input and the program's report. Each action goes through the event system at the
/// control's place on screen, so a control that is hidden, disabled or covered does not respond.
/// Failures return false and log an error naming the path and the reason.
class UI {
public:
    struct ButtonInfo {
        std::string path;  ///< "Canvas/Panel/Button"
        std::string text;  ///< the first Text below the button ("" if none)
    };

    /// Pointer down and up at the control's centre. False when the path does not exist, is
    /// inactive, is not interactable, or another raycast target covers its centre.
    static bool Click(std::string_view path);
    /// Pointer down at the control's centre, held until Release (hold buttons, joysticks).
    static bool Press(std::string_view path);
    /// Releases a pointer held by Press or Drag(..., release = false).
    static bool Release(std::string_view path);
    /// Presses at `from`, moves to `to` in `steps` moves, then releases unless told not to. Points are
    /// in the control's rect: (0, 0) its bottom-left, (1, 1) its top-right; beyond 0..1 is outside it.
    static bool Drag(std::string_view path, Vector2 from, Vector2 to, bool release = true, int steps = 4);
    /// Types into the focused input field; false when no field has focus.
    static bool TypeText(std::string_view text);
    /// Active, interactable buttons of every canvas, topmost canvas last, in hierarchy order.
    static std::vector<ButtonInfo> ActiveButtons();
    /// Lays the UI out now (positions and sizes read right afterwards, without waiting for a frame).
    static void Refresh();
};

}  // namespace engine
