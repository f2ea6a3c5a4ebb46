/*
 * Measures glyph advances in ems from the DejaVu faces, and converts between UTF-8 bytes and code
 * points. Get loads a face on first use, filling a table for ASCII, and Advance measures other
 * code points on demand and caches them. When no face can be read, every advance is 0.6 em.
 */
#include "engine/ui/detail/FontMetrics.h"

#include <stb_truetype.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::detail {

static_assert(sizeof(stbtt_fontinfo) <= 256, "FontMetrics keeps stbtt_fontinfo in a 256-byte buffer");

std::string FontMetrics::FindFontFile(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    std::string local = Application::assetsPath() + "/fonts/" + file;
    if (!Application::assetsPath().empty() && std::filesystem::exists(local, ec)) return local;
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/"}) {
        std::string p = std::string(dir) + file;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

const FontMetrics& FontMetrics::Get(bool bold) {
    static FontMetrics regular, boldFace;
    FontMetrics& f = bold ? boldFace : regular;
    // A filled table marks a load as attempted, even a failed one, so a missing font is neither
    // searched for nor warned about again.
    if (f.ascii_.empty()) f.Load(bold);
    return f;
}

void FontMetrics::Load(bool bold) {
    ascii_.assign(128, 0.6f);
    std::string path = FindFontFile(bold);
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        // stb_truetype keeps a pointer into these bytes, so data_ must stay alive and unmoved as
        // long as info_ is used.
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_);
    if (data_.empty() || !stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
        Log::Warning(
            "UI text: cannot load {} (install fonts-dejavu-core or put it in assets/fonts); "
            "laying text out with a fixed-width stand-in",
            bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        data_.clear();
        return;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    // Scales font units to a 1-unit em. In a face with 2048 units per em, an advance of 1024
    // becomes 0.5.
    emScale_ = stbtt_ScaleForMappingEmToPixels(info, 1.0f);
    // Descent is normally negative in font units, so subtracting it adds the part below the
    // baseline.
    pixelHeightPerEm = static_cast<float>(ascent - descent) * emScale_;
    ascentEm = static_cast<float>(ascent) * emScale_;
    loaded = true;
    for (uint32_t c = 0; c < 128; ++c) ascii_[c] = Measure(c);
}

float FontMetrics::Measure(uint32_t codepoint) const {
    if (!loaded) return 0.6f;
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(reinterpret_cast<const stbtt_fontinfo*>(info_), static_cast<int>(codepoint),
                               &advance, &lsb);
    return static_cast<float>(advance) * emScale_;
}

float FontMetrics::Advance(uint32_t codepoint) const {
    if (codepoint < 128) return ascii_[codepoint];
    auto it = other_.find(codepoint);
    if (it != other_.end()) return it->second;
    float a = Measure(codepoint);
    other_[codepoint] = a;
    return a;
}

uint32_t DecodeUtf8(const std::string& s, size_t& i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the string, consumes one byte
    // and yields U+FFFD.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and cp starts as 2, then
    // becomes 0x82 and finally 0x20AC.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = b(i + k);
        if ((n & 0xC0) != 0x80) {
            // Skips only the lead byte, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, 0xE9 becomes C3 A9: the top bits go into the lead byte and the low six into
        // the continuation byte.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::detail
