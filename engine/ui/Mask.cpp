#include "engine/ui/Mask.h"

#include "engine/core/Reflect.h"

namespace engine {

// The UI pass clips the subtree to the mask's rect.
static Registrar registration([] {
    Class<Mask, UIBehaviour>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
});

}  // namespace engine
