/*
 * Turns a string with optional rich-text tags into positioned runs of text, each in one style.
 * Parse decodes the string into glyphs with advances in ems, Break cuts the glyph list into line
 * spans, and LayOutText scales those spans to a font size and aligns them in the rect. Since
 * advances don't depend on the size, one Parse serves every size best fit tries. LayOutText reads
 * bestFit, bestMin and bestMax from its output argument, so they must be set before the call.
 */
#include "engine/ui/detail/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/ui/detail/FontMetrics.h"

namespace engine::detail {

namespace {

struct Style {
    Color color;
    bool bold = false;
};

struct Glyph {
    uint32_t cp;
    // Index into Parsed::styles. LayOutText splits runs by comparing this index alone.
    int style;
    float em;  ///< advance in ems
};

struct Parsed {
    std::vector<Glyph> glyphs;
    std::vector<Style> styles;
};

bool NamedColor(const std::string& name, Color& out) {
    static const std::pair<const char*, uint32_t> kNames[] = {
        {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
        {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00}};
    for (auto& [n, v] : kNames)
        if (name == n) {
            // Splits 0xRRGGBB into channels: orange, 0xffa500, gives 255/255, 165/255 and 0/255,
            // about (1, 0.647, 0).
            out = {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1.0f};
            return true;
        }
    return false;
}

/// Reads the tag starting at text[i] == '<'; returns its length (0: not a tag we know, shown as typed).
size_t ReadTag(const std::string& text, size_t i, std::vector<Color>& colors, int& boldDepth) {
    size_t end = text.find('>', i);
    if (end == std::string::npos) return 0;
    std::string tag = text.substr(i + 1, end - i - 1);
    std::string lower = tag;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    size_t len = end - i + 1;
    if (lower == "b") {
        ++boldDepth;
        return len;
    }
    if (lower == "/b") {
        // A stray closing tag is swallowed, but the depth stays at zero so that it can't cancel a
        // later opening tag.
        if (boldDepth > 0) --boldDepth;
        return len;
    }
    // Italic and size tags are recognised only so that they vanish from the text; they change
    // neither style nor width.
    if (lower == "i" || lower == "/i" || lower == "/size" || lower.rfind("size=", 0) == 0) return len;
    if (lower == "/color") {
        if (!colors.empty()) colors.pop_back();
        return len;
    }
    if (lower.rfind("color=", 0) == 0) {
        std::string v = tag.substr(6);
        // The length check keeps a lone quote character from counting as both the opening and the
        // closing one.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        Color c;
        std::string lv = v;
        for (char& ch : lv) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A colour that neither lookup knows pushes nothing and falls through to 0, so the tag
        // stays visible.
        if (Color::TryParseHtml(v.c_str(), c) || NamedColor(lv, c)) {
            colors.push_back(c);
            return len;
        }
    }
    return 0;
}

// Colours nest as a stack whose top wins; bold is a depth added to the settings' own bold. Both
// start fresh on each call, so an unclosed tag lasts to the end of the text.
void Parse(const std::string& text, const TextSettings& s, Parsed& out) {
    out.glyphs.clear();
    out.styles.clear();
    std::vector<Color> colors;
    int boldDepth = 0;
    const FontMetrics& regular = FontMetrics::Get(false);
    const FontMetrics& bold = FontMetrics::Get(true);
    size_t i = 0;
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            size_t n = ReadTag(text, i, colors, boldDepth);
            if (n > 0) {
                i += n;
                continue;
            }
        }
        // DecodeUtf8 moves i past the code point it reads; plain text has no other step in this
        // loop.
        uint32_t cp = DecodeUtf8(text, i);
        if (cp == '\r') continue;
        Style st{colors.empty() ? s.color : colors.back(), s.bold || boldDepth > 0};
        // Compares with the previous entry only: red, plain, red makes three entries, while tags
        // that change nothing add none.
        if (out.styles.empty() || !(out.styles.back().color == st.color) || out.styles.back().bold != st.bold)
            out.styles.push_back(st);
        int styleIndex = static_cast<int>(out.styles.size()) - 1;
        // A newline stays in the list with no width for Break to find. A tab is as wide as a space
        // and is written out as one.
        float em = cp == '\n' ? 0.0f : (st.bold ? bold : regular).Advance(cp == '\t' ? ' ' : cp);
        out.glyphs.push_back({cp, styleIndex, em});
    }
}

struct LineSpan {
    size_t begin, end;  ///< glyph range
    float em;           ///< width in ems
};

/// Breaks into lines no wider than `maxEm` (when wrapping): at spaces, else inside a word.
void Break(const Parsed& p, bool wrap, float maxEm, std::vector<LineSpan>& lines) {
    lines.clear();
    const auto& g = p.glyphs;
    size_t start = 0;
    float width = 0.0f;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    for (size_t k = 0; k < g.size(); ++k) {
        uint32_t cp = g[k].cp;
        if (cp == '\n') {
            lines.push_back({start, k, width});
            start = k + 1;
            width = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Requiring k > start puts at least one glyph on each line, so a very narrow rect still
        // makes progress. A space never forces a break and may hang past the limit.
        if (wrap && k > start && width + g[k].em > maxEm + 1e-4f && cp != ' ') {
            // With maxEm 2 and advances of 0.5, "ab cde" overflows at d: the first line is glyphs
            // 0 to 2 with width 1, the space belongs to neither line, and c is counted again as
            // the start of the next.
            if (lastSpace != SIZE_MAX && lastSpace >= start) {
                lines.push_back({start, lastSpace, widthAtSpace});
                start = lastSpace + 1;
                width = 0.0f;
                for (size_t j = start; j < k; ++j) width += g[j].em;
            } else {
                // No space to break at, so the word is cut and glyph k opens the next line.
                lines.push_back({start, k, width});
                start = k;
                width = 0.0f;
            }
            lastSpace = SIZE_MAX;
        }
        if (cp == ' ') {
            lastSpace = k;
            widthAtSpace = width;
        }
        width += g[k].em;
    }
    // Added even when empty: empty text gives one line, and a trailing newline gives a blank last
    // line.
    lines.push_back({start, g.size(), width});
}

// Uses the face of the settings' bold, so bold tags inside the text don't alter the line spacing.
float LineHeightEm(const TextSettings& s) {
    return FontMetrics::Get(s.bold).pixelHeightPerEm * s.lineSpacing;
}

}  // namespace

std::string StripRichText(const std::string& text) {
    std::string out;
    std::vector<Color> colors;
    int bold = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t n = ReadTag(text, i, colors, bold);
            if (n > 0) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

Vector2 MeasureText(const std::string& text, const TextSettings& s, float wrapWidth) {
    Parsed p;
    Parse(text, s, p);
    std::vector<LineSpan> lines;
    float size = s.fontSize > 0.0f ? s.fontSize : 1.0f;
    // Break works in ems: a width of 140 at size 14 is a limit of 10.
    Break(p, s.wrap, wrapWidth / size, lines);
    float widest = 0.0f;
    for (auto& l : lines) widest = std::max(widest, l.em);
    return {widest * size, static_cast<float>(lines.size()) * LineHeightEm(s) * size};
}

void LayOutText(const std::string& text, const TextSettings& s, Vector2 rectSize, TextLayout& out) {
    Parsed p;
    Parse(text, s, p);
    std::vector<LineSpan> lines;
    float size = out.bestFit ? static_cast<float>(out.bestMax) : s.fontSize;
    float lineEm = LineHeightEm(s);
    if (out.bestFit && out.bestMax >= out.bestMin) {
        // The largest whole size whose lines fit the rect.
        int lo = std::max(1, out.bestMin), hi = std::max(lo, out.bestMax), best = lo;
        // Binary search, with best starting at the smallest size in case nothing fits. For 10 to
        // 20 where 16 is the largest fit, it tries 15, 18, 16 and 17.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            float sz = static_cast<float>(mid);
            Break(p, s.wrap, rectSize.x / sz, lines);
            float widest = 0.0f;
            for (auto& l : lines) widest = std::max(widest, l.em);
            // The width test matters even when wrapping, as a single glyph can be wider than the
            // rect.
            bool fits = lines.size() * lineEm * sz <= rectSize.y + 1e-3f && widest * sz <= rectSize.x + 1e-3f;
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    if (size <= 0.0f) size = 1.0f;
    // Break again, because the last size tried need not be the one chosen.
    Break(p, s.wrap, rectSize.x / size, lines);

    const FontMetrics& face = FontMetrics::Get(s.bold);
    out.fontSize = size;
    out.drawSize = face.pixelHeightPerEm * size;
    out.lineHeight = lineEm * size;
    out.ascent = face.ascentEm * size;
    out.totalLines = static_cast<int>(lines.size());
    // Truncation keeps whole lines only: a height of 40 with lines of 16 keeps 2, and a rect lower
    // than one line keeps none.
    size_t kept = lines.size();
    if (s.truncate && out.lineHeight > 0.0f)
        kept = std::min(kept, static_cast<size_t>(std::floor((rectSize.y + 1e-3f) / out.lineHeight)));
    out.lines.clear();
    out.lines.resize(kept);
    float widest = 0.0f;
    for (size_t i = 0; i < kept; ++i) widest = std::max(widest, lines[i].em * size);
    float blockHeight = static_cast<float>(kept) * out.lineHeight;
    // The anchor value is read as row * 3 + column: 5 is row 1, column 2, centred vertically and
    // flush right.
    int row = static_cast<int>(s.alignment) / 3, col = static_cast<int>(s.alignment) % 3;
    auto topFor = [&](float h) {
        return row == 0 ? 0.0f : row == 1 ? (rectSize.y - h) * 0.5f : rectSize.y - h;
    };
    auto xFor = [&](float w) {
        return col == 0 ? 0.0f : col == 1 ? (rectSize.x - w) * 0.5f : rectSize.x - w;
    };
    float top = topFor(blockHeight);
    for (size_t i = 0; i < kept; ++i) {
        const LineSpan& span = lines[i];
        TextLine& line = out.lines[i];
        line.width = span.em * size;
        line.top = top + static_cast<float>(i) * out.lineHeight;
        line.x = xFor(line.width);
        float x = line.x;
        // The inner loop advances k to the next style change; it runs at least once because it
        // starts on a glyph of its own style.
        for (size_t k = span.begin; k < span.end;) {
            int style = p.glyphs[k].style;
            TextRun run;
            run.x = x;
            run.color = p.styles[style].color;
            run.bold = p.styles[style].bold;
            for (; k < span.end && p.glyphs[k].style == style; ++k) {
                AppendUtf8(run.text, p.glyphs[k].cp == '\t' ? ' ' : p.glyphs[k].cp);
                run.width += p.glyphs[k].em * size;
            }
            x += run.width;
            line.runs.push_back(std::move(run));
        }
    }
    out.blockSize = {widest, blockHeight};
    if (kept > 0) {
        const TextLine& last = out.lines.back();
        out.caret = {last.x + last.width, last.top};
    } else {
        // Truncation removed every line, so the caret goes where a single empty line would stand.
        out.caret = {xFor(0.0f), topFor(out.lineHeight)};
    }
}

}  // namespace engine::detail
