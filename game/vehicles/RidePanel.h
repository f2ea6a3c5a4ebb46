#pragma once
// The status corner of the helicopter's and the horse's panels: what the player rides now, its health
// (the helicopter's), the nose gun's clip ("AMMO 32 / 40", "RELOADING") and a line of key hints.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RidePanel : public Behaviour {
public:
    Ref<Image> healthFill;  ///< filled image: the helicopter's health; optional
    Ref<Text> ammoText;     ///< the nose gun's clip; optional
    Ref<Text> hintText;     ///< the key hints; optional
    std::string hints;      ///< what hintText shows
    /// The on-screen sticks and buttons: shown once a touch screen has been touched, hidden on a desktop
    /// (where the HUD's key hints stand in for them); optional.
    Ref<GameObject> touchControls;

    void Update() override;
};

}  // namespace game
