/*
 * Forwards animator IK passes to the current gadget and drops the reference at the first pass that
 * finds it inactive or disabled, so showing it again needs a new assignment.
 */
#include "game/ai/characters/GadgetsIKController.h"

#include "engine/core/Reflect.h"
#include "game/ai/characters/Gadget.h"

namespace game {

void GadgetsIKController::OnAnimatorIK(int layer) {
    if (!currentGadget) return;
    if (currentGadget->gameObject()->activeInHierarchy() && currentGadget->enabled())
        currentGadget->OnAnimatorIK(layer);
    else
        currentGadget.reset();
}

static Registrar reg([] {
    using C = GadgetsIKController;
    Class<C, Behaviour>("GadgetsIKController").Field("currentGadget", &C::currentGadget);
});

}  // namespace game
