/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale.
 */
#include "engine/sdk/analytics/DecimalText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string DecimalText::Format(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

// Kept apart from Format because widening shows extra digits: 0.1f gives "0.1" here but
// "0.10000000149011612" there.
std::string DecimalText::FormatSingle(float value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::optional<double> DecimalText::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars rejects a leading plus, so one is removed; "++5" still fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Leftover text ("1.5x"), overflow ("1e999") and "inf" are all refused.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace engine
