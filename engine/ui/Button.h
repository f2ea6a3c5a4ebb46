#pragma once
#include "engine/core/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A push button: onClick fires when a pointer goes down and up on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    PersistentEvent<> onClick;  ///< named methods bound in scene data, plus listeners added in code

    void OnPointerClick(PointerEventData* eventData) override;
};

}  // namespace engine
