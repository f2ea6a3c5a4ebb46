#include "engine/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool WavReader::ReadFile(const std::string& path, PcmData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadMemory(bytes.data(), bytes.size(), path, out, error);
}

bool WavReader::ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error) {
    auto fail = [&](const std::string& what) {
        error = fileName + ": " + what;
        return false;
    };
    if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE"))
        return fail("not a WAV file (expected a RIFF/WAVE header)");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    size_t pos = 12;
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
            if (format == kFormatExtensible && chunkSize >= 26 && available >= 26)
                format = U16(data + body + 24);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return fail("the \"data\" chunk comes before any \"fmt \" chunk");
            if (format != kFormatPcm)
                return fail("unsupported encoding " + std::to_string(format) +
                            " (expected 16-bit PCM, encoding 1)");
            if (bits != 16)
                return fail("unsupported " + std::to_string(bits) + "-bit samples (expected 16-bit PCM)");
            if (channels != 1 && channels != 2)
                return fail("unsupported " + std::to_string(channels) +
                            " channels (expected mono or stereo)");
            if (rate < 1000 || rate > 192000)
                return fail("sample rate " + std::to_string(rate) + " Hz is out of range (1000..192000)");
            if (blockAlign != channels * 2)
                return fail("block size " + std::to_string(blockAlign) + " does not match " +
                            std::to_string(channels) + " channel(s) of 16 bits");
            if (chunkSize > available)
                return fail("truncated: the \"data\" chunk declares " + std::to_string(chunkSize) +
                            " bytes but " + std::to_string(available) + " follow");
            const size_t frames = chunkSize / blockAlign;
            out.channels = channels;
            out.frequency = static_cast<int>(rate);
            out.samples.resize(frames * channels);
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<int16_t>(U16(data + body + 2 * i));
            return true;
        }
        // Chunks are padded to an even size.
        const size_t next = body + static_cast<size_t>(chunkSize) + (chunkSize & 1u);
        if (next <= pos || next > size) break;
        pos = next;
    }
    if (!haveFormat) return fail("truncated or damaged: no \"fmt \" chunk found");
    return fail("truncated or damaged: no \"data\" chunk found");
}

}  // namespace engine
