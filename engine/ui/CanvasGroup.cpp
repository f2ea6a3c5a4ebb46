#include "engine/ui/CanvasGroup.h"

#include "engine/core/Reflect.h"

namespace engine {

// Plain settings: the UI pass reads them while walking the tree.
static Registrar registration([] {
    Class<CanvasGroup, UIBehaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});

}  // namespace engine
