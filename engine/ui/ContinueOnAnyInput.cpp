/*
 * Turns any key or button press into one onClick of the Button beside it.
 */
#include "engine/ui/ContinueOnAnyInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace engine {

void ContinueOnAnyInput::Update() {
    if (used_ || !Input::anyKeyDown()) return;
    Button* button = GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return;
    // Set before the call: a handler that re-enables this object resets the flag, and setting it
    // afterwards would undo that.
    used_ = true;
    button->onClick.Invoke();
}

static Registrar reg([] { Class<ContinueOnAnyInput, Behaviour>("ContinueOnAnyInput"); });

}  // namespace engine
