#pragma once
// Growing a list by one without touching the original.
#include <vector>

namespace game {

class ArrayExtentions {
public:
    /// A new list: the elements of `array` in order, then `item`.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T item) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(std::move(item));
        return out;
    }
};

}  // namespace game
