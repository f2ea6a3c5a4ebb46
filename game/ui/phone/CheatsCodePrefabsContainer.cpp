/*
 * Turns a cheat code into a prefab name in two steps: the digit count selects a list, then the sum
 * of the leading digits selects an entry in it.
 */
#include "game/ui/phone/CheatsCodePrefabsContainer.h"

#include <string>

#include "engine/core/Reflect.h"

namespace game {

const std::vector<std::string>* CheatsCodePrefabsContainer::ListForDigits(int digits) const {
    switch (digits) {
        case 4:
            return &carPrefabsStrings;
        case 5:
            return &bikesPrefabsStrings;
        case 6:
            return &cyclePrefabsStrings;
        case 7:
            return &gadgetPrefabsStrings;
        case 8:
            return &heliCopterPrefabsStrings;
        default:
            return nullptr;
    }
}

// Example: 123456 has six digits, so the cycle list is used; 1+2+3+4 = 10, and with 4 entries (10
// - 1) % 4 = 1 picks the second.
std::string CheatsCodePrefabsContainer::PrefabForCode(int64_t code) const {
    const std::string digits = std::to_string(code < 0 ? -code : code);
    const int n = static_cast<int>(digits.size());
    const std::vector<std::string>* list = ListForDigits(n);
    // Must come before the modulo below, which would divide by zero on an empty list. A list also
    // means n is at least 4, so two or more digits are summed.
    if (!list || list->empty()) return {};
    int sum = 0;
    for (int i = 0; i < n - 2; ++i) sum += digits[static_cast<size_t>(i)] - '0';
    const int size = static_cast<int>(list->size());
    // A true modulo: a sum of 0 picks the last entry instead of reading before the first.
    const int index = (((sum - 1) % size) + size) % size;
    return (*list)[static_cast<size_t>(index)];
}

static Registrar reg([] {
    using C = CheatsCodePrefabsContainer;
    Class<C, SingletonBase>("CheatsCodePrefabsContainer")
        .Field("carPrefabsStrings", &C::carPrefabsStrings)
        .Field("bikesPrefabsStrings", &C::bikesPrefabsStrings)
        .Field("cyclePrefabsStrings", &C::cyclePrefabsStrings)
        .Field("gadgetPrefabsStrings", &C::gadgetPrefabsStrings)
        .Field("heliCopterPrefabsStrings", &C::heliCopterPrefabsStrings);
});

}  // namespace game
