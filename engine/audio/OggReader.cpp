/*
 * Turns a complete Ogg Vorbis sound into interleaved 16-bit samples in memory. ReadFile loads the
 * bytes and passes them to ReadMemory, where libvorbisfile pulls them through the Read, Seek and
 * Tell callbacks, which share one MemoryStream cursor. Channel count and rate are checked before
 * decoding starts. `out` is written only after the whole stream has decoded, so a failure leaves
 * it as it was. Once the decoder is open, each way out must pass through ov_clear.
 */
#include "engine/audio/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/FileText.h"

// Decoded with libvorbisfile, the reference decoder: it checks what it reads and fails cleanly on damaged
// streams (the single-header decoder used before crashed on many).

namespace engine {

namespace {

constexpr size_t kMaxSeconds = 3600;
constexpr int kMaxHoles = 1000;

/// The file's bytes as the decoder reads them.
struct MemoryStream {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

size_t Read(void* out, size_t item, size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (item == 0) return 0;
    // Hands out whole items only: with 6 bytes left and 4-byte items, one item is copied and 2
    // bytes stay. A result of 0 tells the decoder the data has ended.
    const size_t n = std::min(count, (s->size - s->pos) / item);
    std::memcpy(out, s->data + s->pos, n * item);
    s->pos += n * item;
    return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->pos)
                                            : static_cast<ogg_int64_t>(s->size);
    // A jump longer than the buffer cannot land inside it from any base, so it is refused before
    // the addition. Landing exactly on the end is allowed, as the decoder seeks there to find the
    // length. A refused seek leaves the position alone.
    if (offset > static_cast<ogg_int64_t>(s->size) || offset < -static_cast<ogg_int64_t>(s->size)) return -1;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
    s->pos = static_cast<size_t>(to);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->pos); }

}  // namespace

bool OggReader::ReadFile(const std::string& path, PcmData& out, std::string& error) {
    std::string bytes;
    if (!ReadFileText(path, bytes, error)) return false;
    return ReadMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path, out, error);
}

bool OggReader::ReadMemory(const uint8_t* data, size_t size, const std::string& fileName, PcmData& out,
                           std::string& error) {
    // Tell reports positions as long, which is 32 bits on some platforms, so every position has to
    // fit.
    if (size > static_cast<size_t>(std::numeric_limits<long>::max())) {
        error = fileName + ": too large for an Ogg Vorbis sound";
        return false;
    }
    MemoryStream stream{data, size};
    // The close callback is null because the bytes belong to the caller.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks) != 0) {
        error = fileName + ": not a readable Ogg Vorbis file (damaged, truncated or another format)";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    if (channels != 1 && channels != 2) {
        ov_clear(&vf);
        error = fileName + ": " + std::to_string(channels) + " channels (expected mono or stereo)";
        return false;
    }
    if (rate < 1000 || rate > 192000) {
        ov_clear(&vf);
        error = fileName + ": sample rate " + std::to_string(rate) + " Hz is out of range (1000..192000)";
        return false;
    }
    // Stereo at 48000 Hz allows 48000 * 3600 * 2 = 345,600,000 samples. The range checks above
    // keep the product within even a 32-bit size_t.
    const size_t maxSamples = static_cast<size_t>(rate) * kMaxSeconds * static_cast<size_t>(channels);
    std::vector<int16_t> samples;
    char chunk[8192];
    int holes = 0;
    for (;;) {
        int section = 0;
        // Asks for little-endian, 2-byte, signed samples. The result is a byte count and is often
        // less than the buffer holds, so 4096 bytes add 2048 samples.
        const long n = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            // A hole in the stream (OV_HOLE) is skipped as players do; anything else ends the sound here.
            if (n == OV_HOLE && ++holes < kMaxHoles) continue;
            ov_clear(&vf);
            error = fileName + ": the Ogg Vorbis stream is damaged partway through";
            return false;
        }
        const size_t count = static_cast<size_t>(n) / sizeof(int16_t);
        const size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, chunk, count * sizeof(int16_t));
        // Checked after each chunk, so an overlong sound exceeds the limit by at most one chunk
        // before it is refused.
        if (samples.size() > maxSamples) {
            ov_clear(&vf);
            error = fileName + ": longer than an hour; too long for a sound the game holds in memory";
            return false;
        }
    }
    ov_clear(&vf);
    // Whole frames only: a stream cut inside a frame leaves part of one.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples = std::move(samples);
    return true;
}

}  // namespace engine
