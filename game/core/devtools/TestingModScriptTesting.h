#pragma once
// Developer tool: checks the cheat-code key formula on a typed value.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingModScriptTesting : public DeveloperOnlyBehaviour {
public:
    int valueToCalculate = 0;
    int TypeToInstantiate = -1;
    int indexToInstantiate = -1;
    int addition = 0;

    /// n = 2..6 for a value of 4..8 decimal characters (else both instantiate fields -1, stop);
    /// addition = GetKeyAfterFormula(valueToCalculate, n).
    void CalculateValue();
    /// -1 plus the sum of the first n decimal digits of `value`.
    static int GetKeyAfterFormula(int value, int n);
};

}  // namespace game
