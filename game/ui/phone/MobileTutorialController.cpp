/*
 * Sets the keypad tutorial's starting state whenever its object is enabled, then counts presses of
 * zero until dialling unlocks. The saved flag links the two steps: OnEnable only reads it, and the
 * last counted press writes it. Once it is set, OnEnable hides the overlay and leaves the buttons
 * and the count alone. Empty references are skipped by the two small helpers.
 */
#include "game/ui/phone/MobileTutorialController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"

namespace game {

namespace {

void SetClickable(const Ref<Button>& button, bool on) {
    if (button) button->interactable = on;
}

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void MobileTutorialController::OnEnable() {
    if (PlayerPrefsHandlerExtensions::GetBool(kSavedKey)) {
        SetShown(containerObject, false);
        return;
    }
    SetShown(containerObject, true);
    for (auto& screen : screens) SetShown(screen, false);
    if (!screens.empty()) SetShown(screens.front(), true);
    // Progress is not kept between enables: if the object is disabled after two presses, three
    // more are needed next time.
    buttonPressedCount = 0;
    SetClickable(dialButton, false);
    SetClickable(oneButton, true);
    SetShown(oneButtonAnimator, true);
    SetShown(dialButtonAnimator, false);
}

void MobileTutorialController::TutorialButtonZeroPressed() {
    ++buttonPressedCount;
    // Presses 1 and 2 end here; press 3 goes on to swap the buttons and hints and to save.
    if (buttonPressedCount < kZeroPressesToUnlock) return;
    SetClickable(dialButton, true);
    SetClickable(zeroButton, false);
    SetShown(zeroButtonAnimator, false);
    SetShown(dialButtonAnimator, true);
    PlayerPrefsHandlerExtensions::SetBool(kSavedKey, true);
}

static Registrar reg([] {
    using C = MobileTutorialController;
    Class<C, Behaviour>("MobileTutorialController")
        .Field("containerObject", &C::containerObject)
        .Field("dialButton", &C::dialButton)
        .Field("zeroButton", &C::zeroButton)
        .Field("oneButton", &C::oneButton)
        .Field("dialButtonAnimator", &C::dialButtonAnimator)
        .Field("zeroButtonAnimator", &C::zeroButtonAnimator)
        .Field("oneButtonAnimator", &C::oneButtonAnimator)
        .Field("screens", &C::screens)
        .Field("buttonPressedCount", &C::buttonPressedCount)
        .Method("TutorialButtonZeroPressed", &C::TutorialButtonZeroPressed);
});

}  // namespace game
