/*
 * Looks an action up in the loaded input bindings and turns its first key that is not a gamepad or
 * joystick key into text for the screen.
 */
#include "game/ui/KeyHint.h"

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"

namespace game {

std::string KeyHint::For(std::string_view action) {
    using engine::Input;
    if (const engine::InputBinding* b = Input::bindings().Find(action)) {
        for (engine::KeyCode key : b->positive) {
            const std::string_view name = engine::KeyCodeName(key);
            if (name.starts_with("Gamepad") || name.starts_with("Joystick")) continue;
            if (name == "Mouse0") return "Left click";
            if (name == "Mouse1") return "Right click";
            if (name == "Mouse2") return "Middle click";
            return std::string(name);
        }
    }
    // Reached when the action has no binding, or none outside the gamepad and joystick keys.
    return std::string(action);
}

}  // namespace game
