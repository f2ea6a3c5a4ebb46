#include "engine/core/JsonText.h"

#include <cmath>
#include <limits>

#include "engine/core/FileText.h"

namespace engine {

namespace {
/// The byte offset where nesting first goes deeper than `limit`, or npos. Brackets inside strings are
/// skipped; whether the text is otherwise valid is the parser's business.
size_t FirstTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (inString) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return i;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}
}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
    if (size_t at = FirstTooDeep(text, kMaxJsonDepth); at != std::string_view::npos) {
        error = "not valid JSON: values nest deeper than " + std::to_string(kMaxJsonDepth) +
                " levels (at byte " + std::to_string(at) + ")";
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Also a number beyond a double's range ("1e999"), which the library reports as out of range.
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

bool JsonToFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text, error)) return false;
    if (ParseJsonText(text, out, error)) return true;
    error = path + ": " + error;
    return false;
}

}  // namespace engine
