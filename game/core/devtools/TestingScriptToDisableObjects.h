#pragma once
// Developer tool: thins out the children of a test object to compare performance.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingScriptToDisableObjects : public DeveloperOnlyBehaviour {
public:
    /// Activates every child.
    void EnableAll();
    /// Child i is active exactly when i is a multiple of `modular` (every child for -1; only the first for
    /// 0).
    void DisableWRTModular(int modular);
};

}  // namespace game
