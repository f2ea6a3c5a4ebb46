/*
 * Passes a pointer click on to onClick, unless the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

namespace engine {

static Registrar registration([] { Class<Button, Selectable>("Button").Field("onClick", &Button::onClick); });

void Button::OnPointerClick(PointerEventData*) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
