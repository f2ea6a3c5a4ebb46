#include "engine/audio/OggReader.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/FileText.h"

// Debian's stb_vorbis.h holds the decoder itself; compile it here, once, without our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
constexpr size_t kFirstArena = 256 * 1024, kMaxArena = 64 * 1024 * 1024;
constexpr size_t kMaxSeconds = 3600;
constexpr uint32_t kMaxComments = 65536;  // tags such as ARTIST=...; real files have a handful

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

/// The decoder reads the comment header's list of comments even when it could not make room for it, so a
/// count of comments the file cannot hold (each takes at least 4 bytes), or more than kMaxComments, is
/// refused before it starts. The header begins with 3 "vorbis", then the vendor's length and text, then the
/// count. Sizes here are in file bytes, which include page headers, so a real file always passes.
bool CommentCountFits(const uint8_t* data, size_t size) {
    static const uint8_t kTag[7] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    for (size_t at = 0; at + sizeof kTag <= size; ++at) {
        if (std::memcmp(data + at, kTag, sizeof kTag) != 0) continue;
        size_t pos = at + sizeof kTag;
        if (size - pos < 4) return true;  // cut short: the decoder fails before the list
        const uint32_t vendor = U32(data + pos);
        pos += 4;
        if (vendor > size - pos || size - pos - vendor < 4) return true;
        pos += vendor;
        const uint32_t count = U32(data + pos);
        pos += 4;
        if (count > (size - pos) / 4 || count > kMaxComments) return false;
    }
    return true;
}
}  // namespace

bool OggReader::ReadFile(const std::string& path, PcmData& out, std::string& error) {
    std::string bytes;
    if (!ReadFileText(path, bytes, error)) return false;
    return ReadMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path, out, error);
}

bool OggReader::ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error) {
    if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = fileName + ": too large for an Ogg Vorbis sound";
        return false;
    }
    if (!CommentCountFits(data, size)) {
        error = fileName + ": not a readable Ogg Vorbis file (its comment header is damaged)";
        return false;
    }
    // The decoder works in memory we give it: on some damaged headers it would otherwise lose what it
    // allocated, and a header cannot make it take more than kMaxArena. It says when the arena is too small.
    std::vector<char> arena(kFirstArena);
    stb_vorbis* vorbis = nullptr;
    int status = 0;
    for (;;) {
        const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        vorbis = stb_vorbis_open_memory(data, static_cast<int>(size), &status, &alloc);
        if (vorbis || status != VORBIS_outofmem || arena.size() >= kMaxArena) break;
        arena.resize(arena.size() * 2);
    }
    if (!vorbis) {
        error = fileName + ": not a readable Ogg Vorbis file (damaged, truncated or another format)";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const int channels = info.channels;
    if (channels != 1 && channels != 2) {
        stb_vorbis_close(vorbis);
        error = fileName + ": " + std::to_string(channels) + " channels (expected mono or stereo)";
        return false;
    }
    if (info.sample_rate < 1000 || info.sample_rate > 192000) {
        stb_vorbis_close(vorbis);
        error = fileName + ": sample rate " + std::to_string(info.sample_rate) +
                " Hz is out of range (1000..192000)";
        return false;
    }
    const size_t maxFrames = static_cast<size_t>(info.sample_rate) * kMaxSeconds;
    std::vector<int16_t> samples;
    short chunk[4096];
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, channels, chunk, 4096);
        if (frames <= 0) break;
        samples.insert(samples.end(), chunk,
                       chunk + static_cast<size_t>(frames) * static_cast<size_t>(channels));
        if (samples.size() / static_cast<size_t>(channels) > maxFrames) {
            stb_vorbis_close(vorbis);
            error = fileName + ": longer than an hour; too long for a sound the game holds in memory";
            return false;
        }
    }
    stb_vorbis_close(vorbis);
    out.channels = channels;
    out.frequency = static_cast<int>(info.sample_rate);
    out.samples = std::move(samples);
    return true;
}

}  // namespace engine
