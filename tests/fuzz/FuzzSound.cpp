// WAV and Ogg Vorbis sounds; the first byte picks the reader.
#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    engine::PcmData pcm;
    std::string error;
    if (data[0] & 1u)
        engine::OggReader::ReadMemory(data + 1, size - 1, "fuzz.ogg", pcm, error);
    else
        engine::WavReader::ReadMemory(data + 1, size - 1, "fuzz.wav", pcm, error);
    return 0;
}
