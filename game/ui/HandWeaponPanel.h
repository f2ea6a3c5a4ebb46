#pragma once
// The held hand weapon on the HUD, top right: its name and a wear bar that empties with each use or hit
// and turns from green to red as it nears breaking, with the uses left ("4/6"). Hidden when the player
// holds none. The full bar is the weapon's uses when it was taken.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class HandWeaponPanel : public Behaviour {
public:
    Ref<GameObject> panel;  ///< shown while a weapon is held
    Ref<Text> nameText;     ///< "Bat"
    Ref<Image> wearBar;     ///< a filled image: fillAmount = uses left / uses when taken
    Ref<Text> usesText;     ///< "4/6"

    /// Uses left over uses when taken, 0..1; 0 when nothing is held.
    float wear() const { return wear_; }

    void LateUpdate() override;

private:
    const void* heldModel_ = nullptr;  ///< the held weapon's hand model, to tell a new weapon apart
    int usesWhenTaken_ = 0;
    float wear_ = 0.0f;
};

}  // namespace game
