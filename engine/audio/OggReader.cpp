#include "engine/audio/OggReader.h"

#include <cstdlib>
#include <limits>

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
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) {
        std::free(decoded);
        error = fileName + ": not a readable Ogg Vorbis file (damaged, truncated or another format)";
        return false;
    }
    if (channels != 1 && channels != 2) {
        std::free(decoded);
        error = fileName + ": " + std::to_string(channels) + " channels (expected mono or stereo)";
        return false;
    }
    out.channels = channels;
    out.frequency = rate;
    out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(decoded);
    return true;
}

}  // namespace engine
