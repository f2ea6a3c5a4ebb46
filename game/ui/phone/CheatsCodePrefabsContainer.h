#pragma once
// The cheat keypad's spawn lists: resource names of templates, one list per digit count of a code.
#include <string>
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace game {

class CheatsCodePrefabsContainer : public Singleton<CheatsCodePrefabsContainer> {
public:
    std::vector<std::string> carPrefabsStrings;         ///< 4-digit codes
    std::vector<std::string> bikesPrefabsStrings;       ///< 5-digit codes
    std::vector<std::string> cyclePrefabsStrings;       ///< 6-digit codes
    std::vector<std::string> gadgetPrefabsStrings;      ///< 7-digit codes
    std::vector<std::string> heliCopterPrefabsStrings;  ///< 8-digit codes

    /// The list for a code of `digits` digits; null outside 4..8.
    const std::vector<std::string>* ListForDigits(int digits) const;
    /// The resource a code spawns: in the list of its digit count, entry (sum of all its digits but the
    /// last two, minus 1) modulo the list's length. Empty for a code of no list or an empty list.
    std::string PrefabForCode(int64_t code) const;
};

}  // namespace game
