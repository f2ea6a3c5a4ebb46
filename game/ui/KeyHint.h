#pragma once
// The name of the key the player presses for a virtual input, for on-screen hints ("G: pick up the bat"):
// the first keyboard or mouse key bound to it in the loaded bindings.
#include <string>
#include <string_view>

namespace game {

class KeyHint {
public:
    /// "G" for "Use" with the shipped bindings; the action's own name when nothing on the keyboard or
    /// mouse is bound to it.
    static std::string For(std::string_view action);
};

}  // namespace game
