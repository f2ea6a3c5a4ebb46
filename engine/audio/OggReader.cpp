#include "engine/audio/OggReader.h"

#include <cstdlib>
#include <filesystem>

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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": cannot be opened";
        return false;
    }
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) {
        std::free(decoded);
        error = path + ": not a readable Ogg Vorbis file (damaged, truncated or another format)";
        return false;
    }
    if (channels != 1 && channels != 2) {
        std::free(decoded);
        error = path + ": " + std::to_string(channels) + " channels (expected mono or stereo)";
        return false;
    }
    out.channels = channels;
    out.frequency = rate;
    out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(decoded);
    return true;
}

}  // namespace engine
