/*
 * Finds the sample data in a RIFF/WAVE file and converts it to 16-bit. ReadFile loads the bytes,
 * and ReadMemory walks the chunks in file order: "fmt " sets the layout, and the first "data"
 * chunk after it is checked, converted and ends the walk. `out` is touched only when all checks
 * have passed. The small byte helpers do no bounds checks, so their callers must first make sure
 * the bytes exist.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FileText.h"

namespace engine {

namespace {

// Building the value from single bytes reads little-endian data correctly on any host and at any
// alignment.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

/// One sample of the file's format as 16-bit: 8-bit PCM is unsigned around 128, 24-bit keeps its top two
/// bytes, 32-bit float is clipped to -1..1 (NaN reads as silence).
int16_t ToInt16(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) {
        float f;
        uint32_t u = U32(p);
        std::memcpy(&f, &u, sizeof f);
        // Only NaN differs from itself. The test has to come before the clamp, which would let NaN
        // through to lround, where the result is unspecified.
        if (!(f == f)) return 0;
        f = std::clamp(f, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives
        // 16384.
        return static_cast<int16_t>(std::lround(f * 32767.0f));
    }
    switch (bits) {
        case 8:
            // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            return static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
        case 24:
            // Skips the lowest byte: the bytes 56 34 12 (hex) become 0x1234.
            return static_cast<int16_t>(U16(p + 1));
        default:
            return static_cast<int16_t>(U16(p));
    }
}

}  // namespace

bool WavReader::ReadFile(const std::string& path, PcmData& out, std::string& error) {
    std::string bytes;
    if (!ReadFileText(path, bytes, error)) return false;
    return ReadMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path, out, error);
}

bool WavReader::ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error) {
    auto fail = [&](const std::string& what) {
        error = fileName + ": " + what;
        return false;
    };
    // The length test comes first so that both tags can be read. The size stored in the RIFF
    // header is not used; bounds come from the real byte count.
    if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE"))
        return fail("not a WAV file (expected a RIFF/WAVE header)");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    // Guarantees a full 8-byte chunk header, which also keeps `available` from going below zero.
    while (pos + 8 <= size) {
        const uint8_t* chunk = data + pos;
        const uint32_t chunkSize = U32(chunk + 4);
        const size_t body = pos + 8;
        const size_t available = size - body;
        if (Tag(chunk, "fmt ")) {
            if (chunkSize < 16 || available < 16) return fail("truncated: the \"fmt \" chunk is cut short");
            format = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            blockAlign = U16(data + body + 12);
            bits = U16(data + body + 14);
            // An extensible header keeps the actual encoding in the two bytes at offset 24, hence
            // the 26 bytes needed. If it is shorter, the format stays 0xFFFE and the "data" branch
            // refuses it as unsupported.
            if (format == kFormatExtensible && chunkSize >= 26 && available >= 26)
                format = U16(data + body + 24);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return fail("the \"data\" chunk comes before any \"fmt \" chunk");
            if (format != kFormatPcm && format != kFormatFloat)
                return fail("unsupported encoding " + std::to_string(format) +
                            " (expected PCM, encoding 1, or float PCM, encoding 3)");
            if (format == kFormatPcm && bits != 8 && bits != 16 && bits != 24)
                return fail("unsupported " + std::to_string(bits) +
                            "-bit samples (expected 8-, 16- or 24-bit PCM)");
            if (format == kFormatFloat && bits != 32)
                return fail("unsupported " + std::to_string(bits) +
                            "-bit float samples (expected 32-bit float PCM)");
            if (channels != 1 && channels != 2)
                return fail("unsupported " + std::to_string(channels) +
                            " channels (expected mono or stereo)");
            if (rate < 1000 || rate > 192000)
                return fail("sample rate " + std::to_string(rate) + " Hz is out of range (1000..192000)");
            const size_t sampleBytes = bits / 8u;
            // 16-bit stereo must give 2 * 2 = 4. Since channels and bits have been checked by now,
            // a match also means blockAlign is not zero for the division below.
            if (blockAlign != channels * sampleBytes)
                return fail("block size " + std::to_string(blockAlign) + " does not match " +
                            std::to_string(channels) + " channel(s) of " + std::to_string(bits) + " bits");
            if (chunkSize > available)
                return fail("truncated: the \"data\" chunk declares " + std::to_string(chunkSize) +
                            " bytes but " + std::to_string(available) + " follow");
            // A trailing partial frame is dropped: 10 bytes in 4-byte blocks give 2 frames. An
            // empty chunk succeeds with no samples.
            const size_t frames = chunkSize / blockAlign;
            out.channels = channels;
            out.frequency = static_cast<int>(rate);
            out.samples.resize(frames * channels);
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = ToInt16(data + body + sampleBytes * i, format, bits);
            return true;
        }
        // Chunks are padded to an even size.
        const size_t next = body + static_cast<size_t>(chunkSize) + (chunkSize & 1u);
        // A 5-byte chunk at 12 has its body at 20 and the next chunk at 26, after one padding
        // byte. The first test stops the walk if the sum wraps around where size_t is 32 bits; the
        // second stops it when a chunk runs past the end.
        if (next <= pos || next > size) break;
        pos = next;
    }
    // Reaching this point means no "data" chunk was read, so the message depends on whether a
    // format was seen.
    if (!haveFormat) return fail("truncated or damaged: no \"fmt \" chunk found");
    return fail("truncated or damaged: no \"data\" chunk found");
}

}  // namespace engine
