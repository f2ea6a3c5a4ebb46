#pragma once
// Base of the developer test components: they act only in developer mode (the editor, or --dev).
// Outside it the component switches itself off when it wakes, so a test object left in a scene is inert.
#include "game/core/helpers/Prelude.h"

namespace game {

class DeveloperOnlyBehaviour : public Behaviour {
public:
    void Awake() override;

protected:
    /// Whether developer tools may act now.
    static bool DeveloperMode() { return Application::isEditor(); }
};

}  // namespace game
