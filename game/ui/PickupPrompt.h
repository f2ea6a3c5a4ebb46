#pragma once
// The pick-up prompt: while the player stands in reach of a hand weapon lying in the world, one line above
// the bottom of the screen says which key takes it and what it is ("G: pick up the bat", G being the
// key bound to "Use"); hidden otherwise.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class PickupPrompt : public Behaviour {
public:
    Ref<Text> label;  ///< the line; its object is shown and hidden with the prompt

    /// The prompt for a weapon of that name ("Bat" -> "G: pick up the bat").
    static std::string PromptFor(const std::string& weaponName);
    /// The line shown now; empty when hidden.
    const std::string& shown() const { return shown_; }

    void LateUpdate() override;

private:
    std::string shown_;
};

}  // namespace game
