/*
 * Builds a complete WAV file in memory and then writes it to disk in one go. EncodeWav lays down
 * the header fields and samples through a ByteWriter, whose position moves with each write, so the
 * order of calls is the file layout.
 */
#include "tools/audiogen/WavWriter.h"

#include <fstream>

namespace audiogen {

namespace {
/// Little-endian writes into a buffer sized up front.
struct ByteWriter {
    std::vector<uint8_t>& b;
    size_t at = 0;
    void U16(uint32_t v) {
        b[at++] = static_cast<uint8_t>(v & 0xFF);
        b[at++] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(tag[i]);
    }
};
}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // 44 header bytes: 12 for RIFF and WAVE, 24 for the fmt chunk, 8 for the data chunk's tag and
    // size. ByteWriter does no bounds check, so this size must match the writes below.
    std::vector<uint8_t> bytes(44 + dataBytes);
    ByteWriter w{bytes};
    w.Tag("RIFF");
    // Counts what follows this field: 100 samples make a 244-byte file and a value of 236.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(static_cast<uint32_t>(sampleRate));
    w.U32(static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    w.U16(2);                                      // bytes per frame
    w.U16(16);                                     // bits per sample
    w.Tag("data");
    w.U32(dataBytes);
    for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return bytes;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string& error) {
    const std::vector<uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot be opened for writing";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = path + ": write failed";
        return false;
    }
    return true;
}

}  // namespace audiogen
