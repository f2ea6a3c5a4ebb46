#pragma once
// The phone keypad's one-time tutorial: the first time the keypad shows, an overlay walks the player
// through dialling a code (the dial button unlocks at the third press of zero). Saved as done under
// "mobileScreenTutorial".
#include "game/core/helpers/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class MobileTutorialController : public Behaviour {
public:
    Ref<GameObject> containerObject;  ///< the overlay
    Ref<Button> dialButton;
    Ref<Button> zeroButton;
    Ref<Button> oneButton;
    Ref<GameObject> dialButtonAnimator;  ///< hint animations, shown or hidden as objects
    Ref<GameObject> zeroButtonAnimator;
    Ref<GameObject> oneButtonAnimator;
    std::vector<Ref<GameObject>> screens;  ///< tutorial pages
    int buttonPressedCount = 0;

    static constexpr const char* kSavedKey = "mobileScreenTutorial";
    static constexpr int kZeroPressesToUnlock = 3;

    /// Bound to the zero key: from the third press the dial button unlocks and the tutorial is saved done.
    void TutorialButtonZeroPressed();

public:  // engine hooks
    void OnEnable() override;
};

}  // namespace game
