#pragma once
// Decodes Ogg Vorbis files (mono or stereo) to 16-bit PCM with stb_vorbis.
#include <string>

#include "engine/audio/WavReader.h"

namespace engine {

class OggReader {
public:
    /// False with `error` = "<path>: <what is wrong>" when the file is missing, not Vorbis or has more than
    /// two channels.
    static bool ReadFile(const std::string& path, PcmData& out, std::string& error);
    /// The same from bytes in memory; `fileName` names them in the message.
    static bool ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error);
};

}  // namespace engine
