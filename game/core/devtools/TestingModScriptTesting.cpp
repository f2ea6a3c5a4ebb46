/*
 * Runs a digit-sum formula on a typed number: CalculateValue picks how many leading characters
 * count from the number's length, and GetKeyAfterFormula adds them up.
 */
#include "game/core/devtools/TestingModScriptTesting.h"

#include "engine/core/Reflect.h"

namespace game {

int TestingModScriptTesting::GetKeyAfterFormula(int value, int n) {
    const std::string digits = std::to_string(value);
    int sum = -1;
    // Counts characters, not digits, so a minus sign uses up one of the n places and adds nothing.
    for (int i = 0; i < n && i < static_cast<int>(digits.size()); ++i)
        if (digits[static_cast<size_t>(i)] >= '0' && digits[static_cast<size_t>(i)] <= '9')
            sum += digits[static_cast<size_t>(i)] - '0';
    return sum;
}

void TestingModScriptTesting::CalculateValue() {
    const size_t len = std::to_string(valueToCalculate).size();
    if (len < 4 || len > 8) {
        TypeToInstantiate = -1;
        indexToInstantiate = -1;
        return;
    }
    // For 12345 the length is 5 and n is 3, giving -1 + 1 + 2 + 3 = 5.
    addition = GetKeyAfterFormula(valueToCalculate, static_cast<int>(len) - 2);
}

static Registrar reg([] {
    using T = TestingModScriptTesting;
    Class<T, DeveloperOnlyBehaviour>("TestingModScriptTesting")
        .Field("valueToCalculate", &T::valueToCalculate)
        .Field("TypeToInstantiate", &T::TypeToInstantiate)
        .Field("indexToInstantiate", &T::indexToInstantiate)
        .Field("addition", &T::addition)
        .Method("CalculateValue", &T::CalculateValue);
});

}  // namespace game
