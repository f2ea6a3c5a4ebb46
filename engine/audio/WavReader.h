#pragma once
// Reads RIFF/WAVE files of 8-, 16- and 24-bit PCM and 32-bit float PCM, mono or stereo (plain or
// WAVE_FORMAT_EXTENSIBLE headers; other chunks are skipped), converted to 16-bit on load. Anything else is
// refused with a message saying what was found and what is read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded samples: interleaved 16-bit, `channels` per frame.
struct PcmData {
    std::vector<int16_t> samples;
    int channels = 0;
    int frequency = 0;  ///< Hz
};

class WavReader {
public:
    /// False with `error` = "<path>: <what is wrong>" when the file is missing, truncated or unsupported.
    static bool ReadFile(const std::string& path, PcmData& out, std::string& error);
    /// The same from bytes in memory; `fileName` names them in the message.
    static bool ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error);
};

}  // namespace engine
