#pragma once
// A button that opens the MAX mediation debugger. Developer mode only.
#include "engine/ui/Button.h"
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class ShowMediationDebugger : public DeveloperOnlyBehaviour {
public:
    Ref<Button> _button;  ///< taken from the same object when empty
    void Awake() override;
};

}  // namespace game
