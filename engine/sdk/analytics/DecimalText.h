#pragma once
// Decimal numbers as text the same way on every machine: '.' as the separator whatever the locale, the
// shortest text that reads back to the same value. Saved amounts and analytics values go through it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DecimalText {
public:
    static std::string Format(double value);
    /// The shortest text of a single-precision value (about seven significant digits).
    static std::string FormatSingle(float value);
    /// The number the whole text spells (surrounding blanks allowed); nothing for anything else.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace engine
