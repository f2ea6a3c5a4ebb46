#pragma once
// Engine-private: glyph advances of the UI fonts (DejaVu Sans, regular and bold) read with
// stb_truetype, so text layout is the same with or without a window. ImGui bakes the same files, and
// its advances scale the same way, so what is drawn matches what was laid out.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

class FontMetrics {
public:
    /// The face (loaded on first use; a rough fixed-width stand-in when the file is missing).
    static const FontMetrics& Get(bool bold);
    /// Where the font files are looked for: assets/fonts, then the system's fonts-dejavu-core.
    static std::string FindFontFile(bool bold);

    /// Advance of a code point, in ems (multiply by the font size).
    float Advance(uint32_t codepoint) const;
    /// ImGui's font size (ascent minus descent) for a 1-unit em; also the line height in ems.
    float pixelHeightPerEm = 1.164f;
    /// Ascent in ems, from the top of a line to the baseline.
    float ascentEm = 0.928f;
    bool loaded = false;

private:
    std::vector<unsigned char> data_;
    std::vector<float> ascii_;  // advances of 0..127
    mutable std::unordered_map<uint32_t, float> other_;
    float emScale_ = 0.0f;
    alignas(8) unsigned char info_[256];  // stbtt_fontinfo, kept opaque here
    void Load(bool bold);
    float Measure(uint32_t codepoint) const;
};

/// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes read as U+FFFD.
uint32_t DecodeUtf8(const std::string& s, size_t& i);
void AppendUtf8(std::string& out, uint32_t codepoint);

}  // namespace engine::detail
