#pragma once
// Engine-private: rich-text parsing and line breaking for Text (and InputField's caret).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine::detail {

/// A stretch of one line in one style. x is from the rect's left edge, canvas units.
struct TextRun {
    std::string text;
    float x = 0.0f;
    float width = 0.0f;
    Color color;  ///< the text colour, or the rich-text colour tag's
    bool bold = false;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float top = 0.0f;  ///< distance from the rect's top edge down to the line's top, canvas units
    float x = 0.0f;    ///< start of the line from the rect's left edge
};

struct TextSettings {
    float fontSize = 14.0f;
    bool bold = false;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;
    bool truncate = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color;
};

/// The result for one text, rect and settings.
struct TextLayout {
    // What it was made from (the cache key).
    std::string source;
    TextSettings settings;
    Vector2 rectSize;
    bool bestFit = false;
    int bestMin = 0, bestMax = 0;

    float fontSize = 14.0f;   ///< the size used (best fit's choice)
    float lineHeight = 0.0f;  ///< canvas units
    float drawSize = 0.0f;    ///< ImGui font size for fontSize, canvas units
    float ascent = 0.0f;      ///< line top to baseline, canvas units
    std::vector<TextLine> lines;
    Vector2 blockSize;  ///< widest kept line, height of the kept lines
    Vector2 caret;      ///< end of the text: x from the left edge, y = top of the last line from the top edge
    int totalLines = 0;  ///< before truncation
};

/// The text without rich-text tags.
std::string StripRichText(const std::string& text);
/// Lays `text` out in a rect of `rectSize` (width used for wrapping and alignment).
void LayOutText(const std::string& text, const TextSettings& s, Vector2 rectSize, TextLayout& out);
/// Width of the widest line with no wrapping, and the height of all lines.
Vector2 MeasureText(const std::string& text, const TextSettings& s, float wrapWidth);

}  // namespace engine::detail
